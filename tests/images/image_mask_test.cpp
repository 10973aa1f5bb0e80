/*
 * Checks that the mask colour turns matching pixels transparent while a picture is decoded, and
 * only in pictures that bring no alpha of their own. The table pairs two-pixel pictures with a
 * mask equal to their first pixel; each is decoded masked, as a strip and unmasked, with the
 * unmasked result as the reference. The mask colour is global state captured at load time, so it
 * is set before decoding, and the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"

namespace brindlecove::testing {
namespace {

const png_color kMagenta{255, 0, 255}, kNearMagenta{255, 0, 254};

// Two pixels: the mask colour, then a colour one step away from it.
struct MaskCase {
  std::string name;
  PngRecipe recipe;
  MaskColor mask;
  std::uint8_t maskedAlpha;  // what the first pixel's alpha becomes under kImageMasked
};

void PrintTo(const MaskCase& maskCase, std::ostream* out) {
  *out << maskCase.name;
}

// The samples must cover both pixels, from 2 values for grey up to 8 for RGBA, because EncodePng
// takes the count on trust.
PngRecipe TwoPixels(int colorType, int bitDepth, std::vector<std::uint16_t> samples) {
  return MakeRecipe(2, 1, colorType, bitDepth, std::move(samples));
}

// An empty alpha list writes no transparency chunk; {255, 0} makes the first entry opaque and the
// second transparent.
PngRecipe MagentaPalette(std::vector<std::uint8_t> alpha) {
  PngRecipe recipe = TwoPixels(PNG_COLOR_TYPE_PALETTE, 8, {0, 1});
  recipe.palette = {kMagenta, kNearMagenta};
  recipe.paletteAlpha = std::move(alpha);
  return recipe;
}

std::vector<MaskCase> MaskCases() {
  const MaskColor magenta{255, 0, 255};
  PngRecipe rgbWithKey = TwoPixels(PNG_COLOR_TYPE_RGB, 8, {255, 0, 255, 255, 0, 254});
  // The key matches neither pixel, so both stay opaque; its mere presence must keep the mask from
  // being applied.
  rgbWithKey.transparentKey = RgbKey(1, 2, 3);
  return {
      {"Rgb8", TwoPixels(PNG_COLOR_TYPE_RGB, 8, {255, 0, 255, 255, 0, 254}), magenta, 0},
      {"Rgb16", TwoPixels(PNG_COLOR_TYPE_RGB, 16, {0xffff, 0, 0xffff, 0xffff, 0, 0xfefe}), magenta,
       0},
      {"Grey", TwoPixels(PNG_COLOR_TYPE_GRAY, 8, {77, 78}), {77, 77, 77}, 0},
      {"Palette", MagentaPalette({}), magenta, 0},
      // Pictures that bring their own alpha keep it.
      {"Rgba", TwoPixels(PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0, 255, 255, 255, 0, 254, 255}),
       magenta, 255},
      {"GreyAlpha", TwoPixels(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {77, 255, 78, 255}), {77, 77, 77}, 255},
      {"PaletteWithTransparency", MagentaPalette({255, 0}), magenta, 255},
      {"RgbWithKey", rgbWithKey, magenta, 255},
  };
}

// MaskColorTest is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MaskTable : public MaskColorTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTable, OnlyPicturesWithoutAlphaAreMasked) {
  const MaskCase& maskCase = GetParam();
  SetMaskColor(maskCase.mask.r, maskCase.mask.g, maskCase.mask.b);
  const std::vector<std::uint8_t> png = EncodePng(maskCase.recipe);

  const ImageRef masked = DecodeImage(png, maskCase.name, kImageMasked);
  // Cells of 1 x 1 turn the second pixel into frame 1, which is why the strip is read at frame 1,
  // x 0 below.
  const ImageRef strip = DecodeImageStrip(png, maskCase.name, 1, 1, 0, 2, kImageAutoFlags);
  const ImageRef unmasked = DecodeImage(png, maskCase.name, kImageFiltered);
  ASSERT_NE(masked, nullptr);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(unmasked, nullptr);

  EXPECT_EQ(PixelAt(*masked, 0, 0, 0)[3], maskCase.maskedAlpha);
  EXPECT_EQ(PixelAt(*strip, 0, 0, 0)[3], maskCase.maskedAlpha);
  // Compared with the unmasked picture and not with 255, because the second pixel of
  // PaletteWithTransparency has alpha 0 from the file.
  EXPECT_EQ(PixelAt(*masked, 0, 1, 0)[3], PixelAt(*unmasked, 0, 1, 0)[3]) << "near miss";
  EXPECT_EQ(PixelAt(*strip, 1, 0, 0)[3], PixelAt(*unmasked, 0, 1, 0)[3]) << "near miss";
  EXPECT_EQ(PixelAt(*unmasked, 0, 0, 0)[3], 255) << "masked without the flag";
  // Masking only touches alpha: the colour stays for filtering to blend with.
  for (int x = 0; x < 2; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ(PixelAt(*masked, 0, x, 0)[channel], PixelAt(*unmasked, 0, x, 0)[channel]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ColourTypes, MaskTable, ::testing::ValuesIn(MaskCases()),
                         [](const auto& info) { return info.param.name; });

using MaskColorState = MaskColorTest;

TEST_F(MaskColorState, IsCapturedWhenThePictureLoads) {
  const std::vector<std::uint8_t> png =
      EncodePng(TwoPixels(PNG_COLOR_TYPE_RGB, 8, {255, 0, 255, 0, 255, 0}));
  SetMaskColor(255, 0, 255);
  const ImageRef first = DecodeImage(png, "first", kImageAutoFlags);
  SetMaskColor(0, 255, 0);
  const ImageRef second = DecodeImage(png, "second", kImageAutoFlags);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both pictures are read after the second SetMaskColor, so the first one would show green as
  // transparent if the mask were applied on access.
  EXPECT_EQ(PixelAt(*first, 0, 0, 0)[3], 0);
  EXPECT_EQ(PixelAt(*first, 0, 1, 0)[3], 255);
  EXPECT_EQ(PixelAt(*second, 0, 0, 0)[3], 255);
  EXPECT_EQ(PixelAt(*second, 0, 1, 0)[3], 0);
}

TEST_F(MaskColorState, ReadsBackClampedToBytes) {
  const MaskColor initial = CurrentMaskColor();
  // Black is the starting colour and also what TearDown restores, so this holds in whatever order
  // the tests run.
  EXPECT_EQ((std::array{initial.r, initial.g, initial.b}), (std::array<std::uint8_t, 3>{0, 0, 0}));
  SetMaskColor(255, 0, 255);
  MaskColor current = CurrentMaskColor();
  EXPECT_EQ((std::array{current.r, current.g, current.b}),
            (std::array<std::uint8_t, 3>{255, 0, 255}));
  // Out-of-range channels go to the nearest end: 300 becomes 255 and -5 becomes 0.
  SetMaskColor(300, -5, 128);
  current = CurrentMaskColor();
  EXPECT_EQ((std::array{current.r, current.g, current.b}),
            (std::array<std::uint8_t, 3>{255, 0, 128}));
}

}  // namespace
}  // namespace brindlecove::testing
