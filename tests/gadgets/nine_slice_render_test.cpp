// Nine-slice pictures drawn through the real canvas: corners pixel for pixel at every size,
// edges and centre stretched or tiled, and a kept sliced button that follows its slices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/nine_slice.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

// A 6 x 6 frame cut by insets of 2: each pixel a colour of its own, none the clear colour.
constexpr int kSide = 6;
constexpr int kInset = 2;
constexpr NineSlice kSlices{.left = kInset, .top = kInset, .right = kInset, .bottom = kInset};

Rgba Source(int x, int y) {
  return {static_cast<std::uint8_t>(40 * x + 10), static_cast<std::uint8_t>(40 * y + 10), 7, 255};
}

std::vector<Rgba> Frame() {
  std::vector<Rgba> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) pixels.push_back(Source(x, y));
  }
  return pixels;
}

// The source pixel that a canvas pixel `at` of a stretch or tile `length` long shows, for a
// middle of `kSide - 2 * kInset` source pixels: the one under the pixel's centre, or repeats.
// Stretches of even length keep every centre off the boundaries between source pixels.
int Stretched(int at, int length) {
  return kInset + (2 * at + 1) * (kSide - 2 * kInset) / (2 * length);
}
int Tiled(int at, int /*length*/) {
  return kInset + at % (kSide - 2 * kInset);
}

// Where a canvas column (or row) `at` of a rectangle `length` long reads the frame: corners at
// their own size, the middle by `middle`.
template <typename Middle>
int SourceAt(int at, int length, Middle middle) {
  if (at < kInset) return at;
  if (at >= length - kInset) return kSide - (length - at);
  return middle(at - kInset, length - 2 * kInset);
}

class NineSliceRenderTest : public GadgetCanvasTest {
 protected:
  // Each pixel of the rectangle at (x, y) against the source pixel that `expected` names.
  template <typename Expected>
  static ::testing::AssertionResult ShowsEveryPixel(int x, int y, int width, int height,
                                                    Expected expected) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const std::size_t at = 4 * static_cast<std::size_t>(row * width + column);
        const Rgba got = {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
        const auto [sourceX, sourceY] = expected(column, row);
        if (got != Source(sourceX, sourceY)) {
          return ::testing::AssertionFailure() << "pixel " << column << ", " << row
                                               << " is not source " << sourceX << ", " << sourceY;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  const ImageRef picture_ = MakeImage(kSide, kSide, Frame());
};

TEST_F(NineSliceRenderTest, CornersStayPixelForPixelWhileTheRestStretchesOrTiles) {
  // Tiled, 9 and 13 pixels between the corners cut the last copy to one pixel.
  const struct {
    SliceFill fill;
    int width, height;
  } cases[] = {{SliceFill::kStretch, 6, 6},   {SliceFill::kStretch, 10, 8},
               {SliceFill::kStretch, 34, 22}, {SliceFill::kStretch, 80, 50},
               {SliceFill::kTile, 13, 17},    {SliceFill::kTile, 40, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << " x " << c.height << (c.fill == SliceFill::kTile ? " tiled" : ""));
    NineSlice slices = kSlices;
    slices.edges = c.fill;
    slices.centre = c.fill;
    const auto middle = c.fill == SliceFill::kTile ? Tiled : Stretched;
    ClearCanvas();
    DrawNineSlice(picture_.get(), 0, slices, 5, 4, static_cast<float>(c.width),
                  static_cast<float>(c.height));
    EXPECT_TRUE(ShowsEveryPixel(5, 4, c.width, c.height, [&](int column, int row) {
      return std::pair{SourceAt(column, c.width, middle), SourceAt(row, c.height, middle)};
    }));
    EXPECT_EQ(Pixel(4, 4), kClear);
    EXPECT_EQ(Pixel(5 + c.width, 4 + c.height - 1), kClear);
    EXPECT_EQ(Pixel(5, 4 + c.height), kClear);
  }
}

TEST_F(NineSliceRenderTest, OnlyTheCentreTilesWhenOnlyItAsks) {
  NineSlice centreTiled = kSlices;
  centreTiled.centre = SliceFill::kTile;
  ClearCanvas();
  DrawNineSlice(picture_.get(), 0, centreTiled, 5, 4, 20, 12);  // a middle of 16 x 8
  EXPECT_TRUE(ShowsEveryPixel(5, 4, 20, 12, [](int column, int row) {
    const bool inside =
        column >= kInset && column < 20 - kInset && row >= kInset && row < 12 - kInset;
    if (inside) return std::pair{SourceAt(column, 20, Tiled), SourceAt(row, 12, Tiled)};
    return std::pair{SourceAt(column, 20, Stretched), SourceAt(row, 12, Stretched)};
  }));
}

TEST_F(NineSliceRenderTest, AFilteredPictureKeepsItsCornersAndNothingBleedsIntoThem) {
  const auto filtered = MakeImage(kSide, kSide, Frame(), kImageFiltered);
  ClearCanvas();
  DrawNineSlice(filtered.get(), 0, kSlices, 5, 4, 60, 40);
  const auto corner = [](int column, int row) { return std::pair{column, row}; };
  EXPECT_TRUE(ShowsEveryPixel(5, 4, kInset, kInset, corner));
  EXPECT_TRUE(
      ShowsEveryPixel(5 + 60 - kInset, 4 + 40 - kInset, kInset, kInset, [](int column, int row) {
        return std::pair{kSide - kInset + column, kSide - kInset + row};
      }));
}

// A button strip of patterned frames: sliced and stretched differ, and so do its slices.
TEST_F(NineSliceRenderTest, AKeptSlicedButtonShowsWhatAFreshDrawingShows) {
  std::vector<Rgba> strip = Frame();
  for (Rgba pixel : Frame()) strip.push_back({pixel[1], pixel[0], 200, 255});
  auto button = TButton::CreateButton(10, 10, 60, 30, MakeImage(kSide, kSide, strip), nullptr);
  button->InitButton(u"", 0, TButton::kPushCode, TButton::kCentred);
  const auto frame = [&button] {
    ClearCanvas();
    button->Update(0);
    button->DrawGadget(0);
    return ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight);
  };
  const auto stretched = frame();
  button->slices = kSlices;
  const auto sliced = frame();
  EXPECT_NE(sliced, stretched);
  EXPECT_EQ(frame(), sliced);  // unchanged: drawn again from what was kept
  button->slices->centre = SliceFill::kTile;
  const auto tiled = frame();
  EXPECT_NE(tiled, sliced);
  button->KeepDrawing(false);
  EXPECT_EQ(frame(), tiled);
  EXPECT_TRUE(ShowsEveryPixel(10, 10, kInset, kInset, [](int c, int r) {
    return std::pair{c, r};
  }));
}

}  // namespace
}  // namespace brindlecove::testing
