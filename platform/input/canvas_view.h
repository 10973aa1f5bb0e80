// How the canvas's units meet the window's and the drawable's: the size a program draws in, the
// part of the drawable its picture fills, and the way back from the window's pointer to the canvas.
#pragma once

#include <optional>

#include "brindlecove/platform/input_export.h"

namespace brindlecove {

struct ViewSize {
  int width = 0;
  int height = 0;
  bool operator==(const ViewSize&) const = default;
};

struct CanvasView {
  ViewSize canvas;    // canvas units: what CanvasWidth and CanvasHeight give
  ViewSize drawable;  // the drawable's real pixels
  // Where the picture lies in the drawable, in pixels from its top-left corner.
  int pictureX = 0, pictureY = 0;
  ViewSize picture;
  float scale = 1;  // drawable pixels per canvas unit
  bool operator==(const CanvasView&) const = default;
};

// Exported for the canvas library and the tests, though not installed.
// `window` in the window's units, as its pointer events give positions; `density`: drawable
// pixels per window unit. Without a logical size (0 x 0) the canvas is the window, each of its
// units `density` pixels. With one, the canvas keeps it and its picture is scaled to fit the
// drawable, centred, the rest left as bars.
BRINDLECOVE_INPUT_EXPORT CanvasView FitCanvasView(ViewSize window, float density, ViewSize logical);

// A pointer position in window units as canvas units, rounded down; over a bar it lies outside
// the canvas.
struct CanvasPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CanvasPoint&) const = default;
};
BRINDLECOVE_INPUT_EXPORT CanvasPoint WindowToCanvas(const CanvasView& view, float density, int x,
                                                    int y);

// A rectangle in window units, as SDL places things over a window.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};
// The other way: the whole window units that cover a rectangle of the canvas.
BRINDLECOVE_INPUT_EXPORT WindowRect CanvasToWindow(const CanvasView& view, float density, int x,
                                                   int y, int width, int height);

// The toolkit's own canvas's view as the window's events have told it so far: polled input maps
// the pointer through it, and the canvas draws by it, so that both follow the same events.
class BRINDLECOVE_INPUT_EXPORT ViewTracker {
 public:
  // A canvas opened at `window` units; only a resizable one follows the window's size.
  void Begin(ViewSize window, bool followWindow, float density);
  void End() { view_.reset(); }
  // 0 x 0: none. Kept while canvases open and close.
  void SetLogicalSize(ViewSize logical);
  void SetDensity(float density);
  void WindowResized(ViewSize window);
  // Null while no canvas is open.
  const std::optional<CanvasView>& View() const { return view_; }
  // Unchanged while no canvas is open (a host's window maps its own events).
  CanvasPoint ToCanvas(int x, int y) const;
  // Unchanged while no canvas is open.
  WindowRect ToWindow(int x, int y, int width, int height) const;

 private:
  void Refit();

  ViewSize window_, logical_;
  bool followWindow_ = false;
  float density_ = 1;
  std::optional<CanvasView> view_;
};

}  // namespace brindlecove
