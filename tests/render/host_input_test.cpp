// Polled input in a host program: the host forwards its events, the toolkit leaves SDL's queue
// alone, and pointer positions arrive in canvas pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"
#include "platform/input/events.h"
#include "tests/input/input_queries.h"
#include "tests/input/input_test_events.h"
#include "tests/render/host_program.h"

namespace brindlecove::testing {
namespace {

class HostInputTest : public HostWindowTest {
 protected:
  void SetUp() override {
    HostWindowTest::SetUp();
    // Making the window can leave events of its own in SDL's queue, which would upset the tests
    // that count what is in it.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // An event of the host's window, as SDL gives it.
  SDL_Event Ours(SDL_Event event) const {
    // The event comes in by value, so the caller's copy keeps the window it had.
    const Uint32 id = SDL_GetWindowID(host->window);
    switch (event.type) {
      case SDL_WINDOWEVENT:
        event.window.windowID = id;
        break;
      case SDL_TEXTINPUT:
        event.text.windowID = id;
        break;
      case SDL_MOUSEMOTION:
        event.motion.windowID = id;
        break;
      // Takes anything else for a mouse button event; another kind with its window id in a
      // different place needs a case of its own.
      default:
        event.button.windowID = id;
        break;
    }
    return event;
  }
};

TEST_F(HostInputTest, ForwardedEventsDriveTheGadgets) {
  Attach();
  // Covers x 10 to 29 and y 10 to 19, so the press at (15, 15) falls inside.
  const auto button = TButton::CreateButton(10, 10, 20, 10, MakeImage(1, 1, {kClear}), nullptr);
  button->InitButton(u"", 0, TButton::kPushCode, TButton::kCentred);
  int clicks = 0;
  button->OnClick = [&clicks](TGadget&) { return ++clicks; };

  ForwardHostEvent(Ours(MotionEvent(15, 15)));
  ForwardHostEvent(Ours(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 15, 15)));
  button->Update(ButtonPresses(1));
  EXPECT_EQ(clicks, 1);
  button->Update(ButtonPresses(1));
  EXPECT_EQ(clicks, 1) << "a press counts in one frame";

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // Three characters: the terminating zero is copied along.
  std::copy_n("hi", 3, typed.text.text);
  ForwardHostEvent(Ours(typed));
  EXPECT_EQ(NextTypedChar(), 'h');
  EXPECT_EQ(NextTypedChar(), 'i');
}

int pumps = 0;
void CountingPump() {
  // Counts and then pumps for real, so that the query after detaching still works as in a program.
  ++pumps;
  SDL_PumpEvents();
}

class HostQueryTest : public HostInputTest, public ::testing::WithParamInterface<InputQuery> {
 protected:
  void SetUp() override {
    HostInputTest::SetUp();
    pumps = 0;
    // Set after the window is made, so pumping done during the set-up is not counted.
    UseEventPump(CountingPump);
  }
  void TearDown() override {
    UseEventPump(nullptr);
    HostInputTest::TearDown();
  }
};

// Every query of input.h, asked the way a program asks it, over several frames.
TEST_P(HostQueryTest, LeavesSdlsQueueToTheHost) {
  Attach();
  // Four events the host has not fetched yet. Asking twice a frame over two frames must neither
  // pump nor take any of them away, so the peek below, which removes nothing itself, still finds
  // four.
  PushMotion(7, 8);
  PushKeyDown(SDLK_ESCAPE);
  PushButtonDown(SDL_BUTTON_LEFT, 7, 8);
  PushWheel(1);
  for (int frame = 0; frame < 2; ++frame) {
    GetParam().ask();
    GetParam().ask();
    ShowFrame(0);
  }
  EXPECT_EQ(pumps, 0);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 8, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 4);

  DetachFromHostWindow();
  // The motion to (7, 8) has waited in the queue all along; once detached, the query pumps once
  // and takes it from there.
  EXPECT_EQ(PointerX(), 7) << "the toolkit's own queue again";
  EXPECT_EQ(pumps, 1);
}

INSTANTIATE_TEST_SUITE_P(Queries, HostQueryTest, ::testing::ValuesIn(AllQueries()), InputQueryName);

TEST_F(HostInputTest, EventsOfTheHostsOtherWindowsAreIgnored) {
  Attach();
  SDL_Window* other = SDL_CreateWindow("other", 0, 0, 8, 8, 0);
  ASSERT_NE(other, nullptr) << SDL_GetError();
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // Real events, but stamped with the other window's id; the two checks below expect no trace of
  // them.
  close.window.windowID = SDL_GetWindowID(other);
  SDL_Event motion = MotionEvent(5, 6);
  motion.motion.windowID = SDL_GetWindowID(other);

  ForwardHostEvent(close);
  ForwardHostEvent(motion);
  EXPECT_EQ(CloseRequested(), 0);
  EXPECT_EQ(PointerX(), 0);

  // The same close event again, now with the host window's id, so the id is what makes the
  // difference.
  ForwardHostEvent(Ours(close));
  ForwardHostEvent(MotionEvent(5, 6));  // of no window in particular
  EXPECT_EQ(CloseRequested(), 1);
  EXPECT_EQ(PointerX(), 5);
  SDL_DestroyWindow(other);
}

TEST_F(HostInputTest, PointerPositionsArriveInCanvasPixels) {
  struct Case {
    int canvasWidth, canvasHeight;
    int x, y;  // where the window's (10, 7) and (47, 31) land, in that order
    int farX, farY;
  };
  // Positions scale by canvas size over window size and round down: on the half-size canvas 7
  // becomes 3 and 47 becomes 23.
  for (const Case& c :
       {Case{kWidth, kHeight, 10, 7, 47, 31}, Case{kWidth * 2, kHeight * 2, 20, 14, 94, 62},
        Case{kWidth / 2, kHeight / 2, 5, 3, 23, 15}}) {
    SCOPED_TRACE(::testing::Message() << c.canvasWidth << " x " << c.canvasHeight);
    // Attaches again each round, with no detach in between, to change the canvas size.
    Attach(c.canvasWidth, c.canvasHeight);
    ForwardHostEvent(Ours(MotionEvent(10, 7)));
    EXPECT_EQ(PointerX(), c.x);
    EXPECT_EQ(PointerY(), c.y);
    // No motion comes before this press: a button event moves the pointer by itself.
    ForwardHostEvent(Ours(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 47, 31)));
    EXPECT_EQ(PointerX(), c.farX);
    EXPECT_EQ(PointerY(), c.farY);
  }
}

}  // namespace
}  // namespace brindlecove::testing
