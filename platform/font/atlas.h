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
};

// Adds one transparent pixel on every side, keeping the picture's place on the page.
void PadPicture(GlyphPicture& picture);

// Stores every glyph in `font` and draws its coverage into one atlas.
void PackAtlas(std::vector<GlyphPicture> pictures, TImageFont& font);

}  // namespace brindlecove
