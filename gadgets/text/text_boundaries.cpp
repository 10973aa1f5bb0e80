#include "gadgets/text/text_boundaries.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace brindlecove {
namespace {

enum class Breaks { kCharacter, kLine };

bool IsAscii(char16_t unit) {
  return unit < 0x80;
}

// Two ASCII characters always have a cluster boundary between them unless they are CR LF.
bool AsciiStopBetween(char16_t before, char16_t after) {
  return IsAscii(before) && IsAscii(after) && !(before == u'\r' && after == u'\n');
}

// Made once per thread: building an iterator reads its rules, which costs far more than a key.
// Null when ICU has no data for it, and then each caller falls back to code points and spaces.
std::unique_ptr<icu::BreakIterator> MakeIterator(Breaks kind) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(
      kind == Breaks::kCharacter
          ? icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)
          : icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) made.reset();
  return made;
}

// Made once per thread: building an iterator reads its rules, which costs far more than a key.
// Null when ICU has no data for it, and then each caller falls back to code points and spaces.
struct Iterators {
  std::unique_ptr<icu::BreakIterator> characters = MakeIterator(Breaks::kCharacter);
  std::unique_ptr<icu::BreakIterator> lines = MakeIterator(Breaks::kLine);
};

Iterators& CachedIterators() {
  thread_local Iterators cached;
  return cached;
}

icu::BreakIterator* Iterator(Breaks kind, std::u16string_view text) {
  Iterators& cached = CachedIterators();
  icu::BreakIterator* iterator =
      kind == Breaks::kCharacter ? cached.characters.get() : cached.lines.get();
  if (iterator == nullptr) return nullptr;
  // The iterator keeps a shallow clone of this UText, reading the caller's units in place; it is
  // given new text before every use, so it never reads them after the call returns.
  UErrorCode status = U_ZERO_ERROR;
  UText wrapper = UTEXT_INITIALIZER;
  utext_openUChars(&wrapper, text.data(), static_cast<int64_t>(text.size()), &status);
  iterator->setText(&wrapper, status);
  utext_close(&wrapper);
  return U_SUCCESS(status) ? iterator : nullptr;
}

bool InsidePair(std::u16string_view text, std::size_t pos) {
  return pos > 0 && pos < text.size() && U16_IS_LEAD(text[pos - 1]) && U16_IS_TRAIL(text[pos]);
}

char32_t CodePointBefore(std::u16string_view text, std::size_t pos) {
  if (pos >= 2 && InsidePair(text, pos - 1)) {
    return U16_GET_SUPPLEMENTARY(text[pos - 2], text[pos - 1]);
  }
  return text[pos - 1];
}

std::size_t CodePointLength(char32_t code) {
  return code > 0xFFFF ? 2 : 1;
}

// A mark that Backspace takes alone: not one that makes an emoji or picks a glyph's variant.
bool IsLoneMark(char32_t code) {
  const auto c = static_cast<UChar32>(code);
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) &&
         !u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR) &&
         !u_hasBinaryProperty(c, UCHAR_EMOJI_COMPONENT);
}

// Letters, digits, spaces and line feeds break only after a run of spaces and after each line
// feed (UAX #14 rules 5, 6, 7, 18, 23 and 28), which spares the line iterator for plain text.
bool SimpleForLines(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         (unit >= u'0' && unit <= u'9') || unit == u' ' || unit == u'\n';
}

std::vector<std::size_t> SimpleLineBreaks(std::u16string_view text) {
  std::vector<std::size_t> breaks;
  for (std::size_t pos = 1; pos < text.size(); ++pos) {
    const char16_t before = text[pos - 1];
    const char16_t after = text[pos];
    if (before == u'\n' || (before == u' ' && after != u' ' && after != u'\n')) {
      breaks.push_back(pos);
    }
  }
  if (!text.empty()) breaks.push_back(text.size());
  return breaks;
}

}  // namespace

bool IsCaretStop(std::u16string_view text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return true;
  if (AsciiStopBetween(text[pos - 1], text[pos])) return true;
  icu::BreakIterator* iterator = Iterator(Breaks::kCharacter, text);
  if (iterator == nullptr) return !InsidePair(text, pos);
  return iterator->isBoundary(static_cast<int32_t>(pos)) != 0;
}

std::size_t NextCaretStop(std::u16string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  if (pos + 1 == text.size()) return text.size();
  if (AsciiStopBetween(text[pos], text[pos + 1])) return pos + 1;
  if (text[pos] == u'\r' && text[pos + 1] == u'\n') return pos + 2;
  icu::BreakIterator* iterator = Iterator(Breaks::kCharacter, text);
  if (iterator == nullptr) return pos + (InsidePair(text, pos + 1) ? 2 : 1);
  return static_cast<std::size_t>(iterator->following(static_cast<int32_t>(pos)));
}

std::size_t PreviousCaretStop(std::u16string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos <= 1) return 0;
  if (AsciiStopBetween(text[pos - 2], text[pos - 1])) return pos - 1;
  if (text[pos - 2] == u'\r' && text[pos - 1] == u'\n') return pos - 2;
  icu::BreakIterator* iterator = Iterator(Breaks::kCharacter, text);
  if (iterator == nullptr) return pos - (InsidePair(text, pos - 1) ? 2 : 1);
  // ICU moves a position inside a pair to the pair's start first, which may be the answer.
  if (InsidePair(text, pos) && iterator->isBoundary(static_cast<int32_t>(pos - 1)) != 0) {
    return pos - 1;
  }
  return static_cast<std::size_t>(iterator->preceding(static_cast<int32_t>(pos)));
}

std::size_t CaretStopAtOrBefore(std::u16string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  return IsCaretStop(text, pos) ? pos : PreviousCaretStop(text, pos);
}

std::size_t BackspaceStart(std::u16string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const std::size_t start = PreviousCaretStop(text, pos);
  if (pos - start < 2) return start;
  const char32_t last = CodePointBefore(text, pos);
  const std::size_t lastStart = pos - CodePointLength(last);
  return lastStart > start && IsLoneMark(last) ? lastStart : start;
}

std::vector<std::size_t> LineBreakOpportunities(std::u16string_view text) {
  if (std::all_of(text.begin(), text.end(), SimpleForLines)) return SimpleLineBreaks(text);
  icu::BreakIterator* iterator = Iterator(Breaks::kLine, text);
  if (iterator == nullptr) return SimpleLineBreaks(text);
  std::vector<std::size_t> breaks;
  for (int32_t at = iterator->following(0); at != icu::BreakIterator::DONE; at = iterator->next()) {
    breaks.push_back(static_cast<std::size_t>(at));
  }
  return breaks;
}

}  // namespace brindlecove
