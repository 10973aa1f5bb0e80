/*
 * Reads the glyphs of the built-in fonts back from their atlases and checks coverage, cell size,
 * pixel format and letter shapes. ReadInk turns a glyph into rows of '#' and '.' with a pixel
 * count and a bounding box, and the shape tests compare those. The coverage and atlas tests loop
 * over kBuiltIns, which pairs each font with its own rule for the codes that have a cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"

namespace brindlecove {
namespace {

// The ink of one glyph as read back from the atlas: one string a row, '#' for opaque.
struct Ink {
  std::vector<std::string> rows;
  int count = 0;
  // The box starts inside out, so the first inked pixel sets all four sides; a blank glyph keeps
  // these values. Rows count downwards, so a smaller top is higher up.
  int left = 99, right = -1, top = 99, bottom = -1;  // bounding box of the ink
};

Ink ReadInk(const TImageFont& font, char32_t code) {
  const Glyph* glyph = font.Find(code);
  // An ASSERT would need a function that returns void, so a missing glyph is reported here and an
  // empty Ink is returned below.
  EXPECT_NE(glyph, nullptr) << "code " << static_cast<int>(code);
  Ink ink;
  if (glyph == nullptr) return ink;
  for (int y = 0; y < glyph->height; ++y) {
    std::string row;
    for (int x = 0; x < glyph->width; ++x) {
      const auto pixel =
          static_cast<std::size_t>(glyph->atlasY + y) * font.atlasWidth + glyph->atlasX + x;
      // Only the alpha byte decides, and at() throws if a cell reaches past the end of the atlas.
      const bool opaque = font.atlasPixels.at(pixel * 4 + 3) == 255;
      row += opaque ? '#' : '.';
      if (!opaque) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
    ink.rows.push_back(row);
  }
  return ink;
}

// The leftmost column wins a tie. Rows must be 8 characters wide, as they are in both built-in
// fonts.
int DensestColumn(const Ink& ink) {
  int densest = 0, most = -1;
  for (int column = 0; column < 8; ++column) {
    int count = 0;
    for (const auto& row : ink.rows) count += row[column] == '#';
    if (count > most) {
      densest = column;
      most = count;
    }
  }
  return densest;
}

bool IsAscii(char32_t code) {
  // Codes 32 to 127 are 96 cells, with space and delete among them.
  return code >= 32 && code <= 127;
}
bool IsAsciiLatin1OrEuro(char32_t code) {
  // Adds the 96 codes from 160 to 255 and the euro sign; 128 to 159 stay without a cell.
  return IsAscii(code) || (code >= 160 && code <= 255) || code == 0x20AC;
}

struct BuiltIn {
  const char* name;
  const FontRef& font;
  bool (*hasACell)(char32_t);
  std::size_t cells;
};

const BuiltIn kBuiltIns[] = {
    {"default", DefaultFont(), IsAscii, 96U},
    {"latin1", DefaultFontLatin1(), IsAsciiLatin1OrEuro, 96U + 96U + 1U},
};

TEST(DefaultFont, CoveredCodesHaveEightBySixteenCellsAndNothingElseHasAGlyph) {
  for (const auto& [name, fontRef, hasACell, cells] : kBuiltIns) {
    SCOPED_TRACE(name);
    const TImageFont& font = *fontRef;
    EXPECT_EQ(font.lineHeight, 16);
    EXPECT_FALSE(font.smooth);
    // The exact count also catches glyphs at codes that the loop below does not reach.
    EXPECT_EQ(font.glyphs.size(), cells);
    // Runs past the euro sign at 0x20AC, so that cell is checked as well.
    for (char32_t code = 0; code <= 0x2100; ++code) {
      const Glyph* glyph = font.Find(code);
      if (!hasACell(code)) {
        EXPECT_EQ(glyph, nullptr) << "code " << static_cast<unsigned>(code);
        continue;
      }
      ASSERT_NE(glyph, nullptr) << "code " << static_cast<unsigned>(code);
      EXPECT_EQ(glyph->advance, 8);
      EXPECT_EQ(glyph->width, 8);
      EXPECT_EQ(glyph->height, 16);
      EXPECT_EQ(glyph->offsetX, 0);
      EXPECT_EQ(glyph->offsetY, 0);
      EXPECT_LE(glyph->atlasX + glyph->width, font.atlasWidth);
      EXPECT_LE(glyph->atlasY + glyph->height, font.atlasHeight);
    }
    EXPECT_EQ(font.Find(0x1F600), nullptr);
  }
}

TEST(DefaultFont, TheLatinOneFontHasTheDefaultFontsAsciiCells) {
  // With one shared font, the comparison below would only set it against itself.
  ASSERT_NE(DefaultFont(), DefaultFontLatin1());
  for (char32_t code = 32; code <= 127; ++code) {
    EXPECT_EQ(ReadInk(*DefaultFontLatin1(), code).rows, ReadInk(*DefaultFont(), code).rows)
        << "code " << static_cast<unsigned>(code);
  }
}

TEST(DefaultFont, LatinOneAccentedLettersAreTheirBaseWithAMarkAbove) {
  struct Case {
    char32_t accented;
    char32_t base;
  };
  const TImageFont& font = *DefaultFontLatin1();
  for (const auto& [accented, base] : {Case{U'\u00E9', U'e'}, Case{U'\u00FC', U'u'},
                                       Case{U'\u00C4', U'A'}, Case{U'\u00F1', U'n'}}) {
    const Ink mark = ReadInk(font, accented);
    const Ink plain = ReadInk(font, base);
    EXPECT_NE(mark.rows, plain.rows) << static_cast<char>(base);
    // The mark makes the accented letter start higher than its base, while both end on the same
    // row.
    EXPECT_LT(mark.top, plain.top) << static_cast<char>(base);
    EXPECT_EQ(mark.bottom, plain.bottom) << static_cast<char>(base);
  }
  const Ink euro = ReadInk(font, 0x20AC);
  EXPECT_GT(euro.count, 0);
  // The euro sign must not be a mere copy of the C.
  EXPECT_NE(euro.rows, ReadInk(font, U'C').rows);
}

TEST(DefaultFont, AtlasIsWhiteWithPureCoverageInAlpha) {
  for (const auto& builtIn : kBuiltIns) {
    SCOPED_TRACE(builtIn.name);
    const TImageFont& font = *builtIn.font;
    ASSERT_EQ(font.atlasPixels.size(),
              static_cast<std::size_t>(font.atlasWidth) * font.atlasHeight * 4);
    // Steps over whole texels of four bytes. The ASSERTs end the test at the first bad one,
    // instead of reporting each of thousands.
    for (std::size_t at = 0; at < font.atlasPixels.size(); at += 4) {
      ASSERT_EQ(font.atlasPixels[at], 255);
      ASSERT_EQ(font.atlasPixels[at + 1], 255);
      ASSERT_EQ(font.atlasPixels[at + 2], 255);
      ASSERT_TRUE(font.atlasPixels[at + 3] == 0 || font.atlasPixels[at + 3] == 255);
    }
  }
}

TEST(DefaultFont, BlankCellsForSpaceAndDelete) {
  // The cell exists but holds no ink; a missing glyph would already fail inside ReadInk.
  EXPECT_EQ(ReadInk(*DefaultFont(), U' ').count, 0);
  EXPECT_EQ(ReadInk(*DefaultFont(), 127).count, 0);
}

TEST(DefaultFont, PrintableGlyphsAreInkedAndAllDifferent) {
  std::set<std::vector<std::string>> seen;
  // Leaves out 32 and 127, whose blank cells would count as inkless and as repeats of each other.
  for (char32_t code = 33; code <= 126; ++code) {
    const Ink ink = ReadInk(*DefaultFont(), code);
    EXPECT_GT(ink.count, 0) << static_cast<char>(code);
    // Half of the 8 x 16 cell is 64 pixels; an inverted glyph would be likely to go over it.
    EXPECT_LT(ink.count, 8 * 16 / 2) << static_cast<char>(code) << " is mostly ink";
    // The insertion reports false when an earlier code already had the very same rows.
    EXPECT_TRUE(seen.insert(ink.rows).second) << static_cast<char>(code) << " repeats a glyph";
  }
}

TEST(DefaultFont, LettersHaveTheirShapes) {
  const Ink i = ReadInk(*DefaultFont(), U'I');
  const Ink m = ReadInk(*DefaultFont(), U'M');
  // Compares the widths of the ink, since the cells themselves are all equally wide.
  EXPECT_LT(i.right - i.left, m.right - m.left);

  // Mirrored or upside-down cells: L has its stem on the left and its foot at the bottom.
  const Ink l = ReadInk(*DefaultFont(), U'L');
  // The stem has to be in columns 0 to 3, the left half of the cell.
  EXPECT_LT(DensestColumn(l), 4);
  // The lowest inked row holds the foot and the highest only the stem, so the lowest must have
  // more ink.
  EXPECT_GT(std::count(l.rows[l.bottom].begin(), l.rows[l.bottom].end(), '#'),
            std::count(l.rows[l.top].begin(), l.rows[l.top].end(), '#'));

  // Shifted rows: ascenders rise above x-height letters, descenders sink below them.
  const Ink o = ReadInk(*DefaultFont(), U'o');
  EXPECT_LT(ReadInk(*DefaultFont(), U'b').top, o.top);
  EXPECT_GT(ReadInk(*DefaultFont(), U'p').bottom, o.bottom);
  // The underscore's ink begins lower than the top of the "o".
  EXPECT_GT(ReadInk(*DefaultFont(), U'_').top, o.top);
}

}  // namespace
}  // namespace brindlecove
