// Rows, columns and grids: a container's layout places its gadgets from their content sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/padding.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Left to right, top to bottom, or cells filled row by row.
enum class LayoutKind : std::uint8_t { kRow, kColumn, kGrid };
// Where something sits in more room than it needs; kFill takes all of it.
enum class LayoutAlign : std::uint8_t { kStart, kCentre, kEnd, kFill };
// An item's own alignment across: the layout's itemAlign, or one of LayoutAlign's.
enum class ItemAlign : std::uint8_t { kAsLayout, kStart, kCentre, kEnd, kFill };

// How the whole layout works. The main axis is x for rows and grids, y for columns; across is
// the other one.
struct LayoutSettings {
  LayoutKind kind = LayoutKind::kColumn;
  int columns = 1;    // a grid's; less than 1 counts as 1
  float spacing = 0;  // between neighbours, and between a grid's rows
  LayoutPadding padding;
  // The items as a block along the main axis (and a grid's rows down it) when no weight takes the
  // room left over; kFill shares that room equally among the items without a fixed size.
  LayoutAlign align = LayoutAlign::kStart;
  // Each item across, unless the item says otherwise; kStart keeps its content size.
  LayoutAlign itemAlign = LayoutAlign::kStart;
};

// How one item is placed. Its smallest size is the larger of the gadget's ContentSize() and the
// minimum here; a fixed size (above 0) replaces both and never stretches.
struct LayoutItem {
  // Share of the room left over along the main axis (in a grid: its column's, the largest of the
  // column); 0 keeps the smallest size. Rows of a grid keep their smallest height.
  float weight = 0;
  float minWidth = 0;
  float minHeight = 0;
  float fixedWidth = 0;
  float fixedHeight = 0;
  // Across: in a row or a grid's row vertical, in a column horizontal. Along the main axis an
  // item takes all of its slot (a grid cell: its column's width), unless its size there is fixed.
  ItemAlign align = ItemAlign::kAsLayout;
};

// An item with the content size its gadget answered.
struct MeasuredItem {
  LayoutItem item;
  Vector2 content;
};

// A placed item, relative to the container's top-left corner.
using LayoutBox = GadgetRect;

// The arithmetic of layouts, with no gadget and no platform.
// The boxes of the items, in their order, in a container of that size. Edges fall on whole
// pixels. When the items need more room than there is, they keep their smallest sizes and run
// past the container's end (right or bottom); no size is ever negative.
BRINDLECOVE_GADGETS_EXPORT std::vector<LayoutBox> ArrangeItems(const LayoutSettings& settings,
                                                               std::span<const MeasuredItem> items,
                                                               Vector2 containerSize);
// The smallest container that shows every item at its smallest size, padding included.
BRINDLECOVE_GADGETS_EXPORT Vector2 LayoutMinimum(const LayoutSettings& settings,
                                                 std::span<const MeasuredItem> items);

// A container's layout (TWindow::SetLayout). It holds the gadgets it places; the container's
// other gadgets stay where they were placed by hand. Hidden gadgets keep their slots.
class BRINDLECOVE_GADGETS_EXPORT TLayout {
 public:
  explicit TLayout(LayoutSettings newSettings) : settings(newSettings) {}

  static std::unique_ptr<TLayout> CreateRow(float spacing = 0);
  static std::unique_ptr<TLayout> CreateColumn(float spacing = 0);
  static std::unique_ptr<TLayout> CreateGrid(int columns, float spacing = 0);

  // Appends an item. A null gadget leaves its slot empty: a gap of the item's size, or with a
  // weight a stretch that pushes its neighbours apart. The container must hold the gadget too
  // (TWindow::AddToLayout does both), or it is placed but neither updated nor drawn.
  void Add(std::shared_ptr<TGadget> gadget, const LayoutItem& item = {});
  // The settings of the gadget's first item, to change later; null when it holds no such gadget.
  LayoutItem* ItemOf(const TGadget& gadget);
  std::size_t Count() const { return entries_.size(); }
  // LayoutMinimum of the held gadgets as they measure now.
  Vector2 MinimumSize() const;
  // Places the gadgets (TGadget::Place) in the area, a container's room for them (TWindow::Inside),
  // when its size, the settings, an item or a gadget's content size changed since the last time,
  // or always when forced. Whether it placed them.
  bool Arrange(const GadgetRect& area, bool force = false);

  LayoutSettings settings;  // changes take effect at the next Arrange

 private:
  struct Entry {
    std::shared_ptr<TGadget> gadget;
    LayoutItem item;
  };
  std::vector<MeasuredItem> Measure() const;
  std::vector<float> Inputs(const std::vector<MeasuredItem>& measured, Vector2 size) const;

  std::vector<Entry> entries_;
  std::vector<float> arrangedFor_;  // the inputs of the last Arrange that placed
};

}  // namespace brindlecove
