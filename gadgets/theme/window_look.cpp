// The built-in look of a window's tooltip: the kTooltip style's box around the text.
#include <cmath>

#include "brindlecove/gadgets/window.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

// Without a text of its own a tip still goes to DrawTooltipBox, so only gadgets with toolTipp set
// get the styled box.
void TWindow::DrawThemedTooltip(const TGadget& gadget, int pointerX, int pointerY) {
  if (gadget.toolTipp.empty()) {
    DrawTooltipBox(gadget, pointerX, pointerY);
    return;
  }
  const TGadgetStyle& style = look::Style(ThemeRole::kTooltip);
  const ThemeColors colors = style.Colors(ThemeState::kNormal);
  const LayoutPadding& padding = style.padding;
  // The font scope must open before the measuring and last until DrawText, so that the box fits
  // the text as drawn.
  const FontScope font(look::Font(nullptr));
  ToolkitPlatform& platform = ActivePlatform();
  // Rounded up so a fraction never cuts the box short: 40 of text with 4.25 on either side makes
  // 48.5, hence 49.
  const auto width = static_cast<int>(std::ceil(
      static_cast<float>(platform.TextWidth(gadget.toolTipp)) + padding.left + padding.right));
  const auto height = static_cast<int>(
      std::ceil(static_cast<float>(platform.TextHeight()) + padding.top + padding.bottom));
  const GadgetRect box = TooltipBox(width, height, pointerX, pointerY);
  look::Painter().DrawStyledBox(box, style, colors);
  look::DrawText(gadget.toolTipp, look::Inset(box, padding), look::Align::kLeft, colors.text);
}

}  // namespace brindlecove
