// Where a text input's characters sit on its grid of cells.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace brindlecove {

struct GridCell {
  int col = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

struct GridShape {
  float left = 0;   // canvas x of column 0
  float right = 0;  // a cell that would end beyond this wraps (with autoBreak)
  int cellWidth = 0;
  bool autoBreak = false;
  bool wordWrap = false;  // with autoBreak: the word being wrapped moves to the next row whole
};

// The cells of text[0, count) and, after them, the cell that the next character would take
// (where the caret goes). A line break keeps the cell where its row ended. Without wordWrap, a
// row wraps before a cell that would end beyond `right`; with it, at the last space of the row.
std::vector<GridCell> LayOutGrid(std::span<const std::u16string> text, int count,
                                 const GridShape& shape);

}  // namespace brindlecove
