// A scroll area and tabs drawn through the real canvas: content cut to the view, one page shown.
#include <gtest/gtest.h>

#include <memory>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/tabs.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kGreen = {0, 160, 0, 255};
constexpr Rgba kRed = {200, 0, 0, 255};
constexpr Rgba kYellow = {200, 200, 0, 255};
constexpr Rgba kCyan = {0, 200, 200, 255};

Color ColorOf(Rgba rgba) {
  return Color::Rgb(rgba[0], rgba[1], rgba[2]);
}

std::shared_ptr<TPanel> Filled(float x, float y, float w, float h, Rgba fill) {
  auto panel = TPanel::CreatePanel(x, y, w, h, nullptr, nullptr);
  panel->background.fill = ColorOf(fill);
  return panel;
}

class ScrollRenderTest : public GadgetCanvasTest {
 protected:
  void Frame(TGadget& gadget) {
    ClearCanvas();
    gadget.Update(0);
    gadget.Draw();
    FrameContext().EndFrame();
  }
};

// An area at (8, 8), 60 x 40, with 8-pixel bars: a view 52 x 40 onto green content 52 x 200
// holding a red square at (10, 100) of it.
TEST_F(ScrollRenderTest, TheContentShowsOnlyInsideTheView) {
  Pointer().Place(-10, -10);
  auto area = TScrollArea::CreateScrollArea(8, 8, 60, 40, nullptr, nullptr);
  area->barWidth = 8;
  auto content = Filled(0, 0, 52, 200, kGreen);
  content->AddGadget(Filled(10, 100, 20, 20, kRed));
  area->SetContent(content);

  Frame(*area);
  EXPECT_EQ(Pixel(20, 20), kGreen);
  EXPECT_EQ(Pixel(30, 52), kClear);  // the content runs on below the area
  EXPECT_NE(Pixel(63, 40), kGreen);  // the bar
  EXPECT_NE(Pixel(63, 40), kClear);

  area->ScrollTo(0, 90);  // the square at y 18 to 38
  Frame(*area);
  EXPECT_EQ(Pixel(20, 20), kRed);
  EXPECT_EQ(Pixel(40, 20), kGreen);
  EXPECT_EQ(Pixel(30, 4), kClear);  // and above it too
  EXPECT_EQ(Pixel(30, 52), kClear);
  EXPECT_EQ(Pixel(4, 20), kClear);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, 8), 0);
  EXPECT_EQ(InkCount(0, 48, kCanvasWidth, kCanvasHeight - 48), 0);
}

// Tabs over the canvas, 16 high, in the default font 8 wide: "A" and "B" 24 wide each.
TEST_F(ScrollRenderTest, TheActiveTabAndItsPageShow) {
  Pointer().Place(-10, -10);
  auto tabs = TTabs::CreateTabs(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  tabs->tabHeight = 16;
  tabs->tab = TBackground();
  tabs->tab.fill = ColorOf(kRed);
  tabs->activeTab = TBackground();
  tabs->activeTab.fill = ColorOf(kGreen);
  tabs->AddTab("A")->background.fill = ColorOf(kYellow);
  tabs->AddTab("B")->background.fill = ColorOf(kCyan);

  Frame(*tabs);
  EXPECT_EQ(Pixel(2, 2), kGreen);
  EXPECT_EQ(Pixel(26, 2), kRed);
  EXPECT_EQ(Pixel(60, 2), kClear);
  EXPECT_EQ(Pixel(50, 40), kYellow);
  EXPECT_GT(WhiteIn(8, 0, 8, 16), 0);  // the title

  tabs->SelectTab(1);
  Frame(*tabs);
  EXPECT_EQ(Pixel(2, 2), kRed);
  EXPECT_EQ(Pixel(26, 2), kGreen);
  EXPECT_EQ(Pixel(50, 40), kCyan);
}

}  // namespace
}  // namespace brindlecove::testing
