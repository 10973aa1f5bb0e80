// The committed font as FreeType sees it at the size the demo loads it.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/glyph_sheet.h"
#include "tools/assets/pixel_font.h"

namespace brindlecove::assets {
namespace {

// The folder is compiled in as a macro, so the test finds the font whatever directory it is
// started from.
const std::string kFontPath = std::string(BRINDLECOVE_GFX_DIR) + "/fonts/visitor.ttf";

// Gives each test its own FreeType library and an open face already set to the nominal size, so
// metrics and rendered glyphs come out in the pixels that the tests count.
class FontFile : public testing::Test {
 protected:
  // The steps build on each other: the face needs the library, and the size needs the face. A
  // fatal failure here makes gtest skip the test body but still run TearDown.
  void SetUp() override {
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    ASSERT_EQ(FT_New_Face(library_, kFontPath.c_str(), 0, &face_), 0) << kFontPath;
    // A width of 0 tells FreeType to use the height for both directions.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face_, 0, kNominalPixelSize), 0);
  }
  // The face goes first because it belongs to the library. The null checks cover a SetUp that
  // stopped partway.
  void TearDown() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

TEST_F(FontFile, IsAScalableFaceWithAGlyphForEveryPrintableCode) {
  EXPECT_TRUE(FT_IS_SCALABLE(face_));
  EXPECT_STREQ(face_->family_name, "Brindlecove Pixel");
  std::set<FT_UInt> indices;
  // Both ends are included, so this visits 126 - 32 + 1 = 95 codes.
  for (FT_ULong code = 32; code <= 126; ++code) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // FreeType answers 0, the index of the missing-glyph shape, for a code that the font does not
    // map.
    EXPECT_NE(index, 0U) << "code " << code;
    indices.insert(index);
  }
  EXPECT_EQ(indices.size(), 95U) << "every code needs its own glyph";
  EXPECT_EQ(FT_Get_Char_Index(face_, 127), 0U);
}

TEST_F(FontFile, LineMetricsAreWholePixelsAtTheNominalSize) {
  const FT_Size_Metrics& metrics = face_->size->metrics;
  EXPECT_EQ(metrics.y_ppem, kNominalPixelSize);
  // These figures are in 26.6 fixed point, 64 units to the pixel, so a remainder of 0 means a
  // whole pixel: 960 is exactly 15, while 970 would leave 10.
  for (const FT_Pos figure : {metrics.ascender, metrics.descender, metrics.height}) {
    EXPECT_EQ(figure % 64, 0) << figure;
  }
  EXPECT_GE(metrics.height / 64, 15);
  EXPECT_LE(metrics.height / 64, 20);
  // The descender is negative below the baseline, so the difference is the full extent. Equality
  // means that the font adds no gap between lines.
  EXPECT_EQ(metrics.ascender - metrics.descender, metrics.height);
}

// Design pixels as the set of screen pixels they cover, (x, top edge above the baseline).
using PixelSet = std::set<std::pair<int, int>>;

// Grows each '#' into a square of kScale by kScale screen pixels. At a scale of 2, column 1 of the
// row just above the baseline covers x 2 and 3 with top edges 2 and 1.
PixelSet ExpectedInk(const GlyphDesign& design) {
  // This is integer division, so the scale is exact only while the product is a multiple of
  // kUnitsPerEm.
  constexpr int kScale = kDesignPixelUnits * kNominalPixelSize / kUnitsPerEm;
  PixelSet ink;
  for (int row = 0; row < kGlyphRows; ++row) {
    for (int col = 0; col < design.width; ++col) {
      if (design.rows[row][col] != '#') continue;
      for (int dx = 0; dx < kScale; ++dx) {
        for (int dy = 0; dy < kScale; ++dy) {
          ink.insert({col * kScale + dx, (kRowsAboveBaseline - row) * kScale - dy});
        }
      }
    }
  }
  return ink;
}

// Fails on any pixel that is neither empty nor full.
PixelSet RenderedInk(const FT_GlyphSlot slot) {
  const FT_Bitmap& bitmap = slot->bitmap;
  PixelSet ink;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned col = 0; col < bitmap.width; ++col) {
      // The pitch is the distance in bytes from one row to the next and may exceed the width, so
      // rows must not be indexed by width.
      const unsigned char coverage = bitmap.buffer[row * bitmap.pitch + col];
      EXPECT_TRUE(coverage == 0 || coverage == 255) << "grey " << int{coverage};
      if (coverage == 255) {
        // bitmap_top is the height of the first row above the baseline. Subtracting the row gives
        // the same top-edge coordinate that ExpectedInk uses, so the two sets compare directly.
        ink.insert(
            {slot->bitmap_left + static_cast<int>(col), slot->bitmap_top - static_cast<int>(row)});
      }
    }
  }
  return ink;
}

// The platform's choice of hinting is its own; the font must come out crisp under each.
struct Hinting {
  const char* name;
  FT_Int32 loadFlags;

  friend void PrintTo(const Hinting& c, std::ostream* os) { *os << c.name; }
};

// FontFile is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class FontRendering : public FontFile, public testing::WithParamInterface<Hinting> {};

TEST_P(FontRendering, EveryGlyphIsItsDesignInWholePixels) {
  for (const GlyphDesign& design : PixelFontDesigns()) {
    SCOPED_TRACE("code " + std::to_string(design.code));
    ASSERT_EQ(FT_Load_Char(face_, design.code, FT_LOAD_RENDER | GetParam().loadFlags), 0);
    // The face has one glyph slot that the next load overwrites, so each glyph is compared before
    // the loop moves on.
    const FT_GlyphSlot slot = face_->glyph;
    EXPECT_EQ(slot->advance.x % 64, 0);
    // One blank design column follows each glyph and a design pixel is two screen pixels wide, so
    // a width of 3 advances by (3 + 1) * 2 = 8.
    EXPECT_EQ(slot->advance.x / 64, (design.width + 1) * 2);
    EXPECT_EQ(RenderedInk(slot), ExpectedInk(design));
  }
}

TEST_P(FontRendering, CaptionHasInkAndNoGrey) {
  int inked = 0;
  for (const char c : std::string("Click")) {
    ASSERT_EQ(FT_Load_Char(face_, static_cast<FT_ULong>(c), FT_LOAD_RENDER | GetParam().loadFlags),
              0);
    inked += static_cast<int>(RenderedInk(face_->glyph).size());
  }
  EXPECT_GT(inked, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, FontRendering,
                         testing::Values(Hinting{"Default", FT_LOAD_DEFAULT},
                                         Hinting{"Light", FT_LOAD_TARGET_LIGHT},
                                         Hinting{"Unhinted", FT_LOAD_NO_HINTING},
                                         Hinting{"AutoHinted", FT_LOAD_FORCE_AUTOHINT}),
                         [](const testing::TestParamInfo<Hinting>& info) {
                           return std::string(info.param.name);
                         });

// Reads four bytes with the highest first, as font files store them. Bytes past the end count as
// zero, so a short final word needs no special case.
std::uint32_t WordAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    word = (word << 8) | (offset + i < bytes.size() ? bytes[offset + i] : 0U);
  }
  return word;
}

// Adds the range up as 32-bit words, letting the sum wrap around as the font format defines it.
std::uint32_t Checksum(const std::vector<unsigned char>& bytes, std::size_t offset,
                       std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < length; i += 4) {
    std::uint32_t word = WordAt(bytes, offset + i);
    // A last word that is only partly in the range keeps just its leading bytes. With length 6,
    // two bytes remain at i = 4, the shift is 16 and the mask is 0xFFFF0000.
    if (length - i < 4) word &= ~0U << (8 * (4 - (length - i)));
    sum += word;
  }
  return sum;
}

// FreeType does not check these, but other font readers do.
TEST(FontFileChecksums, TablesAndWholeFileAddUp) {
  std::ifstream file(kFontPath, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  ASSERT_GE(bytes.size(), 12U);
  // The table count is the upper half of this word; the lower half holds another field.
  const std::uint32_t tables = WordAt(bytes, 4) >> 16;
  ASSERT_EQ(tables, 10U);
  ASSERT_GE(bytes.size(), 12 + 16 * tables);
  for (std::uint32_t i = 0; i < tables; ++i) {
    // The 12-byte header is followed by 16-byte records, each holding tag, checksum, offset and
    // length in that order.
    const std::size_t record = 12 + 16 * i;
    const std::string tag(bytes.begin() + record, bytes.begin() + record + 4);
    const std::size_t offset = WordAt(bytes, record + 8);
    const std::size_t length = WordAt(bytes, record + 12);
    // WordAt would read a cut-off table as zeros, so the bounds are checked here to report the
    // real cause.
    ASSERT_LE(offset + length, bytes.size()) << tag;
    std::uint32_t expected = Checksum(bytes, offset, length);
    // The head table's own checksum is defined with its adjustment field, the word at byte 8,
    // taken as zero. Subtracting that word from the sum has the same effect.
    if (tag == "head") expected -= WordAt(bytes, offset + 8);
    EXPECT_EQ(WordAt(bytes, record + 4), expected) << tag;
  }
  // The adjustment field is chosen so that the whole file sums to this constant, which the font
  // format fixes.
  EXPECT_EQ(Checksum(bytes, 0, bytes.size()), 0xB1B0AFBAU);
}

}  // namespace
}  // namespace brindlecove::assets
