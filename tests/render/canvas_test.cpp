/*
 * Small pictures go through DrawImageScaled onto the test canvas, and the pixels are read back and
 * compared with the colours put in. MakeImage takes the size of one frame and the texels of its
 * frames one after another; the last argument of DrawImageScaled picks the frame. Tests that
 * repeat a drawing under several flags clear the canvas first, so that an earlier round's pixels
 * cannot pass for the new one's. The last two tests use no picture: they cover the clear colour
 * and the limits of reading back.
 */
#include <gtest/gtest.h>

#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

using DrawImageTest = CanvasTest;

TEST_F(DrawImageTest, UnscaledNearestPictureLandsPixelExact) {
  std::vector<Rgba> pixels(15);
  for (int i = 0; i < 15; ++i) {
    // With i up to 14 the channels stay within a byte (238, 129 and 42 at the end) and no two
    // texels are alike, so a swapped row or column shows.
    pixels[i] = {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 9),
                 static_cast<std::uint8_t>(i * 3), 255};
  }
  const auto image = MakeImage(5, 3, pixels);
  DrawImageScaled(image.get(), 7, 9, 5, 3, 0);

  const auto drawn = ReadCanvasPixels(7, 9, 5, 3);
  EXPECT_EQ(drawn, image->pixels);
  // The picture covers x 7 to 11 and y 9 to 11; these three pixels lie one step outside its left,
  // right and bottom edges.
  EXPECT_EQ(Pixel(6, 9), kClear);
  EXPECT_EQ(Pixel(12, 11), kClear);
  EXPECT_EQ(Pixel(7, 12), kClear);
}

TEST_F(DrawImageTest, AlphaBelowHalfIsNotDrawnTheRestIsOpaque) {
  const Rgba color = {200, 100, 50, 0};
  std::vector<Rgba> pixels;
  // 127/255 is just below one half and 128/255 just above it, so the middle pair pins down the
  // threshold.
  for (std::uint8_t alpha : {0, 127, 128, 255})
    pixels.push_back({color[0], color[1], color[2], alpha});
  for (int flags : {0, int{kImageFiltered}}) {
    SCOPED_TRACE(flags);
    ClearCanvas();
    const auto image = MakeImage(4, 1, pixels, flags);
    DrawImageScaled(image.get(), 10, 10, 4, 1, 0);
    EXPECT_EQ(Pixel(10, 10), kClear);
    EXPECT_EQ(Pixel(11, 10), kClear);
    // Filtering may round a channel by one step, but the alpha has to come out as exactly 255
    // either way.
    const Rgba half = Pixel(12, 10);
    EXPECT_NEAR(half[0], 200, flags == 0 ? 0 : 1);
    EXPECT_NEAR(half[1], 100, flags == 0 ? 0 : 1);
    EXPECT_NEAR(half[2], 50, flags == 0 ? 0 : 1);
    EXPECT_EQ(half[3], 255);
    EXPECT_EQ(Pixel(13, 10), (Rgba{200, 100, 50, 255}));
  }
}

TEST_F(DrawImageTest, FramesAreDrawnInTheirOrder) {
  const std::vector<Rgba> colors = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}};
  std::vector<Rgba> pixels;
  for (const Rgba& color : colors) {
    const auto frame = Filled(4, color);
    pixels.insert(pixels.end(), frame.begin(), frame.end());
  }
  const auto image = MakeImage(2, 2, pixels);
  for (int frame = 0; frame < 3; ++frame)
    DrawImageScaled(image.get(), frame * 10.0f, 0, 2, 2, frame);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Pixel(frame * 10, 0), colors[frame]) << frame;
    EXPECT_EQ(Pixel(frame * 10 + 1, 1), colors[frame]) << frame;
  }
}

TEST_F(DrawImageTest, FilteredScalingBlendsUnfilteredKeepsAHardEdge) {
  const std::vector<Rgba> pixels = {{0, 0, 0, 255}, {255, 255, 255, 255}};
  for (int flags : {0, int{kImageFiltered}, int{kImageMipmapped}}) {
    SCOPED_TRACE(flags);
    ClearCanvas();
    const auto image = MakeImage(2, 1, pixels, flags);
    // Two texels over 32 pixels give 16 pixels each, so without filtering the edge falls between x
    // 15 and x 16.
    DrawImageScaled(image.get(), 0, 0, 32, 2, 0);
    const auto row = ReadCanvasPixels(0, 0, 32, 1);
    // The row is flat bytes, four to a pixel. The checked at() throws if the read came back empty.
    const auto red = [&row](std::size_t x) { return row.at(x * 4); };
    int greys = 0;
    for (std::size_t x = 0; x < 32; ++x) greys += red(x) != 0 && red(x) != 255 ? 1 : 0;
    if (flags == 0) {
      EXPECT_EQ(greys, 0);
      EXPECT_EQ(red(15), 0);
      EXPECT_EQ(red(16), 255);
    } else {
      // A linear blend would run between the texel centres at x 8 and x 24, about 16 pixels, well
      // over this bound.
      EXPECT_GT(greys, 8);
    }
    EXPECT_LE(red(0), red(31));
  }
}

TEST_F(DrawImageTest, FilteredFramesDoNotBleedIntoEachOther) {
  const Rgba red = {255, 0, 0, 255};
  const Rgba green = {0, 255, 0, 255};
  auto pixels = Filled(4, red);
  const auto second = Filled(4, green);
  pixels.insert(pixels.end(), second.begin(), second.end());
  const auto image = MakeImage(2, 2, pixels, kImageFiltered);
  // Stretching 2 x 2 texels this far makes filtering sample right at the frame's border, where the
  // neighbouring frame's colour would mix in.
  DrawImageScaled(image.get(), 0, 0, 40, 30, 0);
  DrawImageScaled(image.get(), 50, 0, 40, 30, 1);

  const auto first = ReadCanvasPixels(0, 0, 40, 30);
  const auto last = ReadCanvasPixels(50, 0, 40, 30);
  // Steps over whole pixels; i / 4 in the message is the pixel's index, so 85 means x 5, y 2 in a
  // row of 40.
  for (std::size_t i = 0; i < first.size(); i += 4) {
    ASSERT_EQ((Rgba{first[i], first[i + 1], first[i + 2], first[i + 3]}), red) << i / 4;
    ASSERT_EQ((Rgba{last[i], last[i + 1], last[i + 2], last[i + 3]}), green) << i / 4;
  }
}

TEST_F(DrawImageTest, NothingIsDrawnForAMissingFrameOrPicture) {
  // Eight texels make frames 0 and 1, so -1 is just below the range and 2 just above it.
  const auto image = MakeImage(2, 2, Filled(8, {255, 255, 255, 255}));
  auto truncated = MakeImage(2, 2, Filled(8, {255, 255, 255, 255}));
  truncated->pixels.resize(20);  // claims two frames, holds not even one
  DrawImageScaled(image.get(), 0, 0, 8, 8, -1);
  DrawImageScaled(image.get(), 0, 0, 8, 8, 2);
  DrawImageScaled(image.get(), 0, 0, 8, 8, 1000);
  DrawImageScaled(nullptr, 0, 0, 8, 8, 0);
  DrawImageScaled(truncated.get(), 0, 0, 8, 8, 0);
  // The frame has to be shown before its statistics are read.
  ShowFrame(0);
  EXPECT_EQ(LastFrameStats().quads, 0);
  EXPECT_EQ(InkCount(0, 0, 8, 8), 0);
}

TEST_F(DrawImageTest, ClearFillsTheCanvasWithTheClearColourClamped) {
  SetClearColor(100, 200, 100);
  ClearCanvas();
  EXPECT_EQ(Pixel(0, 0), (Rgba{100, 200, 100, 255}));
  EXPECT_EQ(Pixel(kCanvasWidth - 1, kCanvasHeight - 1), (Rgba{100, 200, 100, 255}));
  SetClearColor(300, -5, 255);
  ClearCanvas();
  EXPECT_EQ(Pixel(40, 30), (Rgba{255, 0, 255, 255}));
}

TEST_F(DrawImageTest, ReadBackOutsideTheCanvasGivesNothing) {
  EXPECT_TRUE(ReadCanvasPixels(-1, 0, 2, 2).empty());
  // The area starts inside and runs one column past the right edge: the result is empty, not cut
  // to the part that fits.
  EXPECT_TRUE(ReadCanvasPixels(kCanvasWidth - 1, 0, 2, 1).empty());
  EXPECT_TRUE(ReadCanvasPixels(0, kCanvasHeight, 1, 1).empty());
  EXPECT_TRUE(ReadCanvasPixels(0, 0, 0, 1).empty());
  EXPECT_EQ(ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight).size(),
            std::size_t{kCanvasWidth} * kCanvasHeight * 4);
}

}  // namespace
}  // namespace brindlecove::testing
