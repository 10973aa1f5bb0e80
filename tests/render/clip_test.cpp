// Clipping quads on their way to the GPU, and the plain rectangle.
#include <gtest/gtest.h>

#include <optional>

#include "brindlecove/platform/font.h"
#include "platform/gl/renderer.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

// Mode and colour are compared too, so a cut has to pass them on unchanged.
bool operator==(const QuadInstance& a, const QuadInstance& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.sourceX == b.sourceX && a.sourceY == b.sourceY && a.sourceWidth == b.sourceWidth &&
         a.sourceHeight == b.sourceHeight && a.mode == b.mode && a.color == b.color;
}

TEST(ClipQuad, CutsTheSourceInProportion) {
  struct Case {
    const char* name;
    QuadInstance quad;
    ClipRect clip;
    std::optional<QuadInstance> expected;
  };
  // A clip is x, y, width and height, and the right and bottom edges are exclusive: a quad from 10
  // to 18 does not meet a clip starting at 18. Cutting 3 pixels off an unscaled quad's left moves
  // its source from 100 to 103 and narrows it from 8 to 5. Stretched tenfold, 50 pixels are 5
  // texels. The one-pixel sliver at 99 would start at texel 9.9 with a tenth of a texel, and gets
  // the whole texel 9 instead.
  const Case cases[] = {
      {"Inside",
       {10, 10, 8, 16, 100, 200, 8, 16, 3, {}},
       {0, 0, 50, 50},
       QuadInstance{10, 10, 8, 16, 100, 200, 8, 16, 3, {}}},
      {"Outside", {10, 10, 8, 16, 100, 200, 8, 16, 3, {}}, {20, 0, 50, 50}, std::nullopt},
      {"TouchingEdge", {10, 10, 8, 16, 100, 200, 8, 16, 3, {}}, {18, 0, 50, 50}, std::nullopt},
      {"UnscaledLeftAndTop",
       {10, 10, 8, 16, 100, 200, 8, 16, 3, {}},
       {13, 14, 50, 50},
       QuadInstance{13, 14, 5, 12, 103, 204, 5, 12, 3, {}}},
      {"UnscaledRightAndBottom",
       {10, 10, 8, 16, 100, 200, 8, 16, 3, {}},
       {0, 0, 12, 20},
       QuadInstance{10, 10, 2, 10, 100, 200, 2, 10, 3, {}}},
      {"StretchedHalf",
       {0, 0, 100, 40, 0, 0, 10, 4, 0, {}},
       {50, 0, 100, 20},
       QuadInstance{50, 0, 50, 20, 5, 0, 5, 2, 0, {}}},
      {"SliverKeepsATexel",
       {0, 0, 100, 40, 0, 0, 10, 4, 0, {}},
       {99, 0, 10, 40},
       QuadInstance{99, 0, 1, 40, 9, 0, 1, 4, 0, {}}},
  };
  for (const Case& c : cases) {
    const std::optional<QuadInstance> cut = ClipQuad(c.quad, c.clip);
    // Stopping here on a mismatch keeps the comparison below from reading an empty expected value.
    ASSERT_EQ(cut.has_value(), c.expected.has_value()) << c.name;
    if (cut) {
      EXPECT_TRUE(*cut == *c.expected) << c.name;
    }
  }
}

class ClipDrawTest : public CanvasTest {
 protected:
  // Runs even when a test stops at a failed assertion, so its clip cannot cut the drawing of the
  // next test.
  void TearDown() override { ClearClipRect(); }
};

constexpr Rgba kWhite = {255, 255, 255, 255};

TEST_F(ClipDrawTest, RectangleFillsExactlyItsPixelsInWhite) {
  DrawRect(10, 12, 3, 2);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 6);
  EXPECT_EQ(Pixel(10, 12), kWhite);
  EXPECT_EQ(Pixel(12, 13), kWhite);
  EXPECT_EQ(Pixel(13, 13), kClear);
}

TEST_F(ClipDrawTest, PicturesTextAndRectanglesAreCutUntilTheClipIsCleared) {
  const auto red = MakeImage(2, 2, Filled(4, {255, 0, 0, 255}));
  SetClipRect(10, 10, 20, 20);
  DrawImageScaled(red.get(), 0, 0, 40, 40, 0);
  // Lies wholly left of and below the clip, which covers 10 to 29 both ways, so it must add
  // nothing to the 400 pixels of the picture.
  DrawRect(0, 35, 5, 5);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 20 * 20);
  EXPECT_EQ(InkCount(10, 10, 20, 20), 20 * 20);

  ClearCanvas();
  DrawText(u"MMMM", 6, 10);  // the first cell's left part and the last cell lie outside
  const int cut = InkCount(0, 0, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(InkCount(10, 10, 20, 20), cut);
  ClearClipRect();
  DrawText(u"MMMM", 6, 40);
  // Counts from y 40 down, so the cut text still standing at y 10 is left out.
  EXPECT_GT(InkCount(0, 40, kCanvasWidth, 16), cut);
}

}  // namespace
}  // namespace brindlecove::testing
