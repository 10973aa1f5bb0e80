// Drawing a text input: its background, its text on the grid and, as its options ask, the
// caret, the focus mark, the clip and the scroll.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/draw/gadget_picture.h"
#include "gadgets/text/input_layout.h"
#include "gadgets/text/text_edit.h"

namespace brindlecove {
namespace {

constexpr float kCaretWidth = 1;
constexpr float kOutlineWidth = 1;
constexpr Color kSelectionColor = Color::Rgb(70, 110, 190);

// Rows that fit whole in `height`; at least one, so that the row being typed always shows.
int RowsInView(float height, int rowHeight) {
  // Without a row height there is nothing to divide by, so one row is assumed. Otherwise a part
  // row is dropped: a height of 50 with rows of 16 gives 3.
  if (rowHeight <= 0) return 1;
  return std::max(1, static_cast<int>(height) / rowHeight);
}

}  // namespace

void TInput::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  ToolkitPlatform& platform = ActivePlatform();
  // A picture with more than one frame shows the focus mark as its frame 1. With a single frame
  // the outline stands in for it, drawn last so that it lies over the text.
  const bool marked = focusMark != 0 && switch_ != 0;
  const bool markFrame = marked && platform.ImageFrames(gfx.get()) > 1;
  DrawGadgetPicture(gfx.get(), markFrame ? 1 : 0, slices, pos.x, pos.y, size.x, size.y);
  const FontScope scope(font);
  const auto inset = static_cast<float>(padding);
  DrawGrid({inset, inset}, {kSelectionColor, std::nullopt, std::nullopt, CaretShown()});
  if (marked && !markFrame) DrawOutline();
}

void TInput::DrawGrid(Vector2 inset, const GridInk& ink) {
  ToolkitPlatform& platform = ActivePlatform();
  const float left = pos.x + inset.x;
  const float top = pos.y + inset.y;
  const float innerWidth = std::max(0.0f, size.x - 2 * inset.x);
  const float innerHeight = std::max(0.0f, size.y - 2 * inset.y);
  // The layout has currChar + 1 cells, the last being the place after the text, so a caret at the
  // end still has a cell to index.
  const std::vector<GridCell> cells = LayOutGrid(
      text, currChar, {left, pos.x + size.x - inset.x, fontX, autoBreak != 0, wordWrap != 0});
  // The editing model may hold a longer text than the buffer being drawn; the bound keeps the
  // index inside `cells`.
  const int caretAt = editing != 0 && edit_ ? std::min(edit_->Caret(), currChar) : currChar;
  // With the clip, rows above the view scroll out so that the caret's row shows.
  const int scrolled =
      clip != 0 ? std::max(0, cells[caretAt].row - RowsInView(innerHeight, fontY) + 1) : 0;
  const auto cellX = [&](const GridCell& cell) {
    return left + static_cast<float>(cell.col * fontX);
  };
  const auto cellY = [&](const GridCell& cell) {
    return top + static_cast<float>((cell.row - scrolled) * fontY);
  };
  // Declared outside the `if` so that the clip lasts through the selection, the text and the
  // caret.
  std::optional<ClipScope> clipping;
  if (clip != 0) clipping.emplace(GadgetRect{left, top, innerWidth, innerHeight});
  const bool selecting = editing != 0 && edit_;
  // The selection goes first, as its filled cells would otherwise cover the characters.
  if (selecting) DrawSelection(cells, left, top, scrolled, ink.selection);
  const auto [from, to] = selecting ? edit_->Selection() : std::pair<int, int>{0, 0};
  const ColorScope textColour(ink.text);
  for (int at = 0; at < currChar; ++at) {
    const std::u16string& element = text[at];
    // A line break holds a cell for the caret but has nothing to draw.
    if (element.empty() || element == u"\n") continue;
    const bool selected = ink.selectedText && at >= from && at < to;
    const ColorScope selectedColour(selected ? ink.selectedText : std::nullopt);
    platform.DrawText(element, cellX(cells[at]), cellY(cells[at]));
  }
  if (ink.caret) {
    platform.FillRect(cellX(cells[caretAt]), cellY(cells[caretAt]), kCaretWidth,
                      static_cast<float>(fontY));
  }
}

bool TInput::CaretShown() const {
  // UpdateEditing counts caretFrame_ through twice caretBlinkFrames, so the caret shows for the
  // first half: with 30, frames 0 to 29 show it and 30 to 59 hide it. Keys and presses reset the
  // count to 0, which makes it visible at once.
  return caretBlinkFrames > 0 && switch_ != 0 && caretFrame_ < caretBlinkFrames;
}

void TInput::DrawOutline() {
  ToolkitPlatform& platform = ActivePlatform();
  // The sides fit between the top and bottom bars, so a height of 20 leaves 18. Heights below 2
  // give sides of no height, not a negative one.
  const float sideHeight = std::max(0.0f, size.y - 2 * kOutlineWidth);
  platform.FillRect(pos.x, pos.y, size.x, kOutlineWidth);
  platform.FillRect(pos.x, pos.y + size.y - kOutlineWidth, size.x, kOutlineWidth);
  platform.FillRect(pos.x, pos.y + kOutlineWidth, kOutlineWidth, sideHeight);
  platform.FillRect(pos.x + size.x - kOutlineWidth, pos.y + kOutlineWidth, kOutlineWidth,
                    sideHeight);
}

}  // namespace brindlecove
