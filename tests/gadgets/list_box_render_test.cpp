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
  // 80 x 44 at (4, 4), no border: rows of 12 from (4, 4), 68 wide beside a 12-pixel bar.
  auto list = TListBox::CreateListBox(4, 4, 80, 44, nullptr, nullptr);
  list->background.border.reset();
  list->background.fill = Color::Rgb(255, 0, 0);
  list->selectionFill = Color::Rgb(0, 255, 0);
  list->textColor = Color::Rgb(255, 255, 255);
  list->selectedTextColor = Color::Rgb(255, 255, 255);
  list->InitListBox(ListSelection::kMultiple, 12);
  for (int i = 0; i < 10; ++i) list->AddItem("Row " + std::to_string(i));
  list->Select(0);
  list->Select(1);
  list->SetScrollOffset(6);  // row 0 from y -2, partly above the box

  ClearCanvas();
  list->Update(0);
  list->DrawGadget(0);
  EXPECT_EQ(Pixel(66, 7), kSelection);    // what shows of row 0
  EXPECT_EQ(Pixel(66, 15), kSelection);   // row 1, right of its text
  EXPECT_EQ(Pixel(66, 28), kBackground);  // row 2
  EXPECT_EQ(Pixel(78, 40), kTrack);       // the bar, below its thumb
  EXPECT_EQ(Pixel(30, 2), kClear);        // above the box, where row 0 begins
  EXPECT_EQ(Pixel(30, 52), kClear);
  EXPECT_GT(WhiteIn(4, 4, 68, 44), 20);  // the captions
  EXPECT_EQ(WhiteIn(0, 0, kCanvasWidth, 4), 0);
  EXPECT_EQ(WhiteIn(0, 48, kCanvasWidth, kCanvasHeight - 48), 0);
}

}  // namespace
}  // namespace brindlecove::testing
