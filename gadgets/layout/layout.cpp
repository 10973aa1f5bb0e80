/*
 * Keeps a list of gadgets with their placing settings and puts the gadgets where the layout
 * arithmetic says. Arrange measures the entries, flattens all that the result depends on into one
 * list of floats, and compares that with the list kept from the last placing. Only a difference,
 * or force, makes it call ArrangeItems and Place. MinimumSize feeds the same measurements to
 * LayoutMinimum.
 */
#include "brindlecove/gadgets/layout.h"

#include <utility>

namespace brindlecove {
namespace {

std::unique_ptr<TLayout> CreateLayout(LayoutKind kind, int columns, float spacing) {
  LayoutSettings settings;
  settings.kind = kind;
  settings.columns = columns;
  settings.spacing = spacing;
  return std::make_unique<TLayout>(settings);
}

// The align goes in as a number too, so that one vector comparison covers every setting of the
// item.
void AddItem(std::vector<float>& inputs, const LayoutItem& item) {
  inputs.insert(inputs.end(), {item.weight, item.minWidth, item.minHeight, item.fixedWidth,
                               item.fixedHeight, static_cast<float>(item.align)});
}

}  // namespace

std::unique_ptr<TLayout> TLayout::CreateRow(float spacing) {
  return CreateLayout(LayoutKind::kRow, 1, spacing);
}

std::unique_ptr<TLayout> TLayout::CreateColumn(float spacing) {
  return CreateLayout(LayoutKind::kColumn, 1, spacing);
}

std::unique_ptr<TLayout> TLayout::CreateGrid(int columns, float spacing) {
  return CreateLayout(LayoutKind::kGrid, columns, spacing);
}

void TLayout::Add(std::shared_ptr<TGadget> gadget, const LayoutItem& item) {
  entries_.push_back({std::move(gadget), item});
}

// Finds the first entry when a gadget was added twice. A change made through the pointer needs no
// notice: Inputs includes the item's fields, so the next Arrange sees it.
LayoutItem* TLayout::ItemOf(const TGadget& gadget) {
  for (Entry& entry : entries_) {
    if (entry.gadget.get() == &gadget) return &entry.item;
  }
  return nullptr;
}

Vector2 TLayout::MinimumSize() const {
  return LayoutMinimum(settings, Measure());
}

// True when the gadgets were placed, false when nothing had changed. Area's position is not
// compared: a move alone places nothing unless force is set.
bool TLayout::Arrange(const GadgetRect& area, bool force) {
  const Vector2 size{area.width, area.height};
  const std::vector<MeasuredItem> measured = Measure();
  std::vector<float> inputs = Inputs(measured, size);
  if (!force && inputs == arrangedFor_) return false;
  arrangedFor_ = std::move(inputs);
  const std::vector<LayoutBox> boxes = ArrangeItems(settings, measured, size);
  // Measure and ArrangeItems both keep the order and count of entries_, so one index serves the
  // box and its entry.
  for (std::size_t at = 0; at < entries_.size(); ++at) {
    const LayoutBox& box = boxes[at];
    if (TGadget* gadget = entries_[at].gadget.get()) {
      gadget->Place(area.x + box.x, area.y + box.y, box.width, box.height);
    }
  }
  return true;
}

std::vector<MeasuredItem> TLayout::Measure() const {
  std::vector<MeasuredItem> measured;
  measured.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    // An entry without a gadget is measured as empty content rather than skipped; it keeps its
    // slot and spacing, and the indices stay matched.
    measured.push_back({entry.item, entry.gadget ? entry.gadget->ContentSize() : Vector2{}});
  }
  return measured;
}

// Everything the placing depends on but the container's position, which the gadgets follow on
// their own.
std::vector<float> TLayout::Inputs(const std::vector<MeasuredItem>& measured, Vector2 size) const {
  const LayoutPadding& padding = settings.padding;
  std::vector<float> inputs = {size.x,
                               size.y,
                               static_cast<float>(settings.kind),
                               static_cast<float>(settings.columns),
                               settings.spacing,
                               padding.left,
                               padding.top,
                               padding.right,
                               padding.bottom,
                               static_cast<float>(settings.align),
                               static_cast<float>(settings.itemAlign)};
  // Eight numbers for each item, so another entry alone makes the list differ.
  for (const MeasuredItem& item : measured) {
    AddItem(inputs, item.item);
    inputs.insert(inputs.end(), {item.content.x, item.content.y});
  }
  return inputs;
}

}  // namespace brindlecove
