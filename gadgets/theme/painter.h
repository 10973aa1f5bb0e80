// What the built-in look is drawn with: rounded boxes, rings, discs, ticks and arrows, smooth at
// the canvas's pixel density, drawn through the platform's seam alone.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/theme.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

class ToolkitPlatform;

// A rectangle in whole real pixels, its right and bottom edges excluded: what the painter snaps a
// rectangle to, so that boxes that share an edge in canvas units share it in pixels.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Draws shapes in a colour, blended by their coverage, so that a round edge is smooth. Each shape
// is a small picture of its coverage, made once for its size at the canvas's pixel density and
// kept, then drawn by nine slices (or whole) in the colour: the platform keeps such pictures in its
// atlas, so a frame of boxes is a few quads each. The drawing state (colour, blending) is put back
// as it was after each call.
class TPainter {
 public:
  // A box of the rectangle with corners cut round to the radius (at most half the shorter side),
  // filled.
  void FillBox(const GadgetRect& rect, float radius, Color color);
  // Its edge only, width wide inside the rectangle.
  void StrokeBox(const GadgetRect& rect, float radius, float width, Color color);
  // The style's box in these colours: its picture's frame when it has one, else the fill and then
  // the border (each only when set), shaped by its radius and border width.
  void DrawStyledBox(const GadgetRect& rect, const TGadgetStyle& style, const ThemeColors& colors,
                     int pictureFrame = 0);
  // A filled disc centred in the rectangle, as large as its shorter side allows.
  void FillDisc(const GadgetRect& rect, Color color);
  // A tick mark across the rectangle, as a checkbox shows it.
  void DrawTick(const GadgetRect& rect, Color color);
  // A triangle pointing down (or up) filling the rectangle's width, centred in its height.
  void DrawArrow(const GadgetRect& rect, bool down, Color color);
  // Forgets the pictures made so far; a new pixel density makes them anew by itself.
  void Clear();

 private:
  enum class Shape : std::uint8_t { kBox, kRing, kTick, kArrowDown, kArrowUp };
  // The coverage picture of a shape, by its size in real pixels: a box's corner radius, with 0
  // thickness; a ring's outer radius and band; a tick's side and stroke; an arrow's width. Null
  // where the platform makes no pictures.
  const ImageRef& Mask(Shape shape, int size, int thickness);
  // A box (band 0) or a ring, drawn by the nine slices of its mask.
  void PaintBox(const PixelBox& box, int radius, int band, Color color);
  // Forgets masks that the platform in use did not make.
  void Follow();

  std::map<std::tuple<Shape, int, int>, ImageRef> masks_;
  std::uint64_t generation_ = 0;  // of the platform the masks were made by
};

}  // namespace brindlecove
