// The painter through the recording platform: which masks it makes and keeps, what they hold,
// how a box's slices tile its rectangle in whole real pixels, and the drawing state around them.
#include "gadgets/theme/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

// Used for lengths, for areas where two overlaps are multiplied, and as a share of the whole in
// TileInside, so a change here loosens several kinds of check at once.
constexpr float kTolerance = 1e-3F;
// The four channels differ, so a swapped pair shows in a comparison. The alpha must not be 0,
// since a colour with no alpha draws nothing.
constexpr Color kInk = Color::Rgba(200, 40, 10, 230);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Records, with each picture part, the colour and blending it was drawn in.
class StatePlatform : public RecordingPlatform {
 public:
  // Reads the state before passing the call on, and adds one entry per call, so an entry here has
  // the same index as its part in imageParts. FillThenBorderEachOnlyWhenSet relies on that
  // pairing.
  void DrawImagePart(const TImage* image, int frame, PixelRect source, float x, float y,
                     float width, float height) override {
    states.emplace_back(CurrentColor(), CurrentBlendMode());
    RecordingPlatform::DrawImagePart(image, frame, source, x, y, width, height);
  }
  // Parallel to imageParts, so the two must be cleared together, as Forget does.
  std::vector<std::pair<Color, BlendMode>> states;
};

// Each test gets its own fixture, so its painter starts with no masks kept from another test.
class PainterTest : public ::testing::Test {
 protected:
  // The painter is never handed the platform; it finds the one installed here. TearDown uninstalls
  // it before the member is destroyed, so no pointer to a dead platform stays behind.
  void SetUp() override { UsePlatform(&platform); }
  void TearDown() override { UsePlatform(nullptr); }

  // Empties the records only. The painter keeps its masks, and the canvas scale and drawing state
  // stay as they were, so a mask already made is not made again and imagesMade stays empty for it
  // unless painter.Clear() is called too.
  void Forget() {
    platform.imageParts.clear();
    platform.imagesMade.clear();
    platform.images.clear();
    platform.blendModes.clear();
    platform.states.clear();
  }

  // The mask that a part was cut from.
  const TImage& MaskOf(const ImagePartDraw& part) const {
    // Compares addresses, which is sound because imagesMade still holds every picture it lists. A
    // mask made before the last Forget is no longer listed and would fail here even though the
    // painter may draw from it.
    for (const ImageRef& made : platform.imagesMade) {
      if (made.get() == part.image) return *made;
    }
    // ASSERT macros return nothing and so cannot be used in a function with a result. The failure
    // is recorded and an empty picture returned, so the caller carries on.
    ADD_FAILURE() << "a part drawn from a picture the painter did not make";
    static const TImage kNone;
    return kNone;
  }

  StatePlatform platform;
  TPainter painter;
};

// Pixels are four bytes each, row after row, with alpha last: in a mask 25 wide, pixel (12, 0) has
// its alpha at byte 12 * 4 + 3 = 51. Reading past the end throws, through at().
int Alpha(const TImage& image, int x, int y) {
  return image.pixels.at((static_cast<std::size_t>(y) * image.width + x) * 4 + 3);
}

// The area the mask covers, in pixels.
double CoveredArea(const TImage& image) {
  // Starts at the first alpha byte and steps a pixel at a time. Each alpha counts as the share of
  // its pixel that is covered, so 255 adds 1 and 51 adds 0.2.
  double covered = 0;
  for (std::size_t at = 3; at < image.pixels.size(); at += 4) covered += image.pixels[at] / 255.0;
  return covered;
}

// The length two spans share: 0 to 6 and 4 to 10 share 2. Spans that only touch, or lie apart,
// give 0 and not a negative length, which matters because callers multiply two of these.
float Overlap(float aStart, float aSize, float bStart, float bSize) {
  return std::max(0.0F, std::min(aStart + aSize, bStart + bSize) - std::max(aStart, bStart));
}

// Left and top edges count as inside, right and bottom ones do not, so a point on the line between
// two neighbours belongs to one of them. This looks at the part's rectangle, not at its mask's
// alpha.
bool Contains(const ImagePartDraw& part, float x, float y) {
  return x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
}

// The parts lie inside the rectangle, none overlaps another, each reads a non-empty part of its
// mask, and together they cover `area` of the rectangle (all of it when unset).
::testing::AssertionResult TileInside(const std::vector<ImagePartDraw>& parts,
                                      const GadgetRect& rect, std::optional<float> area = {}) {
  // Gaps are not searched for. Once no part leaves the rectangle and no two overlap, the areas can
  // add up to the whole only if nothing is left uncovered, so the sum at the end stands for the
  // missing test and depends on the two before it.
  float covered = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ImagePartDraw& part = parts[i];
    if (part.source.width <= 0 || part.source.height <= 0 || part.width <= 0 || part.height <= 0) {
      return ::testing::AssertionFailure() << "part " << i << " is empty";
    }
    if (part.x < rect.x - kTolerance || part.y < rect.y - kTolerance ||
        part.x + part.width > rect.x + rect.width + kTolerance ||
        part.y + part.height > rect.y + rect.height + kTolerance) {
      return ::testing::AssertionFailure()
             << "part " << i << " at " << part.x << ", " << part.y << " leaves the rectangle";
    }
    for (std::size_t j = 0; j < i; ++j) {
      // The product is the shared area. Neighbours that share an edge overlap along one axis but
      // by 0 along the other, so they pass.
      if (Overlap(part.x, part.width, parts[j].x, parts[j].width) *
              Overlap(part.y, part.height, parts[j].y, parts[j].height) >
          kTolerance) {
        return ::testing::AssertionFailure() << "parts " << j << " and " << i << " overlap";
      }
    }
    covered += part.width * part.height;
  }
  const float expected = area.value_or(rect.width * rect.height);
  // The slack grows with the area, because float rounding does: 3000 x 3000 allows 9000 out of
  // 9,000,000, while areas up to 1 allow the bare tolerance.
  if (std::abs(covered - expected) > kTolerance * std::max(1.0F, expected)) {
    return ::testing::AssertionFailure() << "parts cover " << covered << " of " << expected;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(PainterTest, AMaskIsMadeOncePerSizeWhereverAndHoweverLargeTheBox) {
  // A filled box's mask depends on its corner alone, so these three sizes with radius 6 share one,
  // 13 pixels square. Position, fractions and the box's own size only change how its slices are
  // placed.
  painter.FillBox({0, 0, 40, 20}, 6, kInk);
  painter.FillBox({10.5F, 3.25F, 100, 60}, 6, kInk);
  painter.FillBox({0, 0, 13, 13}, 6, kInk);
  EXPECT_EQ(platform.imagesMade.size(), 1U);
  painter.FillBox({0, 0, 40, 20}, 4, kInk);       // another radius
  painter.StrokeBox({0, 0, 40, 20}, 6, 1, kInk);  // a ring
  painter.StrokeBox({5, 5, 80, 30}, 6, 1, kInk);  // the same ring
  painter.StrokeBox({0, 0, 40, 20}, 6, 2, kInk);  // another band
  painter.FillDisc({0, 0, 12, 30}, kInk);         // a box of radius 6
  painter.DrawTick({0, 0, 16, 16}, kInk);         // one for its side
  painter.DrawTick({30, 2, 16, 20}, kInk);        // the same side
  painter.DrawArrow({0, 0, 10, 10}, true, kInk);  // one for its width, each way
  painter.DrawArrow({0, 0, 10, 10}, false, kInk);
  // The one from before, then one for radius 4, two for the rings, one for the tick's side and two
  // for the arrows: 7. The disc adds none, as its 12 unit side gives radius 6.
  EXPECT_EQ(platform.imagesMade.size(), 7U);
  // Taken so the count of masks below means something: it would also stay at 7 if the repeated
  // calls drew nothing.
  const std::size_t parts = platform.imageParts.size();
  painter.FillBox({1, 1, 50, 50}, 4, kInk);
  painter.StrokeBox({1, 1, 50, 50}, 6, 2, kInk);
  painter.DrawArrow({3, 3, 10, 10}, false, kInk);
  EXPECT_EQ(platform.imagesMade.size(), 7U) << "drawn again from the masks kept";
  EXPECT_GT(platform.imageParts.size(), parts);

  painter.Clear();
  painter.FillBox({0, 0, 40, 20}, 6, kInk);
  EXPECT_EQ(platform.imagesMade.size(), 8U) << "made anew after Clear";
}

TEST_F(PainterTest, MasksAreMadeInRealPixelsAndCornersDrawnInCanvasUnits) {
  // The corner is the radius times the scale, rounded: 2.3 at scale 2 is 4.6, so 5 real pixels,
  // drawn 2.5 units wide. The mask is two corners and one middle pixel that stretches, so here it
  // is 11 square.
  const struct {
    float scale;
    float radius;
    int corner;  // real pixels
  } cases[] = {{1, 6, 6}, {2, 6, 12}, {1.5F, 6, 9}, {2, 2.3F, 5}, {1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", radius " << c.radius);
    Forget();
    painter.Clear();
    platform.canvasScale = c.scale;
    painter.FillBox({0, 0, 40, 30}, c.radius, kInk);
    ASSERT_EQ(platform.imagesMade.size(), 1U);
    EXPECT_EQ(platform.imagesMade[0]->width, 2 * c.corner + 1);
    EXPECT_EQ(platform.imagesMade[0]->height, 2 * c.corner + 1);
    if (c.corner == 0) {
      ASSERT_EQ(platform.imageParts.size(), 1U) << "a square box is its middle alone";
      continue;
    }
    ASSERT_EQ(platform.imageParts.size(), 9U);
    // The checks rely on the order of drawing: the top left corner comes first and the bottom
    // right one last.
    const ImagePartDraw& topLeft = platform.imageParts.front();
    EXPECT_EQ(topLeft.source, (PixelRect{0, 0, c.corner, c.corner}));
    EXPECT_FLOAT_EQ(topLeft.width, static_cast<float>(c.corner) / c.scale);
    const ImagePartDraw& bottomRight = platform.imageParts.back();
    // Starts one past the middle pixel: with a corner of 12, at 13 in a mask 25 wide, and so ends
    // exactly at the mask's edge.
    EXPECT_EQ(bottomRight.source, (PixelRect{c.corner + 1, c.corner + 1, c.corner, c.corner}));
    EXPECT_FLOAT_EQ(bottomRight.x + bottomRight.width, 40);
    EXPECT_FLOAT_EQ(bottomRight.y + bottomRight.height, 30);
  }
}

TEST_F(PainterTest, TickAndArrowMasksAreTheirRectanglesSizeInRealPixels) {
  for (const float scale : {1.0F, 2.0F}) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale);
    Forget();
    platform.canvasScale = scale;
    painter.DrawTick({0, 0, 16, 20}, kInk);         // as large as its shorter side
    painter.DrawArrow({0, 0, 12, 12}, true, kInk);  // as wide as the rectangle, half as high
    painter.DrawArrow({0, 0, 40, 5}, true, kInk);   // no wider than twice the height
    // No Clear is needed between the scales, since every size doubles to one not yet made: 16, 12
    // x 6 and 10 x 5, then 32, 24 x 12 and 20 x 10. Masks are listed in the order drawn.
    ASSERT_EQ(platform.imagesMade.size(), 3U);
    const auto s = static_cast<int>(scale);
    EXPECT_EQ(platform.imagesMade[0]->width, 16 * s);
    EXPECT_EQ(platform.imagesMade[0]->height, 16 * s);
    EXPECT_EQ(platform.imagesMade[1]->width, 12 * s);
    EXPECT_EQ(platform.imagesMade[1]->height, 6 * s);
    EXPECT_EQ(platform.imagesMade[2]->width, 10 * s);
    EXPECT_EQ(platform.imagesMade[2]->height, 5 * s);
  }
}

TEST_F(PainterTest, ShapesDrawnWholeSitCentredInTheirRectangles) {
  // The space left over is halved on each side. The tick is 16 in a width of 30, so x is 10 + 14 /
  // 2 = 17; the arrow is 6 high in 12, so y is 20 + 6 / 2 = 23; the narrow arrow is 10 wide in 40,
  // so x is 15.
  const struct {
    std::string what;
    std::function<void(TPainter&)> draw;
    RectDraw expected;
  } cases[] = {
      {"tick",
       [](TPainter& p) {
         p.DrawTick({10, 20, 30, 16}, kInk);
       },
       {17, 20, 16, 16}},
      {"arrow",
       [](TPainter& p) {
         p.DrawArrow({10, 20, 12, 12}, false, kInk);
       },
       {10, 23, 12, 6}},
      {"narrow arrow",
       [](TPainter& p) {
         p.DrawArrow({0, 0, 40, 5}, true, kInk);
       },
       {15, 0, 10, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    c.draw(painter);
    ASSERT_EQ(platform.imageParts.size(), 1U);
    const ImagePartDraw& part = platform.imageParts[0];
    EXPECT_EQ((RectDraw{part.x, part.y, part.width, part.height}), c.expected);
    // MaskOf finds it because each case needs a mask not made by the cases before. A new case that
    // repeats a shape and size would have to clear the painter first.
    const TImage& mask = MaskOf(part);
    EXPECT_EQ(part.source, (PixelRect{0, 0, mask.width, mask.height}));
  }
}

TEST_F(PainterTest, ABoxsSlicesTileItsRectangleSnappedToRealPixels) {
  // Edges are rounded, not sizes. At scale 1, a box from 10.3 to 50.7 runs from 10 to 51 and is 41
  // wide, though its own width of 40.4 would round to 40. At scale 2 the same edges are 20.6 and
  // 101.4 real pixels, so 21 and 101, or 10.5 to 50.5 in units.
  const struct {
    float scale;
    GadgetRect rect;
    float radius;
    GadgetRect snapped;
  } cases[] = {
      {1, {10, 20, 40, 24}, 6, {10, 20, 40, 24}},
      {2, {10, 20, 40, 24}, 6, {10, 20, 40, 24}},
      {1, {10.3F, 5.6F, 40.4F, 20.2F}, 4, {10, 6, 41, 20}},
      {2, {10.3F, 5.6F, 40.4F, 20.2F}, 4, {10.5F, 5.5F, 40, 20.5F}},
      {1.5F, {1, 1, 9, 9}, 2, {4.0F / 3, 4.0F / 3, 26.0F / 3, 26.0F / 3}},
      {1, {0, 0, 12, 12}, 6, {0, 0, 12, 12}},    // corners alone: no edges between them
      {1, {0, 0, 13, 12}, 100, {0, 0, 13, 12}},  // the radius held to half the shorter side
      {1, {0, 0, 30, 1}, 5, {0, 0, 30, 1}},      // a line: no room for a corner
      {1, {0, 0, 8, 8}, 0, {0, 0, 8, 8}},
      {1, {0, 0, 8, 8}, -3, {0, 0, 8, 8}},
      {2, {0, 0, 100, 80}, kInfinity, {0, 0, 100, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "scale " << c.scale << ", " << c.rect.x << ", " << c.rect.y << ", "
                 << c.rect.width << " x " << c.rect.height << ", radius " << c.radius);
    Forget();
    // Forget alone would not do: the 12 x 12 box needs the same mask as the first case, and MaskOf
    // could not find one made before the records were emptied.
    painter.Clear();  // each case's masks to read
    platform.canvasScale = c.scale;
    painter.FillBox(c.rect, c.radius, kInk);
    ASSERT_FALSE(platform.imageParts.empty());
    EXPECT_TRUE(TileInside(platform.imageParts, c.snapped));
    for (const ImagePartDraw& part : platform.imageParts) {
      const TImage& mask = MaskOf(part);
      EXPECT_LE(part.source.x + part.source.width, mask.width);
      EXPECT_LE(part.source.y + part.source.height, mask.height);
    }
  }
}

TEST_F(PainterTest, BoxesSideBySideShareTheirEdgeInRealPixels) {
  for (const float scale : {1.0F, 1.25F, 1.5F, 2.0F}) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale);
    Forget();
    platform.canvasScale = scale;
    // Laid out as a row does it: each box starts where the one before it ends.
    float x = 0.3F;
    // At scale 1.25 the box 0.6 wide runs from about 22.56 to 23.31 real pixels. Both round to 23,
    // so it has no width and draws nothing, and its neighbours must still meet at 23.
    for (const float width : {10.45F, 7.3F, 0.6F, 12.1F}) {
      painter.FillBox({x, 2.2F, width, 9.9F}, 3, kInk);
      x += width;
    }
    std::vector<float> lefts;
    std::vector<float> rights;
    for (const ImagePartDraw& part : platform.imageParts) {
      lefts.push_back(part.x);
      rights.push_back(part.x + part.width);
    }
    // Every edge where one part ends is where another begins, but the row's last.
    const float last = *std::max_element(rights.begin(), rights.end());
    // The edges between a box's own slices are in this list along with those between boxes, so a
    // corner that failed to meet its strip would be caught as well.
    for (const float right : rights) {
      if (right == last) continue;
      EXPECT_TRUE(std::any_of(lefts.begin(), lefts.end(),
                              [&](float left) { return std::abs(left - right) < kTolerance; }))
          << "a gap or an overlap after " << right;
    }
    // The search above accepts a part that starts in the right place but lies over another, so
    // every pair is compared too, across all the boxes of the row.
    for (std::size_t i = 0; i < platform.imageParts.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const ImagePartDraw& a = platform.imageParts[i];
        const ImagePartDraw& b = platform.imageParts[j];
        EXPECT_LE(Overlap(a.x, a.width, b.x, b.width) * Overlap(a.y, a.height, b.y, b.height),
                  kTolerance);
      }
    }
  }
}

TEST_F(PainterTest, AStrokedBoxDrawsItsBandAndNothingInside) {
  const struct {
    float scale;
    float radius;
    float width;
  } cases[] = {{1, 6, 1}, {2, 6, 1}, {1, 2, 5}, {1, 0, 3}, {1.5F, 4, 1.5F}, {1, 6, 0.2F}};
  // Its edges are whole real pixels at every scale used here (at 1.5 they are 15, 30, 75 and 66),
  // so snapping leaves it alone and the parts can be compared with it directly.
  const GadgetRect rect{10, 20, 40, 24};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "scale " << c.scale << ", radius " << c.radius << ", width " << c.width);
    Forget();
    platform.canvasScale = c.scale;
    painter.StrokeBox(rect, c.radius, c.width, kInk);
    // At least a real pixel wide, however thin.
    const float band = std::max(std::round(c.width * c.scale), 1.0F) / c.scale;
    // A corner piece has to hold the full band, so a radius of 2 with a width of 5 still takes
    // corners of 5.
    const float corner = std::max(std::round(c.radius * c.scale) / c.scale, band);
    // Four corner squares, then the strips between them. For radius 6 and width 1 that is 4 * 36 +
    // 2 * (64 - 24) = 224. The squares count whole, because the parts' rectangles are summed and
    // not what their masks show.
    const float drawn = 4 * corner * corner + 2 * band * (rect.width + rect.height - 4 * corner);
    EXPECT_TRUE(TileInside(platform.imageParts, rect, drawn));
    const auto covered = [&](float x, float y) {
      return std::any_of(platform.imageParts.begin(), platform.imageParts.end(),
                         [&](const ImagePartDraw& part) { return Contains(part, x, y); });
    };
    const float inside = band / 2;
    EXPECT_TRUE(covered(rect.x + rect.width / 2, rect.y + inside));
    EXPECT_TRUE(covered(rect.x + inside, rect.y + rect.height / 2));
    EXPECT_TRUE(covered(rect.x + rect.width - inside, rect.y + rect.height / 2));
    EXPECT_TRUE(covered(rect.x + rect.width / 2, rect.y + rect.height - inside));
    EXPECT_FALSE(covered(rect.x + rect.width / 2, rect.y + rect.height / 2));
    // The centre alone would miss a band drawn too thick, so this tries a point one unit past its
    // inner edge.
    EXPECT_FALSE(covered(rect.x + rect.width / 2, rect.y + band + 1));
  }
}

TEST_F(PainterTest, ABorderThatMeetsItselfFillsTheBox) {
  // Two bands of 5 use up the height of 10, so there is no hollow left. The box is drawn filled,
  // and the FillBox after it finds its mask already made.
  painter.StrokeBox({0, 0, 20, 10}, 3, 5, kInk);
  EXPECT_TRUE(TileInside(platform.imageParts, {0, 0, 20, 10}));
  painter.FillBox({0, 0, 20, 10}, 3, kInk);
  EXPECT_EQ(platform.imagesMade.size(), 1U) << "the filled box's mask";
}

TEST_F(PainterTest, ADiscIsARoundBoxOfTheShorterSideCentred) {
  for (const float scale : {1.0F, 2.0F}) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale);
    Forget();
    platform.canvasScale = scale;
    // The shorter side is 16, so the disc starts at 10 + (40 - 16) / 2 = 22. Its corners of 8
    // leave nothing between them to draw, yet the mask still has its middle pixel: 17 wide at
    // scale 1 and 33 at scale 2.
    painter.FillDisc({10, 20, 40, 16}, kInk);
    ASSERT_EQ(platform.imageParts.size(), 4U) << "an even side is four corners alone";
    EXPECT_TRUE(TileInside(platform.imageParts, {22, 20, 16, 16}));
    EXPECT_EQ(platform.imagesMade.at(0)->width, 16 * static_cast<int>(scale) + 1);
  }
}

// Each mask's coverage adds up to its shape's area, within the error that sampling allows.
TEST_F(PainterTest, MasksCoverTheirShapesArea) {
  constexpr double kPi = std::numbers::pi;
  // The square, less what rounding takes from its corners: four squares of side radius are
  // replaced by one full disc.
  const auto roundBox = [=](double side, double radius) {
    return side * side - (4 - kPi) * radius * radius;
  };
  // The tick's strokes, from (0, .55) to (.36, .88) to (1, .16) of a 16 - 3 pixel square.
  const double tickLength = 13 * (std::hypot(0.36, 0.33) + std::hypot(0.64, 0.72));
  // Areas are those of the mask, not of the box drawn: radius 8 gives a mask of 17 whatever the
  // box. The ring's hole is 17 - 2 * 2 = 13 wide with radius 8 - 2 = 6. The thick ring has corners
  // of 5 and a mask of 11, which leaves a hole of one pixel. The arrows are triangles 20 wide and
  // 10 high.
  const struct {
    std::string what;
    std::function<void(TPainter&)> draw;
    double area;
  } cases[] = {
      {"box",
       [](TPainter& p) {
         p.FillBox({0, 0, 40, 40}, 8, kInk);
       },
       roundBox(17, 8)},
      {"large box",
       [](TPainter& p) {
         p.FillBox({0, 0, 90, 90}, 40, kInk);
       },
       roundBox(81, 40)},
      {"ring",
       [](TPainter& p) {
         p.StrokeBox({0, 0, 40, 40}, 8, 2, kInk);
       },
       roundBox(17, 8) - roundBox(13, 6)},
      {"thick ring",
       [](TPainter& p) {
         p.StrokeBox({0, 0, 40, 40}, 2, 5, kInk);
       },
       roundBox(11, 2) - 1},
      {"disc",
       [](TPainter& p) {
         p.FillDisc({0, 0, 21, 21}, kInk);
       },
       roundBox(21, 10)},
      {"arrow down",
       [](TPainter& p) {
         p.DrawArrow({0, 0, 20, 20}, true, kInk);
       },
       100},
      {"arrow up",
       [](TPainter& p) {
         p.DrawArrow({0, 0, 20, 20}, false, kInk);
       },
       100},
      {"tick",
       [](TPainter& p) {
         p.DrawTick({0, 0, 16, 16}, kInk);
       },
       2 * tickLength + kPi},  // two strokes 2 wide, their round ends making a disc
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    c.draw(painter);
    // The painter is not cleared between cases, so each must need a mask that no earlier one made;
    // a repeat would leave this list empty.
    ASSERT_EQ(platform.imagesMade.size(), 1U);
    EXPECT_NEAR(CoveredArea(*platform.imagesMade[0]), c.area, 0.03 * c.area);
  }
}

TEST_F(PainterTest, MaskEdgesAreSmoothAndTheirStraightPartsSolid) {
  platform.canvasScale = 2;
  painter.FillBox({0, 0, 40, 40}, 6, kInk);  // radius 12 in real pixels, 25 square
  // Refers to a picture that the record holds. Forget, further down, lets go of it, so everything
  // read from box comes before that.
  const TImage& box = *platform.imagesMade.at(0);
  EXPECT_EQ(Alpha(box, 0, 0), 0);
  EXPECT_EQ(Alpha(box, 24, 24), 0);
  EXPECT_EQ(Alpha(box, 12, 12), 255);
  EXPECT_EQ(Alpha(box, 12, 0), 255) << "the edge strip";
  EXPECT_EQ(Alpha(box, 0, 12), 255);
  // Along the diagonal the circle's edge crosses a pixel part-way.
  int between = 0;
  // The arc is centred at (12, 12) with radius 12, so it crosses the diagonal at 12 - 12 /
  // sqrt(2), about 3.5, in the middle of pixel 3. A mask with hard edges would count none.
  for (int at = 0; at < 12; ++at) between += Alpha(box, at, at) > 0 && Alpha(box, at, at) < 255;
  EXPECT_GE(between, 1);

  Forget();
  painter.DrawArrow({0, 0, 20, 20}, true, kInk);
  painter.DrawArrow({0, 0, 20, 20}, false, kInk);
  // The scale is still 2, so both masks are 40 x 20, in the order they were drawn.
  const TImage& down = *platform.imagesMade.at(0);
  const TImage& up = *platform.imagesMade.at(1);
  ASSERT_EQ(down.height, 20);
  // Down: wide at the top, a point at the bottom's middle; up is its mirror image.
  EXPECT_EQ(Alpha(down, 20, 0), 255);
  EXPECT_EQ(Alpha(down, 0, 19), 0);
  // One row above the tip the triangle still reaches a full pixel to each side of its middle, so
  // this pixel is solid.
  EXPECT_EQ(Alpha(down, 20, 18), 255);
  for (int y = 0; y < down.height; ++y) {
    for (int x = 0; x < down.width; ++x) {
      // ASSERT stops at the first pixel that differs, where EXPECT could report all 800.
      ASSERT_EQ(Alpha(down, x, y), Alpha(up, x, down.height - 1 - y)) << x << ", " << y;
    }
  }
}

TEST_F(PainterTest, EachShapeIsDrawnInItsColourBlendedAndTheStateIsPutBack) {
  const struct {
    std::string what;
    std::function<void(TPainter&)> draw;
  } cases[] = {
      {"box",
       [](TPainter& p) {
         p.FillBox({0, 0, 40, 20}, 6, kInk);
       }},
      {"ring",
       [](TPainter& p) {
         p.StrokeBox({0, 0, 40, 20}, 6, 2, kInk);
       }},
      {"disc",
       [](TPainter& p) {
         p.FillDisc({0, 0, 40, 20}, kInk);
       }},
      {"tick",
       [](TPainter& p) {
         p.DrawTick({0, 0, 40, 20}, kInk);
       }},
      {"arrow",
       [](TPainter& p) {
         p.DrawArrow({0, 0, 40, 20}, false, kInk);
       }},
  };
  const Color before = Color::Rgba(1, 2, 3, 4);
  // Starting from kMasked shows that the painter switches to alpha itself; starting from kAlpha
  // shows that it puts back what it found and not one fixed mode.
  for (const BlendMode blend : {BlendMode::kMasked, BlendMode::kAlpha}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      Forget();
      platform.SetColor(before);
      platform.SetBlendMode(blend);
      c.draw(painter);
      // Without this, a shape that drew nothing would pass, as the loop below would have nothing
      // to check.
      ASSERT_FALSE(platform.states.empty());
      for (const auto& [color, mode] : platform.states) {
        EXPECT_EQ(color, kInk);
        EXPECT_EQ(mode, BlendMode::kAlpha);
      }
      EXPECT_EQ(platform.CurrentColor(), before);
      EXPECT_EQ(platform.CurrentBlendMode(), blend);
    }
  }
}

TEST_F(PainterTest, DegenerateShapesDrawNothingAndLeaveTheStateAlone) {
  // The last row is less plain. From 0.1 to 0.4 both edges round to 0, so no pixel is left, and
  // beside 1e30 a width of 10 is lost in float precision, so the two edges are equal.
  const GadgetRect rects[] = {
      {0, 0, 0, 10},        {0, 0, 10, 0},        {0, 0, -5, 10},      {0, 0, 10, -1},
      {kNaN, 0, 10, 10},    {0, kNaN, 10, 10},    {0, 0, kNaN, 10},    {0, 0, 10, kNaN},
      {kInfinity, 0, 5, 5}, {0, 0, kInfinity, 5}, {0.1F, 0, 0.3F, 10}, {1e30F, 0, 10, 10},
  };
  const std::function<void(TPainter&, const GadgetRect&)> draws[] = {
      [](TPainter& p, const GadgetRect& r) { p.FillBox(r, 3, kInk); },
      [](TPainter& p, const GadgetRect& r) { p.StrokeBox(r, 3, 1, kInk); },
      [](TPainter& p, const GadgetRect& r) { p.FillDisc(r, kInk); },
      [](TPainter& p, const GadgetRect& r) { p.DrawTick(r, kInk); },
      [](TPainter& p, const GadgetRect& r) { p.DrawArrow(r, true, kInk); },
  };
  // Nothing is checked until every call is made, so a failure below tells that some shape drew but
  // not which one.
  for (const GadgetRect& rect : rects) {
    for (const auto& draw : draws) draw(painter, rect);
  }
  // A good rectangle with a shape that is not a number, no border or no colour.
  const GadgetRect good{0, 0, 20, 20};
  painter.FillBox(good, kNaN, kInk);
  painter.StrokeBox(good, kNaN, 1, kInk);
  for (const float width : {0.0F, -2.0F, kNaN}) painter.StrokeBox(good, 3, width, kInk);
  painter.FillBox(good, 3, Color::Rgba(255, 0, 0, 0));
  EXPECT_TRUE(platform.imageParts.empty());
  EXPECT_TRUE(platform.imagesMade.empty());
  // No blend mode was set at all, not even set and put back. The colour below is still the one the
  // platform started with.
  EXPECT_TRUE(platform.blendModes.empty());
  EXPECT_EQ(platform.CurrentColor(), Color{});
}

TEST_F(PainterTest, FarAndHugeRectanglesDrawWithinBounds) {
  painter.FillBox({-1e9F, -1e9F, 2e9F, 2e9F}, 1e6F, kInk);
  painter.StrokeBox({-1e9F, 0, 2e9F, 50}, 1e6F, 1e6F, kInk);
  painter.FillDisc({0, 0, 3000, 3000}, kInk);
  painter.DrawTick({0, 0, 1000, 1000}, kInk);
  painter.DrawArrow({0, 0, 5000, 5000}, true, kInk);
  ASSERT_FALSE(platform.imageParts.empty());
  for (const ImagePartDraw& part : platform.imageParts) {
    EXPECT_TRUE(std::isfinite(part.x) && std::isfinite(part.width) && part.width > 0);
  }
  for (const ImageRef& mask : platform.imagesMade) {
    EXPECT_LE(mask->width, 512);
    EXPECT_LE(mask->height, 512);
  }
  // Radii past the largest mask's draw from it: the disc's corners stretch it over 1500 units.
  Forget();
  // Both radii are past what a mask of 512 can hold, as 300 alone would need 601 pixels. They
  // share the largest mask, made by the first box of this test, so the painter must not be cleared
  // before this.
  painter.FillBox({0, 0, 3000, 3000}, 300, kInk);
  painter.FillBox({0, 0, 3000, 3000}, 1000, kInk);
  EXPECT_TRUE(platform.imagesMade.empty());
  // Drops the parts of the two boxes so that the disc's four can be counted alone.
  platform.imageParts.clear();
  painter.FillDisc({0, 0, 3000, 3000}, kInk);
  ASSERT_EQ(platform.imageParts.size(), 4U);
  EXPECT_FLOAT_EQ(platform.imageParts[0].width, 1500);
  EXPECT_TRUE(TileInside(platform.imageParts, {0, 0, 3000, 3000}));
}

TEST_F(PainterTest, OnlyABoundedNumberOfMasksIsKept) {
  for (int radius = 0; radius < 20; ++radius) {
    // Radius and width each count, even where the width is the larger and sets the corner, so 20 *
    // 15 gives 300 different masks. The box is big enough that the widest band, 15, never closes
    // it into a filled box.
    for (int width = 1; width <= 15; ++width) {
      painter.StrokeBox({0, 0, 100, 100}, static_cast<float>(radius), static_cast<float>(width),
                        kInk);
    }
  }
  ASSERT_EQ(platform.imagesMade.size(), 300U);
  // The record holds one reference to each mask, so a count above 1 means the painter still holds
  // it too; a mask it has dropped is down to 1.
  const auto kept = std::count_if(platform.imagesMade.begin(), platform.imagesMade.end(),
                                  [](const ImageRef& made) { return made.use_count() > 1; });
  // A painter that kept nothing would also meet the limit below.
  EXPECT_GT(kept, 0);
  EXPECT_LE(kept, 128);
}

TEST_F(PainterTest, MasksOfAnotherPlatformAreNotReused) {
  painter.FillBox({0, 0, 40, 20}, 6, kInk);
  StatePlatform other;
  UsePlatform(&other);
  painter.FillBox({0, 0, 40, 20}, 6, kInk);
  // Done before the checks, because a failed ASSERT leaves the test at once and other is destroyed
  // on the way out while it would still be the installed platform.
  UsePlatform(&platform);
  EXPECT_EQ(other.imagesMade.size(), 1U);
  ASSERT_FALSE(other.imageParts.empty());
  // The part must come from the picture this platform made, though the same box already has a mask
  // from the first one.
  EXPECT_EQ(other.imageParts[0].image, other.imagesMade[0].get());
}

class PainterStyleTest : public PainterTest {
 protected:
  // Width and height are those of one frame, while the pixels cover all of them. Every byte is
  // 255, so each frame is opaque white.
  static ImageRef Strip(int frames) {
    auto image = std::make_shared<TImage>();
    image->width = 12;
    image->height = 12;
    image->frames = frames;
    image->pixels.assign(static_cast<std::size_t>(frames) * 12 * 12 * 4, 255);
    return image;
  }

  // Sets no picture, so a box in this style is drawn from its colours.
  static TGadgetStyle Styled(float radius, float border) {
    TGadgetStyle style;
    style.cornerRadius = radius;
    style.borderWidth = border;
    return style;
  }
};

TEST_F(PainterStyleTest, FillThenBorderEachOnlyWhenSet) {
  constexpr Color kFill = Color::Rgb(10, 20, 30);
  constexpr Color kBorder = Color::Rgb(200, 210, 220);
  // Empty braces leave a colour unset. The last case sets only the third colour, which must not
  // make the box draw anything.
  const struct {
    std::string what;
    ThemeColors colors;
    float border;
    std::vector<Color> drawn;  // the colours, in order, part after part
  } cases[] = {
      {"fill and border", {kFill, kBorder, {}}, 1, {kFill, kBorder}},
      {"fill", {kFill, {}, {}}, 1, {kFill}},
      {"border", {{}, kBorder, {}}, 1, {kBorder}},
      {"border of no width", {kFill, kBorder, {}}, 0, {kFill}},
      {"nothing", {{}, {}, Color::Rgb(1, 1, 1)}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    painter.DrawStyledBox({0, 0, 40, 20}, Styled(4, c.border), c.colors);
    // Runs of one colour are folded into one entry, so the parts of the fill followed by those of
    // the border give two. Parts that took turns would give a longer list and fail.
    std::vector<Color> drawn;
    for (const auto& state : platform.states) {
      if (drawn.empty() || drawn.back() != state.first) drawn.push_back(state.first);
    }
    EXPECT_EQ(drawn, c.drawn);
    if (c.colors.fill) {
      // The fill first, over the whole box, from the box's mask.
      std::vector<ImagePartDraw> fill;
      for (std::size_t at = 0; at < platform.states.size(); ++at) {
        // Works by the shared index of states and imageParts.
        if (platform.states[at].first == kFill) fill.push_back(platform.imageParts[at]);
      }
      EXPECT_TRUE(TileInside(fill, {0, 0, 40, 20}));
    }
  }
}

TEST_F(PainterStyleTest, APictureTakesThePlaceOfTheColours) {
  const ThemeColors colors{Color::Rgb(10, 20, 30), Color::Rgb(40, 50, 60), {}};
  TGadgetStyle style = Styled(4, 1);
  style.picture = Strip(3);

  // Both colours are set and the border has a width, so without the picture this box would draw a
  // fill and a ring; both would show up as image parts.
  painter.DrawStyledBox({5, 6, 40, 20}, style, colors, 1);
  ASSERT_EQ(platform.images.size(), 1U) << "stretched whole without slices";
  EXPECT_EQ(platform.images[0].image, style.picture.get());
  EXPECT_EQ(platform.images[0].frame, 1);
  EXPECT_EQ((RectDraw{platform.images[0].x, platform.images[0].y, platform.images[0].width,
                      platform.images[0].height}),
            (RectDraw{5, 6, 40, 20}));
  EXPECT_TRUE(platform.imageParts.empty());

  Forget();
  // Slices of 3 leave a middle of 6 in the 12 pixel frame, so all nine pieces have some size.
  style.slices = NineSlice{.left = 3, .top = 3, .right = 3, .bottom = 3};
  painter.DrawStyledBox({5, 6, 40, 20}, style, colors, 2);
  ASSERT_EQ(platform.imageParts.size(), 9U) << "by its slices";
  for (const ImagePartDraw& part : platform.imageParts) {
    EXPECT_EQ(part.image, style.picture.get());
    EXPECT_EQ(part.frame, 2);
  }
  EXPECT_TRUE(platform.imagesMade.empty()) << "no mask for the colours";
}

TEST_F(PainterStyleTest, AFrameTheStripLacksIsItsLast) {
  TGadgetStyle style;
  // The frame asked for is held between 0 and the strip's last: 5 of 3 frames gives 2, and -1
  // gives 0.
  const struct {
    int frames;
    int asked;
    int drawn;
  } cases[] = {{3, 5, 2}, {3, -1, 0}, {1, 4, 0}, {3, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frames << " frames, " << c.asked << " asked");
    Forget();
    style.picture = Strip(c.frames);
    painter.DrawStyledBox({0, 0, 20, 20}, style, {}, c.asked);
    ASSERT_EQ(platform.images.size(), 1U);
    EXPECT_EQ(platform.images[0].frame, c.drawn);
  }
}

TEST_F(PainterStyleTest, ADegenerateBoxDrawsNoPictureEither) {
  TGadgetStyle style;
  style.picture = Strip(1);
  // A picture is drawn without a mask, so the checks on the painter's own shapes do not cover it.
  // Both lists are read because a picture can be drawn whole or in slices.
  painter.DrawStyledBox({0, 0, 0, 20}, style, {});
  painter.DrawStyledBox({kNaN, 0, 10, 20}, style, {});
  EXPECT_TRUE(platform.images.empty());
  EXPECT_TRUE(platform.imageParts.empty());
}

}  // namespace
}  // namespace brindlecove
