/*
 * Pushes synthetic SDL mouse, wheel, quit and window events and checks what the polled queries
 * report from them. Press counts, wheel steps and close requests are used up by reading, while
 * held buttons and the pointer position stay as they are. The queries number the buttons 1 left, 2
 * right, 3 middle, unlike SDL, where middle is 2 and right is 3. The fixture empties SDL's queue
 * and resets the input state before each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "brindlecove/platform/input.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {
namespace {

using ButtonTest = InputTest;

TEST_F(ButtonTest, PressesAreCountedUntilReadThenReset) {
  PushButtonDown(SDL_BUTTON_LEFT);
  EXPECT_EQ(ButtonPresses(1), 1);
  EXPECT_EQ(ButtonPresses(1), 0);

  PushButtonDown(SDL_BUTTON_LEFT);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
  PushButtonDown(SDL_BUTTON_LEFT);
  EXPECT_EQ(ButtonPresses(1), 2) << "two presses within one frame, releases not counted";
  EXPECT_EQ(ButtonPresses(1), 0);
}

// The counts differ, 1 left, 2 right and 3 middle, so mixing up SDL's numbers for right and middle
// would swap two results and fail.
TEST_F(ButtonTest, EachButtonKeepsItsOwnCount) {
  PushButtonDown(SDL_BUTTON_LEFT);
  PushButtonDown(SDL_BUTTON_RIGHT);
  PushButtonDown(SDL_BUTTON_RIGHT);
  PushButtonDown(SDL_BUTTON_MIDDLE);
  PushButtonDown(SDL_BUTTON_MIDDLE);
  PushButtonDown(SDL_BUTTON_MIDDLE);
  PushButtonDown(SDL_BUTTON_X1);

  EXPECT_EQ(ButtonPresses(3), 3);  // middle
  EXPECT_EQ(ButtonPresses(1), 1);  // left, untouched by reading another button
  EXPECT_EQ(ButtonPresses(2), 2);  // right
  // 4 is SDL's own number for the X1 button pressed above, which must not come through under it.
  for (const int other : {0, 4, 5, -1}) EXPECT_EQ(ButtonPresses(other), 0) << other;
  EXPECT_EQ(ButtonPresses(2), 0);
}

TEST_F(ButtonTest, PointerFollowsMotionAndButtonEvents) {
  EXPECT_EQ(PointerX(), 0);
  EXPECT_EQ(PointerY(), 0);

  PushMotion(150, 250);
  EXPECT_EQ(PointerX(), 150);
  EXPECT_EQ(PointerY(), 250);

  PushButtonDown(SDL_BUTTON_LEFT, 501, 100);
  EXPECT_EQ(PointerX(), 501);
  EXPECT_EQ(PointerY(), 100);

  PushMotion(10, 20);
  // The press at 501,100 is still unread, and this release moves the pointer without adding to the
  // count.
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 799, 599);
  EXPECT_EQ(PointerX(), 799) << "the last event of the batch wins";
  EXPECT_EQ(PointerY(), 599);
  EXPECT_EQ(ButtonPresses(1), 1);
}

TEST_F(ButtonTest, EachButtonIsHeldFromItsPressToItsRelease) {
  for (const int button : {1, 2, 3}) EXPECT_EQ(ButtonHeld(button), 0) << button;

  PushButtonDown(SDL_BUTTON_LEFT);
  PushButtonDown(SDL_BUTTON_MIDDLE);
  EXPECT_EQ(ButtonHeld(1), 1);
  EXPECT_EQ(ButtonHeld(1), 1) << "reading does not release it";
  EXPECT_EQ(ButtonHeld(2), 0);
  EXPECT_EQ(ButtonHeld(3), 1);
  EXPECT_EQ(ButtonPresses(1), 1) << "holding is not pressing again";
  EXPECT_EQ(ButtonPresses(1), 0);
  EXPECT_EQ(ButtonHeld(1), 1);

  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
  EXPECT_EQ(ButtonHeld(1), 0);
  EXPECT_EQ(ButtonHeld(3), 1);

  // Both events wait in the queue until the next query, so the release has already ended the hold,
  // yet the press stays counted.
  PushButtonDown(SDL_BUTTON_RIGHT);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0);
  EXPECT_EQ(ButtonHeld(2), 0) << "pressed and released before the read";
  EXPECT_EQ(ButtonPresses(2), 1);

  PushButtonDown(SDL_BUTTON_X1);
  for (const int other : {0, 4, 5, -1}) EXPECT_EQ(ButtonHeld(other), 0) << other;
}

TEST_F(ButtonTest, WheelStepsAddUpUntilReadThenReset) {
  EXPECT_EQ(WheelSteps(), 0);
  PushWheel(1);
  PushWheel(2);
  PushWheel(-1);
  EXPECT_EQ(WheelSteps(), 2);
  EXPECT_EQ(WheelSteps(), 0);

  PushWheel(-3);
  PushButtonDown(SDL_BUTTON_LEFT);
  EXPECT_EQ(WheelSteps(), -3);
  EXPECT_EQ(ButtonPresses(1), 1) << "the wheel is no button";
}

TEST_F(ButtonTest, CloseRequestIsReportedOnce) {
  EXPECT_EQ(CloseRequested(), 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  PushEvent(quit);
  EXPECT_EQ(CloseRequested(), 1);
  EXPECT_EQ(CloseRequested(), 0);

  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_EQ(CloseRequested(), 1);
  EXPECT_EQ(CloseRequested(), 0) << "two requests before a read are still one";
}

// Losing focus clears keys, buttons and the wheel, but a close request must outlast it or the
// program would miss it.
TEST_F(ButtonTest, CloseRequestSurvivesLossOfActivation) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(CloseRequested(), 1);
}

}  // namespace
}  // namespace brindlecove
