// The built-in look of a slider: a groove, the fill up to the value, a round knob, and the value's
// text at the right when the slider shows it.
#include <algorithm>
#include <cmath>

#include "brindlecove/gadgets/slider.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

constexpr float kKnobSide = 18;  // the knob's diameter, at most the slider's thickness
constexpr float kGroove = 6;     // the groove's thickness, at most half the knob's

}  // namespace

ThemeState TSlider::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (dragged != 0 || state == 2) return ThemeState::kPressed;
  if (state == 1) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

void TSlider::DrawThemed() {
  const bool upright = vertical != 0;
  const float valueWidth = ValueWidth();
  const float length = upright ? size.y : std::max(0.0F, size.x - valueWidth);
  const float thickness = upright ? size.x : size.y;
  const bool ownKnob = knobSize.x > 0 && knobSize.y > 0;
  const float knob = ownKnob ? std::min(knobSize.x, knobSize.y) : std::min(kKnobSide, thickness);
  const float groove = std::min(kGroove, std::max(2.0F, knob / 2));
  const double range = maxValue - minValue;
  const auto along =
      static_cast<float>(range > 0 ? std::clamp((value - minValue) / range, 0.0, 1.0) : 0);
  // The knob's centre: where the dragged knob lies when it has a size, else inset so that it stays
  // on the slider at both ends.
  Vector2 centre = Vec2ICreate(0, 0);
  if (ownKnob) {
    const Vector2 at = KnobPos();
    centre.Init(at.x + knobSize.x / 2, at.y + knobSize.y / 2);
  } else if (upright) {
    centre.Init(pos.x + size.x / 2,
                pos.y + size.y - knob / 2 - along * std::max(0.0F, length - knob));
  } else {
    centre.Init(pos.x + knob / 2 + along * std::max(0.0F, length - knob), pos.y + size.y / 2);
  }
  const int frame = look::PictureFrame(LookState());
  TPainter& painter = look::Painter();
  const GadgetRect track = upright ? GadgetRect{centre.x - groove / 2, pos.y, groove, length}
                                   : GadgetRect{pos.x, centre.y - groove / 2, length, groove};
  painter.DrawStyledBox(track, look::Style(ThemeRole::kTrack), LookColors(ThemeRole::kTrack),
                        frame);
  const GadgetRect filled = upright
                                ? GadgetRect{track.x, centre.y, groove, pos.y + length - centre.y}
                                : GadgetRect{pos.x, track.y, centre.x - pos.x, groove};
  if (filled.width > 0 && filled.height > 0) {
    painter.DrawStyledBox(filled, look::Style(ThemeRole::kFill), LookColors(ThemeRole::kFill),
                          frame);
  }
  const GadgetRect knobRect{centre.x - knob / 2, centre.y - knob / 2, knob, knob};
  const TGadgetStyle& knobStyle = look::Style(ThemeRole::kKnob);
  if (knobStyle.picture) {
    painter.DrawStyledBox(knobRect, knobStyle, LookColors(ThemeRole::kKnob), frame);
  } else {
    look::DrawDisc(knobRect, knobStyle, LookColors(ThemeRole::kKnob));
  }
  if (valueWidth <= 0) return;
  // The value's text stands on the window, right-aligned in the room kept for it; disabled, it
  // dims as a disabled button's caption does.
  const ThemeRole role = enabled == 0 ? ThemeRole::kButton : ThemeRole::kWindow;
  const std::optional<Color> text = look::Style(role).Colors(LookState()).text;
  look::DrawText(Utf8ToUtf16(ValueText()), {pos.x + length, pos.y, valueWidth, size.y},
                 look::Align::kRight, text);
}

}  // namespace brindlecove
