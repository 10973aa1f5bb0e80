// Parts of a picture's frame drawn through the real canvas: cut to the frame, stretched, and
// never smoothed with the pixels around them.
#include <gtest/gtest.h>

#include <vector>

#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kRed = {255, 0, 0, 255};
constexpr Rgba kGreen = {0, 255, 0, 255};
constexpr Rgba kYellow = {255, 255, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

using DrawImagePartTest = CanvasTest;

// Each pixel of the rectangle, checked against one colour; the first that differs is reported.
::testing::AssertionResult AllPixels(int x, int y, int width, int height, Rgba expected) {
  const auto bytes = ReadCanvasPixels(x, y, width, height);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const Rgba got = {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    if (got != expected) {
      const auto at = static_cast<int>(i / 4);
      return ::testing::AssertionFailure()
             << "pixel (" << x + at % width << ", " << y + at / width << ") is " << int{got[0]}
             << "," << int{got[1]} << "," << int{got[2]};
    }
  }
  return ::testing::AssertionSuccess();
}

// Two frames of 4 x 2: frame 0 is red on the left half and green on the right, frame 1 yellow
// on the left and white on the right.
std::vector<Rgba> TwoHalvesStrip() {
  std::vector<Rgba> pixels;
  for (const auto& [left, right] : {std::pair{kRed, kGreen}, std::pair{kYellow, kWhite}}) {
    for (int row = 0; row < 2; ++row) pixels.insert(pixels.end(), {left, left, right, right});
  }
  return pixels;
}

TEST_F(DrawImagePartTest, APartOfAFrameFillsTheRectangleWithNothingFromBesideIt) {
  for (int flags : {0, int{kImageFiltered}}) {
    SCOPED_TRACE(flags);
    ClearCanvas();
    const auto image = MakeImage(4, 2, TwoHalvesStrip(), flags);
    DrawImagePart(image.get(), 0, {0, 0, 2, 2}, 0, 0, 40, 30);
    DrawImagePart(image.get(), 0, {2, 0, 2, 2}, 50, 0, 40, 30);
    DrawImagePart(image.get(), 1, {0, 0, 2, 2}, 0, 32, 40, 30);
    DrawImagePart(image.get(), 1, {2, 0, 2, 2}, 50, 32, 40, 30);
    EXPECT_TRUE(AllPixels(0, 0, 40, 30, kRed));
    EXPECT_TRUE(AllPixels(50, 0, 40, 30, kGreen));
    EXPECT_TRUE(AllPixels(0, 32, 40, 30, kYellow));
    EXPECT_TRUE(AllPixels(50, 32, 40, 30, kWhite));
    EXPECT_EQ(Pixel(40, 0), kClear);
    EXPECT_EQ(Pixel(0, 30), kClear);
  }
}

TEST_F(DrawImagePartTest, AnUnscaledPartLandsPixelForPixel) {
  std::vector<Rgba> pixels(20);
  for (int i = 0; i < 20; ++i) {
    pixels[i] = {static_cast<std::uint8_t>(i * 12), static_cast<std::uint8_t>(255 - i * 7), 9, 255};
  }
  const auto image = MakeImage(5, 4, pixels);
  DrawImagePart(image.get(), 0, {1, 1, 3, 2}, 7, 9, 3, 2);
  const auto drawn = ReadCanvasPixels(7, 9, 3, 2);
  std::vector<std::uint8_t> expected;
  for (int row = 1; row < 3; ++row) {
    for (int column = 1; column < 4; ++column) {
      const Rgba& pixel = pixels[row * 5 + column];
      expected.insert(expected.end(), pixel.begin(), pixel.end());
    }
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(DrawImagePartTest, ASourceOutsideTheFrameIsCutToIt) {
  const auto image = MakeImage(4, 2, TwoHalvesStrip(), kImageFiltered);
  struct {
    PixelRect source;
    Rgba color;  // over the whole rectangle; kClear: nothing drawn
  } const cases[] = {
      {{-5, -1, 7, 9}, kRed},   // only the left half is inside
      {{2, 0, 40, 2}, kGreen},  // runs past the right edge
      {{4, 0, 2, 2}, kClear},   // just beside the frame
      {{0, -2, 4, 2}, kClear},  // just above it
      {{1, 1, 0, 1}, kClear},   // empty
      {{0, 0, -3, 2}, kClear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.source.x << "," << c.source.y << " " << c.source.width
                                      << "x" << c.source.height);
    ClearCanvas();
    DrawImagePart(image.get(), 0, c.source, 10, 10, 20, 20);
    EXPECT_TRUE(AllPixels(10, 10, 20, 20, c.color));
  }
}

TEST_F(DrawImagePartTest, NothingIsDrawnForAMissingFrameOrPicture) {
  const auto image = MakeImage(4, 2, TwoHalvesStrip());
  for (int frame : {-1, 2}) DrawImagePart(image.get(), frame, {0, 0, 4, 2}, 0, 0, 8, 8);
  DrawImagePart(nullptr, 0, {0, 0, 4, 2}, 0, 0, 8, 8);
  EXPECT_EQ(InkCount(0, 0, 8, 8), 0);
}

}  // namespace
}  // namespace brindlecove::testing
