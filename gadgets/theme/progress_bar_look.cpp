// The built-in look of a progress bar: a rounded track and the fill over it.
#include "brindlecove/gadgets/progress_bar.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

ThemeState TProgressBar::LookState() const {
  return enabled == 0 ? ThemeState::kDisabled : ThemeState::kNormal;
}

void TProgressBar::DrawThemed() {
  const int frame = look::PictureFrame(LookState());
  TPainter& painter = look::Painter();
  painter.DrawStyledBox({pos.x, pos.y, size.x, size.y}, look::Style(ThemeRole::kTrack),
                        LookColors(ThemeRole::kTrack), frame);
  const GadgetRect filled = FilledRect();
  if (filled.width <= 0 || filled.height <= 0) return;
  painter.DrawStyledBox(filled, look::Style(ThemeRole::kFill), LookColors(ThemeRole::kFill), frame);
}

}  // namespace brindlecove
