// Pictures through the real PNG loader, drawn on the canvas.
#include <gtest/gtest.h>

#include "tests/images/png_writer.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kMagenta = {255, 0, 255, 255};
constexpr Rgba kRed = {255, 0, 0, 255};

// Builds the encoder's input from RGBA pixels listed row by row. A colour type other than RGBA
// keeps the first three bytes of each pixel, so four pixels give 12 samples instead of 16 and
// their alpha is lost.
PngRecipe Picture(int width, int height, int colorType, const std::vector<Rgba>& pixels) {
  PngRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  recipe.colorType = colorType;
  const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
  for (const Rgba& pixel : pixels)
    recipe.samples.insert(recipe.samples.end(), pixel.begin(), pixel.begin() + channels);
  return recipe;
}

class LoadedImageTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Set before a test decodes or draws anything, so both steps see magenta as the mask colour.
    SetMaskColor(255, 0, 255);
  }
};

TEST_F(LoadedImageTest, MaskColourIsTransparentOnlyWithoutAnAlphaChannel) {
  const std::vector<Rgba> pixels = {kMagenta, kRed, {255, 0, 254, 255}, {0, 0, 0, 0}};
  const auto rgb = DecodeImage(EncodePng(Picture(4, 1, PNG_COLOR_TYPE_RGB, pixels)), "rgb", -1);
  const auto rgba = DecodeImage(EncodePng(Picture(4, 1, PNG_COLOR_TYPE_RGBA, pixels)), "rgba", -1);
  ASSERT_NE(rgb, nullptr);
  ASSERT_NE(rgba, nullptr);
  // Drawn at its own size of 4 x 1, so each picture pixel lands on one canvas pixel: pixel 2 is
  // read back at x = 12. The second picture goes ten rows lower, clear of the first.
  DrawImageScaled(rgb.get(), 10, 10, 4, 1, 0);
  DrawImageScaled(rgba.get(), 10, 20, 4, 1, 0);

  EXPECT_EQ(Pixel(10, 10), kClear);  // magenta masked
  EXPECT_EQ(Pixel(11, 10), kRed);
  EXPECT_EQ(Pixel(12, 10), (Rgba{255, 0, 254, 255}));  // only the exact colour is masked
  // The source pixel has alpha 0, but the RGB encoding dropped it, so black comes out opaque. The
  // RGBA copy of the same pixel lets the clear colour through.
  EXPECT_EQ(Pixel(13, 10), (Rgba{0, 0, 0, 255}));

  EXPECT_EQ(Pixel(10, 20), kMagenta);  // the picture's own alpha rules
  EXPECT_EQ(Pixel(11, 20), kRed);
  EXPECT_EQ(Pixel(13, 20), kClear);
}

TEST_F(LoadedImageTest, StripCellsAreNumberedRowByRow) {
  const std::vector<Rgba> colors = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}};
  // A 2 x 2 grid of 2 x 1 cells: cells 0 and 1 on the top row, 2 and 3 below.
  const std::vector<Rgba> pixels = {colors[0], colors[0], colors[1], colors[1],
                                    colors[2], colors[2], colors[3], colors[3]};
  const auto png = EncodePng(Picture(4, 2, PNG_COLOR_TYPE_RGB, pixels));
  // Cells of 2 x 1, starting at cell 1 and taking three, so red cell 0 is left out and frame 0 is
  // the green cell.
  const auto strip = DecodeImageStrip(png, "strip", 2, 1, 1, 3, 0);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->frames, 3);
  for (int frame = 0; frame < 3; ++frame)
    DrawImageScaled(strip.get(), frame * 4.0f, 0, 2, 1, frame);
  for (int frame = 0; frame < 3; ++frame) {
    // Frame n shows cell n + 1: frame 1 is cell 2, the first of the lower row, which proves the
    // step from one row to the next. Both columns are read, so a cell cut one pixel off would
    // show.
    EXPECT_EQ(Pixel(frame * 4, 0), colors[frame + 1]) << frame;
    EXPECT_EQ(Pixel(frame * 4 + 1, 0), colors[frame + 1]) << frame;
  }
}

}  // namespace
}  // namespace brindlecove::testing
