// The built-in look of a list box: a rounded box, its rows, the chosen ones in the selection's
// colours and the row under the pointer lit.
#include <cmath>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/theme/look_draw.h"
#include "gadgets/widgets/list_items.h"

namespace brindlecove {
namespace {

constexpr float kTextIndent = 4;

}  // namespace

ThemeState TListBox::LookState() const {
  if (enabled == 0) return ThemeState::kDisabled;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

void TListBox::DrawThemed() {
  if (!bar_->Themed()) bar_->UseTheme();
  const TGadgetStyle& style = look::Style(ThemeRole::kList);
  const ThemeColors colors = LookColors(ThemeRole::kList);
  const ThemeState shown = LookState();
  TPainter& painter = look::Painter();
  painter.DrawStyledBox({pos.x, pos.y, size.x, size.y}, style, colors, look::PictureFrame(shown));
  const TGadgetStyle& chosenStyle = look::Style(ThemeRole::kSelection);
  // Disabled, chosen rows dim with the box rather than keep the accent.
  const ThemeColors chosen = shown == ThemeState::kDisabled
                                 ? ThemeColors{colors.border, {}, colors.text}
                                 : chosenStyle.Colors(ThemeState::kNormal);
  const std::optional<Color> hoverFill = style.Colors(ThemeState::kHover).fill;
  const std::optional<Color> ring =
      look::Style(ThemeRole::kFocusRing).Colors(ThemeState::kNormal).border;
  const GadgetRect rows = RowsRect();
  const float step = RowStep();
  {
    const ClipScope clip(rows);
    const std::size_t end = FirstVisibleItem() + VisibleRows();
    for (std::size_t index = FirstVisibleItem(); index < end; ++index) {
      // In doubles: a row's place in a million rows is past what a float holds exactly.
      const auto top = static_cast<float>(static_cast<double>(rows.y) +
                                          static_cast<double>(index) * step - ScrollOffset());
      const GadgetRect row{rows.x, top, rows.width, step};
      const bool picked = IsSelected(index);
      const std::optional<Color> fill =
          picked ? chosen.fill : (hover_ == index ? hoverFill : std::nullopt);
      if (fill) painter.FillBox(row, chosenStyle.cornerRadius, *fill);
      if (selection == ListSelection::kMultiple && cursor_ == index && CursorShown() && ring) {
        painter.StrokeBox(row, chosenStyle.cornerRadius, 1, *ring);
      }
      GadgetRect text{row.x + kTextIndent, top, row.width - kTextIndent, step};
      if (const ImageRef& picture = items_->Picture(index)) {
        ActivePlatform().DrawImageScaled(picture.get(), row.x, top, step, step, 0);
        text.x += step;
      }
      look::DrawText(Utf8ToUtf16(items_->Text(index)), text, look::Align::kLeft,
                     picked && chosen.text ? chosen.text : colors.text, font);
    }
  }
  if (bar_->visible != 0) bar_->DrawGadget(0);
}

}  // namespace brindlecove
