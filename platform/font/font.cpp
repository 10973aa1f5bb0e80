#include "brindlecove/platform/font.h"

#include <utility>

#include "brindlecove/platform/utf8.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

FontRef& CurrentFontSlot() {
  static FontRef current = DefaultFont();
  return current;
}

}  // namespace

const Glyph* TImageFont::Find(char32_t code) const {
  const auto found = glyphs.find(code);
  return found == glyphs.end() ? nullptr : &found->second;
}

void SetCurrentFont(FontRef font) {
  if (font == nullptr) font = DefaultFont();
  CurrentFontSlot() = std::move(font);
}

const FontRef& CurrentFont() {
  return CurrentFontSlot();
}

int TextWidth(std::u16string_view text) {
  const TImageFont& font = *CurrentFont();
  int width = 0;
  ForEachCodePoint(text, [&](char32_t code) {
    if (const Glyph* glyph = font.Find(code)) width += glyph->advance;
  });
  return width;
}

int TextWidth(std::string_view text) {
  return TextWidth(Utf8ToUtf16(text));
}

int TextHeight() {
  return CurrentFont()->lineHeight;
}

}  // namespace brindlecove
