// Walking UTF-16 text code point by code point, for measuring and drawing it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brindlecove {

constexpr bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Appends a Unicode scalar value as one unit or as a surrogate pair.
inline void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
    return;
  }
  const char32_t offset = code - 0x10000;
  out += static_cast<char16_t>(0xD800 + (offset >> 10));
  out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

// Calls visit(code, at) for each code point, `at` being the index of its first unit. A lone
// surrogate comes through as itself, which no font has a glyph for.
template <typename Visit>
void ForEachCodePointAt(std::u16string_view text, Visit&& visit) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t start = at;
    char32_t code = text[at];
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
    }
    visit(code, start);
  }
}

// Calls visit(code) for each code point, as ForEachCodePointAt.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit&& visit) {
  ForEachCodePointAt(text, [&visit](char32_t code, std::size_t /*at*/) { visit(code); });
}

}  // namespace brindlecove
