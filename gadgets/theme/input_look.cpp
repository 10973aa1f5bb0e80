// The built-in look of a text input: the kField box, its grid of text in the state's text colour,
// the selection in kSelection's colours, and a caret whenever it has the focus.
#include <algorithm>

#include "brindlecove/gadgets/input.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {

ThemeState TInput::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (switch_ != 0) return ThemeState::kFocused;
  return state != 0 ? ThemeState::kHover : ThemeState::kNormal;
}

Vector2 TInput::TextInset() const {
  const auto own = static_cast<float>(padding);
  if (!Themed()) return {own, own};
  const TGadgetStyle& style = look::Style(ThemeRole::kField);
  const float border = std::max(0.0F, style.borderWidth);
  return {std::max(own, border + style.padding.left), std::max(own, border + style.padding.top)};
}

FontRef TInput::CellFont() const {
  return Themed() ? look::Font(font) : font;
}

void TInput::DrawThemed() {
  const ThemeColors colors = LookColors(ThemeRole::kField);
  look::Painter().DrawStyledBox({pos.x, pos.y, size.x, size.y}, look::Style(ThemeRole::kField),
                                colors, look::PictureFrame(LookState()));
  const ThemeColors selection = look::Style(ThemeRole::kSelection).Colors(ThemeState::kNormal);
  const bool caret = switch_ != 0 && (caretBlinkFrames <= 0 || caretFrame_ < caretBlinkFrames);
  const FontScope fontScope(CellFont());
  const Color text = colors.text.value_or(ActivePlatform().CurrentColor());
  DrawGrid(TextInset(), {selection.fill.value_or(text), text, selection.text, caret});
}

}  // namespace brindlecove
