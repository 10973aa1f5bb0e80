#include "gadgets/text/input_layout.h"

namespace brindlecove {
namespace {

bool Is(const std::u16string& element, char16_t unit) {
  return element.size() == 1 && element.front() == unit;
}

// The row being filled: where it starts in the text and its last space so far.
struct RowWalk {
  int col = 0;
  int row = 0;
  int lastSpace = -1;  // index into the text, -1 while the row has none
};

void StartRow(RowWalk& walk) {
  ++walk.row;
  walk.col = 0;
  walk.lastSpace = -1;
}

// Moves the word after the row's last space to the start of a new row.
void CarryWord(RowWalk& walk, std::vector<GridCell>& cells, int wordEnd) {
  const int wordStart = walk.lastSpace + 1;
  StartRow(walk);
  for (int at = wordStart; at < wordEnd; ++at) cells[at] = {walk.col++, walk.row};
}

}  // namespace

std::vector<GridCell> LayOutGrid(std::span<const std::u16string> text, int count,
                                 const GridShape& shape) {
  std::vector<GridCell> cells(static_cast<std::size_t>(count) + 1);
  RowWalk walk;
  for (int at = 0; at <= count; ++at) {
    const bool isCharacter = at < count;
    if (isCharacter && Is(text[at], u'\n')) {
      cells[at] = {walk.col, walk.row};
      StartRow(walk);
      continue;
    }
    const float cellEnd = shape.left + static_cast<float>(walk.col * shape.cellWidth) +
                          static_cast<float>(shape.cellWidth);
    if (shape.autoBreak && cellEnd > shape.right) {
      const bool carry = shape.wordWrap && isCharacter && !Is(text[at], u' ') &&
                         walk.lastSpace >= 0 && walk.lastSpace < at - 1;
      if (carry) {
        CarryWord(walk, cells, at);
      } else {
        StartRow(walk);
      }
    }
    cells[at] = {walk.col, walk.row};
    if (isCharacter && Is(text[at], u' ')) walk.lastSpace = at;
    ++walk.col;
  }
  return cells;
}

}  // namespace brindlecove
