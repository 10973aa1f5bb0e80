// Pictures drawn at any size with fixed corners: the skins of panels, frames and buttons.
#pragma once

#include <cstdint>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/look.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

// How a nine-slice picture's edges or centre fill the room between the corners: stretched, or
// repeated at the picture's own size with the last copy cut where the room ends. Edges tile
// along their length only; the centre tiles both ways.
enum class SliceFill : std::uint8_t { kStretch, kTile };

// The insets, in pixels of one frame, that cut a frame into corners, edges and centre. Corners
// are drawn at their own size; when the rectangle is smaller than two corners, they shrink in
// proportion and the edges between them vanish. Insets that together pass the frame share it in
// proportion, and corners with nothing between them grow to meet. All insets 0: the whole frame
// fills the rectangle.
struct NineSlice {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  SliceFill edges = SliceFill::kStretch;
  SliceFill centre = SliceFill::kStretch;
  bool operator==(const NineSlice&) const = default;
};

// The slices as part of a gadget's look (look.h), for a type that draws its picture by them.
BRINDLECOVE_GADGETS_EXPORT LookKey& AddToLook(LookKey& look, const NineSlice& slices);

// Draws the frame of the picture over the rectangle by its slices, in the current colour.
BRINDLECOVE_GADGETS_EXPORT void DrawNineSlice(const TImage* image, int frame,
                                              const NineSlice& slices, float x, float y,
                                              float width, float height);

}  // namespace brindlecove
