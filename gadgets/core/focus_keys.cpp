// The frame's keys: Tab moves the focus, an open popup's owner and then the focused gadget take
// the rest, and what they leave goes to the gadgets around them.
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"

namespace brindlecove {
namespace {

// Deeper than any real tree; it stops a walk round a ring of gadgets that name each other.
constexpr int kMaxDepth = 1024;

// Tab alone or with Shift; with Ctrl or Alt it is a gadget's or the program's shortcut.
bool MovesFocus(const KeyboardEvent& event) {
  return event.key == kKeyTab &&
         (event.modifiers == KeyModifiers::kNone || event.modifiers == KeyModifiers::kShift);
}

bool IsArrow(const KeyboardEvent& event) {
  return event.modifiers == KeyModifiers::kNone &&
         (event.key == kKeyUp || event.key == kKeyDown || event.key == kKeyLeft ||
          event.key == kKeyRight);
}

}  // namespace

void TKeyboardFocus::Update() {
  tookKey_ = false;
  FollowModals();
  CheckedFocus();
  // What noted itself in the last frame; it notes itself again as this one's updates run.
  const std::shared_ptr<TGadget> typing = std::exchange(typing_, {}).lock();
  ToolkitPlatform& platform = ActivePlatform();
  KeyboardEvent event;
  while (platform.NextKeyboardEvent(event)) {
    if (!Take(event, typing)) continue;
    tookKey_ = true;
    ringShown_ = true;
  }
  TakePads();
}

bool TKeyboardFocus::Take(const KeyboardEvent& event, const std::shared_ptr<TGadget>& typing) {
  if (navigation_ && MovesFocus(event)) {
    MoveFocus(event.modifiers == KeyModifiers::kShift);
    return Focused() != nullptr;
  }
  const std::shared_ptr<TGadget> owner = frame_.Popups().KeyOwner();
  if (owner && owner->TakeKey(event)) return true;
  std::shared_ptr<TGadget> target = CheckedFocus();
  const bool typingHolds = typing && typing->switch_ != 0 && ShownAndEnabled(*typing) &&
                           frame_.Popups().KeyboardReaches(*typing);
  if (!target && typingHolds) target = typing;
  if (target && target != owner && target->TakeKey(event)) return true;
  if (arrowNavigation_ && navigation_ && IsArrow(event)) {
    const NavDirection direction = event.key == kKeyUp     ? NavDirection::kUp
                                   : event.key == kKeyDown ? NavDirection::kDown
                                   : event.key == kKeyLeft ? NavDirection::kLeft
                                                           : NavDirection::kRight;
    if (MoveFocusToward(direction)) return true;
  }
  return Answer(event, target);
}

bool TKeyboardFocus::Answer(const KeyboardEvent& event, const std::shared_ptr<TGadget>& left) {
  if (left) {
    std::shared_ptr<TGadget> around = left;
    for (int depth = 0; around && depth < kMaxDepth; ++depth, around = around->parent.lock()) {
      if (around->AnswerKey(event)) return true;
    }
    return false;
  }
  if (const std::shared_ptr<TGadget> modal = frame_.Popups().ModalOwner()) {
    return modal->AnswerKey(event);
  }
  // The window drawn last, on top, first.
  const std::vector<std::weak_ptr<TGadget>>& windows = frame_.LastWindows();
  for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
    const std::shared_ptr<TGadget> window = at->lock();
    if (window && window->AnswerKey(event)) return true;
  }
  return false;
}

}  // namespace brindlecove
