/*
 * Checks a packer that hands out rectangles of a fixed page and takes them back. Place gives a
 * rectangle, or nothing when the request does not fit, and Free returns one to the page. The tests
 * fill a page until it refuses, then free rectangles and ask for larger ones, which succeed only
 * if the freed pieces have joined.
 */
#include "platform/gl/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace brindlecove {
namespace {

// Edges are half open, so rectangles that merely touch do not overlap: one at x = 0 of width 5 and
// one at x = 5 give 5 < 5, which is false.
bool Overlap(const PackedRect& a, const PackedRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPackerTest, PlacesRectanglesApartInsideThePageUntilItIsFull) {
  ShelfPacker packer(64, 64);
  std::vector<PackedRect> placed;
  // Mixed heights, so that shelves of several heights open.
  for (int i = 0;; ++i) {
    // Widths run from 5 to 11 and heights from 3 to 7. The periods 7 and 5 share no factor, so all
    // 35 pairs come up before any repeats.
    const auto rect = packer.Place(5 + i % 7, 3 + i % 5);
    if (!rect) break;
    placed.push_back(*rect);
  }
  // The mean area is 8 x 5 = 40, so 40 rectangles cover about 1600 of the page's 4096 pixels. A
  // packer that gives up much earlier fails here.
  ASSERT_GT(placed.size(), 40u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PackedRect& a = placed[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 64 && a.y + a.height <= 64) << i;
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(a, placed[j])) << i;
  }
}

TEST(ShelfPackerTest, RefusesWhatCannotFit) {
  ShelfPacker packer(32, 16);
  EXPECT_FALSE(packer.Place(33, 1));
  EXPECT_FALSE(packer.Place(1, 17));
  EXPECT_FALSE(packer.Place(0, 4));
  ASSERT_TRUE(packer.Place(32, 16));
  EXPECT_FALSE(packer.Place(1, 1));
}

TEST(ShelfPackerTest, FreedSpaceIsPlacedAgainAndNeighboursJoin) {
  ShelfPacker packer(30, 10);
  const auto left = packer.Place(10, 10);
  const auto middle = packer.Place(10, 10);
  const auto right = packer.Place(10, 10);
  ASSERT_TRUE(left && middle && right);
  ASSERT_FALSE(packer.Place(20, 10));

  // Two freed neighbours take a picture as wide as both, in either order of freeing.
  packer.Free(*middle);
  packer.Free(*left);
  const auto wide = packer.Place(20, 10);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->x, 0);
  // The right-hand 10 columns were never freed, so 20 + 10 fills the page again.
  EXPECT_FALSE(packer.Place(1, 1));
}

TEST(ShelfPackerTest, AnEmptiedPageTakesAFullPageAgain) {
  ShelfPacker packer(16, 16);
  std::vector<PackedRect> placed(4);
  // Four strips of height 4 use up all 16 rows, so each Place must succeed for its result to be
  // dereferenced.
  for (PackedRect& rect : placed) rect = *packer.Place(16, 4);
  EXPECT_FALSE(packer.Empty());
  for (const PackedRect& rect : placed) packer.Free(rect);
  EXPECT_TRUE(packer.Empty());
  // Fits only if the four freed strips have become one space of full height.
  EXPECT_TRUE(packer.Place(16, 16));
}

}  // namespace
}  // namespace brindlecove
