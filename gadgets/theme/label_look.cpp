// The built-in look of a label: its text in the window's text colour, dimmed while disabled.
#include "brindlecove/gadgets/label.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

ThemeState TLabel::LookState() const {
  return enabled == 0 ? ThemeState::kDisabled : ThemeState::kNormal;
}

FontRef TLabel::TextFont() const {
  return Themed() ? look::Font(font) : font;
}

void TLabel::DrawThemed() {
  if (gfx) ActivePlatform().DrawImageScaled(gfx.get(), pos.x, pos.y, size.x, size.y, 0);
  const ThemeColors colors = LookColors(ThemeRole::kWindow);
  const look::TextScope scope(font, color && enabled != 0 ? color : colors.text);
  DrawLines();
}

}  // namespace brindlecove
