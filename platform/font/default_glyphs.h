// The built-in fonts' glyph rows. The table is generated from a console font and committed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace brindlecove {

constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;
constexpr int kDefaultBaseline = 12;  // rows of a cell above the baseline

struct DefaultCodeRange {
  char32_t first;
  char32_t last;
};
// The default font has the first range only: printable ASCII with DEL's blank cell. The Latin-1
// font, which a program chooses, has the table's every cell: Latin-1's printable half as well
// (128-159 are control codes and have none) and the euro sign.
inline constexpr std::array kDefaultCodeRanges{DefaultCodeRange{32, 127},
                                               DefaultCodeRange{160, 255}};
constexpr char32_t kDefaultFontLastCode = kDefaultCodeRanges.front().last;
// Taken into the table too when the console font has it.
constexpr char32_t kDefaultEuroSign = 0x20AC;

// One byte a row, top row first; the leftmost pixel is the highest bit.
using DefaultGlyphRows = std::array<std::uint8_t, kDefaultCellHeight>;

struct DefaultGlyph {
  char32_t code;
  DefaultGlyphRows rows;
};

extern const std::span<const DefaultGlyph> kDefaultGlyphs;  // in code order

}  // namespace brindlecove
