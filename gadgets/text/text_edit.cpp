/*
 * Holds an editable UTF-16 text with its caret, anchor, limits and undo history. New text is first
 * fitted to the limits and cleaned, then every change of the text goes through Replace, which
 * keeps the counts of code points and breaks in step with it. Insertions and deletions get there
 * by way of Apply, which also records a step; Undo and Redo replay steps through Replace alone,
 * and SetText drops the history. The selection is what lies between caret and anchor, in either
 * order, and is empty when they meet.
 */
#include "gadgets/text/text_edit.h"

#include <algorithm>
#include <limits>

#include "gadgets/text/text_boundaries.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

// Word moves stop at the edges of kWord runs; SelectWordAt takes a whole run of words or spaces,
// but only one cluster of kOther.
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
  // Any unit from 0x80 up that is not a space is a word unit, so accented letters and other
  // scripts stay in one word. ASCII punctuation is not: "don't" is two words around an apostrophe.
  return ascii_word || unit >= 0x80 ? CharClass::kWord : CharClass::kOther;
}

bool IsWord(char16_t unit) {
  return ClassOf(unit) == CharClass::kWord;
}

bool IsControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// Skips what is not a word, then the word itself: in "foo, bar " from 9 it passes the space to 8
// and stops at 5. The result may fall inside a cluster, so callers round it to a caret stop.
int WordStartBefore(std::u16string_view text, int pos) {
  while (pos > 0 && !IsWord(text[pos - 1])) --pos;
  while (pos > 0 && IsWord(text[pos - 1])) --pos;
  return pos;
}

// The mirror of WordStartBefore: in "foo, bar " from 3 it passes the comma and space to 5 and ends
// at 8, after the word.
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

// A negative limit means none and gives the largest value. The result is negative when the text
// already exceeds a limit, which FitCodePoints takes as no room.
long long Left(int limit, int used) {
  return limit < 0 ? std::numeric_limits<long long>::max() : static_cast<long long>(limit) - used;
}

// The caret stops in the int positions that the model keeps.
int NextStop(std::u16string_view text, int pos) {
  // A negative position is raised to 0 before the cast, which would turn it into a huge one.
  return static_cast<int>(NextCaretStop(text, static_cast<std::size_t>(std::max(pos, 0))));
}

int PreviousStop(std::u16string_view text, int pos) {
  return static_cast<int>(PreviousCaretStop(text, static_cast<std::size_t>(std::max(pos, 0))));
}

int StopAtOrBefore(std::u16string_view text, int pos) {
  return static_cast<int>(CaretStopAtOrBefore(text, static_cast<std::size_t>(std::max(pos, 0))));
}

int StopAtOrAfter(std::u16string_view text, int pos) {
  return IsCaretStop(text, static_cast<std::size_t>(std::max(pos, 0))) ? pos : NextStop(text, pos);
}

// Room without a limit is already the largest value, and adding to it would overflow; it is
// returned as it is.
long long Grown(long long room, long long by) {
  return room > std::numeric_limits<long long>::max() - by ? room : room + by;
}

bool IsOneCodePoint(std::u16string_view text) {
  return text.size() == 1 ||
         (text.size() == 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]));
}

}  // namespace

// Steps by code point, not by cluster: a surrogate pair is crossed whole, but a letter and the
// combining mark on it take two steps.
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
  // minmax gives references to the two fields; the return type copies them, so a caller's bounds
  // hold while the caret moves.
  return std::minmax(caret_, anchor_);
}

std::u16string TextEdit::SelectedText() const {
  const auto [from, to] = Selection();
  return text_.substr(from, to - from);
}

void TextEdit::SetText(std::u16string_view text) {
  // Recorded steps hold positions in the old text and would change the wrong places in the new
  // one.
  history_.Clear();
  const auto size = static_cast<int>(text_.size());
  // The whole old text counts as removed, so the new one gets the full limits.
  Replace(0, size, Fit(text, RoomWithout(0, size)));
  caret_ = anchor_ = static_cast<int>(text_.size());
}

int TextEdit::Target(CaretMove move) const {
  switch (move) {
    case CaretMove::kLeft:
      return PreviousStop(text_, caret_);
    case CaretMove::kRight:
      return NextStop(text_, caret_);
    case CaretMove::kWordLeft:
      // Rounded away from the caret, here and to the right below, so that a word edge inside a
      // cluster never leaves part of that cluster behind.
      return StopAtOrBefore(text_, WordStartBefore(text_, caret_));
    case CaretMove::kWordRight:
      return StopAtOrAfter(text_, WordEndAfter(text_, caret_));
    case CaretMove::kHome:
      return 0;
    case CaretMove::kEnd:
      break;
  }
  return static_cast<int>(text_.size());
}

void TextEdit::MoveCaret(CaretMove move, bool extend) {
  // Left and Right first drop a selection to its edge without a further step: with 2 to 5
  // selected, Left goes to 2 and Right to 5. Other moves start from the caret itself.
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
  // Moving the caret ends the current undo step, so that typing elsewhere begins another.
  history_.Close();
  // A position outside the text is clamped, and one inside a cluster goes back to its start. When
  // extending, the anchor stays and the selection grows or shrinks from it.
  pos = StopAtOrBefore(text_, std::clamp(pos, 0, static_cast<int>(text_.size())));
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
  // At the end of the text there is no unit to look at, so the last cluster is taken.
  const int at = caret_ < size ? caret_ : PreviousStop(text_, caret_);
  const CharClass kind = ClassOf(text_[at]);
  if (kind == CharClass::kOther) {
    anchor_ = at;
    caret_ = NextStop(text_, at);
    return;
  }
  // The run is followed both ways from `at`: in "go  home", position 5 selects 4 to 8, and
  // position 2 selects both spaces, 2 to 4.
  anchor_ = at;
  while (anchor_ > 0 && ClassOf(text_[anchor_ - 1]) == kind) --anchor_;
  caret_ = at;
  while (caret_ < size && ClassOf(text_[caret_]) == kind) ++caret_;
  // A run of one class may end inside a cluster (a space and the mark on it): take it whole.
  anchor_ = StopAtOrBefore(text_, anchor_);
  caret_ = StopAtOrAfter(text_, caret_);
}

// Room is counted as if the range were gone, so a full field still lets a selection be replaced:
// at a limit of 10 code points with 3 of 10 selected, there is room for 3.
TextEdit::Room TextEdit::RoomWithout(int from, int to) const {
  const std::u16string_view removed = std::u16string_view(text_).substr(from, to - from);
  return {Left(limits_.maxCodePoints, codePoints_ - CountCodePoints(removed)),
          Left(limits_.maxUnits, static_cast<int>(text_.size()) - (to - from)),
          Left(limits_.maxBreaks, breaks_ - CountBreaks(removed))};
}

// Whole clusters only: a cut text is fitted once more with room for a code point beyond the cut,
// and a cut inside a cluster moves back to the cluster's start.
std::u16string TextEdit::Fit(std::u16string_view text, Room room) {
  bool cut = false;
  std::u16string fitted = FitCodePoints(text, room, cut);
  if (!cut) return fitted;
  // The second pass shows what follows the cut; a code point may need two units, hence the 2. With
  // room for one code point, "e" and a combining accent first fit as "e"; the longer text shows
  // that position 1 is inside a cluster, so nothing is kept. If the second pass adds nothing, the
  // first result stands.
  const std::u16string more =
      FitCodePoints(text, {Grown(room.codePoints, 1), Grown(room.units, 2), room.breaks}, cut);
  if (more.size() > fitted.size()) fitted.resize(CaretStopAtOrBefore(more, fitted.size()));
  return fitted;
}

// Stops as soon as nothing more fits, so a huge paste into a small field costs what fits; cut
// tells whether any of the text was left.
std::u16string TextEdit::FitCodePoints(std::u16string_view text, Room room, bool& cut) {
  std::u16string out;
  // Bounded by the text's size, since room without a limit would ask for an impossible reserve.
  out.reserve(static_cast<std::size_t>(std::clamp<long long>(room.units, 0, text.size())));
  std::size_t i = 0;
  for (; i < text.size() && room.codePoints > 0 && room.units > 0; ++i) {
    char16_t unit = text[i];
    const bool pair = IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    // CR LF and a lone CR both become one line feed, the only break that the counts know.
    if (unit == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      unit = u'\n';
    }
    // A break beyond the limit is skipped and the text after it still goes in: with room for one,
    // "a\nb\nc" becomes "a\nbc". Other control units, tabs included, are dropped too. Neither uses
    // up room for code points or units.
    if (unit == u'\n' ? room.breaks-- <= 0 : IsControl(unit)) continue;
    if (pair && room.units < 2) break;
    // A lone surrogate becomes U+FFFD, which keeps the text valid UTF-16 as CountCodePoints needs.
    if (!pair && (IsHighSurrogate(unit) || IsLowSurrogate(unit))) unit = 0xFFFD;
    out += unit;
    if (pair) out += text[++i];
    room.units -= pair ? 2 : 1;
    --room.codePoints;
  }
  cut = i < text.size();
  return out;
}

EditChange TextEdit::Replace(int at, int count, std::u16string_view with) {
  // `removed` is a view into text_, so it must be counted before the text changes.
  const std::u16string_view removed = std::u16string_view(text_).substr(at, count);
  codePoints_ += CountCodePoints(with) - CountCodePoints(removed);
  breaks_ += CountBreaks(with) - CountBreaks(removed);
  text_.replace(at, count, with);
  const auto inserted = static_cast<int>(with.size());
  return {at, count, inserted, count > 0 || inserted > 0};
}

EditChange TextEdit::Apply(int from, int to, std::u16string inserted, EditKind kind) {
  // The removed text, caret and anchor are saved before Replace and the caret's move, as undo
  // needs the state from before the edit.
  EditStep step{from, text_.substr(from, to - from), std::move(inserted), caret_, anchor_};
  const EditChange change = Replace(from, to - from, step.inserted);
  // What was inserted may join the text after it in one cluster, and what was removed may leave
  // two halves that join: the caret goes after the one and to the start of the other.
  const int at = from + change.inserted;
  caret_ = anchor_ = change.inserted > 0 ? StopAtOrAfter(text_, at) : StopAtOrBefore(text_, at);
  step.caretAfter = step.anchorAfter = caret_;
  history_.Record(std::move(step), kind);
  return change;
}

// A typed space after a word starts a new step, so undo takes back a word at a time.
EditChange TextEdit::Insert(std::u16string_view text) {
  const auto [from, to] = Selection();
  std::u16string fitted = Fit(text, RoomWithout(from, to));
  // When nothing fits, the selection stays as well: it is not deleted for an empty insertion.
  if (fitted.empty()) return {};
  // Judged by the text as given, so a long paste cut down to one code point does not count as
  // typing.
  const bool typed = IsOneCodePoint(text);
  if (typed && IsSpace(fitted[0]) && from > 0 && !IsSpace(text_[from - 1])) history_.Close();
  return Apply(from, to, std::move(fitted), typed ? EditKind::kTyping : EditKind::kOther);
}

EditChange TextEdit::DeleteBackward(bool word) {
  if (HasSelection()) return Apply(Selection().first, Selection().second, {}, EditKind::kBackspace);
  // Backspace may take just the last combining mark of a cluster, whereas DeleteForward takes the
  // cluster whole.
  const int from = word ? StopAtOrBefore(text_, WordStartBefore(text_, caret_))
                        : static_cast<int>(BackspaceStart(text_, static_cast<std::size_t>(caret_)));
  // At the start of the text nothing is recorded, so undo has no empty step to go through.
  if (from == caret_) return {};
  return Apply(from, caret_, {}, EditKind::kBackspace);
}

EditChange TextEdit::DeleteForward(bool word) {
  if (HasSelection()) return Apply(Selection().first, Selection().second, {}, EditKind::kDelete);
  const int to = word ? StopAtOrAfter(text_, WordEndAfter(text_, caret_)) : NextStop(text_, caret_);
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
  // Swaps the inserted text for the removed one: if "x" replaced "abc" at 4, one unit at 4 gives
  // way to "abc". The text skips Fit, as a cut here would shift the positions that other steps
  // hold.
  const EditChange change =
      Replace(step->at, static_cast<int>(step->inserted.size()), step->removed);
  caret_ = step->caretBefore;
  anchor_ = step->anchorBefore;
  return change;
}

EditChange TextEdit::Redo() {
  const EditStep* step = history_.Redo();
  if (step == nullptr) return {};
  // The reverse swap, over the length of the removed text; it relies on the text being just as
  // Undo left it.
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
