// A list box drawn through the real canvas: its background, selected rows and bar land where
// the arithmetic puts them, and nothing of a row scrolled part-way out shows outside the box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brindlecove/gadgets/list_box.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

using ListBoxRenderTest = GadgetCanvasTest;

constexpr Rgba kBackground = {255, 0, 0, 255};
constexpr Rgba kSelection = {0, 255, 0, 255};
constexpr Rgba kTrack = {36, 40, 48, 255};

TEST_F(ListBoxRenderTest, RowsBarAndClipLandWhereTheArithmeticPutsThem) {
  // 100 x 58 at (8, 8), no border: rows of 16 from (8, 8), 88 wide beside a 12-pixel bar.
  auto list = TListBox::CreateListBox(8, 8, 100, 58, nullptr);
  list->background.border.reset();
  list->background.fill = Color::Rgb(255, 0, 0);
  list->selectionFill = Color::Rgb(0, 255, 0);
  list->textColor = Color::Rgb(255, 255, 255);
  list->selectedTextColor = Color::Rgb(255, 255, 255);
  list->InitListBox(ListSelection::kMultiple, 16);
  for (int i = 0; i < 10; ++i) list->AddItem("Item " + std::to_string(i));
  list->Select(0);
  list->Select(1);
  list->SetScrollOffset(8);  // row 0 from y 0, half of it above the box

  ClearCanvas();
  list->Update(0);
  list->DrawGadget(0);
  EXPECT_EQ(Pixel(90, 12), kSelection);  // what shows of row 0
  EXPECT_EQ(Pixel(90, 20), kSelection);  // row 1, right of its text
  EXPECT_EQ(Pixel(90, 30), kSelection);
  EXPECT_EQ(Pixel(90, 40), kBackground);  // row 2
  EXPECT_EQ(Pixel(102, 60), kTrack);      // the bar, below its thumb
  EXPECT_EQ(Pixel(50, 4), kClear);        // above the box, where row 0 begins
  EXPECT_EQ(Pixel(50, 70), kClear);
  EXPECT_GT(WhiteIn(8, 8, 88, 58), 20);   // the captions
  EXPECT_EQ(WhiteIn(0, 0, kCanvasWidth, 8), 0);
  EXPECT_EQ(WhiteIn(0, 66, kCanvasWidth, kCanvasHeight - 66), 0);
}

}  // namespace
}  // namespace brindlecove::testing
