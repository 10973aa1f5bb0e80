/*
 * Paints a background in up to three layers and works out the room its border leaves. Draw opens
 * one colour scope for the fill and another for the border, so the picture between them keeps the
 * caller's colour. AddLook feeds the fields that Draw reads into a key, so a field added to the
 * drawing belongs there too.
 */
#include "brindlecove/gadgets/background.h"

#include <algorithm>
#include <utility>

#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// The side strips run only between the top and bottom bands, so no corner is painted twice, which
// would show with a translucent colour. Each thickness stops at half the area: a width of 8 on a
// height of 10 gives bands of 5 and sides of height 0.
void DrawBorder(ToolkitPlatform& platform, const GadgetRect& area, float width) {
  const float side = std::min(width, area.width / 2);
  const float band = std::min(width, area.height / 2);
  platform.FillRect(area.x, area.y, area.width, band);
  platform.FillRect(area.x, area.y + area.height - band, area.width, band);
  platform.FillRect(area.x, area.y + band, side, area.height - 2 * band);
  platform.FillRect(area.x + area.width - side, area.y + band, side, area.height - 2 * band);
}

}  // namespace

void AddColorLook(LookKey& look, const std::optional<Color>& color) {
  look.Add(color.has_value());
  if (color) look.Add(color->r).Add(color->g).Add(color->b).Add(color->a);
}

TBackground TBackground::OfPicture(ImageRef picture) {
  TBackground background;
  background.picture = std::move(picture);
  return background;
}

TBackground TBackground::OfColors(std::optional<Color> fill, std::optional<Color> border) {
  TBackground background;
  background.fill = fill;
  background.border = border;
  return background;
}

void TBackground::Draw(const GadgetRect& area) const {
  ToolkitPlatform& platform = ActivePlatform();
  if (fill) {
    const ColorScope scope(fill);
    platform.FillRect(area.x, area.y, area.width, area.height);
  }
  if (picture && slices) {
    DrawNineSlice(picture.get(), frame, *slices, area.x, area.y, area.width, area.height);
  } else if (picture) {
    platform.DrawImageScaled(picture.get(), area.x, area.y, area.width, area.height, frame);
  }
  if (border && borderWidth > 0) {
    const ColorScope scope(border);
    DrawBorder(platform, area, borderWidth);
  }
}

GadgetRect TBackground::Inside(const GadgetRect& area) const {
  // A border of 3 turns a width of 20 into 14; one of 12 gives 0, not -4.
  const float inset = border ? std::max(0.0F, borderWidth) : 0.0F;
  return {area.x + inset, area.y + inset, std::max(0.0F, area.width - 2 * inset),
          std::max(0.0F, area.height - 2 * inset)};
}

void TBackground::AddLook(LookKey& look) const {
  AddColorLook(look, fill);
  AddColorLook(look, border);
  look.Add(picture.get()).Add(frame).Add(borderWidth).Add(slices.has_value());
  if (slices) {
    look.Add(slices->left).Add(slices->top).Add(slices->right).Add(slices->bottom);
    look.Add(slices->edges).Add(slices->centre);
  }
}

}  // namespace brindlecove
