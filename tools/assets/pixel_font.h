// The demo's pixel font: the glyph sheet traced into a TrueType file whose design pixels land
// on whole screen pixels at its nominal size.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assets/glyph_sheet.h"
#include "tools/assets/truetype.h"

namespace brindlecove::assets {

constexpr int kNominalPixelSize = 15;
constexpr int kUnitsPerEm = 960;        // 64 units per pixel at the nominal size
constexpr int kDesignPixelUnits = 128;  // two screen pixels: big enough for a button caption

TrueTypeGlyph TraceGlyph(const GlyphDesign& design);
TrueTypeFont PixelFont();

}  // namespace brindlecove::assets
