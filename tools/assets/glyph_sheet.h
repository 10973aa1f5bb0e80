// The pixel font's glyph designs: printable ASCII drawn as rows of '#' (ink) and '.' (paper).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindlecove::assets {

constexpr int kGlyphRows = 9;          // every design is this tall
constexpr int kRowsAboveBaseline = 7;  // the rest hang below it
constexpr char32_t kFirstSheetCode = 32;
constexpr char32_t kLastSheetCode = 126;

struct GlyphDesign {
  char32_t code = 0;
  int width = 0;                  // design pixels; the advance adds one column of spacing
  std::vector<std::string> rows;  // top row first
};

// A sheet is bands of glyphs for consecutive codes starting at `firstCode`: each band is
// kGlyphRows lines of designs separated by single spaces, bands are separated by blank lines,
// and lines starting with '>' are labels for the reader. Throws on a malformed sheet.
std::vector<GlyphDesign> ParseGlyphSheet(std::string_view sheet, char32_t firstCode);

// The designs for kFirstSheetCode to kLastSheetCode.
std::vector<GlyphDesign> PixelFontDesigns();

}  // namespace brindlecove::assets
