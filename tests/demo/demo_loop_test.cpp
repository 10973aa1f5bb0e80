// The demo's start-up, frame loop and window, run for real offscreen with injected input.
#include <gtest/gtest.h>

#include <string>

#include "brindlecove/platform/input.h"
#include "demo/demo.h"
#include "tests/demo/demo_driver.h"
#include "tests/demo/injected_input.h"

namespace brindlecove::testing {
namespace {

// "window" of "window is clicked", left of where a cursor at the window's corners could reach.
constexpr Rect kWindowTextArea{0, 60, 6 * 8, 16};

class DemoLoopTest : public DemoTest {
 protected:
  void SetUp() override {
    // In this style the child process of a death test runs the test binary again and goes through
    // SetUp and the test body up to its EXPECT_EXIT. The child therefore starts its own demo and
    // pushes its own input, and does not carry on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DemoTest::SetUp();
  }
};

TEST_F(DemoLoopTest, CanvasIsClearedToGreenWithTheCursorAtThePointer) {
  const auto frames = RunFrames({[] { PushMotion(700, 500); }});
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].At(5, 595), kClearColour);
  EXPECT_EQ(frames[0].At(799, 0), kClearColour);
  // The hot spot is the picture's top-left pixel, and the picture is stretched to 32 x 32.
  EXPECT_NE(frames[0].At(700, 500), kClearColour);
  // One pixel to the left and one above the hot spot must still be background.
  EXPECT_EQ(frames[0].At(699, 500), kClearColour);
  EXPECT_EQ(frames[0].At(700, 499), kClearColour);
  // The cursor reaches from (700, 500) to (731, 531), so this point lies beyond its far corner.
  EXPECT_EQ(frames[0].At(740, 540), kClearColour);
}

TEST_F(DemoLoopTest, EscapeHeldBeforeTheFirstFrameEndsAtOnce) {
  // With no input steps, Escape is already held when the loop is first reached.
  EXPECT_TRUE(RunFrames({}).empty());
}

TEST_F(DemoLoopTest, EscapeEndsTheProgramWithExitCodeZero) {
  PushEscape(true);
  // Escape is already queued when RunDemo reaches its loop, so the process exits without waiting
  // for anyone.
  EXPECT_EXIT(demo::RunDemo(0, nullptr), ::testing::ExitedWithCode(0), "");
}

TEST_F(DemoLoopTest, CloseRequestEndsTheProgramWithExitCodeZero) {
  PushMotion(10, 10);
  PushCloseRequest();
  EXPECT_EXIT(demo::RunDemo(0, nullptr), ::testing::ExitedWithCode(0), "");
}

TEST_F(DemoLoopTest, CloseRequestEndsTheLoopBeforeTheNextFrame) {
  // The close request is pushed after the second frame and read before the third, so four steps
  // give two frames and the last step never runs.
  const auto frames = RunFrames({[] {}, [] {}, [] { PushCloseRequest(); }, [] {}});
  EXPECT_EQ(frames.size(), 2u);
}

TEST_F(DemoLoopTest, EscapeWinsAndTheCloseRequestIsNotRead) {
  PushCloseRequest();
  PushEscape(true);
  demo::RunFrameLoop();
  // A request that the loop had read would no longer be reported here, so the 1 shows that Escape
  // was looked at first.
  EXPECT_EQ(CloseRequested(), 1);
}

TEST_F(DemoLoopTest, PressInsideTheWindowWritesTheTextForOneFrame) {
  const auto frames = RunFrames({[] { PushMotion(150, 150); }, [] { PushPress(150, 150); }, [] {}});
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].CountOf(kWhite, kWindowTextArea), 0);
  // The press is read by frame 1 and its text is drawn in that same frame; frame 2 is drawn
  // without it.
  EXPECT_GT(frames[1].CountOf(kWhite, kWindowTextArea), 20);
  EXPECT_EQ(frames[2].CountOf(kWhite, kWindowTextArea), 0);
}

TEST_F(DemoLoopTest, TwoPressesInOneFrameCountOnce) {
  // Both presses are in the queue before frame 0 reads its input.
  const auto frames = RunFrames({[] {
                                   PushPress(150, 150);
                                   PushPress(150, 150);
                                 },
                                 [] {}});
  // A second flip would have brought the switch back to its starting value.
  EXPECT_EQ(demo::window1->switch_, 1);  // flipped once in frame 0, not again in frame 1
  EXPECT_GT(frames[0].CountOf(kWhite, kWindowTextArea), 20);
  EXPECT_EQ(frames[1].CountOf(kWhite, kWindowTextArea), 0);
}

struct PressCase {
  int x, y;
  bool writesText;
};
// GoogleTest finds this through the namespace of PressCase and uses it to print the parameter, for
// instance in a failure message.
void PrintTo(const PressCase& c, std::ostream* out) {
  *out << "press at (" << c.x << ", " << c.y << ")"
       << (c.writesText ? " writes" : " writes nothing");
}

class WindowEdgeTest : public DemoLoopTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WindowEdgeTest, PressWritesTheTextOnlyInsideTheWindow) {
  const PressCase press = GetParam();
  const auto frames = RunFrames({[&] { PushPress(press.x, press.y); }});
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].CountOf(kWhite, kWindowTextArea) > 0, press.writesText);
}

// The window's far edges belong to it: (500, 100) and (100, 500) write the text, while 501 on
// either axis is one pixel too far.
INSTANTIATE_TEST_SUITE_P(Presses, WindowEdgeTest,
                         ::testing::Values(PressCase{150, 150, true}, PressCase{50, 50, false},
                                           PressCase{501, 100, false}, PressCase{500, 100, true},
                                           PressCase{100, 500, true}, PressCase{100, 501, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, and must
                           // differ, so the press at (50, 50) becomes "At50x50".
                           return "At" + std::to_string(info.param.x) + "x" +
                                  std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace brindlecove::testing
