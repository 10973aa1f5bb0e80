// Drives the editing model with random moves, selections, inserts, deletions, undo and redo, and
// checks its text, caret, selection, limits and counters after every step.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_boundaries.h"
#include "gadgets/text/text_edit.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

// Turns the fuzzer's bytes into a script of edits: the first three set the limits for the whole
// run, and each pass of the loop spends a few more on one operation. The state is then compared
// with counts taken afresh from the text, and an undo and redo are tried on a copy. A broken
// condition aborts the process, which libFuzzer reports as a crash.
void Require(bool condition) {
  if (!condition) std::abort();
}

class Driver {
 public:
  Driver(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  // Gives 0 once the data is used up, so an operation begun on the last byte still runs to its
  // end.
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int Unit() { return Byte() << 8 | Byte(); }
  std::string Bytes(std::size_t count) {
    count = std::min(count, size_ - at_);
    std::string out(reinterpret_cast<const char*>(data_ + at_), count);
    at_ += count;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A multiple of 3 gives -1, which means no limit. With scale 2, a byte of 7 gives 7 / 3 * 2 = 4,
// while 1 and 2 give 0, a limit that leaves no room at all.
int Limit(std::uint8_t byte, int scale) {
  return byte % 3 == 0 ? -1 : byte / 3 * scale;
}

// A grapheme cluster boundary, which is never inside a pair either.
bool OnBoundary(const std::u16string& text, int pos) {
  // Has to come first, since a negative pos would become a huge index in the cast below.
  if (pos < 0 || pos > static_cast<int>(text.size())) return false;
  const bool insidePair = pos > 0 && pos < static_cast<int>(text.size()) &&
                          IsHighSurrogate(text[pos - 1]) && IsLowSurrogate(text[pos]);
  return !insidePair && IsCaretStop(text, static_cast<std::size_t>(pos));
}

bool WithinLimit(int count, int limit) {
  return limit < 0 || count <= limit;
}

void Check(const TextEdit& edit) {
  const std::u16string& text = edit.Text();
  Require(OnBoundary(text, edit.Caret()) && OnBoundary(text, edit.Anchor()));
  int codePoints = 0;
  int breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    Require(!IsLowSurrogate(unit));
    // The ++i steps over the second half, so a pair counts as one code point but two units, and a
    // second half met at the top of the loop is a stray one.
    if (IsHighSurrogate(unit)) Require(i + 1 < text.size() && IsLowSurrogate(text[++i]));
    Require((unit >= 0x20 && (unit < 0x7F || unit > 0x9F)) || unit == u'\n');
    breaks += unit == u'\n' ? 1 : 0;
    ++codePoints;
  }
  Require(edit.CodePoints() == codePoints && edit.Breaks() == breaks);
  const EditLimits& limits = edit.Limits();
  Require(WithinLimit(codePoints, limits.maxCodePoints));
  Require(WithinLimit(static_cast<int>(text.size()), limits.maxUnits));
  Require(WithinLimit(breaks, limits.maxBreaks));
}

bool SameState(const TextEdit& a, const TextEdit& b) {
  return a.Text() == b.Text() && a.Caret() == b.Caret() && a.Anchor() == b.Anchor();
}

// Undo then redo on a copy must land exactly where the edit is.
void CheckUndoRedo(const TextEdit& edit) {
  if (!edit.CanUndo()) return;
  TextEdit copy = edit;
  copy.Undo();
  Check(copy);
  Require(copy.CanRedo());
  copy.Redo();
  Require(SameState(copy, edit));
}

std::u16string RandomUnits(Driver& driver) {
  std::u16string out(driver.Byte() % 8, u'\0');
  for (char16_t& unit : out) unit = static_cast<char16_t>(driver.Unit());
  return out;
}

std::u16string BigPaste(Driver& driver) {
  const std::u16string piece = Utf8ToUtf16(driver.Bytes(driver.Byte() % 6 + 1));
  std::u16string out;
  // Makes 0 to 1500 copies: a byte of 19 gives 19 % 16 * 100 = 300.
  for (int i = driver.Byte() % 16 * 100; i > 0; --i) out += piece;
  return out;
}

void Edit(Driver& driver, TextEdit& edit) {
  const std::uint8_t op = driver.Byte();
  // 128 is a multiple of 16, so the top bit sets the flag without changing the operation: 0x08 and
  // 0x88 both reach case 8.
  const bool flag = (op & 0x80) != 0;
  // Runs from -1 to the text's length: with 3 units the remainder is 0 to 4, so pos is -1 to 3.
  // The byte is spent even when the operation ignores pos.
  const int pos = static_cast<int>(driver.Byte() % (edit.Text().size() + 2)) - 1;
  switch (op % 16) {
    case 0:
      return edit.MoveCaret(static_cast<CaretMove>(driver.Byte() % 6), flag);
    case 1:
      return edit.SetCaret(pos, flag);
    case 2:
      return edit.SelectAll();
    case 3:
      return edit.SelectWordAt(pos);
    case 4:
      edit.Insert(std::u16string(1, static_cast<char16_t>(driver.Unit())));
      return;
    case 5:
      edit.Insert(RandomUnits(driver));
      return;
    case 6:
      edit.Insert(Utf8ToUtf16(driver.Bytes(driver.Byte() % 12)));
      return;
    case 7:
      edit.Insert(BigPaste(driver));
      return;
    case 8:
      edit.DeleteBackward(flag);
      return;
    case 9:
      edit.DeleteForward(flag);
      return;
    case 10:
      edit.DeleteSelection();
      return;
    case 11:
      edit.Undo();
      return;
    case 12:
      edit.Redo();
      return;
    case 13:
      return edit.EndUndoGroup();
    case 14:
      return edit.SetText(RandomUnits(driver));
    default:
      edit.Insert(u"\U0001F600");
      return;
  }
}

}  // namespace
}  // namespace brindlecove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brindlecove;
  Driver driver(data, size);
  const int maxCodePoints = Limit(driver.Byte(), 2);
  const int maxUnits = Limit(driver.Byte(), 2);
  // The third limit comes out as -1 to 2 breaks, so small that a few Inserts can reach it.
  TextEdit edit({maxCodePoints, maxUnits, driver.Byte() % 4 - 1});
  while (driver.More()) {
    Edit(driver, edit);
    Check(edit);
    CheckUndoRedo(edit);
  }
  return 0;
}
