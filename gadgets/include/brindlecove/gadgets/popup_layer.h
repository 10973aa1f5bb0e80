// The popup layer: what must show above every window (tooltips, an open dropdown's list, dialogs)
// is drawn after all windows and takes the pointer before them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"

namespace brindlecove {

class TFrameContext;

enum class PopupKind : std::uint8_t {
  kPlain,  // takes the pointer where it lies over the popup
  kModal,  // takes all pointer and keyboard input while shown, wherever the pointer is
};

// What a popup is to the rest, besides its kind.
struct PopupOptions {
  // The gadget that opened the popup, as a dropdown opens its list: while the popup shows, the
  // keys go to it first, a press in the popup that focuses nothing leaves it the focus, and it
  // shows no tooltip.
  std::weak_ptr<TGadget> owner;
  // What takes the focus as a modal popup opens, when the focus moves in (focus.h); unset: its
  // first gadget that can take it.
  std::weak_ptr<TGadget> firstFocus;
};

// One per canvas, in its frame context (frame_context.h), reached through PopupLayer(). Popups
// are gadgets: the layer updates them before the windows and draws them after. Who takes the
// pointer in a frame is decided by one rule: the topmost modal popup if one is shown, otherwise
// the topmost popup under the pointer, otherwise the windows. A gadget takes the pointer only when
// it belongs to that owner (is the popup or follows it as a parent) and every clipping container
// around it shows the pointer's point.
//
// The layer runs with the frame: the first window Update of a frame updates the popups first, and
// the frame's end (ShowFrame) draws them. A program may call Update and Draw itself, earlier in
// the frame, and then they do not run again in that frame. Everything shown is dropped when
// another platform is installed, or the toolkit ends.
class BRINDLECOVE_GADGETS_EXPORT TPopupLayer {
 public:
  explicit TPopupLayer(TFrameContext& frame) : frame_(frame) {}
  TPopupLayer(const TPopupLayer&) = delete;
  TPopupLayer& operator=(const TPopupLayer&) = delete;
  ~TPopupLayer();

  // Shows the popup above every popup shown before; showing one again brings it to the top and
  // sets its kind and options. Null is ignored. A modal popup's keyboard is flushed as it opens,
  // so that keys typed before it do not reach it.
  void Show(std::shared_ptr<TGadget> popup, PopupKind kind = PopupKind::kPlain,
            PopupOptions options = {});
  // Takes the popup off the layer; one not shown is ignored. Safe from the popup's own Update.
  // Hidden once the frame's Update has begun, it still takes the pointer (and, modal, the
  // keyboard) until the frame ends, so that the press that closed it reaches nothing behind it.
  void Hide(const TGadget& popup);
  bool IsShown(const TGadget& popup) const;
  std::size_t Count() const;
  // Drops every popup and every drawing asked for.
  void Clear();

  // The popup that takes the pointer at (px, py); null when the windows have it.
  std::shared_ptr<TGadget> PointerOwner(float px, float py) const;
  // The topmost modal popup; null when none is shown.
  std::shared_ptr<TGadget> ModalOwner() const;
  // Whether the gadget takes the pointer at (px, py) under the rule above.
  bool PointerReaches(const TGadget& gadget, float px, float py) const;
  // Whether the gadget may read the keyboard: no modal popup is shown, or it belongs to the
  // topmost one.
  bool KeyboardReaches(const TGadget& gadget) const;
  // The owner (PopupOptions) of the topmost shown popup that names one and may read the keyboard;
  // null when there is none.
  std::shared_ptr<TGadget> KeyOwner() const;
  // The owner of the popup that the gadget belongs to; null when it belongs to none, or that one
  // names no owner.
  std::shared_ptr<TGadget> OwnerOf(const TGadget& gadget) const;
  // Whether a popup that the gadget owns shows.
  bool ShowsPopupOf(const TGadget& owner) const;
  // What a modal popup names to take the focus as it opens; null when it names nothing.
  std::shared_ptr<TGadget> FirstFocusOf(const TGadget& modal) const;

  // Each popup's Update, topmost first, once per frame. While a modal popup is shown, the keys
  // left over afterwards are flushed, so the windows behind it see no typing.
  void Update(int hitCount);
  // Each popup, bottom first, then the drawings asked for with DrawLater; once per frame.
  void Draw();
  // Runs the drawing this frame after every popup, as tooltips are drawn, then forgets it.
  void DrawLater(std::function<void()> drawing);

 private:
  friend class TFrameContext;  // which ends the layer's frame with its own

  struct Popup {
    std::shared_ptr<TGadget> gadget;
    PopupKind kind = PopupKind::kPlain;
    PopupOptions options;
    bool leaving = false;  // hidden in this frame: takes input, but is neither updated nor drawn
  };
  // Draws what Draw has not drawn yet, drops the popups that left and lets Update and Draw run
  // again.
  void EndFrame();
  // The popup that the gadget belongs to (null: none), and whether every clip on the way up to it
  // shows the point.
  const Popup* OwnPopup(const TGadget& gadget, float px, float py, bool& shown) const;
  const Popup* Find(const TGadget& popup) const;
  // The topmost modal popup, one leaving in this frame included.
  const Popup* Capturing() const;

  TFrameContext& frame_;
  std::vector<Popup> popups_;  // bottom first
  std::vector<std::function<void()>> later_;
  bool updated_ = false;
  bool drawn_ = false;
};

// The active platform's popup layer.
BRINDLECOVE_GADGETS_EXPORT TPopupLayer& PopupLayer();

}  // namespace brindlecove
