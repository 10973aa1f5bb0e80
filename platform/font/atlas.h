// Gathers rasterised glyph pictures into a font's atlas.
#pragma once

#include <cstdint>
#include <vector>

#include "brindlecove/platform/font.h"

namespace brindlecove {

struct GlyphPicture {
  char32_t code = 0;
  Glyph glyph;                         // its atlas place is filled in by PackAtlas
  std::vector<std::uint8_t> coverage;  // glyph.width x glyph.height, row by row, 0 to 255
  std::vector<std::uint8_t> rgba;      // instead, for a colour glyph: straight RGBA
};

// Adds one transparent pixel on every side, keeping the picture's place on the page.
void PadPicture(GlyphPicture& picture);

// Writes the picture into RGBA atlas pixels of the given width, its top-left corner at (x, y).
void DrawGlyphPixels(const GlyphPicture& picture, int atlasX, int atlasY, int atlasWidth,
                     std::vector<std::uint8_t>& atlasPixels);

// Stores every glyph in `font` and draws its coverage into one atlas.
void PackAtlas(std::vector<GlyphPicture> pictures, TImageFont& font);

}  // namespace brindlecove
