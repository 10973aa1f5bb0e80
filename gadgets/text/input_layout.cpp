#include "gadgets/text/input_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "gadgets/text/text_boundaries.h"

namespace brindlecove {
namespace {

bool Is(const std::u16string& element, char16_t unit) {
  return element.size() == 1 && element.front() == unit;
}

// Where word wrap may start a row, by element: at a line break opportunity, or, inside a word
// longer than the row, at a cluster boundary.
class RowStarts {
 public:
  RowStarts(std::span<const std::u16string> text, int count) {
    starts_.reserve(static_cast<std::size_t>(count) + 1);
    for (int at = 0; at < count; ++at) {
      starts_.push_back(joined_.size());
      joined_ += text[at];
    }
    starts_.push_back(joined_.size());
    const std::vector<std::size_t> breaks = LineBreakOpportunities(joined_);
    opportunity_.assign(starts_.size(), false);
    for (std::size_t at = 0, next = 0; at < starts_.size(); ++at) {
      while (next < breaks.size() && breaks[next] < starts_[at]) ++next;
      opportunity_[at] = next < breaks.size() && breaks[next] == starts_[at];
    }
  }

  // The last element after rowStart, up to and with `at`, that a line may start at; rowStart
  // when none.
  int LastOpportunity(int rowStart, int at) const {
    for (int start = at; start > rowStart; --start) {
      if (opportunity_[start]) return start;
    }
    return rowStart;
  }
  // The start of the cluster that element `at` falls in.
  int ClusterStart(int at) const {
    const std::size_t unit = CaretStopAtOrBefore(joined_, starts_[at]);
    return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), unit) -
                            starts_.begin()) -
           1;
  }

 private:
  std::u16string joined_;
  std::vector<std::size_t> starts_;  // each element's first unit in joined_
  std::vector<bool> opportunity_;
};

// The row being filled: where it starts in the text.
struct RowWalk {
  int col = 0;
  int row = 0;
  int start = 0;  // the text index of the row's first cell
};

void StartRow(RowWalk& walk, int at) {
  ++walk.row;
  walk.col = 0;
  walk.start = at;
}

// Moves the cells from wordStart on to the start of a new row.
void CarryWord(RowWalk& walk, std::vector<GridCell>& cells, int wordStart, int wordEnd) {
  StartRow(walk, wordStart);
  for (int at = wordStart; at < wordEnd; ++at) cells[at] = {walk.col++, walk.row};
}

}  // namespace

std::vector<GridCell> LayOutGrid(std::span<const std::u16string> text, int count,
                                 const GridShape& shape) {
  std::vector<GridCell> cells(static_cast<std::size_t>(count) + 1);
  const bool wordWrap = shape.autoBreak && shape.wordWrap;
  const std::optional<RowStarts> starts =
      wordWrap ? std::optional<RowStarts>(std::in_place, text, count) : std::nullopt;
  RowWalk walk;
  for (int at = 0; at <= count; ++at) {
    const bool isCharacter = at < count;
    if (isCharacter && Is(text[at], u'\n')) {
      cells[at] = {walk.col, walk.row};
      StartRow(walk, at + 1);
      continue;
    }
    const float cellEnd = shape.left + static_cast<float>(walk.col * shape.cellWidth) +
                          static_cast<float>(shape.cellWidth);
    if (shape.autoBreak && cellEnd > shape.right) {
      // A space that reaches the edge starts the next row itself.
      int carryFrom = at;
      if (wordWrap && isCharacter && !Is(text[at], u' ')) {
        carryFrom = starts->LastOpportunity(walk.start, at);
        if (carryFrom == walk.start) carryFrom = std::max(walk.start, starts->ClusterStart(at));
      }
      if (carryFrom > walk.start && carryFrom < at) {
        CarryWord(walk, cells, carryFrom, at);
      } else {
        StartRow(walk, at);
      }
    }
    cells[at] = {walk.col, walk.row};
    ++walk.col;
  }
  return cells;
}

}  // namespace brindlecove
