#include "brindlecove/gadgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_edit.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr int kWordPressFrames = 30;  // a second press this soon selects the word
constexpr float kWordPressSlop = 4;   // and this near the first
constexpr float kDragScrollStep = 6;  // pixels a frame while dragging past an edge

bool Has(KeyModifiers modifiers, KeyModifiers wanted) {
  return (static_cast<int>(modifiers) & static_cast<int>(wanted)) != 0;
}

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

}  // namespace

TTextField::TTextField() : edit_(std::make_unique<TextEdit>()) {
  DrawsWithoutPicture();
}

TTextField::~TTextField() = default;

void TTextField::Update(int hitCount) {
  ++frame_;
  if (enabled == 0 || visible == 0) {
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
      const float x =
          px > right ? right + kDragScrollStep : (px < area.x ? area.x - kDragScrollStep : px);
      edit_->SetCaret(UnitNear(x), true);
    }
  }
  if (HasFocus()) TellInputRect();
}

void TTextField::Press(float px, float py) {
  if (!HasFocus()) return;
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
  const bool taken = TakeEdit(event) || TakeShortcut(event);
  if (taken) CaretMoved();
  return taken;
}

// Typed text, caret movement, deletion and Enter.
bool TTextField::TakeEdit(const KeyboardEvent& event) {
  if (event.key == 0) {
    Changed(edit_->Insert(Utf8ToUtf16(event.text)).changed);
    return true;
  }
  if (Has(event.modifiers, KeyModifiers::kAlt)) return false;
  const bool ctrl = Has(event.modifiers, KeyModifiers::kCtrl);
  const bool shift = Has(event.modifiers, KeyModifiers::kShift);
  switch (event.key) {
    case kKeyLeft:
    case kKeyRight:
      edit_->MoveCaret(SideMove(event.key == kKeyRight, ctrl), shift);
      return true;
    case kKeyHome:
      edit_->MoveCaret(CaretMove::kHome, shift);
      return true;
    case kKeyEnd:
      edit_->MoveCaret(CaretMove::kEnd, shift);
      return true;
    case kKeyBackspace:
      Changed(edit_->DeleteBackward(ctrl).changed);
      return true;
    case kKeyDelete:
      Changed(edit_->DeleteForward(ctrl).changed);
      return true;
    case kKeyEnter:
      if (!OnSubmit) return false;
      RunCallback(OnSubmit, *this);
      return true;
    default:
      return false;
  }
}

// Ctrl+A, C, X, V, Z, Y and Ctrl+Shift+Z; a held key's repeats do nothing.
bool TTextField::TakeShortcut(const KeyboardEvent& event) {
  if (event.modifiers != KeyModifiers::kCtrl &&
      event.modifiers != (KeyModifiers::kCtrl | KeyModifiers::kShift)) {
    return false;
  }
  const bool shift = Has(event.modifiers, KeyModifiers::kShift);
  const int key = event.key;
  const bool known = key == KeyLetter('A') || key == KeyLetter('C') || key == KeyLetter('X') ||
                     key == KeyLetter('V') || key == KeyLetter('Z') || key == KeyLetter('Y');
  if (!known || (shift && key != KeyLetter('Z'))) return false;
  if (event.repeat) return true;
  const bool copies = mask.empty() && edit_->HasSelection();
  if (key == KeyLetter('A')) edit_->SelectAll();
  if ((key == KeyLetter('C') || key == KeyLetter('X')) && copies) {
    ActivePlatform().SetClipboardText(edit_->SelectedText());
  }
  if (key == KeyLetter('X') && copies) Changed(edit_->DeleteSelection().changed);
  if (key == KeyLetter('V')) Paste();
  if (key == KeyLetter('Z') && !shift) Changed(edit_->Undo().changed);
  if (key == KeyLetter('Y') || (key == KeyLetter('Z') && shift)) Changed(edit_->Redo().changed);
  return true;
}

// Reads no more of the clipboard than can still fit: two units for each code point of room.
void TTextField::Paste() {
  const auto [start, end] = edit_->Selection();
  const std::u16string_view text = edit_->Text();
  const int selected = CodePointOfUnit(text.substr(start), end - start);
  const int room = std::max(0, maxLength_ - edit_->CodePoints() + selected);
  const std::u16string pasted = ActivePlatform().ClipboardTextUpTo(std::size_t{2} * room);
  edit_->EndUndoGroup();
  Changed(edit_->Insert(pasted).changed);
  edit_->EndUndoGroup();
}

void TTextField::Changed(bool changed) {
  if (!changed) return;
  ++revision_;
  RunCallback(OnChange, *this);
}

void TTextField::CaretMoved() {
  blinkFrame_ = 0;
}

void TTextField::FocusChanged(bool focused) {
  CaretMoved();
  press_.dragging = false;
  edit_->EndUndoGroup();
  if (!focused) inputRect_.reset();
}

void TTextField::InitTextField(int maxLength) {
  maxLength_ = std::max(1, maxLength);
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
  edit_->SetCaret(UnitOfCodePoint(text, std::max(0, anchor)), false);
  edit_->SetCaret(UnitOfCodePoint(text, std::max(0, caret)), true);
}

int TTextField::MaxLength() const {
  return maxLength_;
}

Vector2 TTextField::ContentSize() const {
  const Vector2 given = TGadget::ContentSize();
  const FontScope scope(font);
  const GadgetRect rect{0, 0, size.x, size.y};
  const GadgetRect inside = background.Inside(rect);
  const auto text = static_cast<float>(ActivePlatform().TextHeight());
  return Vec2ICreate(given.x, std::max(given.y, text + size.y - inside.height));
}

std::shared_ptr<TTextField> TTextField::CreateTextField(float x, float y, float w, float h,
                                                        ImageRef image,
                                                        const std::shared_ptr<TGadget>& newParent) {
  auto field = CreateGadget<TTextField>(x, y, w, h, image, newParent);
  if (image) field->background = TBackground::OfPicture(std::move(image));
  return field;
}

}  // namespace brindlecove
