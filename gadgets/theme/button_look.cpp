// The built-in look of push, switch and radio buttons.
#include <algorithm>
#include <cmath>

#include "brindlecove/gadgets/button.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

constexpr float kRadioSide = 18;  // the disc's diameter, at most the button's height
constexpr float kRadioGap = 6;    // between the disc and the caption

look::Align CaptionAlignOf(std::uint8_t align) {
  if (align == TButton::kLeft) return look::Align::kLeft;
  if (align == TButton::kRight) return look::Align::kRight;
  return look::Align::kCentre;
}

}  // namespace

ThemeState TButton::LookState() const {
  const ThemeState shown = TGadget::LookState();
  if (shown != ThemeState::kChecked || typ == Kind::kSwitch || typ == Kind::kRadio) return shown;
  if (state == 1) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

Vector2 TButton::ThemedContentSize() const {
  const TTheme& theme = FrameContext().Theme();
  ToolkitPlatform& platform = ActivePlatform();
  const look::TextScope scope(font, std::nullopt);
  const auto text = static_cast<float>(platform.TextWidth(caption));
  const auto height = static_cast<float>(platform.TextHeight());
  if (typ == Kind::kRadio) {
    return Vec2ICreate(kRadioSide + (caption.empty() ? 0 : kRadioGap + text),
                       std::max(kRadioSide, height));
  }
  const LayoutPadding& padding = theme.Style(ThemeRole::kButton).padding;
  // A short caption such as "OK" still gives a button wide enough to hit and to read as one.
  return Vec2ICreate(std::max(text + padding.left + padding.right, 3 * theme.rowHeight),
                     std::max(height + padding.top + padding.bottom, theme.rowHeight));
}

void TButton::DrawThemed() {
  const GadgetRect rect{pos.x, pos.y, size.x, size.y};
  const int frame = look::PictureFrame(LookState());
  if (typ != Kind::kRadio) {
    const TGadgetStyle& style = look::Style(ThemeRole::kButton);
    const ThemeColors colors = LookColors(ThemeRole::kButton);
    look::Painter().DrawStyledBox(rect, style, colors, frame);
    look::DrawText(caption, look::Inset(rect, style.padding), CaptionAlignOf(align), colors.text,
                   font);
    return;
  }
  const TGadgetStyle& style = look::Style(ThemeRole::kRadio);
  const ThemeColors colors = LookColors(ThemeRole::kRadio);
  const float side = std::min(kRadioSide, size.y);
  const GadgetRect disc{pos.x, std::floor(pos.y + (size.y - side) / 2), side, side};
  if (style.picture) {
    look::Painter().DrawStyledBox(disc, style, colors, frame);
  } else {
    look::DrawDisc(disc, style, colors);
  }
  if (switch_ != 0 && colors.text)
    look::Painter().FillDisc(look::Inset(disc, side * 0.3F), *colors.text);
  // The caption stands on the window, not in the disc; disabled, it dims with it.
  const std::optional<Color> text =
      LookState() == ThemeState::kDisabled
          ? colors.text
          : look::Style(ThemeRole::kWindow).Colors(ThemeState::kNormal).text;
  const float left = side + kRadioGap;
  look::DrawText(caption, {pos.x + left, pos.y, std::max(0.0F, size.x - left), size.y},
                 look::Align::kLeft, text, font);
}

}  // namespace brindlecove
