// The window's tooltips: which gadget's shows, and where it is drawn.
#include <algorithm>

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

void TWindow::DrawTooltip() {
  const std::shared_ptr<TGadget> gadget = tipGadget_.lock();
  if (!gadget) return;
  ToolkitPlatform& platform = ActivePlatform();
  const std::u16string& text = gadget->toolTipp;
  const TImage* picture = gadget->toolTippGfx.get();
  int width = platform.ImageWidth(picture);
  int height = platform.ImageHeight(picture);
  if (!text.empty()) {
    width = platform.TextWidth(text) + 2 * kPadding;
    height = platform.TextHeight() + 2 * kPadding;
  }
  int y = pointerY_ + kOffsetY;
  // Above the pointer where there is no room below it.
  const int canvasHeight = platform.CanvasHeight();
  if (canvasHeight > 0 && y + height > canvasHeight) y = pointerY_ - height;
  const auto x =
      static_cast<float>(KeptInside(pointerX_ + kOffsetX, width, platform.CanvasWidth()));
  const auto top = static_cast<float>(KeptInside(y, height, canvasHeight));
  if (picture != nullptr) {
    platform.DrawImageScaled(picture, x, top, static_cast<float>(width), static_cast<float>(height),
                             0);
  }
  if (!text.empty()) platform.DrawText(text, x + kPadding, top + kPadding);
}

std::shared_ptr<TGadget> TWindow::GadgetUnderPointer() const {
  std::shared_ptr<TGadget> top;
  if (!gadgets) return top;
  for (const auto& gadget : *gadgets) {
    if (gadget && gadget->enabled != 0 && gadget->visible != 0 && gadget->state != 0) top = gadget;
  }
  return top && HasTooltip(*top) ? top : nullptr;
}

}  // namespace brindlecove
