#include "brindlecove/gadgets/window.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/utf8.h"

namespace brindlecove {
namespace {

// Visits the entries that the list held when the pass began, by index, reading the list afresh
// at each step: a callback may add to it, which can move its storage, or even replace it. What is
// added waits for the next pass.
template <typename Visit>
void ForEachGadgetOfThePass(const std::unique_ptr<TList<TGadget>>& gadgets, Visit visit) {
  if (!gadgets) return;
  const std::size_t count = gadgets->Count();
  for (std::size_t at = 0; at < count && gadgets && at < gadgets->Count(); ++at) {
    const std::shared_ptr<TGadget> gadget = gadgets->At(at);  // held while its turn runs
    if (gadget) visit(*gadget);
  }
}

}  // namespace

void TWindow::Update(int hitCount) {
  // The first window of a frame begins it and lets the popups go first.
  const TFrameContext::WindowUpdate updating(FrameContext(), *this, hitCount);
  ArrangeLayout();
  if (enabled == 0 || visible == 0) {
    tipGadget_.reset();  // a tooltip would have no update to take it away
    return;
  }
  bool gadgetActive = false;
  ForEachGadgetOfThePass(gadgets, [hitCount, &gadgetActive](TGadget& gadget) {
    gadget.Update(hitCount);
    if (gadget.state != 0) gadgetActive = true;
  });
  if (!gadgetActive) UpdateGadget(hitCount);
  if (showTooltips != 0) UpdateTooltip(hitCount);
}

// The last added is drawn last, on top, and so is found first.
TGadget* TWindow::GadgetAt(float px, float py) {
  if (visible == 0 || enabled == 0) return nullptr;
  if (gadgets && ShowsGadgetsAt(px, py)) {
    for (auto at = gadgets->end(); at != gadgets->begin();) {
      const std::shared_ptr<TGadget>& gadget = *--at;
      if (TGadget* hit = gadget ? gadget->GadgetAt(px, py) : nullptr) return hit;
    }
  }
  return Contains(px, py) ? this : nullptr;
}

bool TWindow::AnswerKey(const KeyboardEvent& event) {
  if (event.key != kKeyEnter && event.key != kKeyEscape) return false;
  const std::shared_ptr<TGadget> button =
      (event.key == kKeyEnter ? defaultButton : cancelButton).lock();
  if (!button || !TKeyboardFocus::ShownAndEnabled(*button) ||
      !PopupLayer().KeyboardReaches(*button)) {
    return false;
  }
  button->Click();
  return true;
}

void TWindow::Draw() {
  const TFrameContext::Pass drawing(FrameContext());
  DrawBackground();
  if (!gadgets) return;
  DrawGadgets();
  if (showTooltips != 0) DrawTooltip();
}

void TWindow::DrawBackground() {
  background.Draw({pos.x, pos.y, size.x, size.y});
}

void TWindow::DrawGadgets() {
  ForEachGadgetOfThePass(gadgets, [](TGadget& gadget) { gadget.DrawGadget(0); });
}

void TWindow::AddGadget(std::shared_ptr<TGadget> gadget) {
  // Without a list the window could not hold the gadget, so it does not adopt it either.
  if (!gadgets) return;
  if (gadget) gadget->SetParent(shared_from_this());
  gadgets->AddLast(std::move(gadget));
}

void TWindow::SetLayout(std::unique_ptr<TLayout> newLayout) {
  layout_ = std::move(newLayout);
}

void TWindow::AddToLayout(std::shared_ptr<TGadget> gadget, const LayoutItem& item) {
  AddGadget(gadget);
  if (layout_ && gadgets) layout_->Add(std::move(gadget), item);
}

// The layout's room, and the border and title bar around it, measured in a rectangle large
// enough that neither is cut short, as they are in a window smaller than they are.
Vector2 TWindow::ContentSize() const {
  if (!layout_) return TGadget::ContentSize();
  constexpr float kRoomy = 1e6F;
  const GadgetRect room = InsideOf({0, 0, kRoomy, kRoomy});
  return layout_->MinimumSize().Add({kRoomy - room.width, kRoomy - room.height});
}

GadgetRect TWindow::InsideOf(const GadgetRect& area) const {
  return background.Inside(area);
}

// Following the parent first places the gadgets where the window is in this frame.
void TWindow::ArrangeLayout() {
  if (!layout_) return;
  FollowParent();
  layout_->Arrange(Inside());
}

void TWindow::InitWindow(std::u16string newName, std::uint8_t /*unused*/) {
  name = std::move(newName);
}

void TWindow::InitWindow(std::string_view newName, std::uint8_t unused) {
  InitWindow(Utf8ToUtf16(newName), unused);
}

std::string TWindow::Title() const {
  return Utf16ToUtf8(name);
}

std::shared_ptr<TWindow> TWindow::CreateWindow(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  auto window = std::make_shared<TWindow>();
  window->gadgets = std::make_unique<TList<TGadget>>();
  window->InitGadget(x, y, w, h, std::move(image), newParent);
  return window;
}

}  // namespace brindlecove
