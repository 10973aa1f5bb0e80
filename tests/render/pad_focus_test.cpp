// A pad plugged in through SDL's virtual joystick moves the focus of a real canvas: the whole way
// from SDL's game controller events through the platform's queue and the seam to the toolkit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/pads.h"
#include "tests/input/pad_test_pads.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

class PadFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL drops a pad's presses while no window of the program has the focus, and the offscreen
    // window never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    StartPlatform(0, nullptr);
    StartToolkit();
    const Result<void> opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
    ASSERT_TRUE(opened.ok()) << opened.reason();
    KeepGlDriverLoaded();
    EnablePads(true);
    FrameContext().UseClock([this] { return seconds; });
    window = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
    // 3 x 3 buttons, row by row.
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        auto button =
            TButton::CreateButton(10.0F + 40.0F * static_cast<float>(column),
                                  10.0F + 30.0F * static_cast<float>(row), 30, 20, nullptr, window);
        button->InitButton("", false, ButtonKind::kPush, CaptionAlign::kCentred);
        window->AddGadget(button);
        buttons.push_back(button);
      }
    }
  }
  void TearDown() override {
    window.reset();
    buttons.clear();
    EndToolkit();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  }

  void Frame() {
    ClearCanvas();
    window->Update(0);
    window->Draw();
    ShowFrame(0);
  }

  double seconds = 0;
  std::shared_ptr<TWindow> window;
  std::vector<std::shared_ptr<TButton>> buttons;
};

TEST_F(PadFocusTest, TheDpadOfAPluggedInPadMovesTheFocus) {
  TestPad pad;
  struct Case {
    int from;
    SDL_GameControllerButton press;
    int expected;
  };
  const std::vector<Case> cases = {
      {4, SDL_CONTROLLER_BUTTON_DPAD_UP, 1},   {4, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 7},
      {4, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 3}, {4, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 5},
      {0, SDL_CONTROLLER_BUTTON_DPAD_UP, 0},   {8, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 8},
  };
  Frame();
  KeyboardFocus().SetNavigation(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + SDL_GameControllerGetStringForButton(c.press));
    ASSERT_TRUE(KeyboardFocus().SetFocus(buttons.at(c.from)));
    pad.Press(c.press);
    Frame();
    pad.Release(c.press);
    Frame();
    EXPECT_EQ(KeyboardFocus().Focused(), buttons.at(c.expected));
  }
}

TEST_F(PadFocusTest, APadPluggedInLaterConfirmsAndOnePulledOutLeavesNothingHeld) {
  int presses = 0;
  buttons[0]->OnClick = [&presses](TGadget&) { return ++presses, 0; };
  Frame();
  EXPECT_EQ(PadCount(), 0);
  {
    TestPad pad;
    Frame();
    ASSERT_EQ(PadCount(), 1);
    pad.Press(SDL_CONTROLLER_BUTTON_A);  // nothing focused: the first gadget, no press
    Frame();
    pad.Release(SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_EQ(KeyboardFocus().Focused(), buttons[0]);
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_EQ(presses, 1);
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Frame();
    EXPECT_EQ(KeyboardFocus().Focused(), buttons[1]);
  }  // pulled out with the D-pad held: it must not go on repeating
  Frame();
  EXPECT_EQ(PadCount(), 0);
  for (int frame = 0; frame < 10; ++frame) {
    seconds += 0.5;  // past the repeat delay, and a repeat's interval each frame
    Frame();
  }
  EXPECT_EQ(KeyboardFocus().Focused(), buttons[1]);
}

}  // namespace
}  // namespace brindlecove::testing
