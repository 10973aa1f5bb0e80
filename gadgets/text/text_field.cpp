/*
 * Runs a single-line text input on top of a TextEdit, which holds the text, caret and selection.
 * Update counts frames and turns presses and drags into caret moves; keys go from TakeKey through
 * RunKey to RunEditCommand. Callers deal in UTF-8 and code point positions while the model works
 * in UTF-16 units, so both are converted here. The drawing code caches caret stops against
 * revision_, so a text change must raise it before anything measures, or those stops no longer
 * match the text.
 */
#include "brindlecove/gadgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/on_screen_keyboard.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/edit_keys.h"
#include "gadgets/text/text_edit.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr int kWordPressFrames = 30;  // a second press this soon selects the word
constexpr float kWordPressSlop = 4;   // and this near the first
constexpr float kDragScrollStep = 6;  // pixels a frame while dragging past an edge

// Stops at the text's size when codePoint lies past the end. With a letter, a surrogate pair and a
// letter, code point 2 is unit 3.
int UnitOfCodePoint(std::u16string_view text, int codePoint) {
  int unit = 0;
  for (int i = 0; i < codePoint && unit < static_cast<int>(text.size()); ++i) {
    unit = NextBoundary(text, unit);
  }
  return unit;
}

int CodePointOfUnit(std::u16string_view text, int unit) {
  int codePoints = 0;
  for (int at = 0; at < unit; at = NextBoundary(text, at)) ++codePoints;
  return codePoints;
}

// No more of the clipboard than can still fit: two units for each code point of room.
std::size_t PasteUnits(const TextEdit& edit, int maxLength) {
  const auto [start, end] = edit.Selection();
  const std::u16string_view text = edit.Text();
  const int selected = CodePointOfUnit(text.substr(start), end - start);
  // The text can already exceed maxLength, since SetLimits cuts nothing; without the max, a
  // negative room would become a huge size_t. With a limit of 10, 8 code points and 3 of them
  // selected, room is 5 and the answer 10 units.
  const int room = std::max(0, maxLength - edit.CodePoints() + selected);
  return std::size_t{2} * static_cast<std::size_t>(room);
}

}  // namespace

TTextField::TTextField() : edit_(std::make_unique<TextEdit>()) {
  DrawsWithoutPicture();
}

TTextField::~TTextField() = default;

void TTextField::Update(int hitCount) {
  TakeBound();
  ++frame_;
  if (enabled == 0 || visible == 0) {
    FrameContext().ReleasePointer(*this);
    press_.dragging = false;
    state = 0;
    return;
  }
  UpdateGadget(hitCount);
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  if (state == 2 && maxLength_ > 0) {
    Press(px, py);
  } else if (press_.dragging) {
    if (!FrameContext().HoldsPointer(*this) || !HasFocus()) {
      press_.dragging = false;
    } else {
      const GadgetRect area = TextArea();
      const float right = area.x + area.width;
      // However far out the pointer is, the caret goes to a point just past the edge.
      // TellInputRect then lays out and scrolls to show it, so the next frame reaches further.
      // With an area from 10 to 110 and the pointer at 500, x is 116.
      const float x =
          px > right ? right + kDragScrollStep : (px < area.x ? area.x - kDragScrollStep : px);
      edit_->SetCaret(UnitNear(x), true);
    }
  }
  if (HasFocus()) TellInputRect();
}

void TTextField::Press(float px, float py) {
  if (!HasFocus()) return;
  // After a press in frame 100, one in frame 130 still counts as the second; one in frame 131 does
  // not.
  const bool again = frame_ - press_.frame <= kWordPressFrames &&
                     std::abs(px - press_.x) <= kWordPressSlop &&
                     std::abs(py - press_.y) <= kWordPressSlop;
  const int unit = UnitNear(px);
  if (again) {
    edit_->SelectWordAt(unit);
    press_ = {};
  } else {
    edit_->SetCaret(unit, false);
    press_ = {frame_, px, py, true};
    FrameContext().CapturePointer(*this);
  }
  CaretMoved();
}

bool TTextField::TakesFocus() const {
  return enabled != 0 && maxLength_ > 0;
}

bool TTextField::TakeKey(const KeyboardEvent& event) {
  if (maxLength_ == 0) return false;
  EditCommand command = EditCommandFor(event);
  // One line: its ends are the text's.
  if (command.action == EditAction::kLineStart) command.action = EditAction::kTextStart;
  if (command.action == EditAction::kLineEnd) command.action = EditAction::kTextEnd;
  const bool taken = RunKey(command);
  if (taken) CaretMoved();
  return taken;
}

// Up and Down are left to the window and the program, and Enter submits.
bool TTextField::RunKey(const EditCommand& command) {
  switch (command.action) {
    case EditAction::kNone:
    case EditAction::kUp:
    case EditAction::kDown:
      return false;
    case EditAction::kEnter:
      if (!OnSubmit) return false;
      RunCallback(OnSubmit, *this);
      return true;
    default:
      break;
  }
  const std::size_t pasteUnits =
      command.action == EditAction::kPaste ? PasteUnits(*edit_, maxLength_) : 0;
  // A masked field shows one mark per character, in storage order.
  const EditRules rules{.copies = mask.empty(),
                        .pasteUnits = pasteUnits,
                        .visualMoves = mask.empty(),
                        .font = TextFont()};
  // The key counts as taken even when the command altered no text, as a caret move does.
  Changed(RunEditCommand(*edit_, command, rules).changed);
  return true;
}

void TTextField::Changed(bool changed) {
  if (!changed) return;
  ++revision_;
  // Written before OnChange runs, so a handler that reads the bound string finds the new text.
  if (bound_ != nullptr) *bound_ = Text();
  RunCallback(OnChange, *this);
}

bool TTextField::TakePadConfirm() {
  // The keyboard is handed a shared pointer, so a field that no shared_ptr owns declines.
  const auto self = std::static_pointer_cast<TTextField>(weak_from_this().lock());
  if (enabled == 0 || maxLength_ == 0 || !self) return false;
  OpenOnScreenKeyboard(self);
  return true;
}

void TTextField::CaretMoved() {
  // Zero is the start of the shown half of the blink, so a caret that just moved is visible at
  // once.
  blinkFrame_ = 0;
}

void TTextField::FocusChanged(bool focused) {
  CaretMoved();
  press_.dragging = false;
  edit_->EndUndoGroup();
  // Forgetting the rectangle makes TellInputRect report it again on the next focus, even if it is
  // unchanged.
  if (!focused) inputRect_.reset();
}

void TTextField::InitTextField(int maxLength) {
  maxLength_ = std::max(1, maxLength);
  // The limit counts code points, not units, and zero breaks keeps '\n' out of inserted text.
  edit_->SetLimits(EditLimits{maxLength_, -1, 0});
}

std::string TTextField::Text() const {
  return Utf16ToUtf8(edit_->Text());
}

void TTextField::SetText(std::string_view text) {
  edit_->SetText(Utf8ToUtf16(text));
  ++revision_;
}

void TTextField::SetPlaceholder(std::string_view text) {
  placeholder_ = Utf8ToUtf16(text);
}

std::string TTextField::Placeholder() const {
  return Utf16ToUtf8(placeholder_);
}

std::string TTextField::SelectedText() const {
  return Utf16ToUtf8(edit_->SelectedText());
}

int TTextField::Caret() const {
  return CodePointOfUnit(edit_->Text(), edit_->Caret());
}

int TTextField::Anchor() const {
  return CodePointOfUnit(edit_->Text(), edit_->Anchor());
}

void TTextField::SetSelection(int anchor, int caret) {
  const std::u16string_view text = edit_->Text();
  // The anchor goes first, without extending, because that drops the old selection; the second
  // call then moves only the caret. An anchor of 5 and a caret of 2 select backwards.
  edit_->SetCaret(UnitOfCodePoint(text, std::max(0, anchor)), false);
  edit_->SetCaret(UnitOfCodePoint(text, std::max(0, caret)), true);
}

int TTextField::MaxLength() const {
  return maxLength_;
}

Vector2 TTextField::ContentSize() const {
  const Vector2 given = TGadget::ContentSize();
  const FontScope scope(TextFont());
  const GadgetRect rect{0, 0, size.x, size.y};
  const GadgetRect inside = background.Inside(rect);
  const auto text = static_cast<float>(ActivePlatform().TextHeight());
  // The difference between size.y and inside.height is what the background's frame takes up. With
  // a height of 30, 22 inside and text 20 high, the field asks for at least 28.
  return Vec2ICreate(given.x, std::max(given.y, text + size.y - inside.height));
}

std::shared_ptr<TTextField> TTextField::CreateTextField(float x, float y, float w, float h,
                                                        ImageRef image,
                                                        const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TTextField>(x, y, w, h, std::move(image), newParent, &TTextField::background);
}

}  // namespace brindlecove
