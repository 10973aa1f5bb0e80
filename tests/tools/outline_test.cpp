/*
 * Checks that TraceOutlines turns a grid of inked cells into closed contours fit for a font. Trace
 * feeds it shapes drawn as text, and each contour is then judged by its signed area, its corner
 * count and the direction of its steps. A last test watches which cells the tracer asks for.
 */
#include "tools/assets/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace brindlecove::assets {
namespace {

// Rows top first, '#' inked; turned into the y-up grid the tracer expects.
std::vector<Contour> Trace(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  // The top row has the highest y, so y = 0 reads the last string.
  return TraceOutlines(width, height, [&](int x, int y) { return rows[height - 1 - y][x] == '#'; });
}

struct TraceCase {
  const char* name;
  std::vector<std::string> rows;
  // Twice the signed area of each contour, sorted: negative outer, positive holes.
  std::vector<long long> areas;
  std::size_t corners;  // over all contours

  friend void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }
};

class TraceOutlinesTest : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceOutlinesTest, GivesClockwiseOutersAndCounterClockwiseHoles) {
  const TraceCase& c = GetParam();
  const std::vector<Contour> contours = Trace(c.rows);
  std::vector<long long> areas;
  std::size_t corners = 0;
  for (const Contour& contour : contours) {
    areas.push_back(DoubleSignedArea(contour));
    corners += contour.size();
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const GridPoint& a = contour[i];
      // The modulo joins the last corner back to the first, so the closing step is checked too.
      const GridPoint& b = contour[(i + 1) % contour.size()];
      // Exactly one coordinate may change: both would be a diagonal, neither a repeated point.
      EXPECT_TRUE((a.x == b.x) != (a.y == b.y)) << "steps must be axis-aligned and non-empty";
    }
  }
  // Sorting keeps the test independent of the order in which contours are found.
  std::sort(areas.begin(), areas.end());
  EXPECT_EQ(areas, c.areas);
  EXPECT_EQ(corners, c.corners) << "collinear points must be merged";
}

// In Ring, the outer square of area 9 gives -18, the one-cell hole gives 2, and each has 4
// corners. DiagonalPair requires cells that touch only at a corner to stay separate contours.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TraceOutlinesTest,
    testing::Values(TraceCase{"Pixel", {"#"}, {-2}, 4}, TraceCase{"Bar", {"####"}, {-8}, 4},
                    TraceCase{"Ell", {"#.", "##"}, {-6}, 6},
                    TraceCase{"Ring", {"###", "#.#", "###"}, {-18, 2}, 8},
                    TraceCase{"DiagonalPair", {"#.", ".#"}, {-2, -2}, 8},
                    TraceCase{"TwoHoles", {"#####", "#.#.#", "#####"}, {-30, 2, 2}, 12},
                    TraceCase{"Empty", {"...", "..."}, {}, 0}),
    [](const testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST(TraceOutlines, ReachesTheGridEdgesWithoutReadingBeyond) {
  int outside = 0;
  const std::vector<Contour> contours = TraceOutlines(2, 2, [&](int x, int y) {
    if (x < 0 || y < 0 || x > 1 || y > 1) ++outside;
    return true;
  });
  EXPECT_EQ(outside, 0);
  ASSERT_EQ(contours.size(), 1U);
  EXPECT_EQ(DoubleSignedArea(contours.front()), -8);
}

}  // namespace
}  // namespace brindlecove::assets
