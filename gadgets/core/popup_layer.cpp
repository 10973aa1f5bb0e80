/*
 * Keeps the open popups in a list, the last shown on top, and decides which gadgets the pointer
 * and the keyboard may reach past them. In each frame Update runs them once from the top down,
 * Draw paints them once from the bottom up, and EndFrame removes those marked as leaving. The
 * frame context starts Update from the outermost window update and calls EndFrame as the frame
 * finishes.
 */
#include "brindlecove/gadgets/popup_layer.h"

#include <algorithm>
#include <utility>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// Deeper than any real tree; it stops a walk round a ring of gadgets that name each other.
constexpr int kMaxDepth = 1024;

bool Showing(const TGadget& gadget) {
  return gadget.visible != 0;
}

}  // namespace

TPopupLayer::~TPopupLayer() {
  Clear();
}

void TPopupLayer::Show(std::shared_ptr<TGadget> popup, PopupKind kind, PopupOptions options) {
  if (!popup) return;
  // Showing a popup again replaces its entry: it moves to the top, takes the new kind and options
  // and is no longer leaving.
  std::erase_if(popups_, [&popup](const Popup& shown) { return shown.gadget == popup; });
  if (kind == PopupKind::kModal) ActivePlatform().FlushKeyboard();
  popups_.push_back({std::move(popup), kind, std::move(options)});
}

void TPopupLayer::Hide(const TGadget& popup) {
  for (Popup& shown : popups_) {
    if (shown.gadget.get() == &popup) shown.leaving = true;
  }
  // Before the frame's Update the entry can go at once. After it, the entry stays until EndFrame,
  // so that the click that closed a modal popup does not also reach a window updated later in the
  // same frame.
  if (!updated_) std::erase_if(popups_, [](const Popup& shown) { return shown.leaving; });
}

const TPopupLayer::Popup* TPopupLayer::Find(const TGadget& popup) const {
  const auto found = std::ranges::find_if(popups_, [&popup](const Popup& shown) {
    return shown.gadget.get() == &popup && !shown.leaving;
  });
  return found != popups_.end() ? &*found : nullptr;
}

bool TPopupLayer::IsShown(const TGadget& popup) const {
  return Find(popup) != nullptr;
}

std::size_t TPopupLayer::Count() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(popups_, [](const Popup& shown) { return !shown.leaving; }));
}

void TPopupLayer::Clear() {
  // Moved out first: a popup's destructor may ask the layer something.
  std::vector<Popup> dropped = std::exchange(popups_, {});
  std::vector<std::function<void()>> forgotten = std::exchange(later_, {});
  updated_ = false;
  drawn_ = false;
}

std::shared_ptr<TGadget> TPopupLayer::ModalOwner() const {
  for (auto at = popups_.rbegin(); at != popups_.rend(); ++at) {
    if (at->kind == PopupKind::kModal && !at->leaving) return at->gadget;
  }
  return nullptr;
}

// Unlike ModalOwner, this counts a modal popup that is leaving, which therefore blocks input until
// the frame ends.
const TPopupLayer::Popup* TPopupLayer::Capturing() const {
  for (auto at = popups_.rbegin(); at != popups_.rend(); ++at) {
    if (at->kind == PopupKind::kModal) return &*at;
  }
  return nullptr;
}

std::shared_ptr<TGadget> TPopupLayer::PointerOwner(float px, float py) const {
  if (const Popup* modal = Capturing()) return modal->gadget;
  for (auto at = popups_.rbegin(); at != popups_.rend(); ++at) {
    if (Showing(*at->gadget) && at->gadget->Contains(px, py)) return at->gadget;
  }
  return nullptr;
}

const TPopupLayer::Popup* TPopupLayer::OwnPopup(const TGadget& gadget, float px, float py,
                                                bool& shown) const {
  shown = true;
  std::shared_ptr<const TGadget> holder;  // keeps the ancestor being looked at alive
  const TGadget* node = &gadget;
  for (int depth = 0; node != nullptr && depth < kMaxDepth; ++depth) {
    // The popup at the end of the walk is asked too, since this test precedes Find. The gadget
    // itself is not asked. Callers concerned with keys pass 0, 0 and ignore the answer.
    if (node != &gadget && !node->ShowsGadgetsAt(px, py)) shown = false;
    if (const Popup* popup = Find(*node)) return popup;
    holder = node->parent.lock();
    node = holder.get();
  }
  return nullptr;
}

bool TPopupLayer::PointerReaches(const TGadget& gadget, float px, float py) const {
  bool shown = true;
  const Popup* popup = OwnPopup(gadget, px, py, shown);
  if (!shown) return false;
  // Null on both sides means a gadget outside the popups with no popup under the pointer, which is
  // reached. Find skips a leaving popup while PointerOwner does not, so neither its own gadgets
  // nor those beneath it are reached there.
  return (popup != nullptr ? popup->gadget.get() : nullptr) == PointerOwner(px, py).get();
}

bool TPopupLayer::KeyboardReaches(const TGadget& gadget) const {
  const Popup* modal = Capturing();
  if (modal == nullptr) return true;
  bool shown = true;
  // For a leaving modal popup no gadget passes, because OwnPopup finds only popups that are not
  // leaving.
  return OwnPopup(gadget, 0, 0, shown) == modal;
}

std::shared_ptr<TGadget> TPopupLayer::KeyOwner() const {
  for (auto at = popups_.rbegin(); at != popups_.rend(); ++at) {
    if (at->leaving) continue;
    std::shared_ptr<TGadget> owner = at->options.owner.lock();
    // An owner that is gone or shut off by a modal popup is passed over, and the next popup down
    // is tried.
    if (owner && KeyboardReaches(*owner)) return owner;
  }
  return nullptr;
}

std::shared_ptr<TGadget> TPopupLayer::OwnerOf(const TGadget& gadget) const {
  bool shown = true;
  const Popup* popup = OwnPopup(gadget, 0, 0, shown);
  return popup != nullptr ? popup->options.owner.lock() : nullptr;
}

bool TPopupLayer::ShowsPopupOf(const TGadget& owner) const {
  return std::ranges::any_of(popups_, [&owner](const Popup& shown) {
    return !shown.leaving && shown.options.owner.lock().get() == &owner;
  });
}

std::shared_ptr<TGadget> TPopupLayer::FirstFocusOf(const TGadget& modal) const {
  const Popup* popup = Find(modal);
  return popup != nullptr ? popup->options.firstFocus.lock() : nullptr;
}

void TPopupLayer::Update(int hitCount) {
  if (updated_) return;
  updated_ = true;
  const std::vector<Popup> pass = popups_;  // a popup may hide itself or show another
  for (auto at = pass.rbegin(); at != pass.rend(); ++at) {
    // The copy keeps each popup alive for its turn, while IsShown asks the current list, so one
    // hidden by an earlier turn is skipped.
    if (IsShown(*at->gadget) && Showing(*at->gadget)) at->gadget->Update(hitCount);
  }
  // After the popups have had their turn, so that the keys they left do not go on to windows
  // beneath the modal one.
  if (Capturing() != nullptr) ActivePlatform().FlushKeyboard();
}

void TPopupLayer::Draw() {
  // The mark covers the popups only; drawings handed to DrawLater run at whichever Draw comes
  // next.
  if (!drawn_) {
    drawn_ = true;
    const std::vector<Popup> pass = popups_;
    for (const Popup& popup : pass) {
      if (IsShown(*popup.gadget)) popup.gadget->DrawGadget(0);
    }
  }
  // Taken out first: a drawing may ask for another, which waits for the next Draw.
  const std::vector<std::function<void()>> drawings = std::exchange(later_, {});
  for (const auto& drawing : drawings) drawing();
}

void TPopupLayer::DrawLater(std::function<void()> drawing) {
  if (drawing) later_.push_back(std::move(drawing));
}

void TPopupLayer::EndFrame() {
  // Draws the popups if the program has not done so in this frame. It has to precede the reset of
  // drawn_, or they would be painted twice.
  Draw();
  std::erase_if(popups_, [](const Popup& shown) { return shown.leaving; });
  updated_ = false;
  drawn_ = false;
}

TPopupLayer& PopupLayer() {
  return FrameContext().Popups();
}

}  // namespace brindlecove
