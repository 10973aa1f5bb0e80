// A window's tooltip drawn through the real canvas: over the gadgets, inside the canvas.
#include <gtest/gtest.h>

#include <memory>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kButton = {255, 0, 0, 255};
constexpr Rgba kTip = {64, 64, 64, 255};

using TooltipRenderTest = GadgetCanvasTest;

TEST_F(TooltipRenderTest, TheTooltipIsDrawnOverTheGadgetsAndInsideTheCanvas) {
  auto window = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  window->showTooltips = 1;
  window->tooltipDelay = 2;
  // Over the whole canvas, with three red frames, so that any frame the button picks is red.
  auto button = TButton::CreateButton(0, 0, kCanvasWidth, kCanvasHeight,
                                      MakeImage(2, 2, Filled(12, kButton)), nullptr);
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  button->SetTooltipp(u"D", MakeImage(1, 1, Filled(1, kTip)));
  window->AddGadget(button);

  // The default font's "D" is 8 x 16, so the box 14 x 22; by the pointer at (90, 10) it would
  // start at x 106, so it ends at the canvas's right edge instead: (82, 34) to (95, 55).
  Pointer().Place(90, 10);
  for (int frame = 0; frame < 3; ++frame) {
    ClearCanvas();
    window->Update(0);
    window->Draw();
    FrameContext().EndFrame();  // as ShowFrame does: the tooltip is drawn over every window
    EXPECT_EQ(Pixel(83, 35), frame < 2 ? kButton : kTip) << "frame " << frame;
  }
  EXPECT_EQ(Pixel(82, 34), kTip);
  EXPECT_EQ(Pixel(95, 55), kTip);
  EXPECT_EQ(Pixel(81, 34), kButton);
  EXPECT_EQ(Pixel(82, 56), kButton);
  EXPECT_GT(WhiteIn(85, 37, 8, 16), 0);
  EXPECT_EQ(WhiteIn(82, 34, 14, 22), WhiteIn(85, 37, 8, 16));
}

TEST_F(TooltipRenderTest, AWindowDrawnLaterDoesNotCoverTheTooltip) {
  constexpr Rgba kCover = {0, 255, 0, 255};
  auto window = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  window->showTooltips = 1;
  window->tooltipDelay = 0;
  auto button = TButton::CreateButton(0, 0, 40, 40, MakeImage(2, 2, Filled(12, kButton)), nullptr);
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  button->SetTooltipp(u"", MakeImage(1, 1, Filled(1, kTip)));
  window->AddGadget(button);
  // Added later, over the whole canvas, and not hit-tested: it only draws.
  auto later = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  later->background.fill = Color::Rgb(0, 255, 0);

  // The one-pixel picture alone, at its own size, 16 right of and 24 below the pointer.
  Pointer().Place(10, 10);
  for (int frame = 0; frame < 2; ++frame) {
    ClearCanvas();
    window->Update(0);
    window->Draw();
    later->Draw();
    FrameContext().EndFrame();
  }
  EXPECT_EQ(Pixel(26, 34), kTip);
  EXPECT_EQ(Pixel(27, 34), kCover);
}

}  // namespace
}  // namespace brindlecove::testing
