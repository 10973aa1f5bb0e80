#include "gadgets/text/text_edit.h"

#include <algorithm>
#include <limits>

#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

enum class CharClass { kWord, kSpace, kOther };

bool IsSpace(char16_t unit) {
  constexpr std::u16string_view kSpaces = u" \t\n\r\v\f\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return kSpaces.find(unit) != std::u16string_view::npos || (unit >= 0x2000 && unit <= 0x200A);
}

// Surrogates count as word units, so runs of one class never end inside a pair.
CharClass ClassOf(char16_t unit) {
  if (IsSpace(unit)) return CharClass::kSpace;
  const bool ascii_word = (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') ||
                          (unit >= u'A' && unit <= u'Z') || unit == u'_';
  return ascii_word || unit >= 0x80 ? CharClass::kWord : CharClass::kOther;
}

bool IsWord(char16_t unit) {
  return ClassOf(unit) == CharClass::kWord;
}

bool IsControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

int WordStartBefore(std::u16string_view text, int pos) {
  while (pos > 0 && !IsWord(text[pos - 1])) --pos;
  while (pos > 0 && IsWord(text[pos - 1])) --pos;
  return pos;
}

int WordEndAfter(std::u16string_view text, int pos) {
  const auto size = static_cast<int>(text.size());
  while (pos < size && !IsWord(text[pos])) ++pos;
  while (pos < size && IsWord(text[pos])) ++pos;
  return pos;
}

// The text is valid UTF-16 throughout, so every second half ends a pair.
int CountCodePoints(std::u16string_view text) {
  return static_cast<int>(text.size() - std::count_if(text.begin(), text.end(), IsLowSurrogate));
}

int CountBreaks(std::u16string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

long long Left(int limit, int used) {
  return limit < 0 ? std::numeric_limits<long long>::max() : static_cast<long long>(limit) - used;
}

bool IsOneCodePoint(std::u16string_view text) {
  return text.size() == 1 ||
         (text.size() == 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]));
}

}  // namespace

int PreviousBoundary(std::u16string_view text, int pos) {
  if (pos <= 0) return 0;
  pos = std::min(pos, static_cast<int>(text.size())) - 1;
  if (pos > 0 && IsLowSurrogate(text[pos]) && IsHighSurrogate(text[pos - 1])) --pos;
  return pos;
}

int NextBoundary(std::u16string_view text, int pos) {
  const auto size = static_cast<int>(text.size());
  if (pos >= size) return size;
  pos = std::max(pos, 0) + 1;
  if (pos < size && IsLowSurrogate(text[pos]) && IsHighSurrogate(text[pos - 1])) ++pos;
  return pos;
}

TextEdit::TextEdit(EditLimits limits) : limits_(limits) {}

std::pair<int, int> TextEdit::Selection() const {
  return std::minmax(caret_, anchor_);
}

std::u16string TextEdit::SelectedText() const {
  const auto [from, to] = Selection();
  return text_.substr(from, to - from);
}

void TextEdit::SetText(std::u16string_view text) {
  history_.Clear();
  const auto size = static_cast<int>(text_.size());
  Replace(0, size, Fit(text, RoomWithout(0, size)));
  caret_ = anchor_ = static_cast<int>(text_.size());
}

int TextEdit::Target(CaretMove move) const {
  switch (move) {
    case CaretMove::kLeft:
      return PreviousBoundary(text_, caret_);
    case CaretMove::kRight:
      return NextBoundary(text_, caret_);
    case CaretMove::kWordLeft:
      return WordStartBefore(text_, caret_);
    case CaretMove::kWordRight:
      return WordEndAfter(text_, caret_);
    case CaretMove::kHome:
      return 0;
    case CaretMove::kEnd:
      break;
  }
  return static_cast<int>(text_.size());
}

void TextEdit::MoveCaret(CaretMove move, bool extend) {
  const bool collapse =
      !extend && HasSelection() && (move == CaretMove::kLeft || move == CaretMove::kRight);
  if (collapse) {
    const auto [from, to] = Selection();
    SetCaret(move == CaretMove::kLeft ? from : to, false);
    return;
  }
  SetCaret(Target(move), extend);
}

void TextEdit::SetCaret(int pos, bool extend) {
  history_.Close();
  pos = std::clamp(pos, 0, static_cast<int>(text_.size()));
  if (pos > 0 && pos < static_cast<int>(text_.size()) && IsLowSurrogate(text_[pos]) &&
      IsHighSurrogate(text_[pos - 1])) {
    --pos;
  }
  caret_ = pos;
  if (!extend) anchor_ = pos;
}

void TextEdit::SelectAll() {
  SetCaret(0, false);
  caret_ = static_cast<int>(text_.size());
}

void TextEdit::SelectWordAt(int pos) {
  SetCaret(pos, false);
  const auto size = static_cast<int>(text_.size());
  if (size == 0) return;
  const int at = caret_ < size ? caret_ : PreviousBoundary(text_, caret_);
  const CharClass kind = ClassOf(text_[at]);
  if (kind == CharClass::kOther) {
    anchor_ = at;
    caret_ = NextBoundary(text_, at);
    return;
  }
  anchor_ = at;
  while (anchor_ > 0 && ClassOf(text_[anchor_ - 1]) == kind) --anchor_;
  caret_ = at;
  while (caret_ < size && ClassOf(text_[caret_]) == kind) ++caret_;
}

TextEdit::Room TextEdit::RoomWithout(int from, int to) const {
  const std::u16string_view removed = std::u16string_view(text_).substr(from, to - from);
  return {Left(limits_.maxCodePoints, codePoints_ - CountCodePoints(removed)),
          Left(limits_.maxUnits, static_cast<int>(text_.size()) - (to - from)),
          Left(limits_.maxBreaks, breaks_ - CountBreaks(removed))};
}

// Stops as soon as nothing more fits, so a huge paste into a small field costs what fits.
std::u16string TextEdit::Fit(std::u16string_view text, Room room) {
  std::u16string out;
  out.reserve(static_cast<std::size_t>(std::clamp<long long>(room.units, 0, text.size())));
  for (std::size_t i = 0; i < text.size() && room.codePoints > 0 && room.units > 0; ++i) {
    char16_t unit = text[i];
    const bool pair = IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    if (unit == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      unit = u'\n';
    }
    if (unit == u'\n' ? room.breaks-- <= 0 : IsControl(unit)) continue;
    if (pair && room.units < 2) break;
    if (!pair && (IsHighSurrogate(unit) || IsLowSurrogate(unit))) unit = 0xFFFD;
    out += unit;
    if (pair) out += text[++i];
    room.units -= pair ? 2 : 1;
    --room.codePoints;
  }
  return out;
}

EditChange TextEdit::Replace(int at, int count, std::u16string_view with) {
  const std::u16string_view removed = std::u16string_view(text_).substr(at, count);
  codePoints_ += CountCodePoints(with) - CountCodePoints(removed);
  breaks_ += CountBreaks(with) - CountBreaks(removed);
  text_.replace(at, count, with);
  const auto inserted = static_cast<int>(with.size());
  return {at, count, inserted, count > 0 || inserted > 0};
}

EditChange TextEdit::Apply(int from, int to, std::u16string inserted, EditKind kind) {
  EditStep step{from, text_.substr(from, to - from), std::move(inserted), caret_, anchor_};
  const EditChange change = Replace(from, to - from, step.inserted);
  caret_ = anchor_ = from + change.inserted;
  step.caretAfter = step.anchorAfter = caret_;
  history_.Record(std::move(step), kind);
  return change;
}

// A typed space after a word starts a new step, so undo takes back a word at a time.
EditChange TextEdit::Insert(std::u16string_view text) {
  const auto [from, to] = Selection();
  std::u16string fitted = Fit(text, RoomWithout(from, to));
  if (fitted.empty()) return {};
  const bool typed = IsOneCodePoint(text);
  if (typed && IsSpace(fitted[0]) && from > 0 && !IsSpace(text_[from - 1])) history_.Close();
  return Apply(from, to, std::move(fitted), typed ? EditKind::kTyping : EditKind::kOther);
}

EditChange TextEdit::DeleteBackward(bool word) {
  if (HasSelection()) return Apply(Selection().first, Selection().second, {}, EditKind::kBackspace);
  const int from = word ? WordStartBefore(text_, caret_) : PreviousBoundary(text_, caret_);
  if (from == caret_) return {};
  return Apply(from, caret_, {}, EditKind::kBackspace);
}

EditChange TextEdit::DeleteForward(bool word) {
  if (HasSelection()) return Apply(Selection().first, Selection().second, {}, EditKind::kDelete);
  const int to = word ? WordEndAfter(text_, caret_) : NextBoundary(text_, caret_);
  if (to == caret_) return {};
  return Apply(caret_, to, {}, EditKind::kDelete);
}

EditChange TextEdit::DeleteSelection() {
  if (!HasSelection()) return {};
  return Apply(Selection().first, Selection().second, {}, EditKind::kOther);
}

bool TextEdit::CanUndo() const {
  return history_.CanUndo();
}

bool TextEdit::CanRedo() const {
  return history_.CanRedo();
}

// Redo comes back to the caret and selection as they were when the step was undone.
EditChange TextEdit::Undo() {
  EditStep* step = history_.Undo();
  if (step == nullptr) return {};
  step->caretAfter = caret_;
  step->anchorAfter = anchor_;
  const EditChange change =
      Replace(step->at, static_cast<int>(step->inserted.size()), step->removed);
  caret_ = step->caretBefore;
  anchor_ = step->anchorBefore;
  return change;
}

EditChange TextEdit::Redo() {
  const EditStep* step = history_.Redo();
  if (step == nullptr) return {};
  const EditChange change =
      Replace(step->at, static_cast<int>(step->removed.size()), step->inserted);
  caret_ = step->caretAfter;
  anchor_ = step->anchorAfter;
  return change;
}

void TextEdit::EndUndoGroup() {
  history_.Close();
}

}  // namespace brindlecove
