// The multi-line input's editing option: keys through the editing model, the caret and the
// selection on the character grid.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/text/edit_keys.h"
#include "gadgets/text/input_layout.h"
#include "gadgets/text/text_boundaries.h"
#include "gadgets/text/text_edit.h"

namespace brindlecove {
namespace {

// The row's last position at or left of the column, or its first when all are right of it.
int NearestInRow(const std::vector<GridCell>& cells, int row, int column) {
  int best = -1;
  for (int at = 0; at < static_cast<int>(cells.size()); ++at) {
    if (cells[at].row == row && (best < 0 || cells[at].col <= column)) best = at;
  }
  return best;
}

}  // namespace

bool TInput::TakesFocus() const {
  return editing != 0 || KeyboardFocus().Navigation();
}

bool TInput::FocusDrivesSwitch() const {
  return editing != 0 || KeyboardFocus().Navigation();
}

// Gaining the focus turns switch_ on, as a press does without it.
void TInput::FocusChanged(bool focused) {
  const bool wasOn = switch_ != 0;
  switch_ = focused ? 1 : 0;
  if (focused && !wasOn) RunCallback(OnSwitch, *this);
}

// The press has given the focus already: switch_ follows it and is not flipped back.
void TInput::ClickSwitch() {
  if (!FocusDrivesSwitch()) {
    TGadget::ClickSwitch();
    return;
  }
  switch_ = HasFocus() ? 1 : 0;
}

bool TInput::TakeKey(const KeyboardEvent& event) {
  if (enabled == 0) return false;
  if (editing == 0) return TakeTypingKey(event);
  SyncEdit();
  const bool taken = RunKey(EditCommandFor(event));
  if (event.key != kKeyUp && event.key != kKeyDown) goalColumn_ = -1;
  SyncBuffer();
  caretFrame_ = 0;
  return taken;
}

// The program may have set or cleared the buffer since the last key.
void TInput::SyncEdit() {
  if (!edit_) edit_ = std::make_shared<TextEdit>();
  edit_->SetLimits({-1, maxChars, maxLines});
  const std::u16string stored = Stored();
  if (edit_->Text() != stored) edit_->SetText(stored);
}

void TInput::SyncBuffer() {
  const std::u16string& edited = edit_->Text();
  text.assign(static_cast<std::size_t>(maxChars) + 1, std::u16string());
  for (std::size_t at = 0; at < edited.size(); ++at) text[at] = edited.substr(at, 1);
  currChar = static_cast<int>(edited.size());
  currLine = edit_->Breaks();
  enterBreaks_.clear();
}

// Home and End reach the row's ends, Up and Down move by rows, and Enter breaks the line.
bool TInput::RunKey(const EditCommand& command) {
  switch (command.action) {
    case EditAction::kNone:
      return false;
    case EditAction::kLineStart:
    case EditAction::kLineEnd:
      MoveInRow(command.action == EditAction::kLineEnd, command.extend);
      return true;
    case EditAction::kUp:
    case EditAction::kDown:
      MoveVertically(command.action == EditAction::kUp ? -1 : 1, command.extend);
      return true;
    case EditAction::kEnter:
      edit_->Insert(u"\n");
      return true;
    default:
      // The input lays its text out in cells of its own: its moves follow the storage order.
      RunEditCommand(*edit_, command,
                     {.copies = true,
                      .pasteUnits = static_cast<std::size_t>(std::max(0, maxChars)),
                      .visualMoves = false,
                      .font = nullptr});
      return true;
  }
}

std::vector<GridCell> TInput::Cells() const {
  const float inset = TextInset().x;
  return LayOutGrid(text, currChar,
                    {pos.x + inset, pos.x + size.x - inset, fontX, autoBreak != 0, wordWrap != 0});
}

// A break belongs to the row it ends, so the row's end is just before it.
void TInput::MoveInRow(bool toEnd, bool extend) {
  const std::vector<GridCell> cells = Cells();
  const std::u16string& edited = edit_->Text();
  int at = edit_->Caret();
  const int row = cells[at].row;
  const auto size = static_cast<int>(edited.size());
  if (toEnd) {
    while (at < size && edited[at] != u'\n' && cells[at + 1].row == row) ++at;
  } else {
    while (at > 0 && edited[at - 1] != u'\n' && cells[at - 1].row == row) --at;
  }
  edit_->SetCaret(at, extend);
}

// Past the first or last row, the caret goes to the text's start or end.
void TInput::MoveVertically(int rows, bool extend) {
  const std::vector<GridCell> cells = Cells();
  const GridCell here = cells[edit_->Caret()];
  if (goalColumn_ < 0) goalColumn_ = here.col;
  const int target = here.row + rows;
  if (target < 0 || target > cells.back().row) {
    edit_->SetCaret(target < 0 ? 0 : currChar, extend);
    return;
  }
  edit_->SetCaret(NearestInRow(cells, target, goalColumn_), extend);
}

void TInput::UpdateEditing(int hitCount) {
  UpdateGadget(hitCount);
  const bool pressed = state == 2;
  switch_ = HasFocus() ? 1 : 0;
  TFrameContext& frame = FrameContext();
  if (pressed && HasFocus()) frame.CapturePointer(*this);
  const bool dragging = !pressed && frame.HoldsPointer(*this);
  if (pressed || dragging) PlaceCaret(!pressed);
  const int period = std::max(1, caretBlinkFrames) * 2;
  caretFrame_ = (caretFrame_ + 1) % period;
}

// A press lands on the cluster boundary nearest to it on the row under it.
void TInput::PlaceCaret(bool extend) {
  SyncEdit();
  ToolkitPlatform& platform = ActivePlatform();
  const std::vector<GridCell> cells = Cells();
  const Vector2 inset = TextInset();
  const float x = static_cast<float>(platform.PointerX()) - pos.x - inset.x;
  const float y = static_cast<float>(platform.PointerY()) - pos.y - inset.y;
  const int row = fontY > 0 ? static_cast<int>(std::floor(y / static_cast<float>(fontY))) : 0;
  const int column = fontX > 0 ? static_cast<int>(std::lround(x / static_cast<float>(fontX))) : 0;
  const int targetRow = std::clamp(row, 0, cells.back().row);
  const auto at = static_cast<std::size_t>(std::max(NearestInRow(cells, targetRow, column), 0));
  // Inside a cluster, the nearer of its ends on the row.
  const std::u16string_view edited = edit_->Text();
  std::size_t nearest = CaretStopAtOrBefore(edited, at);
  if (nearest != at && fontX > 0) {
    const float exact = x / static_cast<float>(fontX);
    const std::size_t after = NextCaretStop(edited, at);
    const auto afterCol = static_cast<float>(cells[after].col);
    const auto beforeCol = static_cast<float>(cells[nearest].col);
    if (cells[after].row == targetRow && afterCol - exact < exact - beforeCol) nearest = after;
  }
  edit_->SetCaret(static_cast<int>(nearest), extend);
  goalColumn_ = -1;
  caretFrame_ = 0;
}

void TInput::DrawSelection(const std::vector<GridCell>& cells, float left, float top, int scrolled,
                           Color color) {
  const auto [from, to] = edit_->Selection();
  ToolkitPlatform& platform = ActivePlatform();
  const ColorScope colour(color);
  for (int at = from; at < to && at < currChar; ++at) {
    platform.FillRect(left + static_cast<float>(cells[at].col * fontX),
                      top + static_cast<float>((cells[at].row - scrolled) * fontY),
                      static_cast<float>(fontX), static_cast<float>(fontY));
  }
}

}  // namespace brindlecove
