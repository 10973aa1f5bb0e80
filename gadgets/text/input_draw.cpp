// Drawing a text input: its background, its text on the grid and, as its options ask, the
// caret, the focus mark, the clip and the scroll.
#include <algorithm>
#include <optional>
#include <string>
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

// Rows that fit whole in `height`; at least one, so that the row being typed always shows.
int RowsInView(float height, int rowHeight) {
  if (rowHeight <= 0) return 1;
  return std::max(1, static_cast<int>(height) / rowHeight);
}

}  // namespace

void TInput::Draw() {
  ToolkitPlatform& platform = ActivePlatform();
  const bool marked = focusMark != 0 && switch_ != 0;
  const bool markFrame = marked && platform.ImageFrames(gfx.get()) > 1;
  DrawGadgetPicture(gfx.get(), markFrame ? 1 : 0, slices, pos.x, pos.y, size.x, size.y);
  const FontScope scope(font);
  const auto inset = static_cast<float>(padding);
  const float left = pos.x + inset;
  const float top = pos.y + inset;
  const float innerWidth = std::max(0.0f, size.x - 2 * inset);
  const float innerHeight = std::max(0.0f, size.y - 2 * inset);
  const std::vector<GridCell> cells = LayOutGrid(
      text, currChar, {left, pos.x + size.x - inset, fontX, autoBreak != 0, wordWrap != 0});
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
  std::optional<ClipScope> clipping;
  if (clip != 0) clipping.emplace(GadgetRect{left, top, innerWidth, innerHeight});
  if (editing != 0 && edit_) DrawSelection(cells, left, top, scrolled);
  for (int at = 0; at < currChar; ++at) {
    const std::u16string& element = text[at];
    if (element.empty() || element == u"\n") continue;
    platform.DrawText(element, cellX(cells[at]), cellY(cells[at]));
  }
  if (CaretShown()) {
    platform.FillRect(cellX(cells[caretAt]), cellY(cells[caretAt]), kCaretWidth,
                      static_cast<float>(fontY));
  }
  clipping.reset();
  if (marked && !markFrame) DrawOutline();
}

bool TInput::CaretShown() const {
  return caretBlinkFrames > 0 && switch_ != 0 && caretFrame_ < caretBlinkFrames;
}

void TInput::DrawOutline() {
  ToolkitPlatform& platform = ActivePlatform();
  const float sideHeight = std::max(0.0f, size.y - 2 * kOutlineWidth);
  platform.FillRect(pos.x, pos.y, size.x, kOutlineWidth);
  platform.FillRect(pos.x, pos.y + size.y - kOutlineWidth, size.x, kOutlineWidth);
  platform.FillRect(pos.x, pos.y + kOutlineWidth, kOutlineWidth, sideHeight);
  platform.FillRect(pos.x + size.x - kOutlineWidth, pos.y + kOutlineWidth, kOutlineWidth,
                    sideHeight);
}

}  // namespace brindlecove
