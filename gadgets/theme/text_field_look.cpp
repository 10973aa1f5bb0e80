// The built-in look of a text field: the kField box, its text in the state's text colour, the
// selection in kSelection's colours and the placeholder dimmed towards the box.
#include "brindlecove/gadgets/text_field.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

constexpr float kPlaceholderDim = 0.45F;  // of the way from the text colour to the box's

}  // namespace

ThemeState TTextField::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  if (HasFocus()) return ThemeState::kFocused;
  return state != 0 ? ThemeState::kHover : ThemeState::kNormal;
}

FontRef TTextField::TextFont() const {
  return Themed() ? look::Font(font) : font;
}

void TTextField::DrawThemed() {
  const ThemeColors colors = LookColors(ThemeRole::kField);
  look::Painter().DrawStyledBox({pos.x, pos.y, size.x, size.y}, look::Style(ThemeRole::kField),
                                colors, look::PictureFrame(LookState()));
  const Color text = colors.text.value_or(ActivePlatform().CurrentColor());
  const Color box = colors.fill.value_or(text);
  const ThemeColors selection = look::Style(ThemeRole::kSelection).Colors(ThemeState::kNormal);
  const FontScope fontScope(TextFont());
  DrawContent({text, look::Mix(text, box, kPlaceholderDim), selection.fill.value_or(text),
               selection.text.value_or(box)});
}

}  // namespace brindlecove
