// The frame context: what the gadgets of one canvas share, and the frame's input, taken once and
// routed to the gadgets that it is for.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/theme.h"

namespace brindlecove {

class TPainter;
class ThemeWatch;
class ToolkitPlatform;

// One per canvas, reached through FrameContext(): the popup layer, the keyboard focus, the clip
// stack, the frame's input and what the toolkit took of it.
//
// A frame begins once. BeginFrame takes the frame's keyboard events and wheel steps from the
// platform, once, and routes them: the keys to the focused gadget, then to the windows around it
// (a window's default and cancel buttons), the wheel to the innermost gadget under the pointer
// that can still scroll that way. What is left is the program's, whose own queries count apart.
// Presses, releases and drags reach each gadget through its own pointer step (TGadget), where the
// popup layer decides who takes the pointer; a gadget that began a drag keeps the pointer until
// the left button is let go (CapturePointer).
//
// A program may call BeginFrame and EndFrame itself. Otherwise the first Update of a window (or of
// a gadget updated alone) begins the frame, and ShowFrame ends it, so a loop of Update, Draw and
// ShowFrame needs neither.
class BRINDLECOVE_GADGETS_EXPORT TFrameContext {
 public:
  explicit TFrameContext(ToolkitPlatform& platform);
  TFrameContext(const TFrameContext&) = delete;
  TFrameContext& operator=(const TFrameContext&) = delete;
  ~TFrameContext();

  // Begins the frame, taking and routing its keys and wheel; within a frame it does nothing.
  void BeginFrame();
  // Ends the frame: the popup layer is drawn where no one drew it, the popups hidden in the frame
  // go, and the focus settles (a press that focused nothing clears it). The platform runs it as
  // ShowFrame shows the frame, unless the program called it in that frame, before ShowFrame; a
  // frame that has not begun ends all the same.
  void EndFrame();
  bool InFrame() const { return inFrame_; }
  // The platform whose canvas this is.
  ToolkitPlatform& Platform() const { return platform_; }

  TPopupLayer& Popups() { return popups_; }
  const TPopupLayer& Popups() const { return popups_; }
  TKeyboardFocus& Focus() { return focus_; }
  const TKeyboardFocus& Focus() const { return focus_; }

  // What the toolkit used in this frame, so that a game leaves it alone: a key or typed text, the
  // wheel, the pointer (a press landed on a gadget, or a gadget holds a drag).
  bool TookKey() const { return focus_.TookKey(); }
  bool TookWheel() const { return tookWheel_; }
  bool TookPointer() const { return tookPointer_; }

  // The innermost visible and enabled gadget at the point, by the layer's rule: within the
  // topmost modal popup if one shows, else within the topmost popup under the point, else within
  // the windows updated in the last frame, the last updated first; nothing that a clipping
  // container hides there. Null over none.
  TGadget* GadgetAt(float px, float py) const;
  // The windows (or gadgets updated alone) that updated in the last frame with no window around
  // them, in the order they did.
  const std::vector<std::weak_ptr<TGadget>>& LastWindows() const { return lastRoots_; }

  // A press on the gadget began a drag: it keeps the pointer, whatever the pointer is over, while
  // the left button stays down.
  void CapturePointer(const TGadget& gadget);
  // Whether the gadget still holds the drag: it captured the pointer, the left button is held, and
  // no modal popup that opened since shuts it out. Once not, the drag is over.
  bool HoldsPointer(const TGadget& gadget);
  // Ends the gadget's drag, if it holds one: it was hidden or disabled.
  void ReleasePointer(const TGadget& gadget);

  // A press that reached the gadget through its pointer step: the focus follows it, and the
  // toolkit took the pointer. TGadget::UpdateGadget calls it; a type with its own step too.
  void Pressed(TGadget& gadget);

  // The canvas's theme, which gadgets with the built-in look draw from (TGadget::UseTheme);
  // TTheme::Dark() as made.
  const TTheme& Theme() const { return theme_; }
  // Puts the theme in force; every gadget with the built-in look draws in it from then on.
  void SetTheme(TTheme theme);
  // Counts the themes put in force, for a look that must be drawn again when it changes.
  std::uint64_t ThemeRevision() const { return themeRevision_; }
  // Reads a theme from the TOML file now, over the theme in force, and again as a frame begins
  // whenever the file has been saved since (looked at four times a second at most). A file that
  // fails to load leaves the theme in force: its error is ThemeFileError() and is told once on
  // stderr. An empty path stops the watching.
  void WatchThemeFile(const std::string& path);
  // The last theme file's fault; none once a file loads.
  const std::optional<ThemeError>& ThemeFileError() const { return themeError_; }
  // Seconds from the context's making to the frame's beginning: what a fade is timed by.
  double FrameSeconds() const { return frameSeconds_; }
  // What FrameSeconds reads as each frame begins, in seconds from any fixed start, for tests and
  // replays that set the time themselves; null (as made) reads the steady clock.
  void UseClock(std::function<double()> seconds) { clock_ = std::move(seconds); }
  // What the built-in look is drawn with.
  TPainter& Painter();

  // While a window's update or drawing runs, FrameContext() answers this context at once rather
  // than asking the platform for each gadget.
  class BRINDLECOVE_GADGETS_EXPORT Pass {
   public:
    explicit Pass(TFrameContext& frame) : frame_(frame), previous_(passing_) { passing_ = &frame; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    // A context dropped meanwhile is not brought back.
    ~Pass() {
      if (passing_ == &frame_) passing_ = previous_;
    }

   private:
    TFrameContext& frame_;
    TFrameContext* previous_;
  };
  // The context of the pass under way; null outside one.
  static TFrameContext* Passing() { return passing_; }
  // The context for a gadget's pointer step (TGadget::TrackPointer): at once inside a window's
  // update. A gadget updated alone begins the frame if no one has, and is noted as a root of the
  // next frame's routing, as a window would be.
  static TFrameContext& ForPointerStep(TGadget& gadget) {
    TFrameContext* frame = passing_;
    return frame != nullptr && frame->windowDepth_ != 0 ? *frame : StepAlone(gadget);
  }

  // While a window updates: the frame begins if it has not, and a window that no other holds is
  // noted, for the keys and the wheel of the next frame, and lets the popups update first.
  class BRINDLECOVE_GADGETS_EXPORT WindowUpdate {
   public:
    WindowUpdate(TFrameContext& frame, TGadget& window, int hitCount);
    WindowUpdate(const WindowUpdate&) = delete;
    WindowUpdate& operator=(const WindowUpdate&) = delete;
    ~WindowUpdate();

   private:
    Pass pass_;
    TFrameContext& frame_;
  };

 private:
  friend class ClipScope;

  static TFrameContext* passing_;

  void DeliverWheel(int steps);
  static TFrameContext& StepAlone(TGadget& gadget);
  // The platform's frame end: ends the frame unless the program has.
  static void HookFrameEnd(ToolkitPlatform& platform);
  void EndPlatformFrame();
  void FinishFrame();
  void NoteRoot(TGadget& window);

  void PollThemeFile(std::chrono::steady_clock::time_point now);

  ToolkitPlatform& platform_;
  TTheme theme_ = TTheme::Dark();
  std::uint64_t themeRevision_ = 0;
  std::unique_ptr<ThemeWatch> themeWatch_;
  std::optional<ThemeError> themeError_;
  std::unique_ptr<TPainter> painter_;
  std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
  double frameSeconds_ = 0;
  std::function<double()> clock_;
  TPopupLayer popups_;
  TKeyboardFocus focus_;
  std::vector<GadgetRect> clips_;  // the enclosing clips of nested ClipScopes, innermost last
  // Windows (and gadgets updated alone) that updated with no window around them: this frame's,
  // and the last frame's, which the keys and the wheel of this one go to.
  std::vector<std::weak_ptr<TGadget>> roots_;
  std::vector<std::weak_ptr<TGadget>> lastRoots_;
  const TGadget* captured_ = nullptr;
  std::weak_ptr<const TGadget> capturedRef_;
  bool capturedShared_ = false;  // held by a shared_ptr when captured, so its end can be told
  int windowDepth_ = 0;          // windows updating inside one another
  bool endedByProgram_ = false;  // EndFrame ran before the platform's frame end
  bool inFrame_ = false;
  bool tookWheel_ = false;
  bool tookPointer_ = false;
};

// The active platform's frame context, made on first use.
BRINDLECOVE_GADGETS_EXPORT TFrameContext& PlatformFrameContext();
// The same: at once during a window's pass, else through the platform.
inline TFrameContext& FrameContext() {
  TFrameContext* passing = TFrameContext::Passing();
  return passing != nullptr ? *passing : PlatformFrameContext();
}
// The same, or null when no platform is installed or it has none yet; for what runs as gadgets
// go, which must not make one.
BRINDLECOVE_GADGETS_EXPORT TFrameContext* FrameContextIfAny();

}  // namespace brindlecove
