#include "brindlecove/platform/font.h"

#include <utility>

#include "brindlecove/platform/utf8.h"
#include "platform/core/utf16.h"
#include "platform/font/pen.h"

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

int TImageFont::Kerning(char32_t left, char32_t right) const {
  if (kerning.empty()) return 0;
  const auto found = kerning.find(KerningPair(left, right));
  return found == kerning.end() ? 0 : found->second;
}

void SetCurrentFont(FontRef font) {
  if (font == nullptr) font = DefaultFont();
  CurrentFontSlot() = std::move(font);
}

const FontRef& CurrentFont() {
  return CurrentFontSlot();
}

int TextWidth(std::u16string_view text) {
  Pen pen(*CurrentFont());
  ForEachCodePoint(text, [&pen](char32_t code) { pen.Step(code); });
  return pen.X();
}

int TextWidth(std::string_view text) {
  return TextWidth(Utf8ToUtf16(text));
}

void CaretStops(std::u16string_view text, std::vector<int>& stops) {
  stops.assign(text.size() + 1, 0);
  Pen pen(*CurrentFont());
  ForEachCodePointAt(text, [&](char32_t code, std::size_t at) {
    stops[at] = pen.X();
    if (code >= 0x10000) stops[at + 1] = pen.X();
    pen.Step(code);
  });
  stops[text.size()] = pen.X();
}

int TextHeight() {
  return CurrentFont()->lineHeight;
}

}  // namespace brindlecove
