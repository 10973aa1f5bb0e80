/*
 * Draws a window with an optional title bar and keeps its gadgets in the area below that bar. The
 * title is held in the window's name. InsideOf yields the area under border and title, and with
 * clip set both DrawGadgets and ShowsGadgetsAt go by it, so that what is cut off from view is not
 * reported as shown either.
 */
#include "brindlecove/gadgets/panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"

namespace brindlecove {
namespace {

constexpr float kTitleIndent = 4;

}  // namespace

TPanel::TPanel() {
  gadgets = std::make_unique<TList<TGadget>>();
  DrawsWithoutPicture();
}

void TPanel::InitPanel(std::string_view title) {
  SetTitle(title);
}

void TPanel::DrawBackground() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  TWindow::DrawBackground();
  // No bar height means no title at all, even when one is set.
  if (titleHeight <= 0) return;
  const GadgetRect inner = background.Inside({pos.x, pos.y, size.x, size.y});
  const float barHeight = std::min(titleHeight, inner.height);
  ToolkitPlatform& platform = ActivePlatform();
  if (titleFill) {
    const ColorScope scope(titleFill);
    platform.FillRect(inner.x, inner.y, inner.width, barHeight);
  }
  // Text is drawn whether or not the bar has a fill.
  if (name.empty()) return;
  const FontScope fontScope(titleFont);
  const ColorScope colorScope(titleTextColor);
  const auto textHeight = static_cast<float>(platform.TextHeight());
  platform.DrawText(name, inner.x + kTitleIndent,
                    std::floor(inner.y + (barHeight - textHeight) / 2));
}

void TPanel::DrawGadgets() {
  if (clip == 0) {
    TWindow::DrawGadgets();
    return;
  }
  // Only the gadgets are clipped; border and title lie outside this area.
  const ClipScope scope(Inside());
  TWindow::DrawGadgets();
}

GadgetRect TPanel::InsideOf(const GadgetRect& area) const {
  GadgetRect inner = background.Inside(area);
  // A negative height counts as no bar, and a bar taller than the inside leaves height 0. An
  // inside 100 high with a bar of 20 starts 20 lower and keeps 80.
  const float bar = std::clamp(titleHeight, 0.0F, inner.height);
  inner.y += bar;
  inner.height -= bar;
  return inner;
}

bool TPanel::ShowsGadgetsAt(float px, float py) const {
  if (clip == 0) return true;
  const GadgetRect inner = Inside();
  return px >= inner.x && py >= inner.y && px <= inner.x + inner.width &&
         py <= inner.y + inner.height;
}

void TPanel::SetTitle(std::string_view title) {
  name = Utf8ToUtf16(title);
}

std::string TPanel::Title() const {
  return Utf16ToUtf8(name);
}

std::shared_ptr<TPanel> TPanel::CreatePanel(float x, float y, float w, float h, ImageRef image,
                                            const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TPanel>(x, y, w, h, std::move(image), newParent, &TPanel::background);
}

}  // namespace brindlecove
