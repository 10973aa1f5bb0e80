// The window's tooltips: which gadget's shows, and where the popup layer draws it.
#include <algorithm>
#include <memory>
#include <utility>

#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

constexpr int kPadding = 3;   // around the text, inside the picture
constexpr int kOffsetX = 16;  // from the pointer, so that the cursor does not cover it
constexpr int kOffsetY = 24;

bool HasTooltip(const TGadget& gadget) {
  return !gadget.toolTipp.empty() || gadget.toolTippGfx != nullptr;
}

// Clamped into 0 to limit - length unless the limit is unknown (0); a box longer than the canvas
// starts at 0.
int KeptInside(int start, int length, int limit) {
  if (limit <= 0) return start;
  return std::max(0, std::min(start, limit - length));
}

}  // namespace

GadgetRect TWindow::TooltipBox(int width, int height, int pointerX, int pointerY) {
  ToolkitPlatform& platform = ActivePlatform();
  int y = pointerY + kOffsetY;
  // Above the pointer where there is no room below it.
  const int canvasHeight = platform.CanvasHeight();
  if (canvasHeight > 0 && y + height > canvasHeight) y = pointerY - height;
  const auto x = static_cast<float>(KeptInside(pointerX + kOffsetX, width, platform.CanvasWidth()));
  const auto top = static_cast<float>(KeptInside(y, height, canvasHeight));
  return {x, top, static_cast<float>(width), static_cast<float>(height)};
}

void TWindow::DrawTooltipBox(const TGadget& gadget, int pointerX, int pointerY) {
  ToolkitPlatform& platform = ActivePlatform();
  const std::u16string& text = gadget.toolTipp;
  const TImage* picture = gadget.toolTippGfx.get();
  int width = platform.ImageWidth(picture);
  int height = platform.ImageHeight(picture);
  if (!text.empty()) {
    width = platform.TextWidth(text) + 2 * kPadding;
    height = platform.TextHeight() + 2 * kPadding;
  }
  const GadgetRect box = TooltipBox(width, height, pointerX, pointerY);
  if (picture != nullptr) platform.DrawImageScaled(picture, box.x, box.y, box.width, box.height, 0);
  if (!text.empty()) platform.DrawText(text, box.x + kPadding, box.y + kPadding);
}

void TWindow::UpdateTooltip(int hitCount) {
  ToolkitPlatform& platform = ActivePlatform();
  const int px = platform.PointerX();
  const int py = platform.PointerY();
  const bool moved = px != pointerX_ || py != pointerY_;
  pointerX_ = px;
  pointerY_ = py;
  restFrames_ = moved || hitCount != 0 ? 0 : std::min(restFrames_ + 1, tooltipDelay);
  const std::shared_ptr<TGadget> under = GadgetUnderPointer();
  if (hitCount != 0 || under != tipGadget_.lock()) tipGadget_.reset();
  if (under && restFrames_ >= tooltipDelay) tipGadget_ = under;
}

// Drawn on the popup layer, above every window, in the font and colour current when asked for.
void TWindow::DrawTooltip() {
  std::shared_ptr<TGadget> gadget = tipGadget_.lock();
  if (!gadget) return;
  ToolkitPlatform& platform = ActivePlatform();
  PopupLayer().DrawLater([gadget = std::move(gadget), font = platform.CurrentFont(),
                          color = platform.CurrentColor(), px = pointerX_, py = pointerY_,
                          themed = Themed()] {
    const FontScope fontScope(font);
    const ColorScope colorScope(color);
    if (themed) {
      DrawThemedTooltip(*gadget, px, py);
      return;
    }
    DrawTooltipBox(*gadget, px, py);
  });
}

std::shared_ptr<TGadget> TWindow::GadgetUnderPointer() const {
  std::shared_ptr<TGadget> top;
  if (!gadgets) return top;
  for (const auto& gadget : *gadgets) {
    if (gadget && gadget->enabled != 0 && gadget->visible != 0 && gadget->state != 0) top = gadget;
  }
  // A gadget's tooltip would cover the popup it opened, such as a dropdown's list.
  if (!top || !HasTooltip(*top) || PopupLayer().ShowsPopupOf(*top)) return nullptr;
  return top;
}

}  // namespace brindlecove
