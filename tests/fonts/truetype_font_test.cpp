/*
 * Loads DejaVu Sans and checks the font that comes back: which characters have glyphs, where their
 * pictures lie in the atlas, how text measures, and what unusable files and sizes lead to. A plain
 * and a smooth font of size 15 are loaded once and shared by the tests of the main fixture, so a
 * test must not alter them. The smooth font is checked pixel by pixel against the plain one. Text
 * is measured with the current font, which the fixture resets in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

#include "brindlecove/platform/font.h"

namespace brindlecove {
namespace {

// Pixels are four bytes with alpha last, in rows of atlasWidth. In an atlas 256 wide, a glyph at
// (10, 2) has its pixel (1, 3) at 5 * 256 + 11 = 1291, so its alpha is byte 5167. Coordinates are
// not checked against the glyph's own size: one too large reads a neighbour, and only the end of
// the atlas makes at() throw.
std::uint8_t AlphaAt(const TImageFont& font, const Glyph& glyph, int x, int y) {
  const auto pixel =
      static_cast<std::size_t>(glyph.atlasY + y) * font.atlasWidth + glyph.atlasX + x;
  return font.atlasPixels.at(pixel * 4 + 3);
}

class TrueTypeFontTest : public testing::Test {
 protected:
  // A failed load leaves a null FontRef behind a valid pointer, which is why the tests assert on
  // *plain_ and *smooth_ before they look inside.
  static void SetUpTestSuite() {
    plain_ = new FontRef(LoadImageFont(DEJAVU_SANS, 15, 0));
    smooth_ = new FontRef(LoadImageFont(DEJAVU_SANS, 15, kFontSmooth));
  }
  static void TearDownTestSuite() {
    delete plain_;
    delete smooth_;
  }
  // A font left current would carry over into what the next test measures.
  void TearDown() override { SetCurrentFont(nullptr); }

  static FontRef* plain_;
  static FontRef* smooth_;
};
FontRef* TrueTypeFontTest::plain_ = nullptr;
FontRef* TrueTypeFontTest::smooth_ = nullptr;

// Latin-1 is rasterised with the font; anything else the face maps on first use. Controls have
// no glyph.
TEST_F(TrueTypeFontTest, HasEveryPrintableCharacterTheFaceMaps) {
  ASSERT_NE(*plain_, nullptr);
  const TImageFont& font = **plain_;
  EXPECT_FALSE(font.smooth);
  for (char32_t code = 32; code <= 126; ++code)
    EXPECT_NE(font.Find(code), nullptr) << static_cast<unsigned>(code);
  // Looks in the map itself, not through Find, because Find would also succeed for a glyph made
  // only on demand.
  for (char32_t code : {0xA0U, 0xE9U, 0xFFU}) {
    EXPECT_NE(font.glyphs.find(code), font.glyphs.end()) << static_cast<unsigned>(code);
  }
  // The map has to be searched before Find is called, since Find is what makes these glyphs.
  for (char32_t code : {0x100U, 0x20ACU, 0x0416U, 0x05D0U}) {
    EXPECT_EQ(font.glyphs.find(code), font.glyphs.end()) << "not before first use";
    EXPECT_NE(font.Find(code), nullptr) << static_cast<unsigned>(code);
  }
  // Controls from both ranges with their end points, a CJK character that this face lacks, the
  // last Unicode code point, and the first value past it.
  for (char32_t code : {0U, 31U, 127U, 0x80U, 0x9FU, 0x4E16U, 0x10FFFFU, 0x110000U}) {
    EXPECT_EQ(font.Find(code), nullptr) << static_cast<unsigned>(code);
  }
}

TEST_F(TrueTypeFontTest, GlyphsSitInsideTheAtlasAndTheLineBox) {
  ASSERT_NE(*plain_, nullptr);
  const TImageFont& font = **plain_;
  ASSERT_EQ(font.atlasPixels.size(),
            static_cast<std::size_t>(font.atlasWidth) * font.atlasHeight * 4);
  for (const auto& [code, glyph] : font.glyphs) {
    EXPECT_GE(glyph.atlasX, 0) << static_cast<unsigned>(code);
    EXPECT_GE(glyph.atlasY, 0) << static_cast<unsigned>(code);
    EXPECT_LE(glyph.atlasX + glyph.width, font.atlasWidth) << static_cast<unsigned>(code);
    EXPECT_LE(glyph.atlasY + glyph.height, font.atlasHeight) << static_cast<unsigned>(code);
    // offsetY counts down from the top of the line box. The bound is for the plain font: a smooth
    // picture starts one pixel higher, so its offset may be -1.
    EXPECT_GE(glyph.offsetY, 0) << static_cast<unsigned>(code);
    EXPECT_LE(glyph.offsetY + glyph.height, font.lineHeight) << static_cast<unsigned>(code);
  }
}

TEST_F(TrueTypeFontTest, GlyphPicturesAreAntiAliasedWhiteCoverage) {
  ASSERT_NE(*plain_, nullptr);
  const TImageFont& font = **plain_;
  const Glyph& a = *font.Find(U'A');
  int partial = 0, full = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::uint8_t alpha = AlphaAt(font, a, x, y);
      partial += alpha > 0 && alpha < 255;
      full += alpha == 255;
    }
  }
  EXPECT_GT(partial, 0);
  EXPECT_GT(full, 0);
  // The AND of the three channels is 255 only if each of them is 255. This covers fully
  // transparent pixels as well, so filtering between neighbours cannot pull in a dark edge.
  for (std::size_t at = 0; at < font.atlasPixels.size(); at += 4) {
    ASSERT_EQ(font.atlasPixels[at] & font.atlasPixels[at + 1] & font.atlasPixels[at + 2], 255);
  }
  const Glyph& space = *font.Find(U' ');
  EXPECT_GT(space.advance, 0);
  // One zero side is enough for an empty picture: a space moves the pen and draws nothing.
  EXPECT_EQ(space.width * space.height, 0);
}

TEST_F(TrueTypeFontTest, TextWidthIsTheSumOfGlyphAdvances) {
  ASSERT_NE(*plain_, nullptr);
  const TImageFont& font = **plain_;
  SetCurrentFont(*plain_);
  const std::u16string text = u"Hello, W\u00f6rld!";
  int sum = 0;
  // Going by char16_t works because the text has no surrogate pairs; each unit is one character.
  for (char16_t code : text) sum += font.Find(code)->advance;
  EXPECT_EQ(TextWidth(text), sum);
  EXPECT_EQ(TextWidth(u"iiii"), 4 * font.Find(U'i')->advance);
  EXPECT_LT(font.Find(U'i')->advance, font.Find(U'W')->advance);
  // 40 is five characters at the built-in font's 8 pixels, which is what would come out if
  // SetCurrentFont had no effect.
  EXPECT_NE(TextWidth(u"Hello"), 40);  // not the default font's measure
  EXPECT_EQ(TextHeight(), font.lineHeight);
}

TEST_F(TrueTypeFontTest, LineHeightFollowsTheSize) {
  for (int size : {8, 15, 30, 64}) {
    const FontRef font = LoadImageFont(DEJAVU_SANS, size, 0);
    ASSERT_NE(font, nullptr) << size;
    EXPECT_GE(font->lineHeight, size) << size;
    // The division is between integers: size 15 allows 15 to 22 + 1 = 23 pixels, and size 8 allows
    // 8 to 13.
    EXPECT_LE(font->lineHeight, size * 3 / 2 + 1) << size;
    EXPECT_GT(font->Find(U'M')->advance, size / 2) << size;
    EXPECT_LT(font->Find(U'M')->advance, size * 2) << size;
  }
}

TEST_F(TrueTypeFontTest, SmoothStylePadsEachPictureWithOneTransparentPixel) {
  ASSERT_NE(*plain_, nullptr);
  ASSERT_NE(*smooth_, nullptr);
  const TImageFont& plain = **plain_;
  const TImageFont& smooth = **smooth_;
  EXPECT_TRUE(smooth.smooth);
  EXPECT_EQ(smooth.lineHeight, plain.lineHeight);
  // The loop walks the plain font's codes alone; equal counts rule out extra glyphs in the smooth
  // one.
  ASSERT_EQ(smooth.glyphs.size(), plain.glyphs.size());
  for (const auto& [code, bare] : plain.glyphs) {
    const Glyph& padded = *smooth.Find(code);
    EXPECT_EQ(padded.advance, bare.advance) << static_cast<unsigned>(code);
    // An empty picture, such as that of the space, gets no border, so its advance is all there is
    // to compare.
    if (bare.width == 0 || bare.height == 0) continue;
    ASSERT_EQ(padded.width, bare.width + 2) << static_cast<unsigned>(code);
    ASSERT_EQ(padded.height, bare.height + 2) << static_cast<unsigned>(code);
    // The picture starts one pixel further left and up to make up for the border, which leaves the
    // ink where the plain font has it.
    EXPECT_EQ(padded.offsetX, bare.offsetX - 1) << static_cast<unsigned>(code);
    EXPECT_EQ(padded.offsetY, bare.offsetY - 1) << static_cast<unsigned>(code);
    for (int y = 0; y < padded.height; ++y) {
      for (int x = 0; x < padded.width; ++x) {
        const bool border = x == 0 || y == 0 || x == padded.width - 1 || y == padded.height - 1;
        // A bare picture of 7 by 11 becomes 9 by 13: padded (1, 1) is bare (0, 0) and padded (7,
        // 11) is bare (6, 10). The border case must be split off, as it would ask for bare
        // coordinates of -1 or past the edge.
        const int expected = border ? 0 : AlphaAt(plain, bare, x - 1, y - 1);
        ASSERT_EQ(AlphaAt(smooth, padded, x, y), expected)
            << static_cast<unsigned>(code) << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(TrueTypeFontTest, OnlyTheSmoothBitOfTheStyleCounts) {
  ASSERT_NE(*plain_, nullptr);
  // Bits other than kFontSmooth must change neither the flag nor the atlas. The shaping style acts
  // on measured text, which is not compared here.
  const FontRef others = LoadImageFont(DEJAVU_SANS, 15, 1 | 2 | 8);
  const FontRef smooth = LoadImageFont(DEJAVU_SANS, 15, 0xFF);
  ASSERT_NE(others, nullptr);
  ASSERT_NE(smooth, nullptr);
  EXPECT_FALSE(others->smooth);
  EXPECT_EQ(others->atlasPixels, (*plain_)->atlasPixels);
  EXPECT_TRUE(smooth->smooth);
  EXPECT_EQ(smooth->atlasPixels, (*smooth_)->atlasPixels);
}

class BadFontInputTest : public testing::Test {
 protected:
  static std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The start of a real font, so the signature is good and the load has to fail later, on tables
  // that lie past the 2048 bytes.
  static std::string TruncatedTrueType() {
    std::ifstream in(DEJAVU_SANS, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return head;
  }
};

TEST_F(BadFontInputTest, GivesNullAndOneStderrLineNamingTheFile) {
  struct Case {
    std::string path;
    int size;
  };
  // The first five paths are unusable at an ordinary size; the last three name a good font, so
  // there the size alone must cause the refusal.
  const Case cases[] = {
      {testing::TempDir() + "no-such-font.ttf", 15},
      {WriteFile("empty.ttf", ""), 15},
      {WriteFile("text.ttf", "this is not a font\n"), 15},
      {WriteFile("truncated.ttf", TruncatedTrueType()), 15},
      {testing::TempDir(), 15},
      {DEJAVU_SANS, 0},
      {DEJAVU_SANS, -4},
      {DEJAVU_SANS, 100000},
  };
  for (const auto& [path, size] : cases) {
    testing::internal::CaptureStderr();
    const FontRef font = LoadImageFont(path, size, kFontSmooth);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(font, nullptr) << path << " size " << size;
    // One newline in all, together with a newline as the last character, means exactly one
    // complete line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(!err.empty() && err.back() == '\n') << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace brindlecove
