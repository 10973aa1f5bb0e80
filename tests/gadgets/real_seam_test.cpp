// The real toolkit platform's newer queries, answered from the canvas, pictures and input events.
#include <SDL.h>
#include <gtest/gtest.h>

#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "tests/input/input_test_events.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

// Asks the toolkit platform for its sizes and input state, with a real canvas, a made picture and
// pushed SDL events behind the answers. The suite starts the platform before the toolkit and the
// canvas last, once for all tests.
class RealSeamTest : public CanvasTest {
 protected:
  static void SetUpTestSuite() {
    StartPlatform(0, nullptr);
    StartToolkit();
    CanvasTest::SetUpTestSuite();
  }
};

TEST_F(RealSeamTest, SizesComeFromTheCanvasAndThePicture) {
  ToolkitPlatform& platform = ActivePlatform();
  EXPECT_EQ(platform.CanvasWidth(), kCanvasWidth);
  EXPECT_EQ(platform.CanvasHeight(), kCanvasHeight);
  const auto strip = MakeImage(3, 2, Filled(12, kClear));  // two frames of 3 x 2
  EXPECT_EQ(platform.ImageWidth(strip.get()), 3);
  EXPECT_EQ(platform.ImageHeight(strip.get()), 2);
  EXPECT_EQ(platform.ImageWidth(nullptr), 0);
}

TEST_F(RealSeamTest, HeldButtonAndWheelComeFromTheEvents) {
  ToolkitPlatform& platform = ActivePlatform();
  PushButtonDown(SDL_BUTTON_LEFT, 5, 5);
  PushWheel(2);
  EXPECT_EQ(platform.ButtonHeld(1), 1);
  EXPECT_EQ(platform.WheelSteps(), 2);
  // Reading the wheel empties it: the call above gave the 2 steps pushed, so one with no event in
  // between gives 0.
  EXPECT_EQ(platform.WheelSteps(), 0);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
  EXPECT_EQ(platform.ButtonHeld(1), 0);
}

}  // namespace
}  // namespace brindlecove::testing
