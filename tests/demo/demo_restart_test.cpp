// Ending the demo and starting it again in the same process, as a host program would restart
// the toolkit: everything starts afresh, and the second run draws what the first one drew.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "demo/demo.h"
#include "tests/demo/demo_driver.h"
#include "tests/demo/injected_input.h"

namespace brindlecove::testing {
namespace {

using DemoRestartTest = DemoTest;

// Frames that leave every kind of gadget changed: the button pressed (and so switched), the
// switch turned off, the text input focused and holding text, the pointer moved.
std::vector<CanvasPicture> RunChangingEverything() {
  return RunFrames({[] { PushPress(400, 270); }, [] { PushPress(480, 270); },
                    [] { PushPress(540, 520); }, [] { PushText("abc"); }, [] {}, [] {}, [] {},
                    [] { PushMotion(420, 280); }, [] {}});
}

TEST_F(DemoRestartTest, RunAfterARestartDrawsTheSamePixels) {
  const auto first = RunChangingEverything();
  demo::EndDemo();
  StartDemoOffscreen();
  const auto second = RunChangingEverything();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_TRUE(first[i] == second[i]) << "frame " << i;
  }
}

TEST_F(DemoRestartTest, StartingAgainWithoutAnEndChangesNothing) {
  const auto window = demo::window1;
  const auto cursor = demo::cursorGfx;
  StartDemoOffscreen();
  EXPECT_EQ(demo::window1, window);
  EXPECT_EQ(demo::cursorGfx, cursor);
}

TEST_F(DemoRestartTest, EndReleasesTheProgramWideObjectsAndClosesTheCanvas) {
  const std::weak_ptr<TWindow> window = demo::window1;
  const std::weak_ptr<TButton> button = demo::button1;
  const std::weak_ptr<TImage> cursor = demo::cursorGfx;
  const std::weak_ptr<TImageFont> font = demo::guiFont;
  demo::EndDemo();
  EXPECT_TRUE(window.expired());
  EXPECT_TRUE(button.expired());
  EXPECT_TRUE(cursor.expired());
  EXPECT_TRUE(font.expired());
  EXPECT_FALSE(CanvasIsOpen());
  EXPECT_EQ(CurrentMaskColor().r, 0);  // the demo's magenta is gone
  EXPECT_EQ(CurrentMaskColor().b, 0);

  demo::EndDemo();  // a second time: nothing more to do
  EXPECT_FALSE(CanvasIsOpen());
}

}  // namespace
}  // namespace brindlecove::testing
