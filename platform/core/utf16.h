// Walking UTF-16 text code point by code point, for measuring and drawing it.
#pragma once

#include <cstddef>
#include <string_view>

namespace brindlecove {

constexpr bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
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
