/*
 * Builds the font by tracing each design of the glyph sheet and scaling the outlines from design
 * pixels to font units. The missing-glyph box goes in first, then the sheet's glyphs in code
 * order, each with a character map entry pointing at its index.
 */
#include "tools/assets/pixel_font.h"

namespace brindlecove::assets {
namespace {

constexpr int kRowsBelowBaseline = kGlyphRows - kRowsAboveBaseline;

// Shown for codes without a glyph: a hollow box of capital height.
GlyphDesign MissingGlyph() {
  GlyphDesign box{0, 5, {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"}};
  // The box is drawn with seven rows; this adds the two paper rows below the baseline that
  // TraceGlyph expects.
  box.rows.resize(kGlyphRows, ".....");
  return box;
}

}  // namespace

TrueTypeGlyph TraceGlyph(const GlyphDesign& design) {
  // Rows are stored top first while y grows upward, so y = 0 reads row 8 and y = 8 reads row 0.
  const auto ink = [&design](int x, int y) { return design.rows[kGlyphRows - 1 - y][x] == '#'; };
  TrueTypeGlyph glyph;
  glyph.advance = (design.width + 1) * kDesignPixelUnits;
  for (Contour contour : TraceOutlines(design.width, kGlyphRows, ink)) {
    for (GridPoint& point : contour) {
      point = {point.x * kDesignPixelUnits, (point.y - kRowsBelowBaseline) * kDesignPixelUnits};
    }
    glyph.contours.push_back(std::move(contour));
  }
  return glyph;
}

TrueTypeFont PixelFont() {
  TrueTypeFont font;
  font.family = "Brindlecove Pixel";
  font.style = "Regular";
  font.version = "Version 1.000";
  font.copyright = "Glyphs drawn by the Brindlecove developers";
  font.license = "Part of the Brindlecove project; free to use, change and pass on.";
  font.vendor = "BRCV";
  font.unitsPerEm = kUnitsPerEm;
  // One free design row above the capitals keeps lines apart.
  font.ascender = (kRowsAboveBaseline + 1) * kDesignPixelUnits;
  font.descender = -kRowsBelowBaseline * kDesignPixelUnits;
  font.capHeight = kRowsAboveBaseline * kDesignPixelUnits;
  font.xHeight = 5 * kDesignPixelUnits;
  // Must stay first, since TrueType uses glyph 0 for characters the font lacks.
  font.glyphs.push_back(TraceGlyph(MissingGlyph()));
  for (const GlyphDesign& design : PixelFontDesigns()) {
    // Taken before the glyph is added, so the size is the index it will get; the space becomes
    // glyph 1.
    font.charMap.push_back({design.code, static_cast<std::uint16_t>(font.glyphs.size())});
    font.glyphs.push_back(TraceGlyph(design));
  }
  return font;
}

}  // namespace brindlecove::assets
