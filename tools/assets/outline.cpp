/*
 * Finds the outlines of a pixel grid by collecting the unit edges between ink and paper and
 * joining them end to end. The edges wait in a map keyed by their starting corner. Tracing takes
 * one out, follows it from corner to corner until it returns to its start, and repeats until the
 * map is empty. Each finished loop is then reduced to its corners.
 */
#include "tools/assets/outline.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace brindlecove::assets {
namespace {

struct Edge {
  GridPoint from;
  GridPoint to;
};

GridPoint Direction(const Edge& edge) {
  return {edge.to.x - edge.from.x, edge.to.y - edge.from.y};
}

using EdgesByStart = std::map<std::pair<int, int>, std::vector<Edge>>;

// One unit edge for every pixel side that faces paper, ink kept on its right.
EdgesByStart BoundaryEdges(int width, int height, const InkTest& ink) {
  // The bounds are tested first, so `ink` is never called outside the grid and may index its data
  // directly. Outside counts as paper, which closes outlines along the grid's border.
  const auto inked = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && ink(x, y);
  };
  EdgesByStart edges;
  const auto add = [&edges](GridPoint from, GridPoint to) {
    edges[{from.x, from.y}].push_back({from, to});
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inked(x, y)) continue;
      // Left side up, top to the right, right side down, bottom to the left: a lone pixel becomes
      // a clockwise loop of four edges. A side shared by two inked pixels gets no edge.
      if (!inked(x - 1, y)) add({x, y}, {x, y + 1});
      if (!inked(x, y + 1)) add({x, y + 1}, {x + 1, y + 1});
      if (!inked(x + 1, y)) add({x + 1, y + 1}, {x + 1, y});
      if (!inked(x, y - 1)) add({x + 1, y}, {x, y});
    }
  }
  return edges;
}

// Where two edges leave one corner (pixels touching diagonally), the right turn keeps each
// pixel group on its own contour.
Edge TakeNextEdge(EdgesByStart& edges, const Edge& arriving) {
  auto found = edges.find({arriving.to.x, arriving.to.y});
  if (found == edges.end() || found->second.empty()) throw std::logic_error("open outline");
  std::vector<Edge>& leaving = found->second;
  const GridPoint in = Direction(arriving);
  // Turns the direction clockwise: travelling up, (0, 1), gives (1, 0), which is to the right.
  const GridPoint rightTurn{in.y, -in.x};
  auto chosen = std::find_if(leaving.begin(), leaving.end(),
                             [&](const Edge& e) { return Direction(e) == rightTurn; });
  if (chosen == leaving.end()) chosen = leaving.begin();
  // Copied before the erase, which invalidates `chosen`.
  const Edge next = *chosen;
  leaving.erase(chosen);
  // Corners without edges must leave the map, because TraceOutlines runs until it is empty.
  if (leaving.empty()) edges.erase(found);
  return next;
}

// Keeps only the corners where the direction changes.
Contour CornersOf(const std::vector<Edge>& loop) {
  Contour corners;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    // Wraps around, so the first edge is compared with the last. Two pixels side by side have six
    // edges but keep only four corners.
    const Edge& previous = loop[(i + loop.size() - 1) % loop.size()];
    if (!(Direction(previous) == Direction(loop[i]))) corners.push_back(loop[i].from);
  }
  return corners;
}

}  // namespace

std::vector<Contour> TraceOutlines(int width, int height, const InkTest& ink) {
  EdgesByStart edges = BoundaryEdges(width, height, ink);
  std::vector<Contour> contours;
  while (!edges.empty()) {
    auto first = edges.begin();
    std::vector<Edge> loop{first->second.back()};
    first->second.pop_back();
    if (first->second.empty()) edges.erase(first);
    while (!(loop.back().to == loop.front().from)) loop.push_back(TakeNextEdge(edges, loop.back()));
    contours.push_back(CornersOf(loop));
  }
  return contours;
}

// Doubling keeps the result a whole number, and the products are widened before multiplying so
// they do not overflow int. A single unit pixel traced clockwise gives -2.
long long DoubleSignedArea(const Contour& contour) {
  long long sum = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const GridPoint& a = contour[i];
    const GridPoint& b = contour[(i + 1) % contour.size()];
    sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
  }
  return sum;
}

}  // namespace brindlecove::assets
