// A small TrueType writer for outline fonts made of straight on-curve contours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/outline.h"

namespace brindlecove::assets {

struct TrueTypeGlyph {
  std::vector<Contour> contours;  // font units
  int advance = 0;
};

struct CharMapping {
  char32_t code = 0;  // within the Basic Multilingual Plane
  std::uint16_t glyph = 0;
};

struct TrueTypeFont {
  std::string family;
  std::string style;
  std::string version;  // "Version 1.000" form
  std::string copyright;
  std::string license;
  std::string vendor;  // four characters
  int unitsPerEm = 1000;
  int ascender = 0;
  int descender = 0;  // negative: below the baseline
  int capHeight = 0;
  int xHeight = 0;
  std::vector<TrueTypeGlyph> glyphs;  // glyph 0 is .notdef
  std::vector<CharMapping> charMap;   // ascending codes
};

// The font file: tables head, hhea, maxp, OS/2, name, cmap, post, glyf, loca and hmtx with
// their checksums. Throws if the font cannot be expressed (unsorted map, coordinates too large).
std::vector<std::uint8_t> BuildTrueType(const TrueTypeFont& font);

}  // namespace brindlecove::assets
