/*
 * Opens and closes the toolkit's frame and routes the wheel, captured pointer and theme to it. A
 * frame begins with the first window update or lone gadget that finds none open, and finishes
 * through EndFrame or the platform's frame-end hook. Windows updated during a frame gather in
 * roots_; BeginFrame moves them to lastRoots_, so pointer searches run over the windows of the
 * frame before. The platform's state slot owns the context, which PlatformFrameContext makes on
 * first demand.
 */
#include "brindlecove/gadgets/frame_context.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/theme/painter.h"
#include "gadgets/theme/theme_watch.h"

namespace brindlecove {
namespace {

// Deeper than any real tree; it stops a walk round a ring of gadgets that name each other.
constexpr int kMaxDepth = 1024;

}  // namespace

// Ends the frame of whichever context the platform holds when it shows the frame.
void TFrameContext::HookFrameEnd(ToolkitPlatform& platform) {
  platform.SetFrameEndHook([&platform] {
    if (void* state = platform.ToolkitState().get()) {
      static_cast<TFrameContext*>(state)->EndPlatformFrame();
    }
  });
}

TFrameContext::TFrameContext(ToolkitPlatform& platform)
    : platform_(platform), popups_(*this), focus_(*this) {
  HookFrameEnd(platform_);
}

TFrameContext* TFrameContext::passing_ = nullptr;

TFrameContext::~TFrameContext() {
  if (passing_ == this) passing_ = nullptr;
}

void TFrameContext::BeginFrame() {
  if (inFrame_) return;
  inFrame_ = true;
  endedByProgram_ = false;
  tookWheel_ = false;
  tookPointer_ = false;
  // A program may have put its own hook in place of the toolkit's.
  if (!platform_.HasFrameEndHook()) HookFrameEnd(platform_);
  lastRoots_ = std::exchange(roots_, {});
  const auto now = std::chrono::steady_clock::now();
  // A clock_ that is set replaces the steady clock here, while the theme file is still polled by
  // steady time.
  frameSeconds_ = clock_ ? clock_() : std::chrono::duration<double>(now - made_).count();
  if (themeWatch_) PollThemeFile(now);
  focus_.Update();
  if (const int steps = platform_.WheelSteps(); steps != 0) DeliverWheel(steps);
}

void TFrameContext::EndFrame() {
  FinishFrame();
  // Marks the frame as finished, so that EndPlatformFrame does not end the popups and the focus a
  // second time when the platform shows it. The exchange there clears the mark again.
  endedByProgram_ = true;
}

void TFrameContext::EndPlatformFrame() {
  if (!std::exchange(endedByProgram_, false)) FinishFrame();
}

void TFrameContext::FinishFrame() {
  popups_.EndFrame();
  focus_.EndFrame();  // after the popups that left, so that the focus can return behind them
  inFrame_ = false;
}

// From the innermost gadget under the pointer outwards, to the first that can still scroll.
void TFrameContext::DeliverWheel(int steps) {
  TGadget* at =
      GadgetAt(static_cast<float>(platform_.PointerX()), static_cast<float>(platform_.PointerY()));
  // at is a plain pointer, so held keeps the gadget alive while TakeWheel runs. On the way up, the
  // parent is locked before the child is let go.
  std::shared_ptr<TGadget> held = at != nullptr ? at->weak_from_this().lock() : nullptr;
  for (int depth = 0; at != nullptr && depth < kMaxDepth; ++depth) {
    if (at->TakeWheel(steps)) {
      tookWheel_ = true;
      return;
    }
    held = at->parent.lock();
    at = held.get();
  }
}

TGadget* TFrameContext::GadgetAt(float px, float py) const {
  // With a modal popup open this names the modal wherever the pointer is, so the windows below are
  // not tried.
  if (const std::shared_ptr<TGadget> popup = popups_.PointerOwner(px, py)) {
    return popup->GadgetAt(px, py);
  }
  // Backwards, so that the window noted last in the previous frame is hit first.
  for (auto at = lastRoots_.rbegin(); at != lastRoots_.rend(); ++at) {
    const std::shared_ptr<TGadget> window = at->lock();
    if (TGadget* hit = window ? window->GadgetAt(px, py) : nullptr) return hit;
  }
  return nullptr;
}

void TFrameContext::CapturePointer(const TGadget& gadget) {
  captured_ = &gadget;
  capturedRef_ = gadget.weak_from_this();
  // A gadget without a shared owner has an expired reference from the start. Only for one that was
  // shared at the capture does expiry mean that it is gone, and HoldsPointer tells the two apart
  // by this.
  capturedShared_ = !capturedRef_.expired();
  tookPointer_ = true;
}

bool TFrameContext::HoldsPointer(const TGadget& gadget) {
  if (captured_ != &gadget) return false;
  const bool alive = !capturedShared_ || !capturedRef_.expired();
  // A modal dialog that opened meanwhile takes the drag too.
  if (!alive || platform_.ButtonHeld(1) == 0 || !popups_.KeyboardReaches(gadget)) {
    captured_ = nullptr;
    capturedRef_.reset();
    return false;
  }
  tookPointer_ = true;
  return true;
}

void TFrameContext::ReleasePointer(const TGadget& gadget) {
  if (captured_ != &gadget) return;
  captured_ = nullptr;
  capturedRef_.reset();
}

void TFrameContext::SetTheme(TTheme theme) {
  theme_ = std::move(theme);
  // Themed gadgets put this number into their look key, so a new theme makes their kept drawings
  // be drawn again.
  ++themeRevision_;
}

void TFrameContext::WatchThemeFile(const std::string& path) {
  // An empty path therefore ends the watching but leaves the theme now in use.
  themeWatch_.reset();
  themeError_.reset();
  if (path.empty()) return;
  themeWatch_ = std::make_unique<ThemeWatch>(path, theme_);
  PollThemeFile(std::chrono::steady_clock::now());
}

void TFrameContext::PollThemeFile(std::chrono::steady_clock::time_point now) {
  std::optional<ThemeLoad> load = themeWatch_->Poll(now);
  // Nothing new leaves theme and error as they are. A loaded theme replaces the old one and clears
  // the error; a failed load keeps the old theme and records the error.
  if (!load) return;
  if (load->theme) {
    SetTheme(std::move(*load->theme));
    themeError_.reset();
    return;
  }
  if (load->error) {
    themeError_ = load->error;
    std::fprintf(stderr, "%s\n", themeError_->Message().c_str());
  }
}

TPainter& TFrameContext::Painter() {
  if (!painter_) painter_ = std::make_unique<TPainter>();
  return *painter_;
}

void TFrameContext::Pressed(TGadget& gadget) {
  tookPointer_ = true;
  focus_.Pressed(gadget);
}

TFrameContext& TFrameContext::StepAlone(TGadget& gadget) {
  TFrameContext& frame = FrameContext();
  if (!frame.inFrame_) frame.BeginFrame();
  frame.NoteRoot(gadget);
  return frame;
}

void TFrameContext::NoteRoot(TGadget& window) {
  const bool known = std::ranges::any_of(roots_, [&window](const std::weak_ptr<TGadget>& root) {
    return root.lock().get() == &window;
  });
  if (!known) roots_.push_back(window.weak_from_this());
}

TFrameContext::WindowUpdate::WindowUpdate(TFrameContext& frame, TGadget& window, int hitCount)
    : pass_(frame), frame_(frame) {
  if (!frame_.inFrame_) frame_.BeginFrame();
  // Popups update inside the outermost window's update. The first window takes the depth from 0 to
  // 1 and runs them; a popup window then takes it from 1 to 2 and returns early, so it is neither
  // noted as a root nor starts the popups again.
  const bool outermost = frame_.windowDepth_ == 0;
  ++frame_.windowDepth_;  // before the popups, which are windows too
  if (!outermost) return;
  frame_.NoteRoot(window);
  if (hitCount != 0) frame_.focus_.NotePress();
  frame_.popups_.Update(hitCount);
}

TFrameContext::WindowUpdate::~WindowUpdate() {
  --frame_.windowDepth_;
}

TFrameContext& PlatformFrameContext() {
  ToolkitPlatform& platform = ActivePlatform();
  if (void* state = platform.ToolkitState().get()) return *static_cast<TFrameContext*>(state);
  auto frame = std::make_shared<TFrameContext>(platform);
  platform.SetToolkitState(frame);
  return *frame;
}

TFrameContext* FrameContextIfAny() {
  const ToolkitPlatform* platform = InstalledPlatform();
  return platform != nullptr ? static_cast<TFrameContext*>(platform->ToolkitState().get())
                             : nullptr;
}

}  // namespace brindlecove
