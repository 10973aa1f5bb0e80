// Opening the canvas narrows the image budget to its largest texture, so that every picture the
// loaders let in can be drawn, strips included.
#include <gtest/gtest.h>

#include "tests/images/png_writer.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

constexpr int kBeyondAnyTexture = 1 << 24;
constexpr Rgba kBlack = {0, 0, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

// Black on the left half, white on the right, `height` rows.
std::vector<std::uint8_t> HalvesPng(int width, int height) {
  PngRecipe recipe = MakeRecipe(width, height, PNG_COLOR_TYPE_GRAY, 8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) recipe.samples.push_back(x < width / 2 ? 0 : 255);
  }
  return EncodePng(recipe);
}

class ImageBudgetTest : public CanvasTest {
 protected:
  static void SetUpTestSuite() {
    SetImageBudget({kBeyondAnyTexture, kMaxImagePixels});
    CanvasTest::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    CanvasTest::TearDownTestSuite();
    SetImageBudget({});
  }
};

TEST_F(ImageBudgetTest, PictureAsWideAsTheBudgetDrawsAndOneWiderIsRefused) {
  const int side = CurrentImageBudget().maxSide;
  ASSERT_LT(side, kBeyondAnyTexture);
  ASSERT_GE(side, 1024);  // the least that OpenGL 3.3 promises
  const ImageRef widest = DecodeImage(HalvesPng(side, 1), "widest", 0);
  ASSERT_NE(widest, nullptr);
  DrawImageScaled(widest.get(), 0, 0, 2, 1, 0);
  EXPECT_EQ(Pixel(0, 0), kBlack);
  EXPECT_EQ(Pixel(1, 0), kWhite);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DecodeImage(HalvesPng(side + 1, 1), "wider", 0), nullptr);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("on a side"), std::string::npos);
}

// As many frames of 1 x 2 as the widest picture holds: more than one column of the texture.
TEST_F(ImageBudgetTest, StripOfTheWidestPictureDrawsItsLastFrame) {
  const int side = CurrentImageBudget().maxSide;
  const ImageRef strip = DecodeImageStrip(HalvesPng(side, 2), "strip", 1, 2, 0, side, 0);
  ASSERT_NE(strip, nullptr);
  DrawImageScaled(strip.get(), 0, 0, 1, 2, 0);
  DrawImageScaled(strip.get(), 1, 0, 1, 2, side - 1);
  EXPECT_EQ(Pixel(0, 1), kBlack);
  EXPECT_EQ(Pixel(1, 1), kWhite);
}

}  // namespace
}  // namespace brindlecove::testing
