// The arithmetic between window units, drawable pixels and canvas units.
#include "platform/input/canvas_view.h"

#include <gtest/gtest.h>

namespace brindlecove {
namespace {

struct FitCase {
  const char* name;
  ViewSize window;
  float density;
  // An empty size, or one with a zero side, means no logical size: the canvas is then the window.
  ViewSize logical;
  CanvasView expected;
};

TEST(FitCanvasViewTest, GivesCanvasPictureAndScale) {
  // Without a logical size the scale is the density, and halves round up: 101 * 1.5 = 151.5 gives
  // 152. With one, the smaller side ratio wins and the spare room is split into bars: 1000 / 320 =
  // 3.125 and 480 / 240 = 2 give scale 2, a picture 640 wide and a left bar of (1000 - 640) / 2 =
  // 180.
  const FitCase cases[] = {
      {"the window itself", {800, 600}, 1, {}, {{800, 600}, {800, 600}, 0, 0, {800, 600}, 1}},
      {"twice as dense", {800, 600}, 2, {}, {{800, 600}, {1600, 1200}, 0, 0, {1600, 1200}, 2}},
      {"one and a half", {101, 51}, 1.5f, {}, {{101, 51}, {152, 77}, 0, 0, {152, 77}, 1.5f}},
      {"logical, same shape",
       {640, 480},
       1,
       {320, 240},
       {{320, 240}, {640, 480}, 0, 0, {640, 480}, 2}},
      {"logical, bars left and right",
       {1000, 480},
       1,
       {320, 240},
       {{320, 240}, {1000, 480}, 180, 0, {640, 480}, 2}},
      {"logical, bars above and below",
       {640, 600},
       1,
       {320, 240},
       {{320, 240}, {640, 600}, 0, 60, {640, 480}, 2}},
      {"logical, shrunk",
       {200, 200},
       1,
       {400, 300},
       {{400, 300}, {200, 200}, 0, 25, {200, 150}, 0.5f}},
      {"logical on a dense display",
       {500, 300},
       2,
       {320, 240},
       {{320, 240}, {1000, 600}, 100, 0, {800, 600}, 2.5f}},
      {"one side of the logical size zero: none",
       {300, 200},
       1,
       {320, 0},
       {{300, 200}, {300, 200}, 0, 0, {300, 200}, 1}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasView view = FitCanvasView(c.window, c.density, c.logical);
    EXPECT_EQ(view.canvas, c.expected.canvas);
    EXPECT_EQ(view.drawable, c.expected.drawable);
    EXPECT_EQ(view.pictureX, c.expected.pictureX);
    EXPECT_EQ(view.pictureY, c.expected.pictureY);
    EXPECT_EQ(view.picture, c.expected.picture);
    // The scale is a fraction, so a tiny rounding difference is allowed; the sizes above are whole
    // and must match exactly.
    EXPECT_FLOAT_EQ(view.scale, c.expected.scale);
  }
}

struct PointCase {
  const char* name;
  ViewSize window;
  float density;
  ViewSize logical;
  CanvasPoint pointer;  // window units
  // Not clamped to the canvas: a pointer over a bar gets a negative coordinate, or one at or past
  // the canvas size.
  CanvasPoint expected;
};

TEST(WindowToCanvasTest, MapsThePointerOntoWhatIsDrawn) {
  // The pointer is multiplied by the density, moved by the bar, divided by the scale and rounded
  // down: (449 * 2 - 100) / 2.5 = 319.2 gives 319. Over the left bar (179 - 180) / 2 = -0.5 must
  // become -1; cutting towards zero would put the pointer on the picture.
  const PointCase cases[] = {
      {"the window itself", {800, 600}, 1, {}, {799, 0}, {799, 0}},
      {"outside the window stays outside", {800, 600}, 1, {}, {-3, 700}, {-3, 700}},
      {"dense: units stay the window's", {800, 600}, 2, {}, {401, 599}, {401, 599}},
      {"logical doubled", {640, 480}, 1, {320, 240}, {639, 479}, {319, 239}},
      {"logical doubled, odd unit", {640, 480}, 1, {320, 240}, {3, 5}, {1, 2}},
      {"picture's first pixel after the bar", {1000, 480}, 1, {320, 240}, {180, 0}, {0, 0}},
      {"over the left bar", {1000, 480}, 1, {320, 240}, {179, 10}, {-1, 5}},
      {"over the right bar", {1000, 480}, 1, {320, 240}, {820, 10}, {320, 5}},
      {"over the top bar", {640, 600}, 1, {320, 240}, {0, 59}, {0, -1}},
      {"shrunk", {200, 200}, 1, {400, 300}, {199, 174}, {398, 298}},
      {"logical on a dense display", {500, 300}, 2, {320, 240}, {50, 0}, {0, 0}},
      {"logical on a dense display, far corner", {500, 300}, 2, {320, 240}, {449, 299}, {319, 239}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasView view = FitCanvasView(c.window, c.density, c.logical);
    EXPECT_EQ(WindowToCanvas(view, c.density, c.pointer.x, c.pointer.y), c.expected);
  }
}

struct RectCase {
  const char* name;
  ViewSize window;
  float density;
  ViewSize logical;
  WindowRect canvas;  // canvas units, as a text field gives its place
  WindowRect expected;
};

TEST(CanvasToWindowTest, CoversTheRectangleInWholeWindowUnits) {
  // The reverse path: scale, add the bar, divide by the density. On the dense display the left
  // edge is (10 * 2.5 + 100) / 2 = 62.5 and goes down to 62, while the right edge is (40 * 2.5 +
  // 100) / 2 = 100, so the width is 38 and not the 37.5 of plain scaling.
  const RectCase cases[] = {
      {"the window itself", {800, 600}, 1, {}, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {"dense: units stay the window's", {800, 600}, 2, {}, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {"logical doubled", {640, 480}, 1, {320, 240}, {10, 20, 30, 40}, {20, 40, 60, 80}},
      {"past the left bar", {1000, 480}, 1, {320, 240}, {10, 20, 30, 40}, {200, 40, 60, 80}},
      {"shrunk: halves widen outward", {200, 200}, 1, {400, 300}, {3, 3, 3, 3}, {1, 26, 2, 2}},
      {"logical on a dense display", {500, 300}, 2, {320, 240}, {10, 20, 30, 40}, {62, 25, 38, 50}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasView view = FitCanvasView(c.window, c.density, c.logical);
    const WindowRect& r = c.canvas;
    EXPECT_EQ(CanvasToWindow(view, c.density, r.x, r.y, r.width, r.height), c.expected);
  }
}

TEST(ViewTrackerTest, FollowsTheWindowOnlyWhenAskedAndKeepsTheLogicalSize) {
  ViewTracker tracker;
  EXPECT_FALSE(tracker.View());
  EXPECT_EQ(tracker.ToCanvas(7, 9), (CanvasPoint{7, 9})) << "no canvas: left alone";
  EXPECT_EQ(tracker.ToWindow(7, 9, 2, 3), (WindowRect{7, 9, 2, 3})) << "no canvas: left alone";

  // The second argument decides whether the canvas follows the window; with false the resize below
  // leaves it alone.
  tracker.Begin({400, 300}, false, 1);
  tracker.WindowResized({200, 100});
  EXPECT_EQ(tracker.View()->canvas, (ViewSize{400, 300})) << "a fixed window's canvas";

  // A second Begin without an End in between starts over, now following the window.
  tracker.Begin({400, 300}, true, 1);
  tracker.WindowResized({200, 100});
  EXPECT_EQ(tracker.View()->canvas, (ViewSize{200, 100}));
  tracker.WindowResized({0, 50});
  EXPECT_EQ(tracker.View()->canvas, (ViewSize{200, 100})) << "an empty size is not taken";

  tracker.SetLogicalSize({100, 100});
  EXPECT_EQ(tracker.View()->canvas, (ViewSize{100, 100}));
  // The window is still 200 x 100, so the 100 x 100 canvas has scale 1 and a bar of 50 at each
  // side: window x 199 is canvas x 149, and canvas x 20 is window x 70.
  EXPECT_EQ(tracker.ToCanvas(199, 99), (CanvasPoint{149, 99}));
  EXPECT_EQ(tracker.ToWindow(20, 10, 10, 10), (WindowRect{70, 10, 10, 10}));
  tracker.End();
  EXPECT_FALSE(tracker.View());
  tracker.Begin({300, 300}, false, 1);
  EXPECT_EQ(tracker.View()->canvas, (ViewSize{100, 100})) << "the logical size is kept";
}

}  // namespace
}  // namespace brindlecove
