// The built-in look of a button prompt: a pad's face button as a disc, a key or another button
// as a rounded cap, in the button's colours, and the caption beside it.
#include <algorithm>
#include <cmath>

#include "brindlecove/gadgets/button_prompt.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

// A cross of two diagonal strokes, each a run of small squares, since the painter has no slanted
// shapes.
void DrawCross(const GadgetRect& rect, float stroke, Color color) {
  const float side = std::min(rect.width, rect.height);
  const int steps = std::max(2, static_cast<int>(std::lround(side / (stroke / 2))));
  for (int step = 0; step <= steps; ++step) {
    const float along = (side - stroke) * static_cast<float>(step) / static_cast<float>(steps);
    look::Painter().FillBox({rect.x + along, rect.y + along, stroke, stroke}, 0, color);
    look::Painter().FillBox({rect.x + side - stroke - along, rect.y + along, stroke, stroke}, 0,
                            color);
  }
}

// PlayStation's face buttons by their shapes, in the order of PadButton.
void DrawShape(PadButton button, const GadgetRect& badge, Color color) {
  const GadgetRect shape = look::Inset(badge, std::floor(badge.height * 0.27F));
  const float stroke = std::max(1.5F, std::round(badge.height / 10));
  switch (button) {
    case PadButton::kSouth:
      DrawCross(shape, stroke, color);
      break;
    case PadButton::kEast:
      look::Painter().StrokeBox(shape, shape.width / 2, stroke, color);
      break;
    case PadButton::kWest:
      look::Painter().StrokeBox(shape, 0, stroke, color);
      break;
    default:
      look::Painter().DrawArrow(shape, false, color);
      break;
  }
}

}  // namespace

void TButtonPrompt::DrawThemed() {
  const TGadgetStyle& style = look::Style(ThemeRole::kButton);
  const ThemeColors colors =
      style.Colors(enabled != 0 ? ThemeState::kNormal : ThemeState::kDisabled);
  const GadgetRect badge = BadgeRect();
  if (RoundBadge() && !style.picture) {
    look::DrawDisc(badge, style, colors);
  } else {
    look::Painter().DrawStyledBox(badge, style, colors, look::PictureFrame(ThemeState::kNormal));
  }
  if (ShapedGlyph()) {
    if (colors.text) DrawShape(padButton, badge, *colors.text);
  } else {
    look::DrawText(Utf8ToUtf16(Glyph()), badge, look::Align::kCentre, colors.text, font);
  }
  // The caption stands on the window, as a checkbox's does.
  const std::optional<Color> text =
      enabled == 0 ? colors.text : look::Style(ThemeRole::kWindow).Colors(ThemeState::kNormal).text;
  look::DrawText(caption_, CaptionRect(), look::Align::kLeft, text, font);
}

}  // namespace brindlecove
