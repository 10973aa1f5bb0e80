// A label drawn through the real canvas in the default font: its text lands where its alignment
// puts it, and nowhere else, also when kept between frames.
#include <gtest/gtest.h>

#include <memory>

#include "brindlecove/gadgets/label.h"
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
    auto label = TLabel::CreateLabel(8, 8, 80, 48, nullptr);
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

}  // namespace
}  // namespace brindlecove::testing
