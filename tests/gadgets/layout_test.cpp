// The arithmetic of rows, columns and grids, case by case.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/layout.h"
#include "tests/gadgets/layout_print.h"

namespace brindlecove {
namespace {

// Checks the arithmetic of layouts on plain values: settings and measured items go in, boxes and
// the least size of the whole come out, and no window or gadget is involved. Small helpers build
// the inputs, a table pairs each input with its expected figures, and one parameterised test runs
// ArrangeItems and LayoutMinimum over every row of that table. The nested case stands apart
// because it feeds the minimum of one layout into another as an item's content size.
MeasuredItem Content(float width, float height, LayoutItem item = {}) {
  return {item, {width, height}};
}

LayoutSettings Settings(LayoutKind kind, float spacing = 0) {
  LayoutSettings settings;
  settings.kind = kind;
  settings.spacing = spacing;
  return settings;
}

// The count goes in unchanged, so Grid(0) hands the layout a count below one; the expected boxes
// then stack the items as in a single column.
LayoutSettings Grid(int columns, float spacing = 0) {
  LayoutSettings settings = Settings(LayoutKind::kGrid, spacing);
  settings.columns = columns;
  return settings;
}

// Takes the settings by value, so a change made for one case cannot reach kRow or kColumn, which
// other cases share.
template <typename Change>
LayoutSettings With(LayoutSettings settings, Change change) {
  change(settings);
  return settings;
}

struct LayoutCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits, as GoogleTest demands.
  std::string name;
  LayoutSettings settings;
  std::vector<MeasuredItem> items;
  Vector2 container;
  // One box per item, in the order of the items, compared with == and so without any tolerance.
  std::vector<LayoutBox> boxes;
  // Does not depend on the container: LayoutMinimum is never given it.
  Vector2 minimum;
};

// GoogleTest finds this by the argument's type and prints the case's name on failure in place of
// its raw bytes.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out) {
  *out << layoutCase.name;
}

class LayoutArithmeticTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutArithmeticTest, PlacesTheItemsAndMeasuresTheWhole) {
  const LayoutCase& layoutCase = GetParam();
  EXPECT_EQ(ArrangeItems(layoutCase.settings, layoutCase.items, layoutCase.container),
            layoutCase.boxes);
  const Vector2 minimum = LayoutMinimum(layoutCase.settings, layoutCase.items);
  EXPECT_FLOAT_EQ(minimum.x, layoutCase.minimum.x);
  EXPECT_FLOAT_EQ(minimum.y, layoutCase.minimum.y);
}

// Must stay above kCases, which copies it: objects at namespace scope in one source file are
// initialised in the order they are defined.
const LayoutSettings kRow = Settings(LayoutKind::kRow);
const LayoutSettings kColumn = Settings(LayoutKind::kColumn);

LayoutItem Weight(float weight) {
  return {.weight = weight};
}

LayoutItem Across(ItemAlign align) {
  return {.align = align};
}

// Each row reads name, settings, items, container, boxes, minimum. With weights 1 and 3, the
// contents take 80 of 200, and the 120 left over split into 30 and 90, giving widths of 50 and
// 110. Rounding applies to edges, not widths: three equal shares of 10 have edges at 3.33 and
// 6.67, which become 3 and 7, so the widths are 3, 4 and 3 and still add up to 10.
const LayoutCase kCases[] = {
    {"RowOfContentSizes",
     kRow,
     {Content(30, 10), Content(20, 15)},
     {200, 50},
     {{0, 0, 30, 10}, {30, 0, 20, 15}},
     {50, 15}},
    {"ColumnOfContentSizes",
     kColumn,
     {Content(30, 10), Content(20, 15)},
     {200, 50},
     {{0, 0, 30, 10}, {0, 10, 20, 15}},
     {30, 25}},
    {"SpacingAndFourPaddings",
     With(Settings(LayoutKind::kRow, 5),
          [](auto& s) {
            // Left, top, right, bottom. The least width is 10 + 30 + 5 + 20 + 6 = 71 and the least
            // height 4 + 15 + 2 = 21.
            s.padding = {10, 4, 6, 2};
          }),
     {Content(30, 10), Content(20, 15)},
     {200, 50},
     {{10, 4, 30, 10}, {45, 4, 20, 15}},
     {71, 21}},
    {"WeightsShareTheRoomLeftOver",
     kRow,
     {Content(20, 10, Weight(1)), Content(20, 10, Weight(3)), Content(40, 10)},
     {200, 20},
     {{0, 0, 50, 10}, {50, 0, 110, 10}, {160, 0, 40, 10}},
     {80, 10}},
    {"NegativeWeightIsNone",
     kRow,
     {Content(20, 10, Weight(-1)), Content(20, 10, Weight(1))},
     {100, 10},
     {{0, 0, 20, 10}, {20, 0, 80, 10}},
     {40, 10}},
    {"ItemMinimumOverContentSize",
     kRow,
     {Content(10, 10, {.minWidth = 25, .minHeight = 12}), Content(30, 10, {.minWidth = 5})},
     {200, 50},
     {{0, 0, 25, 12}, {25, 0, 30, 10}},
     {55, 12}},
    {"FixedSizeReplacesContentAndNeverStretches",
     kRow,
     {Content(40, 10, {.weight = 2, .fixedWidth = 15, .fixedHeight = 6, .align = ItemAlign::kFill}),
      Content(10, 10, Weight(1))},
     {100, 20},
     {{0, 0, 15, 6}, {15, 0, 85, 10}},
     {25, 10}},
    {"WholeCentredAlongARow",
     With(Settings(LayoutKind::kRow, 10), [](auto& s) { s.align = LayoutAlign::kCentre; }),
     {Content(20, 10), Content(20, 10)},
     {100, 20},
     {{25, 0, 20, 10}, {55, 0, 20, 10}},
     {50, 10}},
    {"WholeAtTheEndOfAColumn",
     With(kColumn, [](auto& s) { s.align = LayoutAlign::kEnd; }),
     {Content(10, 20), Content(10, 30)},
     {50, 100},
     {{0, 50, 10, 20}, {0, 70, 10, 30}},
     {10, 50}},
    {"WholeFillSharesEquallyAmongTheUnfixed",
     With(kRow, [](auto& s) { s.align = LayoutAlign::kFill; }),
     {Content(10, 10), Content(10, 10, {.fixedWidth = 20}), Content(10, 10)},
     {100, 10},
     {{0, 0, 40, 10}, {40, 0, 20, 10}, {60, 0, 40, 10}},
     {40, 10}},
    {"WeightsWinOverWholeAlign",
     With(kRow, [](auto& s) { s.align = LayoutAlign::kEnd; }),
     {Content(10, 10), Content(10, 10, Weight(1))},
     {100, 10},
     {{0, 0, 10, 10}, {10, 0, 90, 10}},
     {20, 10}},
    {"EachItemAcrossARow",
     kRow,
     {Content(10, 10, Across(ItemAlign::kStart)), Content(10, 10, Across(ItemAlign::kCentre)),
      Content(10, 10, Across(ItemAlign::kEnd)), Content(10, 10, Across(ItemAlign::kFill)),
      Content(10, 10)},
     {100, 40},
     {{0, 0, 10, 10}, {10, 15, 10, 10}, {20, 30, 10, 10}, {30, 0, 10, 40}, {40, 0, 10, 10}},
     {50, 10}},
    {"LayoutItemAlignIsTheDefaultAcrossAColumn",
     With(kColumn,
          [](auto& s) {
            // The first item has no align of its own and fills the 80 - 2 * 5 = 70 across; the
            // second one's kEnd wins over this default and puts it at 75 - 30 = 45.
            s.itemAlign = LayoutAlign::kFill;
            s.padding = LayoutPadding::All(5);
          }),
     {Content(20, 10), Content(30, 10, Across(ItemAlign::kEnd))},
     {80, 100},
     {{5, 5, 70, 10}, {45, 15, 30, 10}},
     {40, 30}},
    {"OverflowKeepsMinimaAndRunsPastTheEnd",
     With(Settings(LayoutKind::kRow, 5), [](auto& s) { s.align = LayoutAlign::kCentre; }),
     {Content(30, 10, Weight(1)), Content(40, 10, Across(ItemAlign::kCentre))},
     {50, 5},
     {{0, 0, 30, 10}, {35, 0, 40, 10}},
     {75, 10}},
    {"PaddingLargerThanTheContainerGivesNoNegativeSize",
     With(kRow, [](auto& s) { s.padding = LayoutPadding::All(8); }),
     {Content(5, 5, Across(ItemAlign::kFill))},
     {10, 10},
     {{8, 8, 5, 5}},
     {21, 21}},
    {"FractionsRoundToEdgesWithoutGaps",
     kRow,
     {Content(0, 10, Weight(1)), Content(0, 10, Weight(1)), Content(0, 10, Weight(1))},
     {10, 10},
     {{0, 0, 3, 10}, {3, 0, 4, 10}, {7, 0, 3, 10}},
     {0, 10}},
    {"EmptyLayoutMeasuresItsPadding",
     With(kColumn,
          [](auto& s) {
            // Four different values, so that a mixed-up side would show: 1 + 3 = 4 across and 2 +
            // 4 = 6 down.
            s.padding = {1, 2, 3, 4};
          }),
     {},
     {50, 50},
     {},
     {4, 6}},
    {"GridColumnsAndRowsTakeTheirLargestItems",
     Grid(2, 4),
     {Content(30, 10), Content(50, 12), Content(40, 20), Content(10, 8), Content(25, 5)},
     {200, 100},
     {{0, 0, 40, 10}, {44, 0, 50, 12}, {0, 16, 40, 20}, {44, 16, 50, 8}, {0, 40, 40, 5}},
     {94, 45}},
    {"GridColumnStretchesByWeightAndAFixedWidthStays",
     Grid(2),
     {Content(20, 10), Content(30, 10, Weight(1)), Content(10, 10, {.fixedWidth = 10}),
      Content(10, 10)},
     {100, 50},
     {{0, 0, 20, 10}, {20, 0, 80, 10}, {0, 10, 10, 10}, {20, 10, 80, 10}},
     {50, 20}},
    {"GridItemAcrossItsRow",
     Grid(2),
     {Content(20, 10, Across(ItemAlign::kCentre)), Content(20, 30)},
     {40, 30},
     {{0, 10, 20, 10}, {20, 0, 20, 30}},
     {40, 30}},
    {"GridWholeCentredBothWays",
     With(Grid(1), [](auto& s) { s.align = LayoutAlign::kCentre; }),
     {Content(20, 10)},
     {40, 30},
     {{10, 10, 20, 10}},
     {20, 10}},
    {"GridOfLessThanOneColumnHasOne",
     Grid(0),
     {Content(10, 10), Content(10, 10)},
     {50, 50},
     {{0, 0, 10, 10}, {0, 10, 10, 10}},
     {10, 20}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutArithmeticTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A layout inside a container inside a layout: the inner container measures as its layout's
// minimum, padding included, and the outer one places it at least that large.
TEST(LayoutNestingTest, AnInnerLayoutsMinimumIsItsContainersContent) {
  const LayoutSettings inner =
      With(Settings(LayoutKind::kRow, 4), [](auto& s) { s.padding = LayoutPadding::All(3); });
  // Across, 3 + 20 + 4 + 30 + 3 = 60; down, the taller item and the padding, 12 + 3 + 3 = 18.
  const Vector2 innerMinimum = LayoutMinimum(inner, std::vector{Content(20, 10), Content(30, 12)});
  EXPECT_FLOAT_EQ(innerMinimum.x, 60);
  EXPECT_FLOAT_EQ(innerMinimum.y, 18);

  const LayoutSettings outer = Settings(LayoutKind::kColumn, 2);
  // The inner layout enters as a plain item with default settings. The container of 40 is narrower
  // than its 60, yet its box below keeps the full 60, starting at 10 + 2 = 12 down.
  const std::vector outerItems{Content(10, 10), MeasuredItem{{}, innerMinimum}};
  EXPECT_EQ(ArrangeItems(outer, outerItems, {40, 40}),
            (std::vector<LayoutBox>{{0, 0, 10, 10}, {0, 12, 60, 18}}));
  const Vector2 outerMinimum = LayoutMinimum(outer, outerItems);
  EXPECT_FLOAT_EQ(outerMinimum.x, 60);
  EXPECT_FLOAT_EQ(outerMinimum.y, 30);
}

}  // namespace
}  // namespace brindlecove
