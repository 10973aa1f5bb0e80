#include "brindlecove/gadgets/window.h"

#include <utility>

namespace brindlecove {

void TWindow::Update(int hitCount) {
  if (enabled == 0 || visible == 0) {
    tipGadget_.reset();  // a tooltip would have no update to take it away
    return;
  }
  bool gadgetActive = false;
  if (gadgets) {
    for (const auto& gadget : *gadgets) {
      if (!gadget) continue;
      gadget->Update(hitCount);
      if (gadget->state != 0) gadgetActive = true;
    }
  }
  if (!gadgetActive) UpdateGadget(hitCount);
  if (showToolTipps != 0) UpdateTooltip(hitCount);
}

void TWindow::Draw() {
  if (!gadgets) return;
  for (const auto& gadget : *gadgets) {
    if (gadget) gadget->DrawGadget(0);
  }
  if (showToolTipps != 0) DrawTooltip();
}

void TWindow::AddGadget(std::shared_ptr<TGadget> gadget) {
  // Without a list the window could not hold the gadget, so it does not adopt it either.
  if (!gadgets) return;
  if (gadget) gadget->SetParent(shared_from_this());
  gadgets->AddLast(std::move(gadget));
}

void TWindow::InitWindow(std::u16string newName, std::uint8_t /*unused*/) {
  name = std::move(newName);
}

std::shared_ptr<TWindow> TWindow::CreateWindow(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  auto window = std::make_shared<TWindow>();
  window->gadgets = std::make_unique<TList<TGadget>>();
  window->InitGadget(x, y, w, h, std::move(image), newParent);
  return window;
}

}  // namespace brindlecove
