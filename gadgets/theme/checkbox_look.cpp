// The built-in look of a checkbox: a rounded box with a tick, its caption beside it.
#include <algorithm>

#include "brindlecove/gadgets/checkbox.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

ThemeState TCheckbox::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (switch_ != 0) return ThemeState::kChecked;
  if (state == 2) return ThemeState::kPressed;
  if (state == 1) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

void TCheckbox::DrawThemed() {
  const TGadgetStyle& style = look::Style(ThemeRole::kCheckbox);
  const ThemeColors colors = LookColors(ThemeRole::kCheckbox);
  const ThemeState shown = LookState();
  const GadgetRect box = BoxRect();
  look::Painter().DrawStyledBox(box, style, colors, look::PictureFrame(shown));
  if (switch_ != 0 && colors.text) {
    look::Painter().DrawTick(look::Inset(box, box.width / 5), *colors.text);
  }
  // The caption stands on the window, not in the box; disabled, it dims with the box.
  const std::optional<Color> text =
      shown == ThemeState::kDisabled
          ? colors.text
          : look::Style(ThemeRole::kWindow).Colors(ThemeState::kNormal).text;
  const float left = box.width + gap;
  look::DrawText(caption_, {pos.x + left, pos.y, std::max(0.0F, size.x - left), size.y},
                 look::Align::kLeft, text, font);
}

}  // namespace brindlecove
