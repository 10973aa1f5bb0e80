// The built-in look of a panel, and so of a dialog: a rounded box with a title bar across its top.
#include <algorithm>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/panel.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

// Draws a panel's background, then its title bar and name on top when there is a title height.
// FrameRole() picks the style for the box, and a dialog differs from a panel only in that answer.
ThemeState TPanel::LookState() const {
  return enabled == 0 ? ThemeState::kDisabled : ThemeState::kNormal;
}

ThemeRole TPanel::FrameRole() const {
  return ThemeRole::kWindow;
}

ThemeRole TDialog::FrameRole() const {
  return ThemeRole::kDialog;
}

void TPanel::DrawThemed() {
  const GadgetRect rect{pos.x, pos.y, size.x, size.y};
  const TGadgetStyle& style = look::Style(FrameRole());
  const ThemeColors colors = LookColors(FrameRole());
  // A picture of the panel's own wins even when transparent is set; that flag only holds back the
  // styled box, and the title bar is drawn in either case.
  if (background.picture) {
    background.Draw(rect);
  } else if (transparent == 0) {
    look::Painter().DrawStyledBox(rect, style, colors);
  }
  if (titleHeight <= 0) return;
  // Inside the box's border, down to where Inside() begins.
  const float border = colors.border ? std::max(0.0F, style.borderWidth) : 0;
  const GadgetRect inner = look::Inset(rect, border);
  // The border is taken off the height as well: with titleHeight 20 and border 1 the bar starts at
  // 1 and is 19 high, so it still ends at 20.
  const GadgetRect bar{inner.x, inner.y, inner.width,
                       std::clamp(titleHeight - border, 0.0F, inner.height)};
  TGadgetStyle barStyle = look::Style(ThemeRole::kTitleBar);
  barStyle.cornerRadius = std::max(barStyle.cornerRadius, style.cornerRadius - border);
  const ThemeColors barColors = LookColors(ThemeRole::kTitleBar);
  look::DrawTopRoundedBox(bar, barStyle, barColors);
  const ClipScope clip(bar);
  const GadgetRect text{bar.x + barStyle.padding.left, bar.y,
                        std::max(0.0F, bar.width - barStyle.padding.left - barStyle.padding.right),
                        bar.height};
  look::DrawText(name, text, look::Align::kLeft, barColors.text, titleFont);
}

}  // namespace brindlecove
