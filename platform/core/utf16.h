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

// Calls visit(code) for each code point. A lone surrogate comes through as itself, which no font
// has a glyph for.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit&& visit) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      const char16_t low = text[++at];
      visit(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
    } else {
      visit(static_cast<char32_t>(unit));
    }
  }
}

}  // namespace brindlecove
