/*
 * Holds the current font and answers measuring questions about it. A font that shapes is measured
 * from its cached shaped line, any other by stepping a Pen over the code points. Room for new
 * glyphs is made before a text is measured, not during it.
 */
#include "brindlecove/platform/font.h"

#include <utility>

#include "brindlecove/platform/utf8.h"
#include "platform/core/utf16.h"
#include "platform/font/font_faces.h"
#include "platform/font/pen.h"
#include "platform/font/shaped_line.h"

namespace brindlecove {
namespace {

// Made on first use, so it doesn't depend on the order in which other files' statics are set up.
FontRef& CurrentFontSlot() {
  static FontRef current = DefaultFont();
  return current;
}

}  // namespace

const Glyph* TImageFont::Find(char32_t code) const {
  const auto found = glyphs.find(code);
  if (found != glyphs.end()) return &found->second;
  return faces != nullptr ? faces->FindCode(code) : nullptr;
}

int TImageFont::Kerning(char32_t left, char32_t right) const {
  if (kerning.empty()) return 0;
  const auto found = kerning.find(KerningPair(left, right));
  return found == kerning.end() ? 0 : found->second;
}

// Folds in each fallback's address as well as its generation, so replacing or reordering fallbacks
// also changes the stamp.
std::uint64_t GlyphStamp(const TImageFont& font) {
  const auto mix = [](std::uint64_t stamp, std::uint64_t value) {
    return (stamp ^ value) * 0x100000001B3ULL + (stamp >> 29);
  };
  std::uint64_t stamp = font.faces != nullptr ? font.faces->Generation() : 0;
  for (const FontRef& fallback : font.fallbacks) {
    stamp = mix(stamp, reinterpret_cast<std::uintptr_t>(fallback.get()));
    if (fallback != nullptr && fallback->faces != nullptr) {
      stamp = mix(stamp, fallback->faces->Generation());
    }
  }
  return stamp;
}

void MakeRoomForGlyphs(const TImageFont& font) {
  if (font.faces != nullptr) font.faces->MakeRoom();
  for (const FontRef& fallback : font.fallbacks) {
    if (fallback != nullptr && fallback->faces != nullptr) fallback->faces->MakeRoom();
  }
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
  // Has to come before the layout: emptying pages halfway would pull away glyphs already in use.
  MakeRoomForGlyphs(font);
  if (Shapes(font)) return ShapedLineOf(text, font).width;
  Pen pen(font);
  ForEachCodePoint(text, [&pen](char32_t code) { pen.Step(code); });
  return pen.X();
}

int TextWidth(std::string_view text) {
  return TextWidth(Utf8ToUtf16(text));
}

void CaretStops(std::u16string_view text, std::vector<int>& stops) {
  const TImageFont& font = *CurrentFont();
  MakeRoomForGlyphs(font);
  if (Shapes(font)) {
    // Copied, because a later text may empty the cache that holds the line.
    stops = ShapedLineOf(text, font).caret;
    return;
  }
  stops.assign(text.size() + 1, 0);
  Pen pen(font);
  ForEachCodePointAt(text, [&](char32_t code, std::size_t at) {
    stops[at] = pen.X();
    // The low surrogate repeats its pair's stop. With advances of 8 and no kerning, a letter, a
    // pair and a letter give 0, 8, 8, 16, 24.
    if (code >= 0x10000) stops[at + 1] = pen.X();
    pen.Step(code);
  });
  stops[text.size()] = pen.X();
}

bool TextIsRightToLeft(std::u16string_view text) {
  const TImageFont& font = *CurrentFont();
  return Shapes(font) && ShapedLineOf(text, font).rightToLeft;
}

int TextHeight() {
  return CurrentFont()->lineHeight;
}

}  // namespace brindlecove
