/*
 * Tracks the one gadget that has the keyboard. SetFocus vets a candidate through CanFocus, swaps
 * it in and tells both gadgets. The reference is weak, so focus does not keep a gadget alive.
 */
#include "brindlecove/gadgets/focus.h"

#include "brindlecove/gadgets/popup_layer.h"

namespace brindlecove {
namespace {

bool ShownAndEnabled(const TGadget& gadget) {
  if (gadget.visible == 0 || gadget.enabled == 0) return false;
  // A hidden or disabled ancestor rules the gadget out too.
  for (std::shared_ptr<TGadget> up = gadget.parent.lock(); up; up = up->parent.lock()) {
    if (up->visible == 0 || up->enabled == 0) return false;
  }
  return true;
}

}  // namespace

void TKeyboardFocus::SetNavigation(bool on) {
  navigation_ = on;
}

bool TKeyboardFocus::SetFocus(const std::shared_ptr<TGadget>& gadget) {
  const std::shared_ptr<TGadget> old = focused_.lock();
  // The current holder passes without a new check or notice.
  if (gadget == old) return gadget != nullptr;
  if (gadget && !CanFocus(*gadget)) return false;
  // Stored before the notices, so FocusChanged runs with the new focus in place.
  focused_ = gadget;
  if (old) old->FocusChanged(false);
  if (gadget) gadget->FocusChanged(true);
  return gadget != nullptr;
}

void TKeyboardFocus::Clear() {
  SetFocus(nullptr);
}

bool TKeyboardFocus::CanFocus(const TGadget& gadget) const {
  return gadget.TakesFocus() && ShownAndEnabled(gadget) && PopupLayer().KeyboardReaches(gadget);
}

TKeyboardFocus& KeyboardFocus() {
  static TKeyboardFocus focus;
  return focus;
}

bool TGadget::HasFocus() const {
  return KeyboardFocus().Focused().get() == this;
}

}  // namespace brindlecove
