#include "gadgets/theme/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/draw/gadget_picture.h"

namespace brindlecove {
namespace {

// A box's corner in its mask is at most this many real pixels, so that the mask (twice that and
// one) fits one atlas page; larger corners stretch it.
constexpr int kMaxCorner = 255;
// A tick's or an arrow's mask is at most this many real pixels a side; larger ones stretch it.
constexpr int kMaxSide = 256;
// Masks kept at once; past that they are all made anew as they are asked for.
constexpr std::size_t kMaxMasks = 128;
// Edges farther off than this many real pixels are held there: off any canvas, yet ints.
constexpr double kFar = 1 << 22;
// Samples on a pixel's side where an edge crosses the pixel.
constexpr int kSamples = 8;
// A pixel whose centre lies farther than this from the edge lies wholly on one side of it.
constexpr float kReach = 0.75F;

struct Point {
  float x = 0;
  float y = 0;
};

struct MaskPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// White pixels whose alpha is the share of each pixel inside the shape. `distance` is a point's
// signed distance to the shape's edge (negative inside), never more than the true one.
template <typename Distance>
MaskPixels Coverage(int width, int height, Distance distance) {
  constexpr int kAll = kSamples * kSamples;
  MaskPixels mask{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto left = static_cast<float>(x);
      const auto top = static_cast<float>(y);
      const float centre = distance(Point{left + 0.5F, top + 0.5F});
      int inside = centre <= -kReach ? kAll : 0;
      if (std::abs(centre) < kReach) {
        for (int row = 0; row < kSamples; ++row) {
          for (int column = 0; column < kSamples; ++column) {
            const Point sample{left + (static_cast<float>(column) + 0.5F) / kSamples,
                               top + (static_cast<float>(row) + 0.5F) / kSamples};
            inside += distance(sample) < 0 ? 1 : 0;
          }
        }
      }
      const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4 + 3;
      mask.rgba[at] = static_cast<std::uint8_t>((inside * 255 + kAll / 2) / kAll);
    }
  }
  return mask;
}

// To a square box of side 2 * half centred at (centre, centre), its corners rounded.
float RoundBoxDistance(Point p, float centre, float half, float radius) {
  const float qx = std::abs(p.x - centre) - (half - radius);
  const float qy = std::abs(p.y - centre) - (half - radius);
  return std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F)) + std::min(std::max(qx, qy), 0.0F) -
         radius;
}

float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  const float along =
      length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0F, 1.0F) : 0;
  return std::hypot(p.x - (a.x + along * dx), p.y - (a.y + along * dy));
}

// To a triangle, by its farthest edge line: exact inside, less than the truth off a corner.
float TriangleDistance(Point p, const std::array<Point, 3>& corners) {
  float distance = -std::numeric_limits<float>::infinity();
  for (std::size_t at = 0; at < 3; ++at) {
    const Point a = corners[at];
    const Point b = corners[(at + 1) % 3];
    const Point other = corners[(at + 2) % 3];
    float nx = b.y - a.y;
    float ny = a.x - b.x;
    const float length = std::hypot(nx, ny);
    if (length == 0) continue;
    if ((other.x - a.x) * nx + (other.y - a.y) * ny > 0) {
      nx = -nx;
      ny = -ny;
    }
    distance = std::max(distance, ((p.x - a.x) * nx + (p.y - a.y) * ny) / length);
  }
  return distance;
}

// The corners of a box of radius r, (2r + 1) pixels square: its middle row and column are the
// edges' and the centre's one-pixel strips.
MaskPixels BoxMask(int radius) {
  const int side = 2 * radius + 1;
  const float half = static_cast<float>(side) / 2;
  const auto r = static_cast<float>(radius);
  return Coverage(side, side, [=](Point p) { return RoundBoxDistance(p, half, half, r); });
}

// The band between that box and one inset by `band` with its radius less the band; its corners
// are as large as the larger of the two.
MaskPixels RingMask(int radius, int band) {
  const int side = 2 * std::max(radius, band) + 1;
  const float half = static_cast<float>(side) / 2;
  const auto outer = static_cast<float>(radius);
  const auto inner = static_cast<float>(std::max(radius - band, 0));
  const auto depth = static_cast<float>(band);
  return Coverage(side, side, [=](Point p) {
    return std::max(RoundBoxDistance(p, half, half, outer),
                    -RoundBoxDistance(p, half, half - depth, inner));
  });
}

// Two strokes with round ends, kept a stroke's half and a pixel's half inside the square.
MaskPixels TickMask(int side, int stroke) {
  const float half = static_cast<float>(stroke) / 2;
  const float inset = std::min(half + 0.5F, static_cast<float>(side) / 2);
  const float room = static_cast<float>(side) - 2 * inset;
  const auto at = [=](float x, float y) { return Point{inset + x * room, inset + y * room}; };
  const Point start = at(0.0F, 0.55F);
  const Point bend = at(0.36F, 0.88F);
  const Point end = at(1.0F, 0.16F);
  return Coverage(side, side, [=](Point p) {
    return std::min(SegmentDistance(p, start, bend), SegmentDistance(p, bend, end)) - half;
  });
}

// Its base along one long side, its point at the middle of the other.
MaskPixels ArrowMask(int width, bool down) {
  const int height = (width + 1) / 2;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float base = down ? 0 : h;
  const std::array<Point, 3> corners{Point{0, base}, Point{w, base}, Point{w / 2, h - base}};
  return Coverage(width, height, [&](Point p) { return TriangleDistance(p, corners); });
}

double CanvasScale(ToolkitPlatform& platform) {
  const double scale = platform.CanvasScale();
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

int ToPixels(double units, double scale) {
  return static_cast<int>(std::floor(std::clamp(units * scale, -kFar, kFar) + 0.5));
}

// Each edge to the nearest real pixel, so that a box's right edge lands where a box beside it
// that starts there lands. Nothing for a box less than a pixel, or not a number.
std::optional<PixelBox> Snapped(const GadgetRect& rect, double scale) {
  // Summed as a caller placing the next box would, in float.
  const float right = rect.x + rect.width;
  const float bottom = rect.y + rect.height;
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(right) ||
      !std::isfinite(bottom) || !(rect.width > 0) || !(rect.height > 0)) {
    return std::nullopt;
  }
  const PixelBox box{ToPixels(rect.x, scale), ToPixels(rect.y, scale), ToPixels(right, scale),
                     ToPixels(bottom, scale)};
  if (box.Width() <= 0 || box.Height() <= 0) return std::nullopt;
  return box;
}

int Shorter(const PixelBox& box) {
  return std::min(box.Width(), box.Height());
}

// Canvas units to whole real pixels, at most `most`; 0 for none or less.
int LengthPixels(float length, double scale, int most) {
  if (!(length > 0)) return 0;
  return static_cast<int>(std::min(std::floor(length * scale + 0.5), static_cast<double>(most)));
}

// A square of `side` pixels centred in the box, as far as whole pixels allow.
PixelBox CentredIn(const PixelBox& box, int width, int height) {
  const int left = box.left + (box.Width() - width) / 2;
  const int top = box.top + (box.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

// The colour and blending that masks are drawn with, and those of before put back at the end.
class DrawingState {
 public:
  DrawingState(ToolkitPlatform& platform, Color color)
      : platform_(platform), color_(platform.CurrentColor()), blend_(platform.CurrentBlendMode()) {
    platform.SetColor(color);
    platform.SetBlendMode(BlendMode::kAlpha);
  }
  ~DrawingState() {
    platform_.SetColor(color_);
    platform_.SetBlendMode(blend_);
  }
  DrawingState(const DrawingState&) = delete;
  DrawingState& operator=(const DrawingState&) = delete;

 private:
  ToolkitPlatform& platform_;
  Color color_;
  BlendMode blend_;
};

// One axis of a box's slices: where a corner, edge or middle lies in the mask and in pixels.
struct Span {
  int source = 0;
  int sourceSize = 0;
  int place = 0;
  int size = 0;
};

// The low (0) or high (2) side's `depth` of the mask drawn `placed` deep, or the middle strip
// (1) stretched between the corners.
Span Cut(int part, int maskSide, int depth, int placed, int low, int high, int corner) {
  switch (part) {
    case 0:
      return {0, depth, low, placed};
    case 2:
      return {maskSide - depth, depth, high - placed, placed};
    default:
      return {maskSide / 2, 1, low + corner, high - low - 2 * corner};
  }
}

void DrawPart(ToolkitPlatform& platform, const TImage* image, const Span& across, const Span& down,
              double scale) {
  if (across.sourceSize <= 0 || down.sourceSize <= 0 || across.size <= 0 || down.size <= 0) {
    return;
  }
  platform.DrawImagePart(
      image, 0, {across.source, down.source, across.sourceSize, down.sourceSize},
      static_cast<float>(across.place / scale), static_cast<float>(down.place / scale),
      static_cast<float>(across.size / scale), static_cast<float>(down.size / scale));
}

}  // namespace

void TPainter::FillBox(const GadgetRect& rect, float radius, Color color) {
  Follow();
  const double scale = CanvasScale(ActivePlatform());
  const auto box = Snapped(rect, scale);
  if (!box || std::isnan(radius) || color.a == 0) return;
  PaintBox(*box, LengthPixels(radius, scale, Shorter(*box) / 2), 0, color);
}

void TPainter::StrokeBox(const GadgetRect& rect, float radius, float width, Color color) {
  Follow();
  const double scale = CanvasScale(ActivePlatform());
  const auto box = Snapped(rect, scale);
  if (!box || std::isnan(radius) || !(width > 0) || color.a == 0) return;
  const int shorter = Shorter(*box);
  const int corner = LengthPixels(radius, scale, shorter / 2);
  // However thin, a border shows; one that meets itself fills the box.
  const int band = std::max(LengthPixels(width, scale, shorter), 1);
  PaintBox(*box, corner, 2 * band >= shorter ? 0 : band, color);
}

void TPainter::DrawStyledBox(const GadgetRect& rect, const TGadgetStyle& style,
                             const ThemeColors& colors, int pictureFrame) {
  if (style.picture) {
    ToolkitPlatform& platform = ActivePlatform();
    if (!Snapped(rect, CanvasScale(platform))) return;
    // A strip with fewer frames than states shows its last for the rest.
    const int last = std::max(platform.ImageFrames(style.picture.get()) - 1, 0);
    DrawGadgetPicture(style.picture.get(), std::clamp(pictureFrame, 0, last), style.slices, rect.x,
                      rect.y, rect.width, rect.height);
    return;
  }
  if (colors.fill) FillBox(rect, style.cornerRadius, *colors.fill);
  if (colors.border && style.borderWidth > 0) {
    StrokeBox(rect, style.cornerRadius, style.borderWidth, *colors.border);
  }
}

void TPainter::FillDisc(const GadgetRect& rect, Color color) {
  Follow();
  const auto box = Snapped(rect, CanvasScale(ActivePlatform()));
  if (!box || color.a == 0) return;
  // A box rounded to half its side: an even side is four corners alone, an odd one has a
  // pixel's strip between them.
  const int side = Shorter(*box);
  PaintBox(CentredIn(*box, side, side), side / 2, 0, color);
}

void TPainter::DrawTick(const GadgetRect& rect, Color color) {
  Follow();
  ToolkitPlatform& platform = ActivePlatform();
  const double scale = CanvasScale(platform);
  const auto box = Snapped(rect, scale);
  if (!box || color.a == 0) return;
  const int side = Shorter(*box);
  // Two canvas units, but never so thick in a small box that the tick closes up.
  const int stroke = std::clamp(ToPixels(2, scale), 1, std::max(side / 3, 1));
  const int maskSide = std::min(side, kMaxSide);
  const int maskStroke =
      std::max(static_cast<int>(std::lround(static_cast<double>(stroke) * maskSide / side)), 1);
  const ImageRef& mask = Mask(Shape::kTick, maskSide, maskStroke);
  if (!mask) return;
  const DrawingState state(platform, color);
  const PixelBox place = CentredIn(*box, side, side);
  DrawPart(platform, mask.get(), {0, maskSide, place.left, side}, {0, maskSide, place.top, side},
           scale);
}

void TPainter::DrawArrow(const GadgetRect& rect, bool down, Color color) {
  Follow();
  ToolkitPlatform& platform = ActivePlatform();
  const double scale = CanvasScale(platform);
  const auto box = Snapped(rect, scale);
  if (!box || color.a == 0) return;
  const int width = std::min(box->Width(), 2 * box->Height());
  const int height = (width + 1) / 2;
  const int maskWidth = std::min(width, kMaxSide);
  const ImageRef& mask = Mask(down ? Shape::kArrowDown : Shape::kArrowUp, maskWidth, 0);
  if (!mask) return;
  const DrawingState state(platform, color);
  const PixelBox place = CentredIn(*box, width, height);
  DrawPart(platform, mask.get(), {0, maskWidth, place.left, width},
           {0, (maskWidth + 1) / 2, place.top, height}, scale);
}

void TPainter::Clear() {
  masks_.clear();
}

const ImageRef& TPainter::Mask(Shape shape, int size, int thickness) {
  const auto key = std::tuple{shape, size, thickness};
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  if (masks_.size() >= kMaxMasks) masks_.clear();
  MaskPixels pixels;
  switch (shape) {
    case Shape::kBox:
      pixels = BoxMask(size);
      break;
    case Shape::kRing:
      pixels = RingMask(size, thickness);
      break;
    case Shape::kTick:
      pixels = TickMask(size, thickness);
      break;
    case Shape::kArrowDown:
    case Shape::kArrowUp:
      pixels = ArrowMask(size, shape == Shape::kArrowDown);
      break;
  }
  ImageRef image =
      ActivePlatform().ImageFromPixels(pixels.width, pixels.height, std::move(pixels.rgba));
  return masks_.emplace(key, std::move(image)).first->second;
}

void TPainter::PaintBox(const PixelBox& box, int radius, int band, Color color) {
  // Corners past the largest mask stretch it, its band in proportion.
  const int corner = std::max(radius, band);
  int maskRadius = radius;
  int maskBand = band;
  if (corner > kMaxCorner) {
    const double shrink = static_cast<double>(kMaxCorner) / corner;
    maskRadius = static_cast<int>(std::lround(radius * shrink));
    if (band > 0) maskBand = std::max(static_cast<int>(std::lround(band * shrink)), 1);
  }
  const ImageRef& mask =
      band > 0 ? Mask(Shape::kRing, maskRadius, maskBand) : Mask(Shape::kBox, maskRadius, 0);
  if (!mask) return;
  ToolkitPlatform& platform = ActivePlatform();
  const double scale = CanvasScale(platform);
  const DrawingState state(platform, color);
  const int maskCorner = std::max(maskRadius, maskBand);
  const int maskSide = 2 * maskCorner + 1;
  // A ring's edges are its band deep; a box's reach the middle from the corners.
  const int edge = band > 0 ? band : corner;
  const int maskEdge = band > 0 ? maskBand : maskCorner;
  const auto across = [&](int part, int depth, int placed) {
    return Cut(part, maskSide, depth, placed, box.left, box.right, corner);
  };
  const auto down = [&](int part, int depth, int placed) {
    return Cut(part, maskSide, depth, placed, box.top, box.bottom, corner);
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // A ring's middle is empty.
      if (row == 1 && column == 1 && band > 0) continue;
      // A corner is a corner deep both ways; an edge is the edge deep across its length.
      const Span x = column == 1 ? across(1, 0, 0)
                     : row == 1  ? across(column, maskEdge, edge)
                                 : across(column, maskCorner, corner);
      const Span y = row == 1      ? down(1, 0, 0)
                     : column == 1 ? down(row, maskEdge, edge)
                                   : down(row, maskCorner, corner);
      DrawPart(platform, mask.get(), x, y, scale);
    }
  }
}

void TPainter::Follow() {
  const std::uint64_t generation = PlatformGeneration();
  if (generation == generation_) return;
  masks_.clear();
  generation_ = generation;
}

}  // namespace brindlecove
