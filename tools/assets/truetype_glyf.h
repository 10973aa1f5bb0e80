// The glyf and loca data of a TrueType font, with the figures the other tables need.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assets/truetype.h"

namespace brindlecove::assets {

struct GlyphBox {
  bool empty = true;
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct EncodedGlyphs {
  std::vector<std::uint8_t> glyf;
  std::vector<std::uint32_t> offsets;  // one per glyph and one past the last
  std::vector<GlyphBox> boxes;
  GlyphBox fontBox;
  int maxPoints = 0;
  int maxContours = 0;
};

EncodedGlyphs EncodeGlyphs(const std::vector<TrueTypeGlyph>& glyphs);

}  // namespace brindlecove::assets
