// A line of text as a font with shaping lays it out: ordered by the Unicode bidirectional
// algorithm (ICU), split where the font or the script changes, each piece shaped by HarfBuzz.
// Drawing, measuring and caret stops all read the same layout.
#pragma once

#include <string_view>
#include <vector>

#include "brindlecove/platform/font.h"

namespace brindlecove {

struct PlacedGlyph {
  const TImageFont* font = nullptr;  // the font or fallback whose page holds the glyph
  const Glyph* glyph = nullptr;
  int x = 0;  // the pen's place for the glyph, from the line's left end
  int y = 0;  // moved down by this many pixels: onto the line's baseline, and the shaper's offset
};

struct ShapedLine {
  std::vector<PlacedGlyph> glyphs;  // left to right
  std::vector<int> caret;           // for each UTF-16 unit and after the last
  int width = 0;
  bool rightToLeft = false;  // the paragraph's direction, from its first strong character
};

// True for a font loaded with kFontShaping.
BRINDLECOVE_FONT_EXPORT bool Shapes(const TImageFont& font);

// Valid until a font of the chain empties its pages (FontFaces::MakeRoom).
BRINDLECOVE_FONT_EXPORT void ShapeLine(std::u16string_view text, const TImageFont& font,
                                       ShapedLine& line);

// The same, kept for the texts measured lately, so that a caption measured every frame is shaped
// once.
BRINDLECOVE_FONT_EXPORT const ShapedLine& ShapedLineOf(std::u16string_view text,
                                                       const TImageFont& font);

}  // namespace brindlecove
