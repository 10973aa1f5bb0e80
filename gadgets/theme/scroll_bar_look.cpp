// The built-in look of a scroll bar: a rounded track and a pill-shaped thumb inside it.
#include <algorithm>
#include <cmath>

#include "brindlecove/gadgets/scroll_bar.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

ThemeState TScrollBar::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (dragging_) return ThemeState::kPressed;
  if (overThumb_) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

void TScrollBar::DrawThemed() {
  const int frame = look::PictureFrame(LookState());
  TPainter& painter = look::Painter();
  painter.DrawStyledBox({pos.x, pos.y, size.x, size.y}, look::Style(ThemeRole::kTrack),
                        LookColors(ThemeRole::kTrack), frame);
  if (!Needed()) return;
  // The thumb keeps clear of the track's sides, and is round at its ends.
  const float thickness = vertical != 0 ? size.x : size.y;
  const float margin = std::floor(thickness / 6);
  GadgetRect thumb = ThumbRect();
  if (vertical != 0) {
    thumb = {thumb.x + margin, thumb.y, std::max(0.0F, thumb.width - 2 * margin), thumb.height};
  } else {
    thumb = {thumb.x, thumb.y + margin, thumb.width, std::max(0.0F, thumb.height - 2 * margin)};
  }
  TGadgetStyle pill = look::Style(ThemeRole::kKnob);
  pill.cornerRadius = std::min(thumb.width, thumb.height) / 2;
  painter.DrawStyledBox(thumb, pill, LookColors(ThemeRole::kKnob), frame);
}

}  // namespace brindlecove
