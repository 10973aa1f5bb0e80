#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"

namespace brindlecove::testing {
namespace {

struct DecodeCase {
  std::string name;
  PngRecipe recipe;  // one row of pixels
  std::vector<Rgba> expected;
};

void PrintTo(const DecodeCase& decodeCase, std::ostream* out) {
  *out << decodeCase.name;
}

PngRecipe Row(int colorType, int bitDepth, std::vector<std::uint16_t> samples, int width) {
  return MakeRecipe(width, 1, colorType, bitDepth, std::move(samples));
}

PngRecipe PaletteRow(int bitDepth, const std::vector<std::uint16_t>& indices,
                     std::vector<png_color> palette, std::vector<std::uint8_t> alpha = {}) {
  PngRecipe recipe =
      Row(PNG_COLOR_TYPE_PALETTE, bitDepth, indices, static_cast<int>(indices.size()));
  recipe.palette = std::move(palette);
  recipe.paletteAlpha = std::move(alpha);
  return recipe;
}

PngRecipe Keyed(PngRecipe recipe, png_color_16 key) {
  recipe.transparentKey = key;
  return recipe;
}

Rgba Grey(std::uint8_t value, std::uint8_t alpha = 255) {
  return {value, value, value, alpha};
}

const png_color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

std::vector<png_color> SixteenColours() {
  std::vector<png_color> palette;
  palette.reserve(16);
  for (int i = 0; i < 16; ++i) palette.push_back({std::uint8_t(i * 16), std::uint8_t(i), 9});
  return palette;
}

std::vector<DecodeCase> DecodeCases() {
  constexpr int kGrey = PNG_COLOR_TYPE_GRAY, kGreyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA;
  constexpr int kRgb = PNG_COLOR_TYPE_RGB, kRgba = PNG_COLOR_TYPE_RGB_ALPHA;
  return {
      {"Grey1", Row(kGrey, 1, {0, 1, 1, 0}, 4), {Grey(0), Grey(255), Grey(255), Grey(0)}},
      {"Grey2", Row(kGrey, 2, {0, 1, 2, 3}, 4), {Grey(0), Grey(85), Grey(170), Grey(255)}},
      {"Grey4", Row(kGrey, 4, {0, 5, 10, 15}, 4), {Grey(0), Grey(85), Grey(170), Grey(255)}},
      {"Grey8", Row(kGrey, 8, {0, 77, 200}, 3), {Grey(0), Grey(77), Grey(200)}},
      {"Grey16", Row(kGrey, 16, {0x0000, 0x1212, 0xabab}, 3), {Grey(0), Grey(0x12), Grey(0xab)}},
      {"GreyAlpha8",
       Row(kGreyAlpha, 8, {10, 0, 20, 128, 30, 255}, 3),
       {Grey(10, 0), Grey(20, 128), Grey(30, 255)}},
      {"GreyAlpha16", Row(kGreyAlpha, 16, {0x4040, 0x8080}, 1), {Grey(0x40, 0x80)}},
      {"Rgb8",
       Row(kRgb, 8, {255, 0, 0, 0, 255, 0, 1, 2, 3}, 3),
       {{255, 0, 0, 255}, {0, 255, 0, 255}, {1, 2, 3, 255}}},
      {"Rgb16",
       Row(kRgb, 16, {0x1111, 0x2222, 0x3333, 0xffff, 0, 0x8080}, 2),
       {{0x11, 0x22, 0x33, 255}, {0xff, 0, 0x80, 255}}},
      {"Rgba8",
       Row(kRgba, 8, {1, 2, 3, 4, 250, 251, 252, 253}, 2),
       {{1, 2, 3, 4}, {250, 251, 252, 253}}},
      {"Rgba16", Row(kRgba, 16, {0x0101, 0x0202, 0x0303, 0x0404}, 1), {{1, 2, 3, 4}}},
      {"Palette1",
       PaletteRow(1, {0, 1, 1, 0}, {kRed, kBlue}),
       {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}}},
      {"Palette2",
       PaletteRow(2, {3, 2, 1, 0}, {kRed, kGreen, kBlue, kWhite}),
       {{255, 255, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}}},
      {"Palette4",
       PaletteRow(4, {15, 0, 7}, SixteenColours()),
       {{240, 15, 9, 255}, {0, 0, 9, 255}, {112, 7, 9, 255}}},
      {"Palette8",
       PaletteRow(8, {2, 0, 1}, {kRed, kGreen, kBlue}),
       {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}},
      // Entries past the end of the tRNS list are opaque.
      {"PaletteWithTransparency",
       PaletteRow(8, {0, 1, 2}, {kRed, kGreen, kBlue}, {0, 128}),
       {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}},
      {"Grey4WithKey", Keyed(Row(kGrey, 4, {5, 6}, 2), GreyKey(5)), {Grey(85, 0), Grey(102)}},
      {"Grey8WithKey", Keyed(Row(kGrey, 8, {77, 78}, 2), GreyKey(77)), {Grey(77, 0), Grey(78)}},
      // The key matches all 16 bits, not just the 8 that remain.
      {"Grey16WithKey",
       Keyed(Row(kGrey, 16, {0x1234, 0x1235}, 2), GreyKey(0x1234)),
       {Grey(0x12, 0), Grey(0x12)}},
      {"RgbWithKey",
       Keyed(Row(kRgb, 8, {10, 20, 30, 10, 20, 31}, 2), RgbKey(10, 20, 30)),
       {{10, 20, 30, 0}, {10, 20, 31, 255}}},
  };
}

class DecodeTable : public ::testing::TestWithParam<std::tuple<DecodeCase, bool>> {};

TEST_P(DecodeTable, GivesStraightRgba) {
  const auto& [testCase, interlaced] = GetParam();
  PngRecipe recipe = testCase.recipe;
  recipe.interlaced = interlaced;
  const ImageRef image = DecodeImage(EncodePng(recipe), testCase.name, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, recipe.width);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->frames, 1);
  ASSERT_EQ(image->pixels.size(), testCase.expected.size() * 4);
  for (int x = 0; x < recipe.width; ++x) {
    EXPECT_EQ(PixelAt(*image, 0, x, 0), testCase.expected[x]) << "pixel " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(ColourTypes, DecodeTable,
                         ::testing::Combine(::testing::ValuesIn(DecodeCases()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) ? "Interlaced" : "");
                         });

// A picture big enough for every Adam7 pass, with ragged edges.
PngRecipe Pattern(int colorType, int bitDepth, int channels) {
  PngRecipe recipe = MakeRecipe(13, 11, colorType, bitDepth);
  const int levels = 1 << bitDepth;
  for (int i = 0; i < recipe.width * recipe.height * channels; ++i) {
    recipe.samples.push_back(static_cast<std::uint16_t>((i * 7919 + 13) % levels));
  }
  if (colorType == PNG_COLOR_TYPE_PALETTE) recipe.palette = SixteenColours();
  return recipe;
}

TEST(DecodeImage, InterlacedEqualsNonInterlaced) {
  for (PngRecipe recipe :
       {Pattern(PNG_COLOR_TYPE_GRAY, 1, 1), Pattern(PNG_COLOR_TYPE_PALETTE, 4, 1),
        Pattern(PNG_COLOR_TYPE_RGB, 8, 3), Pattern(PNG_COLOR_TYPE_RGB_ALPHA, 16, 4)}) {
    const ImageRef plain = DecodeImage(EncodePng(recipe), "plain", 0);
    recipe.interlaced = true;
    const ImageRef interlaced = DecodeImage(EncodePng(recipe), "interlaced", 0);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(interlaced, nullptr);
    EXPECT_EQ(plain->pixels.size(), std::size_t(13) * 11 * 4);
    EXPECT_EQ(interlaced->pixels, plain->pixels) << "colour type " << recipe.colorType;
  }
}

TEST(DecodeImage, FlagsAreResolved) {
  const std::vector<std::uint8_t> png = EncodePng(Row(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, 1));
  const std::pair<int, int> cases[] = {
      {kImageAutoFlags, kImageMasked | kImageFiltered},
      {0, 0},
      {kImageMasked, kImageMasked},
      {kImageFiltered | kImageMipmapped, kImageFiltered | kImageMipmapped},
      {kImageMasked | kImageFiltered | kImageMipmapped,
       kImageMasked | kImageFiltered | kImageMipmapped},
  };
  for (const auto& [given, resolved] : cases) {
    const ImageRef image = DecodeImage(png, "flags", given);
    const ImageRef strip = DecodeImageStrip(png, "flags", 1, 1, 0, 1, given);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(image->flags, resolved) << "flags " << given;
    EXPECT_EQ(strip->flags, resolved) << "flags " << given;
  }
}

TEST(DecodeImage, LoadsFromFile) {
  const std::string path =
      WriteTempFile("rgb.png", EncodePng(Row(PNG_COLOR_TYPE_RGB, 8, {9, 8, 7, 6, 5, 4}, 2)));
  ::testing::internal::CaptureStderr();
  const ImageRef image = LoadImage(path, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(PixelAt(*image, 0, 0, 0), (Rgba{9, 8, 7, 255}));
  EXPECT_EQ(PixelAt(*image, 0, 1, 0), (Rgba{6, 5, 4, 255}));
}

}  // namespace
}  // namespace brindlecove::testing
