/*
 * Works out where the canvas's picture lies in the drawable and converts points and rectangles
 * between window and canvas units through that placement. Window positions are multiplied by the
 * density to reach drawable pixels, then shifted by the picture's offset and scaled to canvas
 * units; rectangles go the opposite way. ViewTracker stores the latest window size, density and
 * logical size and refits its view when one changes, passing coordinates through unchanged until
 * Begin has been called.
 */
#include "platform/input/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace brindlecove {
namespace {

// Rounds to the nearest pixel, halves away from zero: 101 units at density 1.5 give 152.
int Pixels(int units, float density) {
  return static_cast<int>(std::lround(static_cast<double>(units) * density));
}

// From `position` in drawable pixels to canvas units along one axis.
int ToCanvas(double position, int pictureStart, int pictureExtent, int canvasExtent) {
  if (pictureExtent <= 0) return 0;
  // Floor keeps points over the left or top bar outside the canvas. With a 640 pixel picture
  // starting at 80 and a canvas of 320, position 79 gives -0.5 and so -1, where truncation would
  // give 0, a real canvas column.
  return static_cast<int>(
      std::floor((position - pictureStart) * canvasExtent / static_cast<double>(pictureExtent)));
}

// A stretch of canvas units along one axis as the whole window units that cover it.
struct WindowSpan {
  int start = 0;
  int extent = 0;
};
WindowSpan ToWindow(int start, int extent, int pictureStart, int pictureExtent, int canvasExtent,
                    float density) {
  if (canvasExtent <= 0 || density <= 0) return {};
  const auto window = [&](int position) {
    const double pixels =
        pictureStart + static_cast<double>(position) * pictureExtent / canvasExtent;
    return pixels / density;
  };
  // Both edges are rounded outwards, and the extent is taken from the results. Start 10 and extent
  // 5 in that same picture cover pixels 100 to 110; at density 1.5 that is 66.7 to 73.3, so the
  // span is 66 to 74.
  const double first = std::floor(window(start));
  const double last = std::ceil(window(start + extent));
  return {static_cast<int>(first), static_cast<int>(last - first)};
}

}  // namespace

CanvasView FitCanvasView(ViewSize window, float density, ViewSize logical) {
  CanvasView view;
  view.drawable = {Pixels(window.width, density), Pixels(window.height, density)};
  if (logical.width <= 0 || logical.height <= 0) {
    view.canvas = window;
    view.picture = view.drawable;
    view.scale = density;
    return view;
  }
  view.canvas = logical;
  // The smaller ratio lets both sides fit: 320 x 200 in an 800 x 400 drawable has ratios 2.5 and
  // 2, so the picture is 640 x 400 with bars of 80 pixels at the sides.
  view.scale = std::min(static_cast<float>(view.drawable.width) / logical.width,
                        static_cast<float>(view.drawable.height) / logical.height);
  view.picture = {Pixels(logical.width, view.scale), Pixels(logical.height, view.scale)};
  // An odd spare pixel goes to the right or bottom bar.
  view.pictureX = (view.drawable.width - view.picture.width) / 2;
  view.pictureY = (view.drawable.height - view.picture.height) / 2;
  return view;
}

CanvasPoint WindowToCanvas(const CanvasView& view, float density, int x, int y) {
  return {ToCanvas(static_cast<double>(x) * density, view.pictureX, view.picture.width,
                   view.canvas.width),
          ToCanvas(static_cast<double>(y) * density, view.pictureY, view.picture.height,
                   view.canvas.height)};
}

WindowRect CanvasToWindow(const CanvasView& view, float density, int x, int y, int width,
                          int height) {
  const WindowSpan across =
      ToWindow(x, width, view.pictureX, view.picture.width, view.canvas.width, density);
  const WindowSpan down =
      ToWindow(y, height, view.pictureY, view.picture.height, view.canvas.height, density);
  return {across.start, down.start, across.extent, down.extent};
}

void ViewTracker::Begin(ViewSize window, bool followWindow, float density) {
  window_ = window;
  followWindow_ = followWindow;
  density_ = density;
  // Refit does nothing without a view, so an empty one must exist first. A logical size set
  // earlier still applies.
  view_.emplace();
  Refit();
}

void ViewTracker::SetLogicalSize(ViewSize logical) {
  logical_ = logical;
  Refit();
}

void ViewTracker::SetDensity(float density) {
  density_ = density;
  Refit();
}

void ViewTracker::WindowResized(ViewSize window) {
  // An empty size is ignored, which keeps the last usable view.
  if (!followWindow_ || window.width <= 0 || window.height <= 0) return;
  window_ = window;
  Refit();
}

// While no canvas is open the setters only store their values, and the next Begin picks up the
// logical size.
void ViewTracker::Refit() {
  if (view_) view_ = FitCanvasView(window_, density_, logical_);
}

CanvasPoint ViewTracker::ToCanvas(int x, int y) const {
  return view_ ? WindowToCanvas(*view_, density_, x, y) : CanvasPoint{x, y};
}

WindowRect ViewTracker::ToWindow(int x, int y, int width, int height) const {
  return view_ ? CanvasToWindow(*view_, density_, x, y, width, height)
               : WindowRect{x, y, width, height};
}

}  // namespace brindlecove
