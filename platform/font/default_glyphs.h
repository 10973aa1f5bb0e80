// The built-in font's glyph rows. The table is generated at build time from a console font.
#pragma once

#include <array>
#include <cstdint>

namespace brindlecove {

constexpr char32_t kDefaultFirstCode = 32;
constexpr char32_t kDefaultLastCode = 127;
constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;

// One byte a row, top row first; the leftmost pixel is the highest bit.
using DefaultGlyphRows = std::array<std::uint8_t, kDefaultCellHeight>;
using DefaultGlyphTable = std::array<DefaultGlyphRows, kDefaultLastCode - kDefaultFirstCode + 1>;

extern const DefaultGlyphTable kDefaultGlyphRows;  // indexed by code - kDefaultFirstCode

}  // namespace brindlecove
