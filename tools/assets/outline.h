// Turns a grid of square pixels into the closed outlines of their union.
#pragma once

#include <functional>
#include <vector>

namespace brindlecove::assets {

// A pixel corner; y grows upward as in font space.
struct GridPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GridPoint&) const = default;
};

// Corners only: consecutive points differ in x or in y, never in both, and the last point
// connects back to the first.
using Contour = std::vector<GridPoint>;

// Pixel (x, y) covers [x, x + 1] x [y, y + 1].
using InkTest = std::function<bool(int x, int y)>;

// The union of the inked pixels in [0, width) x [0, height), ink always on the right of the
// direction of travel: outer contours run clockwise and holes counter-clockwise. Pixels that
// touch only at a corner get separate contours.
std::vector<Contour> TraceOutlines(int width, int height, const InkTest& ink);

// Twice the signed area (shoelace): negative for a clockwise contour.
long long DoubleSignedArea(const Contour& contour);

}  // namespace brindlecove::assets
