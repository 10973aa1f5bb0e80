// What a panel or a window draws behind its gadgets, and what a progress bar's track and fill are
// made of: a colour, a picture, a border.
#pragma once

#include <optional>

#include <memory>
#include <utility>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/look.h"
#include "brindlecove/gadgets/nine_slice.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

// A rectangle on the canvas, in pixels.
struct GadgetRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const GadgetRect&) const = default;
};

// Folds an optional colour into a gadget's look: unset differs from every colour.
BRINDLECOVE_GADGETS_EXPORT void AddColorLook(LookKey& look, const std::optional<Color>& color);

// Drawn in this order, each part only when set: the fill colour over the rectangle, the picture's
// frame (stretched, or nine-sliced when slices are given) in the current colour, then a border of
// borderWidth pixels inside the rectangle's edges. A default background draws nothing.
struct BRINDLECOVE_GADGETS_EXPORT TBackground {
  std::optional<Color> fill;
  ImageRef picture;
  int frame = 0;
  std::optional<NineSlice> slices;
  std::optional<Color> border;
  float borderWidth = 1;  // used only with a border colour

  // The picture alone, stretched.
  static TBackground OfPicture(ImageRef picture);
  // A fill and a border; either unset draws none.
  static TBackground OfColors(std::optional<Color> fill, std::optional<Color> border = {});

  void Draw(const GadgetRect& area) const;
  // The room inside the border (all of area without one).
  GadgetRect Inside(const GadgetRect& area) const;
  // Folds every field into a gadget's look.
  void AddLook(LookKey& look) const;
};

// CreateGadget for a type drawn from a background of its own, which a picture given replaces.
template <typename T>
std::shared_ptr<T> CreateGadget(float x, float y, float w, float h, ImageRef image,
                                const std::shared_ptr<TGadget>& newParent, TBackground T::*skin) {
  auto gadget = CreateGadget<T>(x, y, w, h, image, newParent);
  if (image) (*gadget).*skin = TBackground::OfPicture(std::move(image));
  return gadget;
}

}  // namespace brindlecove
