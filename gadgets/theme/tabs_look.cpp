// The built-in look of tabs: a kTab box for each tab in a state of its own, over a line in the
// active tab's colour that joins it to its page.
#include <cstddef>
#include <optional>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/tabs.h"
#include "gadgets/theme/look_draw.h"

namespace brindlecove {
namespace {

constexpr float kGap = 1;   // on each side of a tab, so that neighbours stand apart
constexpr float kRise = 2;  // above each tab, inside the row
constexpr float kLine = 2;  // along the bottom of the row

}  // namespace

FontRef TTabs::TitleFont() const {
  return Themed() ? look::Font(font) : font;
}

ThemeState TTabs::TabState(std::size_t index) const {
  if (enabled == 0) return ThemeState::kDisabled;
  ToolkitPlatform& platform = ActivePlatform();
  const bool under = state != 0 && TabAt(static_cast<float>(platform.PointerX()),
                                         static_cast<float>(platform.PointerY())) == index;
  if (under && state == 2) return ThemeState::kPressed;
  if (index == active_) return HasFocus() ? ThemeState::kFocused : ThemeState::kChecked;
  return under ? ThemeState::kHover : ThemeState::kNormal;
}

void TTabs::DrawThemed() {
  const GadgetRect inside = Inside();
  const float row = RowHeight();
  const ClipScope clip({inside.x, inside.y, inside.width, row});
  const TGadgetStyle& style = look::Style(ThemeRole::kTab);
  for (std::size_t index = 0; index < titles_.size(); ++index) {
    const ThemeState tabState = TabState(index);
    const ThemeColors colors = style.Colors(tabState);
    const GadgetRect rect = TabRect(index);
    const GadgetRect box{rect.x + kGap, rect.y + kRise, rect.width - 2 * kGap, rect.height - kRise};
    look::DrawTopRoundedBox(box, style, colors, look::PictureFrame(tabState));
    look::DrawText(titles_[index],
                   {rect.x + tabPadding, box.y, rect.width - 2 * tabPadding, box.height - kLine},
                   look::Align::kLeft, colors.text, font);
  }
  const std::optional<Color> line = style.Colors(ThemeState::kChecked).fill;
  if (line)
    look::Painter().FillBox({inside.x, inside.y + row - kLine, inside.width, kLine}, 0, *line);
}

}  // namespace brindlecove
