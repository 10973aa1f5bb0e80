// The frame's keys: Tab moves the focus, the focused gadget takes the rest, and Enter or Escape
// that it leaves presses its window's default or cancel button.
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"

namespace brindlecove {
namespace {

// Deeper than any real tree; it stops a walk round a ring of gadgets that name each other.
constexpr int kMaxDepth = 1024;

// Tab alone or with Shift; with Ctrl or Alt it is a gadget's or the program's shortcut.
bool MovesFocus(const KeyboardEvent& event) {
  return event.key == kKeyTab &&
         (event.modifiers == KeyModifiers::kNone || event.modifiers == KeyModifiers::kShift);
}

bool CloseOpenDialog(TWindow& window) {
  auto* dialog = dynamic_cast<TDialog*>(&window);
  if (dialog == nullptr || !dialog->IsOpen()) return false;
  dialog->Close(-1);
  return true;
}

}  // namespace

void TKeyboardFocus::Update() {
  Attach();
  tookKey_ = false;
  FollowModals();
  CheckedFocus();
  ToolkitPlatform& platform = ActivePlatform();
  KeyboardEvent event;
  while (platform.NextKeyboardEvent(event)) {
    if (!Take(event, CheckedFocus())) continue;
    tookKey_ = true;
    ringShown_ = true;
  }
}

bool TKeyboardFocus::Take(const KeyboardEvent& event, const std::shared_ptr<TGadget>& focused) {
  if (navigation_ && MovesFocus(event)) {
    MoveFocus(event.modifiers == KeyModifiers::kShift);
    return Focused() != nullptr;
  }
  if (focused && focused->TakeKey(event)) return true;
  return Answer(event.key, focused);
}

// The nearest enclosing window that names the button answers; Escape closes an open dialog that
// names none. With nothing focused, a modal popup stands in for the focused gadget.
bool TKeyboardFocus::Answer(int key, const std::shared_ptr<TGadget>& focused) {
  if (key != kKeyEnter && key != kKeyEscape) return false;
  std::shared_ptr<TGadget> at = focused ? focused : PopupLayer().ModalOwner();
  for (int depth = 0; at && depth < kMaxDepth; ++depth, at = at->parent.lock()) {
    auto* window = dynamic_cast<TWindow*>(at.get());
    if (window == nullptr) continue;
    const std::weak_ptr<TGadget>& button =
        key == kKeyEnter ? window->defaultButton : window->cancelButton;
    if (!button.expired()) return Press(button);
    if (key == kKeyEscape && CloseOpenDialog(*window)) return true;
  }
  return false;
}

bool TKeyboardFocus::Press(const std::weak_ptr<TGadget>& button) {
  const std::shared_ptr<TGadget> pressed = button.lock();
  if (!pressed || !ShownAndEnabled(*pressed) || !PopupLayer().KeyboardReaches(*pressed)) {
    return false;
  }
  pressed->Click();
  return true;
}

}  // namespace brindlecove
