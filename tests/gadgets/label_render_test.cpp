// A label drawn through the real canvas in the default font: its text lands where its alignment
// puts it, and nowhere else, also when kept between frames; labels and panels in their colours.
#include <gtest/gtest.h>

#include <memory>

#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/platform/canvas.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

using LabelRenderTest = GadgetCanvasTest;

TEST_F(LabelRenderTest, TheTextLiesWhereItsAlignmentPutsIt) {
  struct Case {
    LabelAlign align;
    LabelVAlign valign;
    int x, y;  // of the 16 x 16 cells of "MM" in the 80 x 48 label at (8, 8)
  };
  const Case cases[] = {
      {LabelAlign::kLeft, LabelVAlign::kTop, 8, 8},
      {LabelAlign::kCentre, LabelVAlign::kMiddle, 40, 24},
      {LabelAlign::kRight, LabelVAlign::kBottom, 72, 40},
      {LabelAlign::kRight, LabelVAlign::kTop, 72, 8},
      {LabelAlign::kLeft, LabelVAlign::kBottom, 8, 40},
  };
  for (const Case& c : cases) {
    auto label = TLabel::CreateLabel(8, 8, 80, 48, nullptr, nullptr);
    label->InitLabel("MM", c.align, c.valign);
    for (int frame = 0; frame < 2; ++frame) {  // drawn, then shown as kept
      ClearCanvas();
      label->Update(0);
      label->DrawGadget(0);
      const int inCells = InkCount(c.x, c.y, 16, 16);
      EXPECT_GT(inCells, 20) << "cells at " << c.x << ", " << c.y << ", frame " << frame;
      EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), inCells)
          << "ink outside the cells at " << c.x << ", " << c.y << ", frame " << frame;
    }
  }
}

// The label's glyphs take its colour, and nothing white is left; the canvas's colour is back after.
TEST_F(LabelRenderTest, TheTextIsDrawnInTheLabelsColour) {
  auto label = TLabel::CreateLabel(8, 8, 80, 48, nullptr, nullptr);
  label->InitLabel("MM");
  label->color = Color::Rgb(200, 40, 90);
  ClearCanvas();
  label->DrawGadget(0);
  const auto bytes = ReadCanvasPixels(8, 8, 16, 16);
  int inColour = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    inColour +=
        Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} == Rgba{200, 40, 90, 255} ? 1 : 0;
  }
  EXPECT_GT(inColour, 20);
  EXPECT_EQ(WhiteIn(0, 0, kCanvasWidth, kCanvasHeight), 0);
  EXPECT_EQ(CurrentColor(), Color{});
}

// A panel's fill, border and title bar, each where it belongs.
TEST_F(LabelRenderTest, APanelDrawsItsFillBorderAndTitleBarInTheirColours) {
  auto panel = TPanel::CreatePanel(4, 4, 60, 40, nullptr, nullptr);
  panel->background.fill = Color::Rgb(10, 20, 30);
  panel->background.border = Color::Rgb(200, 0, 0);
  panel->background.borderWidth = 2;
  panel->titleHeight = 12;
  panel->titleFill = Color::Rgb(0, 200, 0);
  ClearCanvas();
  panel->DrawGadget(0);
  const struct {
    int x, y;
    Rgba colour;
  } cases[] = {
      {4, 30, {200, 0, 0, 255}},    // the border's outer column
      {5, 43, {200, 0, 0, 255}},    // its bottom rows
      {30, 5, {200, 0, 0, 255}},    // its top rows, above the title bar
      {30, 10, {0, 200, 0, 255}},   // the title bar, inside the border
      {30, 30, {10, 20, 30, 255}},  // the fill below the bar
      {61, 41, {10, 20, 30, 255}},  // the fill's last pixel inside the border
      {70, 30, kClear},             // beside the panel: the cleared canvas
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pixel(c.x, c.y), c.colour) << "at " << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace brindlecove::testing
