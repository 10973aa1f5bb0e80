// Places rectangles on a page in shelves (rows of one height) and takes them back when freed.
#pragma once

#include <optional>
#include <vector>

namespace brindlecove {

struct PackedRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class ShelfPacker {
 public:
  ShelfPacker(int width, int height);

  // Empty when no free space of that size is left.
  std::optional<PackedRect> Place(int width, int height);
  // Gives back a rectangle that Place returned; its space can be placed again.
  void Free(const PackedRect& rect);
  bool Empty() const { return shelves_.empty(); }

 private:
  struct Span {
    int x = 0, width = 0;
  };
  struct Shelf {
    int y = 0, height = 0;
    int placed = 0;
    std::vector<Span> free;  // sorted by x, never touching
  };

  Shelf* FindShelf(int width, int height);
  Shelf* OpenShelf(int height);
  void DropEmptyTopShelves();

  int width_, height_;
  int top_ = 0;  // below the last shelf
  std::vector<Shelf> shelves_;
};

}  // namespace brindlecove
