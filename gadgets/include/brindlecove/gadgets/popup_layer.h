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

enum class PopupKind : std::uint8_t {
  kPlain,  // takes the pointer where it lies over the popup
  kModal,  // takes all pointer and keyboard input while shown, wherever the pointer is
};

// One per canvas, reached through PopupLayer(). Popups are gadgets: the layer updates them before
// the windows and draws them after. Who takes the pointer in a frame is decided by one rule: the
// topmost modal popup if one is shown, otherwise the topmost popup under the pointer, otherwise
// the windows. A gadget takes the pointer only when it belongs to that owner (is the popup or
// follows it as a parent) and every clipping container around it shows the pointer's point.
//
// The layer runs itself: the first window Update of a frame updates the popups first, and the
// platform draws them as the frame ends (ShowFrame). A program may call Update and Draw itself,
// earlier in the frame, and then they do not run again in that frame. Everything shown is dropped
// when another platform is installed, or the toolkit ends.
class BRINDLECOVE_GADGETS_EXPORT TPopupLayer {
 public:
  // Shows the popup above every popup shown before; showing one again brings it to the top and
  // sets its kind. Null is ignored. A modal popup's keyboard is flushed as it opens, so that keys
  // typed before it do not reach it.
  void Show(std::shared_ptr<TGadget> popup, PopupKind kind = PopupKind::kPlain);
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

  // Each popup's Update, topmost first, once per frame. While a modal popup is shown, the keys
  // left over afterwards are flushed, so the windows behind it see no typing.
  void Update(int hitCount);
  // Each popup, bottom first, then the drawings asked for with DrawLater; once per frame.
  void Draw();
  // Runs the drawing this frame after every popup, as tooltips are drawn, then forgets it.
  void DrawLater(std::function<void()> drawing);
  // Ends the frame: draws what Draw has not drawn yet and lets Update and Draw run again. The
  // platform calls it; a program never needs to.
  void EndFrame();

 private:
  struct Popup {
    std::shared_ptr<TGadget> gadget;
    PopupKind kind = PopupKind::kPlain;
    bool leaving = false;  // hidden in this frame: takes input, but is neither updated nor drawn
  };
  // Drops the popups of another platform and hooks this one's frame end.
  void Attach();
  // The popup that the gadget belongs to (null: none), and whether every clip on the way up to it
  // shows the point.
  const TGadget* OwnPopup(const TGadget& gadget, float px, float py, bool& shown) const;
  // The topmost modal popup, one leaving in this frame included.
  const Popup* Capturing() const;

  std::vector<Popup> popups_;  // bottom first
  std::vector<std::function<void()>> later_;
  std::uint64_t generation_ = 0;
  bool updated_ = false;
  bool drawn_ = false;
};

BRINDLECOVE_GADGETS_EXPORT TPopupLayer& PopupLayer();

}  // namespace brindlecove
