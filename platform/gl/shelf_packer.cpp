/*
 * Packs rectangles into rows stacked from the top of a page, each row keeping a list of its free
 * spans. Place gets a row from FindShelf and cuts the rectangle from the left end of the first
 * span wide enough. Free puts the span back, merges it with its neighbours and drops empty rows
 * from the end of the stack, so that their height can be divided anew.
 */
#include "platform/gl/shelf_packer.h"

#include <algorithm>

namespace brindlecove {
namespace {

// A shelf much taller than a picture wastes the difference along its whole width.
bool FitsWell(int shelfHeight, int height) {
  // For a height of 10 this accepts shelves from 10 to 16 high (10 + 5 + 1).
  return shelfHeight >= height && shelfHeight <= height + height / 2 + 1;
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

ShelfPacker::Shelf* ShelfPacker::FindShelf(int width, int height) {
  const auto roomy = [width](const Shelf& shelf) {
    return std::any_of(shelf.free.begin(), shelf.free.end(),
                       [width](const Span& span) { return span.width >= width; });
  };
  Shelf* loose = nullptr;
  for (Shelf& shelf : shelves_) {
    if (shelf.height < height || !roomy(shelf)) continue;
    if (FitsWell(shelf.height, height)) return &shelf;
    if (loose == nullptr) loose = &shelf;
  }
  // Adding a shelf may move the others in memory and leave loose dangling, but loose is returned
  // only when nothing was added.
  Shelf* opened = OpenShelf(height);
  return opened != nullptr ? opened : loose;
}

ShelfPacker::Shelf* ShelfPacker::OpenShelf(int height) {
  if (height > height_ - top_) return nullptr;
  shelves_.push_back({top_, height, 0, {{0, width_}}});
  top_ += height;
  return &shelves_.back();
}

std::optional<PackedRect> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  Shelf* shelf = FindShelf(width, height);
  if (shelf == nullptr) return std::nullopt;
  const auto span = std::find_if(shelf->free.begin(), shelf->free.end(),
                                 [width](const Span& free) { return free.width >= width; });
  const PackedRect placed{span->x, shelf->y, width, height};
  span->x += width;
  span->width -= width;
  if (span->width == 0) shelf->free.erase(span);
  shelf->placed += 1;
  return placed;
}

void ShelfPacker::Free(const PackedRect& rect) {
  const auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                                  [&rect](const Shelf& s) { return s.y == rect.y; });
  if (shelf == shelves_.end()) return;
  auto& free = shelf->free;
  auto next = std::lower_bound(free.begin(), free.end(), rect.x,
                               [](const Span& span, int x) { return span.x < x; });
  next = free.insert(next, {rect.x, rect.width});
  // Joins the span to its neighbours so that a wide picture fits again.
  if (auto after = next + 1; after != free.end() && next->x + next->width == after->x) {
    next->width += after->width;
    free.erase(after);
  }
  if (next != free.begin()) {
    if (auto before = next - 1; before->x + before->width == next->x) {
      before->width += next->width;
      free.erase(next);
    }
  }
  shelf->placed -= 1;
  DropEmptyTopShelves();
}

void ShelfPacker::DropEmptyTopShelves() {
  // Only shelves at the end can go, because top_ is a single mark: an empty shelf followed by a
  // used one keeps its height until that one empties too.
  while (!shelves_.empty() && shelves_.back().placed == 0) {
    top_ = shelves_.back().y;
    shelves_.pop_back();
  }
}

}  // namespace brindlecove
