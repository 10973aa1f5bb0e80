/*
 * Keeps track of the one gadget that has the keyboard, held weakly so that focus never keeps a
 * gadget alive. Gadgets enter the order by registering or through an explicit list, and moves step
 * through it, skipping what cannot take focus now. Presses during a frame only set flags beside
 * any focus they give; EndFrame then decides whether the focus is dropped. A stack of modal visits
 * remembers what had the focus before each modal opened.
 */
#include "brindlecove/gadgets/focus.h"

#include <unordered_set>
#include <utility>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "gadgets/core/pad_navigation.h"

namespace brindlecove {
namespace {

// Slack before the registered gadgets are pruned again, so that pruning stays linear overall.
constexpr std::size_t kPruneSlack = 64;

// Drops the gone and, keeping the first, the repeated.
void Prune(std::vector<std::weak_ptr<TGadget>>& gadgets) {
  std::unordered_set<const TGadget*> seen;
  std::erase_if(gadgets, [&seen](const std::weak_ptr<TGadget>& entry) {
    const std::shared_ptr<TGadget> gadget = entry.lock();
    return !gadget || !seen.insert(gadget.get()).second;
  });
}

}  // namespace

TKeyboardFocus::TKeyboardFocus(TFrameContext& frame)
    : frame_(frame), pad_(std::make_unique<PadNavigation>()) {}

TKeyboardFocus::~TKeyboardFocus() = default;

// One hidden or disabled parent is enough to rule a gadget out, so CheckedFocus also drops the
// focus when a container around it is disabled.
bool TKeyboardFocus::ShownAndEnabled(const TGadget& gadget) {
  if (gadget.visible == 0 || gadget.enabled == 0) return false;
  for (std::shared_ptr<TGadget> up = gadget.parent.lock(); up; up = up->parent.lock()) {
    if (up->visible == 0 || up->enabled == 0) return false;
  }
  return true;
}

// Returns whether the gadget now has the focus, so passing null clears it and still returns false.
// The new focus is stored before either callback runs, so both already see it.
bool TKeyboardFocus::SetFocus(const std::shared_ptr<TGadget>& gadget) {
  const std::shared_ptr<TGadget> old = focused_.lock();
  if (gadget == old) return gadget != nullptr;
  if (gadget && !CanFocus(*gadget)) return false;
  focused_ = gadget;
  if (old) old->FocusChanged(false);
  if (gadget) gadget->FocusChanged(true);
  return gadget != nullptr;
}

void TKeyboardFocus::Clear() {
  SetFocus(nullptr);
}

bool TKeyboardFocus::CanFocus(const TGadget& gadget) const {
  return gadget.TakesFocus() && ShownAndEnabled(gadget) && frame_.Popups().KeyboardReaches(gadget);
}

// A list from SetOrder replaces registration order entirely; setting an empty one goes back to it.
std::vector<std::weak_ptr<TGadget>>& TKeyboardFocus::Order() {
  if (!order_.empty()) return order_;
  Prune(registered_);
  keptRegistered_ = registered_.size();
  return registered_;
}

std::shared_ptr<TGadget> TKeyboardFocus::Next(std::size_t from, bool backward) {
  const std::vector<std::weak_ptr<TGadget>>& order = Order();
  const std::size_t count = order.size();
  for (std::size_t step = 1; step <= count; ++step) {
    // Position count is an extra slot for "nothing focused". With 3 gadgets and from = 3, forward
    // gives 4 % 4 = 0, the first, and backward 6 % 4 = 2, the last. Adding count + 1 before
    // subtracting keeps the unsigned value from wrapping below zero.
    const std::size_t at =
        backward ? (from + count + 1 - step) % (count + 1) : (from + step) % (count + 1);
    if (at == count) continue;  // the start, between the last and the first
    std::shared_ptr<TGadget> gadget = order[at].lock();
    if (gadget && CanFocus(*gadget)) return gadget;
  }
  return nullptr;
}

bool TKeyboardFocus::MoveFocus(bool backward) {
  const std::shared_ptr<TGadget> current = CheckedFocus();
  const std::vector<std::weak_ptr<TGadget>>& order = Order();
  std::size_t from = order.size();
  for (std::size_t at = 0; current && at < order.size(); ++at) {
    if (order[at].lock() == current) from = at;
  }
  const std::shared_ptr<TGadget> next = Next(from, backward);
  if (!next || next == current) return false;
  return FocusByKeys(next);
}

void TKeyboardFocus::SetOrder(std::vector<std::weak_ptr<TGadget>> order) {
  order_ = std::move(order);
  Prune(order_);
}

void TKeyboardFocus::Register(const std::shared_ptr<TGadget>& gadget) {
  if (!gadget || (!registered_.empty() && registered_.back().lock() == gadget)) return;
  registered_.push_back(gadget);
  // With 100 kept at the last pruning, the next one comes at 264 entries.
  if (registered_.size() < 2 * keptRegistered_ + kPruneSlack) return;
  Prune(registered_);
  keptRegistered_ = registered_.size();
}

void TKeyboardFocus::Pressed(TGadget& gadget) {
  pressed_ = true;
  ringShown_ = false;
  const std::shared_ptr<TGadget> pressed = gadget.weak_from_this().lock();
  if (pressed && SetFocus(pressed)) {
    pressFocused_ = true;
    return;
  }
  // Picking from a dropdown's list leaves the dropdown focused.
  const std::shared_ptr<TGadget> owner = frame_.Popups().OwnerOf(gadget);
  if (owner && (owner == Focused() || SetFocus(owner))) pressFocused_ = true;
}

void TKeyboardFocus::NotePress() {
  pressed_ = true;
  ringShown_ = false;
}

// Only a fallback: Take offers it keys when nothing is focused.
void TKeyboardFocus::NoteTyping(TGadget& gadget) {
  typing_ = gadget.weak_from_this();
}

std::shared_ptr<TGadget> TKeyboardFocus::CheckedFocus() {
  std::shared_ptr<TGadget> focused = focused_.lock();
  if (focused && !CanFocus(*focused)) {
    Clear();
    focused.reset();
  }
  focused_ = focused;  // forgets one that is gone
  return focused;
}

// A modal popup that opened takes the focus when the keyboard is in use or something had it; one
// that closed gives it back to what had it before.
void TKeyboardFocus::FollowModals() {
  const TPopupLayer& popups = frame_.Popups();
  const std::shared_ptr<TGadget> modal = popups.ModalOwner();
  // A modal that only the layer held is gone once closed: its visit ends too.
  while (!modals_.empty() &&
         (modals_.back().modal.expired() || modals_.back().modal.lock() != modal)) {
    // Copied because the entry is popped before its saved focus is used. If B opens over A, A is
    // still shown and its visit stays; when B closes, only B's visit is popped.
    const ModalVisit visit = modals_.back();
    const std::shared_ptr<TGadget> left = visit.modal.lock();
    if (left && popups.IsShown(*left)) break;  // still open, under a newer one
    modals_.pop_back();
    if (const std::shared_ptr<TGadget> before = visit.before.lock(); !SetFocus(before)) Clear();
  }
  const bool known = !modals_.empty() && modals_.back().modal.lock() == modal;
  if (modal && !known) EnterModal(modal);
}

void TKeyboardFocus::EnterModal(const std::shared_ptr<TGadget>& modal) {
  const std::shared_ptr<TGadget> before = focused_.lock();
  // Recorded even when the focus stays put, or FollowModals would enter the same modal again on
  // its next run.
  modals_.push_back({modal, before});
  if (!navigation_ && !before) return;
  const std::shared_ptr<TGadget> first = frame_.Popups().FirstFocusOf(*modal);
  if (first && SetFocus(first)) return;
  Clear();
  SetFocus(Next(Order().size(), false));
}

void TKeyboardFocus::EndFrame() {
  // A press that gave no gadget the focus takes it away. This comes before FollowModals, so a
  // modal opened by such a press does not remember the dropped focus.
  if (pressed_ && !pressFocused_) Clear();
  pressed_ = false;
  pressFocused_ = false;
  FollowModals();
}

TKeyboardFocus& KeyboardFocus() {
  return FrameContext().Focus();
}

bool TGadget::HasFocus() const {
  const TFrameContext* frame = FrameContextIfAny();
  return frame != nullptr && frame->Focus().Focused().get() == this;
}

}  // namespace brindlecove
