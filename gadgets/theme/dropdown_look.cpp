// The built-in look of a dropdown closed: a button with the chosen item and an arrow at its right.
// Its open list is a list box with the same look.
#include <algorithm>

#include "brindlecove/gadgets/dropdown.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

constexpr float kArrowWidth = 10;
constexpr float kArrowGap = 6;  // between the caption and the arrow

}  // namespace

ThemeState TDropdown::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (state == 2 || IsOpen()) return ThemeState::kPressed;
  if (state == 1) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

void TDropdown::DrawThemed() {
  const GadgetRect rect{pos.x, pos.y, size.x, size.y};
  const TGadgetStyle& style = look::Style(ThemeRole::kButton);
  const ThemeColors colors = LookColors(ThemeRole::kButton);
  look::Painter().DrawStyledBox(rect, style, colors, look::PictureFrame(LookState()));
  const GadgetRect inner = look::Inset(rect, style.padding);
  const float arrow = std::min(kArrowWidth, inner.width);
  if (colors.text) {
    look::Painter().DrawArrow({inner.x + inner.width - arrow, inner.y, arrow, inner.height}, true,
                              *colors.text);
  }
  const float room = std::max(0.0F, inner.width - arrow - kArrowGap);
  look::DrawText(caption, {inner.x, inner.y, room, inner.height}, look::Align::kLeft, colors.text,
                 font);
}

}  // namespace brindlecove
