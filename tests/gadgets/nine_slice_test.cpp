/*
 * Checks how DrawNineSlice cuts one frame of an image into pieces and lays them over a rectangle,
 * by reading the records the test platform keeps of drawn parts. The fixture's Draw empties those
 * records, draws frame 1 with the current insets and hands back what was recorded. TileExactly
 * judges a whole set of pieces by geometry, while other tests pin exact sources, places and order
 * worked out by hand. Image and insets are fixture members, so a test sets them before it calls
 * Draw.
 */
#include "brindlecove/gadgets/nine_slice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Slack for float rounding: in pixels for positions, in square pixels for overlaps, and as a
// fraction of the whole for covered area.
constexpr float kTolerance = 1e-3F;

struct Area {
  float x, y, width, height;
};

// The length two spans share. Spans 0..3 and 3..8 only touch: min(3, 8) - max(0, 3) = 0. Spans
// that lie apart give a negative difference, and the clamp matters because TileExactly multiplies
// two results: two negatives would look like a real overlap.
float Overlap(float aStart, float aSize, float bStart, float bSize) {
  return std::max(0.0F, std::min(aStart + aSize, bStart + bSize) - std::max(aStart, bStart));
}

// The pieces lie inside the rectangle, none overlaps another, and together they cover all of it;
// each reads a non-empty part of the frame.
::testing::AssertionResult TileExactly(const std::vector<ImagePartDraw>& pieces, const Area& rect,
                                       int frameWidth, int frameHeight) {
  // The sum proves there is no gap only because the loop has already refused pieces that stick out
  // or overlap; otherwise a doubled piece could make up for a hole.
  float covered = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ImagePartDraw& piece = pieces[i];
    const PixelRect& source = piece.source;
    if (source.width <= 0 || source.height <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.width > frameWidth || source.y + source.height > frameHeight) {
      return ::testing::AssertionFailure() << "piece " << i << " reads outside the frame";
    }
    if (piece.width <= 0 || piece.height <= 0) {
      return ::testing::AssertionFailure() << "piece " << i << " has no area";
    }
    if (piece.x < rect.x - kTolerance || piece.y < rect.y - kTolerance ||
        piece.x + piece.width > rect.x + rect.width + kTolerance ||
        piece.y + piece.height > rect.y + rect.height + kTolerance) {
      return ::testing::AssertionFailure() << "piece " << i << " leaves the rectangle";
    }
    // Looking back at earlier pieces only visits each pair once. The product is the shared area,
    // so neighbours in a row, which share their height but no width, give 0.
    for (std::size_t j = 0; j < i; ++j) {
      const ImagePartDraw& other = pieces[j];
      if (Overlap(piece.x, piece.width, other.x, other.width) *
              Overlap(piece.y, piece.height, other.y, other.height) >
          kTolerance) {
        return ::testing::AssertionFailure() << "pieces " << j << " and " << i << " overlap";
      }
    }
    covered += piece.width * piece.height;
  }
  const float expected = rect.width * rect.height;
  // The slack grows with the rectangle, as rounding errors add up: 400 x 300 may be off by 120,
  // while the max keeps 0.001 for a rectangle of one pixel.
  if (std::abs(covered - expected) > kTolerance * std::max(1.0F, expected)) {
    return ::testing::AssertionFailure() << "pieces cover " << covered << " of " << expected;
  }
  return ::testing::AssertionSuccess();
}

// A tile is drawn at the picture's own size, or cut: fewer source pixels, never stretched.
bool AtOwnSize(const ImagePartDraw& piece) {
  // A tile cut to 2.5 pixels needs 3 source pixels, hence the rounding up. Taking the tolerance
  // off first keeps a width a hair over 5 from counting as 6.
  const auto drawnAs = [](float placed) {
    return static_cast<int>(std::ceil(placed - kTolerance));
  };
  return drawnAs(piece.width) == piece.source.width && drawnAs(piece.height) == piece.source.height;
}

class NineSliceTest : public PlatformTest {
 protected:
  // A 12 x 10 frame: corners 3 and 4 wide, 2 and 3 high; a middle of 5 x 5.
  ImageRef image = MakeImage(12, 10);
  NineSlice slices{.left = 3, .top = 2, .right = 4, .bottom = 3};

  std::vector<ImagePartDraw> Draw(const Area& rect) {
    // Without this the result would also hold the pieces of an earlier Draw in the same test.
    platform.imageParts.clear();
    DrawNineSlice(image.get(), 1, slices, rect.x, rect.y, rect.width, rect.height);
    return platform.imageParts;
  }
};

TEST_F(NineSliceTest, PiecesCoverTheRectangleWithoutGapOrOverlap) {
  // Insets are listed left, top, right, bottom. The cases reach past what a frame can give: sums
  // wider than 12 or higher than 10, negative values, and INT_MAX on both sides, whose sum does
  // not fit an int. The cover must still be exact in each.
  struct {
    const char* what;
    NineSlice insets;
    Area rect;
  } const cases[] = {
      {"exactly two corners", {3, 2, 4, 3}, {10, 20, 7, 5}},
      {"smaller than the corners", {3, 2, 4, 3}, {10, 20, 5, 3}},
      {"one pixel", {3, 2, 4, 3}, {0, 0, 1, 1}},
      {"large", {3, 2, 4, 3}, {10, 20, 400, 300}},
      {"odd sizes", {3, 2, 4, 3}, {11, 21, 33, 17}},
      {"fractions", {3, 2, 4, 3}, {10.5F, 20.25F, 20.75F, 13.5F}},
      {"zero insets", {0, 0, 0, 0}, {10, 20, 37, 23}},
      {"insets on one side only", {5, 0, 0, 4}, {10, 20, 37, 23}},
      {"insets larger than the frame", {10, 8, 10, 8}, {10, 20, 37, 23}},
      {"insets larger, rectangle small", {20, 30, 1, 1}, {10, 20, 5, 4}},
      {"negative insets", {-3, -1, 4, 3}, {10, 20, 30, 20}},
      {"the largest insets", {INT_MAX, INT_MAX, INT_MAX, 1}, {10, 20, 30, 20}},
  };
  for (const SliceFill edges : {SliceFill::kStretch, SliceFill::kTile}) {
    for (const SliceFill centre : {SliceFill::kStretch, SliceFill::kTile}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << ", edges " << static_cast<int>(edges)
                                          << ", centre " << static_cast<int>(centre));
        // This replaces the whole struct, fills included, so edges and centre must be set after
        // it.
        slices = c.insets;
        slices.edges = edges;
        slices.centre = centre;
        const auto pieces = Draw(c.rect);
        EXPECT_TRUE(TileExactly(pieces, c.rect, 12, 10));
        for (const ImagePartDraw& piece : pieces) {
          EXPECT_EQ(piece.image, image.get());
          EXPECT_EQ(piece.frame, 1);
        }
      }
    }
  }
}

TEST_F(NineSliceTest, CornersKeepTheirSizeAndPlace) {
  const auto pieces = Draw({10, 20, 40, 30});
  ASSERT_EQ(pieces.size(), 9U);
  // Pieces come row by row, so 0, 2, 6 and 8 are the corners and 4 is the centre. The right
  // corners read from 12 - 4 = 8 and land at 10 + 40 - 4 = 46; the bottom ones read from 10 - 3 =
  // 7 and land at 20 + 30 - 3 = 47.
  struct {
    std::size_t piece;
    PixelRect source;
    Area placed;
  } const corners[] = {{0, {0, 0, 3, 2}, {10, 20, 3, 2}},
                       {2, {8, 0, 4, 2}, {46, 20, 4, 2}},
                       {6, {0, 7, 3, 3}, {10, 47, 3, 3}},
                       {8, {8, 7, 4, 3}, {46, 47, 4, 3}}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(corner.piece);
    const ImagePartDraw& piece = pieces[corner.piece];
    EXPECT_EQ(piece.source, corner.source);
    EXPECT_EQ(
        (std::array{piece.x, piece.y, piece.width, piece.height}),
        (std::array{corner.placed.x, corner.placed.y, corner.placed.width, corner.placed.height}));
  }
  // The centre: the frame's middle stretched over what the corners leave.
  EXPECT_EQ(pieces[4].source, (PixelRect{3, 2, 5, 5}));
  // 40 - 3 - 4 = 33 wide and 30 - 2 - 3 = 25 high, starting one corner in from (10, 20).
  EXPECT_EQ((std::array{pieces[4].x, pieces[4].y, pieces[4].width, pieces[4].height}),
            (std::array{13.0F, 22.0F, 33.0F, 25.0F}));
}

TEST_F(NineSliceTest, CornersShrinkInProportionWhenTheRoomIsShort) {
  // 7 x 5 of corners in 3.5 x 2.5: each at half its size, no edges or centre.
  const auto pieces = Draw({0, 0, 3.5F, 2.5F});
  ASSERT_EQ(pieces.size(), 4U);
  EXPECT_EQ((std::array{pieces[0].width, pieces[0].height}), (std::array{1.5F, 1.0F}));
  EXPECT_EQ((std::array{pieces[3].x, pieces[3].y, pieces[3].width, pieces[3].height}),
            (std::array{1.5F, 1.0F, 2.0F, 1.5F}));
}

TEST_F(NineSliceTest, InsetsThatPassTheFrameShareItInProportion) {
  slices = {.left = 10, .top = 0, .right = 14, .bottom = 0};
  const auto pieces = Draw({0, 0, 48, 10});
  // The insets ask for 24 of 12 pixels, so the left gets 10 * 12 / 24 = 5 and the right 7. With no
  // top or bottom there is a single row, hence two pieces. On the canvas the 48 pixels split by
  // the same ratio, 20 to 28.
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(pieces[0].source, (PixelRect{0, 0, 5, 10}));
  EXPECT_EQ(pieces[1].source, (PixelRect{5, 0, 7, 10}));
  // Nothing lies between them, so they grow to meet.
  EXPECT_EQ((std::array{pieces[0].width, pieces[1].x, pieces[1].width}),
            (std::array{20.0F, 20.0F, 28.0F}));
}

TEST_F(NineSliceTest, ZeroInsetsDrawTheWholeFrameOnce) {
  slices = {};
  const auto pieces = Draw({5, 6, 70, 80});
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(pieces[0].source, (PixelRect{0, 0, 12, 10}));
  EXPECT_EQ((std::array{pieces[0].x, pieces[0].y, pieces[0].width, pieces[0].height}),
            (std::array{5.0F, 6.0F, 70.0F, 80.0F}));
}

TEST_F(NineSliceTest, TiledPiecesRepeatTheMiddleAtItsOwnSizeAndCutTheLast) {
  slices.edges = SliceFill::kTile;
  slices.centre = SliceFill::kTile;
  // 17 x 12 between the corners: tiles 5 + 5 + 5 + 2 across and 5 + 5 + 2 down.
  const auto pieces = Draw({0, 0, 24, 17});
  // The middle band runs from x 3 to 24 - 4 = 20 and from y 2 to 17 - 3 = 14; the ranges below
  // pick out edges and centre by it. Widths are collected in drawing order, so the cut tile must
  // come last.
  std::vector<float> topEdge;
  int centreTiles = 0;
  for (const ImagePartDraw& piece : pieces) {
    EXPECT_TRUE(AtOwnSize(piece)) << piece.x << ", " << piece.y;
    // Every tile starts where the frame's middle starts.
    if (piece.x >= 3 && piece.x < 20) {
      EXPECT_EQ(piece.source.x, 3) << piece.x;
    }
    if (piece.y >= 2 && piece.y < 14) {
      EXPECT_EQ(piece.source.y, 2) << piece.y;
    }
    if (piece.y == 0 && piece.x >= 3 && piece.x < 20) topEdge.push_back(piece.width);
    if (piece.x >= 3 && piece.x < 20 && piece.y >= 2 && piece.y < 14) ++centreTiles;
  }
  EXPECT_EQ(topEdge, (std::vector<float>{5, 5, 5, 2}));
  EXPECT_EQ(centreTiles, 4 * 3);
  EXPECT_TRUE(TileExactly(pieces, {0, 0, 24, 17}, 12, 10));
}

TEST_F(NineSliceTest, TiledEdgesTileAlongTheirLengthOnly) {
  slices.edges = SliceFill::kTile;
  const auto pieces = Draw({0, 0, 24, 17});
  // The left edge: 3 wide, tiled down in 5 + 5 + 2; the centre stays one stretched piece.
  std::vector<float> leftEdge;
  int centrePieces = 0;
  for (const ImagePartDraw& piece : pieces) {
    if (piece.x == 0 && piece.y >= 2 && piece.y < 14) leftEdge.push_back(piece.height);
    // Only the centre reads from (3, 2): the left edge reads from x 0 and the top edge from y 0. A
    // tiled centre would count 12 here.
    if (piece.source.x == 3 && piece.source.y == 2) ++centrePieces;
  }
  EXPECT_EQ(leftEdge, (std::vector<float>{5, 5, 2}));
  EXPECT_EQ(centrePieces, 1);
}

TEST_F(NineSliceTest, APictureWithoutPixelsDrawsNothing) {
  image = MakeImage(0, 0);
  EXPECT_TRUE(Draw({0, 0, 50, 50}).empty());
  // The picture gets its pixels back so that the next two empty results can come only from the
  // rectangle's zero width and negative height.
  image = MakeImage(12, 10);
  EXPECT_TRUE(Draw({0, 0, 0, 50}).empty());
  EXPECT_TRUE(Draw({0, 0, 50, -4}).empty());
}

}  // namespace
}  // namespace brindlecove
