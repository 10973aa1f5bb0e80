// The pads' part of the frame's keyboard step: the D-pad and the left stick move the focus (or, on
// a gadget that uses them, its item or value), south confirms, east goes back as Escape does, and
// the shoulder buttons turn the tabs.
#include <cmath>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/tabs.h"
#include "gadgets/core/pad_navigation.h"

namespace brindlecove {
namespace {

constexpr int kMaxDepth = 1024;
// A stick counts as pushed past this, and as let go again under the lower one, so that a stick
// resting near the edge does not flicker between the two.
constexpr float kStickPush = 0.5F;
constexpr float kStickRelease = 0.3F;
constexpr double kRepeatDelay = 0.4;      // seconds held before the first repeat
constexpr double kRepeatInterval = 0.1;   // between repeats
constexpr double kAccelerateEvery = 0.8;  // of holding past the delay doubles a value's steps
constexpr int kMostSteps = 8;

int ArrowOf(NavDirection direction) {
  switch (direction) {
    case NavDirection::kUp:
      return kKeyUp;
    case NavDirection::kDown:
      return kKeyDown;
    case NavDirection::kLeft:
      return kKeyLeft;
    case NavDirection::kRight:
      break;
  }
  return kKeyRight;
}

std::optional<NavDirection> DpadDirection(PadButton button) {
  switch (button) {
    case PadButton::kDpadUp:
      return NavDirection::kUp;
    case PadButton::kDpadDown:
      return NavDirection::kDown;
    case PadButton::kDpadLeft:
      return NavDirection::kLeft;
    case PadButton::kDpadRight:
      return NavDirection::kRight;
    default:
      return std::nullopt;
  }
}

KeyboardEvent KeyEvent(int key) {
  return KeyboardEvent{key, KeyModifiers::kNone, false, {}};
}

// Where the stick points, its larger axis deciding; the direction it held stays until it falls
// back under the release threshold.
std::optional<NavDirection> StickDirection(float x, float y, std::optional<NavDirection> held) {
  if (held) {
    const bool sideways = *held == NavDirection::kLeft || *held == NavDirection::kRight;
    const float along = sideways ? x : y;
    const bool positive = *held == NavDirection::kRight || *held == NavDirection::kDown;
    if ((positive ? along : -along) >= kStickRelease) return held;
  }
  if (std::fabs(x) < kStickPush && std::fabs(y) < kStickPush) return std::nullopt;
  if (std::fabs(x) >= std::fabs(y)) return x > 0 ? NavDirection::kRight : NavDirection::kLeft;
  return y > 0 ? NavDirection::kDown : NavDirection::kUp;
}

bool Inside(const TGadget& gadget, const TGadget& container) {
  std::shared_ptr<TGadget> up = gadget.parent.lock();
  for (int depth = 0; up && depth < kMaxDepth; ++depth, up = up->parent.lock()) {
    if (up.get() == &container) return true;
  }
  return false;
}

}  // namespace

void TKeyboardFocus::TakePads() {
  ToolkitPlatform& platform = frame_.Platform();
  PadNavigation& pad = *pad_;
  const double now = frame_.FrameSeconds();
  const auto startHolding = [&pad, now](NavDirection direction) {
    pad.repeating = direction;
    pad.heldSince = now;
    pad.nextRepeat = now + kRepeatDelay;
  };
  PadEvent event;
  while (platform.NextPadEvent(event)) {
    const std::optional<NavDirection> direction = DpadDirection(event.button);
    if (direction) pad.dpadHeld[static_cast<int>(*direction)] = event.pressed;
    if (!event.pressed) continue;
    navigation_ = true;  // a program that turned the pads on wants them to move the focus
    tookKey_ = true;
    if (direction) {
      PadDirection(*direction, 1);
      startHolding(*direction);
    } else {
      TakePadButton(event.button);
    }
  }
  const std::optional<NavDirection> stick = StickDirection(
      platform.PadAxisValue(PadAxis::kLeftX), platform.PadAxisValue(PadAxis::kLeftY), pad.stick);
  if (stick != pad.stick) {
    pad.stick = stick;
    if (stick) {
      navigation_ = true;
      tookKey_ = true;
      PadDirection(*stick, 1);
      startHolding(*stick);
    }
  }
  if (!pad.repeating) return;
  const NavDirection held = *pad.repeating;
  if (!pad.dpadHeld[static_cast<int>(held)] && pad.stick != held) {
    pad.repeating.reset();
    return;
  }
  if (now < pad.nextRepeat) return;
  // One repeat a frame: a slow frame does not let a burst of them loose.
  pad.nextRepeat = std::max(pad.nextRepeat + kRepeatInterval, now);
  const double heldFor = now - pad.heldSince - kRepeatDelay;
  const int doublings = static_cast<int>(std::max(0.0, heldFor) / kAccelerateEvery);
  tookKey_ = true;
  PadDirection(held, doublings >= 3 ? kMostSteps : 1 << doublings);
}

void TKeyboardFocus::TakePadButton(PadButton button) {
  switch (button) {
    case PadButton::kSouth:
      PadConfirm();
      break;
    case PadButton::kEast:
      Take(KeyEvent(kKeyEscape), nullptr);
      break;
    case PadButton::kLeftShoulder:
    case PadButton::kRightShoulder:
      TurnTab(button == PadButton::kRightShoulder);
      break;
    default:
      break;
  }
}

// Enter, but never past the focused gadget: a confirm left by a slider must not press the
// window's default button.
void TKeyboardFocus::PadConfirm() {
  if (const std::shared_ptr<TGadget> owner = frame_.Popups().KeyOwner()) {
    owner->TakeKey(KeyEvent(kKeyEnter));
    return;
  }
  const std::shared_ptr<TGadget> focused = CheckedFocus();
  if (!focused) {
    MoveFocusToward(NavDirection::kDown);  // with nothing focused: the first gadget
    return;
  }
  ringShown_ = true;
  if (!focused->TakePadConfirm()) focused->TakeKey(KeyEvent(kKeyEnter));
}

void TKeyboardFocus::PadDirection(NavDirection direction, int steps) {
  const KeyboardEvent arrow = KeyEvent(ArrowOf(direction));
  if (const std::shared_ptr<TGadget> owner = frame_.Popups().KeyOwner()) {
    for (int step = 0; step < steps; ++step) owner->TakeKey(arrow);
    return;
  }
  const std::shared_ptr<TGadget> focused = CheckedFocus();
  if (focused && focused->UsesDirection(arrow.key)) {
    ringShown_ = true;
    for (int step = 0; step < steps && focused->UsesDirection(arrow.key); ++step) {
      focused->TakeKey(arrow);
    }
    return;
  }
  MoveFocusToward(direction);
}

void TKeyboardFocus::TurnTab(bool forward) {
  const std::shared_ptr<TGadget> focused = CheckedFocus();
  std::shared_ptr<TTabs> tabs;
  std::shared_ptr<TGadget> up = focused;
  for (int depth = 0; up && !tabs && depth < kMaxDepth; ++depth, up = up->parent.lock()) {
    tabs = std::dynamic_pointer_cast<TTabs>(up);
  }
  for (std::size_t at = 0; !tabs && at < Order().size(); ++at) {
    std::shared_ptr<TTabs> shown = std::dynamic_pointer_cast<TTabs>(Order()[at].lock());
    if (shown && CanFocus(*shown)) tabs = std::move(shown);
  }
  if (!tabs || tabs->TabCount() == 0) return;
  const std::size_t from = tabs->ActiveTab();
  const std::size_t to = forward ? from + 1 : from - std::min<std::size_t>(from, 1);
  if (to >= tabs->TabCount() || to == from) return;
  std::vector<std::pair<std::weak_ptr<TGadget>, std::weak_ptr<TGadget>>>& kept = pad_->pageFocus;
  std::erase_if(kept, [](const auto& entry) { return entry.first.expired(); });
  const std::shared_ptr<TPanel> leaving = tabs->Page(from);
  const bool inPage = focused && leaving && Inside(*focused, *leaving);
  if (inPage) {
    std::erase_if(kept, [&](const auto& entry) { return entry.first.lock() == leaving; });
    kept.emplace_back(leaving, focused);
  }
  tabs->SelectTab(to);
  if (!inPage) {
    FocusByKeys(tabs);
    return;
  }
  const std::shared_ptr<TPanel> entering = tabs->Page(to);
  for (const auto& [page, gadget] : kept) {
    const std::shared_ptr<TGadget> remembered = gadget.lock();
    if (page.lock() == entering && remembered && FocusByKeys(remembered)) return;
  }
  for (const std::weak_ptr<TGadget>& entry : Order()) {
    const std::shared_ptr<TGadget> gadget = entry.lock();
    if (gadget && entering && Inside(*gadget, *entering) && FocusByKeys(gadget)) return;
  }
  FocusByKeys(tabs);
}

}  // namespace brindlecove
