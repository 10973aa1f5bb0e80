// Fonts whose glyphs are far larger than the size they are loaded at are refused before FreeType
// renders them: a few kilobytes of font could otherwise ask for gigabytes of glyph bitmaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "tools/assets/truetype.h"

namespace brindlecove::testing {
namespace {

constexpr int kUnitsPerEm = 1000;

assets::TrueTypeGlyph Square(int side) {
  return {{{{0, 0}, {0, side}, {side, side}, {side, 0}}}, side};
}

// 'A' is a square of half an em; the codes in `bigCodes` share a square of `bigSide` font units.
std::string WriteSquareFont(const std::string& name, int bigSide,
                            const std::vector<char32_t>& bigCodes) {
  assets::TrueTypeFont font;
  font.family = "Squares";
  font.style = "Regular";
  font.version = "Version 1.000";
  font.vendor = "TEST";
  font.unitsPerEm = kUnitsPerEm;
  font.ascender = kUnitsPerEm;
  font.glyphs = {{}, Square(kUnitsPerEm / 2), Square(bigSide)};
  font.charMap.push_back({U'A', 1});
  for (char32_t code : bigCodes) font.charMap.push_back({code, 2});
  std::sort(font.charMap.begin(), font.charMap.end(),
            [](const auto& a, const auto& b) { return a.code < b.code; });
  const std::vector<std::uint8_t> bytes = assets::BuildTrueType(font);
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string LoadFailure(const std::string& path, int sizePixels) {
  ::testing::internal::CaptureStderr();
  const FontRef font = LoadImageFont(path, sizePixels, kFontSmooth);
  std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(font, nullptr) << path;
  return output;
}

TEST(FontLimits, GlyphOfManyTimesTheSizeIsRefused) {
  // Thirty ems: 450 pixels at size 15.
  const std::string path = WriteSquareFont("huge-glyph.ttf", 30 * kUnitsPerEm, {U'B'});
  EXPECT_EQ(LoadFailure(path, 15).rfind(
                "Cannot load font \"" + path + "\": the glyph for code 66 is too large (", 0),
            0u);
}

TEST(FontLimits, GlyphsThatOverfillOneAtlasAreRefused) {
  // 94 glyphs of four ems at size 127, each within the limit for one glyph (524 pixels on a side),
  // take 24 million pixels.
  std::vector<char32_t> printable;
  for (char32_t code = 32; code <= 126; ++code) {
    if (code != U'A') printable.push_back(code);
  }
  const std::string path = WriteSquareFont("full-atlas.ttf", 4 * kUnitsPerEm, printable);
  EXPECT_EQ(LoadFailure(path, 127),
            "Cannot load font \"" + path +
                "\": the glyphs are too large for one atlas (more than 16777216 pixels)\n");
}

TEST(FontLimits, GlyphOfThreeTimesTheSizeStillLoads) {
  const std::string path = WriteSquareFont("tall-glyph.ttf", 3 * kUnitsPerEm, {U'B'});
  const FontRef font = LoadImageFont(path, 15, 0);
  ASSERT_NE(font, nullptr);
  ASSERT_NE(font->Find(U'B'), nullptr);
  EXPECT_EQ(font->Find(U'B')->width, 45);
  EXPECT_EQ(font->Find(U'A')->width, 8);
}

}  // namespace
}  // namespace brindlecove::testing
