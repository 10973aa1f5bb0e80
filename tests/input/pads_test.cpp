// Pads through SDL's game controller API, driven by SDL's virtual joysticks. SDL reports a pad's
// buttons only once it is open, and a pad plugged in while pads are on is opened as its event is
// taken: the tests let a query take it before they press anything.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/platform/input.h"
#include "brindlecove/platform/pads.h"
#include "platform/input/events.h"
#include "tests/input/input_test_events.h"
#include "tests/input/pad_test_pads.h"

namespace brindlecove {
namespace {

// A pad event as SDL would send it, for a button or a pad SDL itself knows nothing of.
void PushPadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.which = pad;
  event.cbutton.button = button;
  // The state is derived from the type, so the two cannot disagree within one event.
  event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  PushEvent(event);
}

class PadTest : public InputTest {
 protected:
  // Runs after the test body, when the pads local to it are already unplugged. Several tests end
  // with pads still on, and the input state outlives a single test, so it is reset here.
  void TearDown() override { ResetInputState(); }
};

// The keyboard has to go on working while pad input is ignored, down to SDL's game controller
// subsystem staying unstarted.
TEST_F(PadTest, WithPadsNeverTurnedOnNothingChanges) {
  TestPad pad;
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  // Pushed by hand because SDL makes no controller events from a joystick while its game
  // controller subsystem is not running. This way one does reach the queue and must be ignored.
  PushPadButton(SDL_CONTROLLERBUTTONDOWN, pad.id(), SDL_CONTROLLER_BUTTON_B);
  PushKeyDown(SDLK_a);

  EXPECT_FALSE(PadsEnabled());
  EXPECT_EQ(PadCount(), 0);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});
  EXPECT_EQ(PadButtonHeld(PadButton::kEast), 0);
  EXPECT_EQ(PadAxisValue(PadAxis::kLeftX), 0);
  EXPECT_EQ(LastInputDevice(), InputDevice::kKeyboardAndPointer);
  EXPECT_EQ(KeyHeld(KeyLetter('A')), 1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
}

TEST_F(PadTest, TurningPadsOnOpensThePadsPluggedInBefore) {
  TestPad first;
  TestPad second;
  EnablePads(true);
  EXPECT_TRUE(PadsEnabled());
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
  // SDL announces them too as its subsystem starts: neither is opened twice.
  EXPECT_EQ(PadCount(), 2);
  // Goes through the end of a frame before counting again, so that announcements handled late
  // would show up as extra pads.
  EndInputFrame();
  EXPECT_EQ(PadCount(), 2);

  // The pad plugged in last is pressed first, so the expected list shows that events follow the
  // order of the presses and not the order of the pads.
  second.Press(SDL_CONTROLLER_BUTTON_Y);
  first.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(TakePadEvents(),
            (std::vector<std::string>{Describe(second.id(), PadButton::kNorth, true),
                                      Describe(first.id(), PadButton::kSouth, true)}));
}

TEST_F(PadTest, PadsAreOpenedAsTheyArePluggedInAndClosedAsTheyArePulledOut) {
  EnablePads(true);
  EXPECT_EQ(PadCount(), 0);
  // Held by pointer so that the pad can be destroyed, and with that unplugged, in the middle of
  // the test.
  auto first = std::make_unique<TestPad>();
  // This query also takes the plug-in event and opens the pad; without it the press further down
  // would go unreported.
  EXPECT_EQ(PadCount(), 1);
  TestPad second;
  EXPECT_EQ(PadCount(), 2);
  first->Press(SDL_CONTROLLER_BUTTON_X);
  // Copied out now because the expected events are built after the pad object is gone.
  const SDL_JoystickID firstId = first->id();
  first.reset();
  EXPECT_EQ(PadCount(), 1);
  // Unplugs while the object lives on. Its destructor calls Unplug again, which returns at once
  // because the joystick pointer is already null.
  second.Unplug();
  EXPECT_EQ(PadCount(), 0);
  // SDL lets go of what a pad held as it goes.
  EXPECT_EQ(TakePadEvents(),
            (std::vector<std::string>{Describe(firstId, PadButton::kWest, true),
                                      Describe(firstId, PadButton::kWest, false)}));

  TestPad third;
  EXPECT_EQ(PadCount(), 1);
  third.Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(TakePadEvents(),
            std::vector<std::string>{Describe(third.id(), PadButton::kStart, true)});
}

// Covers both ways a held button ends with its pad: South is let go by SDL, while North needs a
// release made for it.
TEST_F(PadTest, APadPulledOutHoldsNothing) {
  EnablePads(true);
  TestPad pad;
  ASSERT_EQ(PadCount(), 1);
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  // A press SDL never saw, so no release of it comes as the pad goes.
  PushPadButton(SDL_CONTROLLERBUTTONDOWN, pad.id(), SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(PadButtonHeld(PadButton::kSouth), 1);
  EXPECT_EQ(PadButtonHeld(PadButton::kNorth), 1);

  pad.Unplug();
  EXPECT_EQ(PadButtonHeld(PadButton::kSouth), 0);
  EXPECT_EQ(PadButtonHeld(PadButton::kNorth), 0);
  // Let go in the queue too, so that a reader repeating a held button stops.
  const std::vector<std::string> events = TakePadEvents();
  ASSERT_FALSE(events.empty());
  // North's release comes last, after whatever SDL itself sent. The id can still be asked for
  // because Unplug keeps it.
  EXPECT_EQ(events.back(), Describe(pad.id(), PadButton::kNorth, false));
}

// The answer is 1 or 0 over the open pads together, not a number of pads: it stays 1 after the
// first pad lets go and drops to 0 with the second.
TEST_F(PadTest, AButtonIsHeldWhileAnyPadHoldsIt) {
  EnablePads(true);
  TestPad first;
  TestPad second;
  ASSERT_EQ(PadCount(), 2);
  first.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  second.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  first.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(PadButtonHeld(PadButton::kLeftShoulder), 1);
  EXPECT_EQ(PadButtonHeld(PadButton::kRightShoulder), 0);
  second.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(PadButtonHeld(PadButton::kLeftShoulder), 0);
}

TEST_F(PadTest, EachButtonComesUnderItsPlaceInTheLayout) {
  struct Case {
    SDL_GameControllerButton sdl;
    PadButton button;
  };
  // SDL's A, B, X and Y stand for places here, not printed letters: A is south, B east, X west and
  // Y north.
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::kSouth},
                        {SDL_CONTROLLER_BUTTON_B, PadButton::kEast},
                        {SDL_CONTROLLER_BUTTON_X, PadButton::kWest},
                        {SDL_CONTROLLER_BUTTON_Y, PadButton::kNorth},
                        {SDL_CONTROLLER_BUTTON_BACK, PadButton::kBack},
                        {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::kGuide},
                        {SDL_CONTROLLER_BUTTON_START, PadButton::kStart},
                        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::kLeftStick},
                        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::kRightStick},
                        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::kLeftShoulder},
                        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::kRightShoulder},
                        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::kDpadUp},
                        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::kDpadDown},
                        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kDpadLeft},
                        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::kDpadRight}};
  EnablePads(true);
  TestPad pad;
  // Asked before the presses because the query is what opens the pad.
  ASSERT_EQ(PadCount(), 1);
  std::vector<std::string> downs;
  std::vector<std::string> ups;
  // Nothing is released in this loop, so the fifteen buttons end up held together and the next
  // loop can check them while others are still down.
  for (const Case& c : cases) {
    pad.Press(c.sdl);
    downs.push_back(Describe(pad.id(), c.button, true));
  }
  EXPECT_EQ(TakePadEvents(), downs);
  for (const Case& c : cases) {
    EXPECT_EQ(PadButtonHeld(c.button), 1) << PadButtonName(c.button);
    // SDL holds back a release of Guide that comes within 250 ms of its press.
    if (c.sdl == SDL_CONTROLLER_BUTTON_GUIDE) continue;
    pad.Release(c.sdl);
    ups.push_back(Describe(pad.id(), c.button, false));
  }
  EXPECT_EQ(TakePadEvents(), ups);
  for (const Case& c : cases) {
    // Guide was skipped in the release loop, so it is the one button that still reads as held.
    EXPECT_EQ(PadButtonHeld(c.button), c.sdl == SDL_CONTROLLER_BUTTON_GUIDE ? 1 : 0)
        << PadButtonName(c.button);
  }
  // Beyond the standard layout: no PadButton, no event.
  for (const auto extra : {SDL_CONTROLLER_BUTTON_MISC1, SDL_CONTROLLER_BUTTON_PADDLE1,
                           SDL_CONTROLLER_BUTTON_TOUCHPAD}) {
    pad.Press(extra);
    pad.Release(extra);
  }
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});
}

// An id that belongs to no open pad must leave the queue, the held state and the last used device
// untouched.
TEST_F(PadTest, ButtonsOfPadsNotOpenAreIgnored) {
  EnablePads(true);
  TestPad pad;
  PushPadButton(SDL_CONTROLLERBUTTONDOWN, pad.id() + 100, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});
  EXPECT_EQ(PadButtonHeld(PadButton::kSouth), 0);
  EXPECT_EQ(LastInputDevice(), InputDevice::kKeyboardAndPointer);
}

TEST_F(PadTest, TheNewestEventsAreKeptOldestFirst) {
  EnablePads(true);
  TestPad pad;
  ASSERT_EQ(PadCount(), 1);
  // Press and release buttons in turn, more often than the queue holds.
  const std::vector<std::pair<SDL_GameControllerButton, PadButton>> buttons = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::kSouth},
      {SDL_CONTROLLER_BUTTON_B, PadButton::kEast},
      {SDL_CONTROLLER_BUTTON_START, PadButton::kStart},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kDpadLeft},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::kRightShoulder}};
  // Each pair is two events, so with an even capacity the total is capacity + 2 * 22, and the
  // oldest 44 have to be dropped.
  constexpr int kPairs = static_cast<int>(kPadQueueCapacity) / 2 + 22;
  std::vector<std::string> sent;
  for (int i = 0; i < kPairs; ++i) {
    // Cycling through five buttons makes neighbouring pairs differ, so a lost or swapped event
    // shows in the comparison.
    const auto& [sdl, button] = buttons[i % buttons.size()];
    pad.Press(sdl);
    pad.Release(sdl);
    sent.push_back(Describe(pad.id(), button, true));
    sent.push_back(Describe(pad.id(), button, false));
  }
  // The tail of what was sent, exactly one queue's worth, still oldest first.
  const std::vector<std::string> newest(sent.end() - kPadQueueCapacity, sent.end());
  EXPECT_EQ(TakePadEvents(), newest);
}

// Losing focus drops the keyboard's queue, but here both the held button and its waiting event
// have to survive.
TEST_F(PadTest, WindowFocusLeavesPadsAlone) {
  EnablePads(true);
  TestPad pad;
  ASSERT_EQ(PadCount(), 1);
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(PadButtonHeld(PadButton::kEast), 1);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{Describe(pad.id(), PadButton::kEast, true)});
}

// Sticks are divided by 32767, so 16384 gives about 0.50002. The lowest raw value, -32768, would
// come to slightly less than -1 and is expected as -1 exactly. Triggers run from 0 to 1 instead:
// raw -32768 is 0 and 32767 is 1.
TEST_F(PadTest, AxesAreScaledFromSdlsRange) {
  struct Case {
    SDL_GameControllerAxis axis;
    Sint16 raw;
    float value;
  };
  // A virtual pad's trigger spans the joystick axis's whole range, -32768 at rest.
  const Case cases[] = {{SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
                        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1},
                        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1},
                        {SDL_CONTROLLER_AXIS_LEFTY, -32767, -1},
                        {SDL_CONTROLLER_AXIS_RIGHTX, 16384, 16384.0F / 32767},
                        {SDL_CONTROLLER_AXIS_RIGHTY, -8192, -8192.0F / 32767},
                        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768, 0},
                        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1},
                        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 1}};
  EnablePads(true);
  TestPad pad;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " at " << c.raw);
    pad.SetAxis(c.axis, c.raw);
    // The cast relies on PadAxis numbering its axes as SDL does. On the first row this query also
    // takes the pad's plug-in event, and that row expects 0, the stick at rest.
    EXPECT_FLOAT_EQ(PadAxisValue(static_cast<PadAxis>(c.axis)), c.value);
  }
  // The third row left this axis at -32768, and the rows after it moved other axes.
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kLeftX), -1) << "the other axes stay as they were set";
}

// The comparison goes by distance from zero and the sign is kept: -24576 beats 8192, so the result
// is about -0.75 and not 0.25.
TEST_F(PadTest, AnAxisIsThatOfThePadThatPushesItFurthest) {
  EnablePads(true);
  TestPad first;
  TestPad second;
  first.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 8192);
  second.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -24576);
  second.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, 4096);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kLeftX), -24576.0F / 32767);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kRightY), 4096.0F / 32767);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kRightX), 0);

  EndInputFrame();
  // With the second pad centred, the first one's 8192, untouched since the start, is now the
  // furthest.
  second.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kLeftX), 8192.0F / 32767);
  first.Unplug();
  // The value goes with its pad: the first is gone and the second rests at 0.
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kLeftX), 0);

  EnablePads(false);
  // Pushed to the end after pads are off, so a 0 here cannot come from a stick at rest.
  second.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kRightX), 0) << "pads off";
}

// Presses, typed text, mouse use and an axis pushed past half way change the answer; releases and
// an axis returning to rest do not.
TEST_F(PadTest, TheLastDeviceIsTheOneUsedLast) {
  EnablePads(true);
  TestPad pad;
  struct Step {
    const char* what;
    // A std::function rather than a plain function pointer, because several steps capture the pad.
    std::function<void()> act;
    InputDevice last;
  };
  // The steps build on one another, so their order matters. The first does nothing, but the query
  // after it takes the plug-in event and opens the pad for the press that follows. A stick at
  // 12000 is about 0.37 and does not count, while -20000 is about 0.61 and does. A trigger starts
  // at -32768, so raw 20000 is already about 0.81 of its way.
  const std::vector<Step> steps = {
      {"nothing yet", [] {}, InputDevice::kKeyboardAndPointer},
      {"a pad button", [&] { pad.Press(SDL_CONTROLLER_BUTTON_A); }, InputDevice::kPad},
      {"a key", [] { PushKeyDown(SDLK_LEFT); }, InputDevice::kKeyboardAndPointer},
      {"a stick pushed a little", [&] { pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 12000); },
       InputDevice::kKeyboardAndPointer},
      {"a stick pushed past half way", [&] { pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -20000); },
       InputDevice::kPad},
      {"a key let go", [] { PushKeyUp(SDLK_LEFT); }, InputDevice::kPad},
      {"typed text", [] { PushText("x"); }, InputDevice::kKeyboardAndPointer},
      {"a pad button let go", [&] { pad.Release(SDL_CONTROLLER_BUTTON_A); },
       InputDevice::kKeyboardAndPointer},
      {"a trigger past half way", [&] { pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000); },
       InputDevice::kPad},
      {"the mouse moved", [] { PushMotion(3, 4); }, InputDevice::kKeyboardAndPointer},
      {"another button", [&] { pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, InputDevice::kPad},
      {"a click", [] { PushButtonDown(SDL_BUTTON_LEFT); }, InputDevice::kKeyboardAndPointer},
      {"a stick back past half way", [&] { pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0); },
       InputDevice::kKeyboardAndPointer},
      {"a stick pushed right past half way",
       [&] { pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767); }, InputDevice::kPad},
      {"the wheel", [] { PushWheel(1); }, InputDevice::kKeyboardAndPointer},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(LastInputDevice(), step.last);
  }
  // Makes the pad the last device used, so that the change seen after turning pads off comes from
  // turning them off.
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(LastInputDevice(), InputDevice::kPad);
  EnablePads(false);
  EXPECT_EQ(LastInputDevice(), InputDevice::kKeyboardAndPointer) << "pads off";
}

TEST_F(PadTest, TurningPadsOffClosesThemAndEmptiesTheQueue) {
  EnablePads(true);
  TestPad pad;
  ASSERT_EQ(PadCount(), 1);
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  EnablePads(false);
  EXPECT_FALSE(PadsEnabled());
  // Turning pads off gives back the start of the subsystem. Nothing else in this test starts it,
  // so SDL reports it as stopped.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
  EXPECT_EQ(PadCount(), 0);
  EXPECT_EQ(PadButtonHeld(PadButton::kSouth), 0);
  // The press was never read before pads went off, so this shows that it was thrown away rather
  // than left for later.
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});

  // The release happens while pads are off and must not turn up, neither now nor once they are on
  // again.
  pad.Release(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});

  // On again: the pad is opened anew, and what was left before is gone. The pad's joystick
  // subsystem ran on meanwhile, so SDL sends each of its events twice from here: one comes.
  EnablePads(true);
  // Also opens the pad again before the press below.
  EXPECT_EQ(PadCount(), 1);
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{Describe(pad.id(), PadButton::kEast, true)});
}

// The program and the input layer share one SDL subsystem and one controller, and turning pads off
// may give up only the layer's own share of both.
TEST_F(PadTest, AProgramsOwnGameControllerKeepsWorking) {
  // SDL counts the starts of a subsystem. This one comes before EnablePads, so the subsystem
  // outlasts the stop made by turning pads off.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  TestPad pad;
  // Index 0 relies on the virtual pad being the only joystick attached.
  SDL_GameController* own = SDL_GameControllerOpen(0);
  ASSERT_NE(own, nullptr) << SDL_GetError();

  EnablePads(true);
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{Describe(pad.id(), PadButton::kSouth, true)});
  EnablePads(false);
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U) << "the program's own start holds";
  // SDL counts the openings of a controller too, so this handle stays usable after the layer has
  // closed its own.
  EXPECT_EQ(SDL_GameControllerGetAttached(own), SDL_TRUE);
  pad.Press(SDL_CONTROLLER_BUTTON_X);
  // Read straight from SDL, since the layer reports nothing while pads are off.
  EXPECT_EQ(SDL_GameControllerGetButton(own, SDL_CONTROLLER_BUTTON_X), 1);

  // The handle is closed while the subsystem is still running, and the last line gives back the
  // start made at the top. The pad's destructor then finds nothing left to unplug and ends its own
  // joystick start.
  SDL_GameControllerClose(own);
  pad.Unplug();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace brindlecove
