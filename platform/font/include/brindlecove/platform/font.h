// Image fonts: glyph pictures in one atlas, rasterised from TrueType or built in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "brindlecove/platform/font_export.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

class GpuTexture;

enum FontStyle : int {
  kFontSmooth = 4,  // filtered glyph images, each padded by one transparent pixel
  // A TrueType face's pair kerning (its kern table), in drawing and measuring alike. Off, text
  // keeps the pixels it always had.
  kFontKerning = 8,
  // Shaped text (HarfBuzz): joining scripts join, conjuncts form, and ligatures and kerning come
  // from the face; a line mixing directions is ordered by the Unicode bidirectional algorithm,
  // and a right-to-left line measures and draws from its right end. Off, glyphs follow the
  // characters one by one, left to right.
  kFontShaping = 16,
};

struct Glyph {
  int advance = 0;  // whole pixels
  // Placement of the glyph picture relative to the pen's top-left corner.
  int offsetX = 0, offsetY = 0;
  int width = 0, height = 0;
  // Where the picture lies in the atlas.
  int atlasX = 0, atlasY = 0;
  int page = 0;         // 0: the font's atlas; from 1, a page of glyphs made on first use
  bool colour = false;  // drawn in its own colours, not the drawing colour (emoji)
};

// The face behind a TrueType font, which rasterises the characters beyond Latin-1 as text first
// needs them, into pages of its own.
class FontFaces;

struct BRINDLECOVE_FONT_EXPORT TImageFont {
  std::string name;
  int lineHeight = 0;  // whole pixels
  int ascender = 0;    // from the line's top to the baseline, whole pixels
  bool smooth = false;
  std::unordered_map<char32_t, Glyph> glyphs;
  int atlasWidth = 0, atlasHeight = 0;
  std::vector<std::uint8_t> atlasPixels;  // straight RGBA8, white glyphs with coverage in alpha
  std::shared_ptr<GpuTexture> texture;
  // Whole pixels added between two glyphs, by KerningPair(left, right); only pairs that differ
  // from 0, and none unless the font was loaded with kFontKerning.
  std::unordered_map<std::uint64_t, int> kerning;
  // Fonts tried in order for a character this one has no glyph for, their glyphs set on this
  // font's baseline. Loaded as any font, at the size and style wanted.
  std::vector<FontRef> fallbacks;
  std::shared_ptr<FontFaces> faces;  // null for a font made whole, as the built-in ones are

  // Null when the font has no glyph for it; a glyph beyond Latin-1 is rasterised on first use.
  // The fallbacks are not asked.
  const Glyph* Find(char32_t code) const;
  int Kerning(char32_t left, char32_t right) const;
};

constexpr std::uint64_t KerningPair(char32_t left, char32_t right) {
  return (std::uint64_t{left} << 32) | right;
}

// Fails with one line on stderr naming the file and the reason, and gives null.
BRINDLECOVE_FONT_EXPORT FontRef LoadImageFont(const std::string& path, int sizePixels, int style);

// The first of the files that loads, with every later one that loads as its fallbacks, all at the
// size and style: a game's own font first, then faces for the scripts and emoji it lacks. Each
// file that fails is named on stderr, and the text still draws through the others. Null (with the
// built-in font's limits) only when none loads.
BRINDLECOVE_FONT_EXPORT FontRef LoadImageFontWithFallbacks(const std::vector<std::string>& paths,
                                                           int sizePixels, int style);

// The built-in font: fixed 8 x 16 cells for codes 32 to 127 (127 blank). Every other code has no
// glyph: it draws nothing and measures 0.
BRINDLECOVE_FONT_EXPORT const FontRef& DefaultFont();

// The same cells plus Latin-1's printable half (160 to 255: é, ü, ß, ...) and the euro sign, for
// a program that chooses it (SetCurrentFont, a button's or a text input's font). Codes 128 to 159
// have no glyph here either. Selecting null still selects DefaultFont().
BRINDLECOVE_FONT_EXPORT const FontRef& DefaultFontLatin1();

// Null selects the default font; the current font is never null.
BRINDLECOVE_FONT_EXPORT void SetCurrentFont(FontRef font);
BRINDLECOVE_FONT_EXPORT const FontRef& CurrentFont();

BRINDLECOVE_FONT_EXPORT int TextWidth(
    std::u16string_view text);  // sum of advances in the current font
// The same from UTF-8; each ill-formed sequence measures as U+FFFD.
BRINDLECOVE_FONT_EXPORT int TextWidth(std::string_view text);
BRINDLECOVE_FONT_EXPORT int TextHeight();  // line height of the current font
// Where a caret stands before each UTF-16 unit of the text and after the last, in the current
// font: stops gets text.size() + 1 entries, each what TextWidth gives for the text before it, in
// one pass. Inside a surrogate pair the entry repeats the one before.
// With a font that shapes (kFontShaping), each entry is where the caret shows before that unit:
// the leading edge of its character as drawn, so in right-to-left text the stops fall from
// right to left.
BRINDLECOVE_FONT_EXPORT void CaretStops(std::u16string_view text, std::vector<int>& stops);
// True when the current font shapes and the text's first strong character is right-to-left (the
// Unicode bidirectional algorithm's paragraph level): such a line belongs at the right.
BRINDLECOVE_FONT_EXPORT bool TextIsRightToLeft(std::u16string_view text);

}  // namespace brindlecove
