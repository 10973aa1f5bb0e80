// Keyboard focus: the one gadget of the canvas that the keys go to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

// One per canvas, reached through KeyboardFocus(). The first window Update of a frame hands the
// frame's keys and typed text, in order, to the focused gadget's TakeKey; Tab and Shift+Tab move
// the focus while navigation is on, and a press gives it to the gadget that takes the press. A key
// that the gadget leaves goes to the default button (Enter) or cancel button (Escape) of its
// window, and otherwise to the program, which still reads every key through its own queries and
// may ask TookKey whether the toolkit used one in this frame.
class BRINDLECOVE_GADGETS_EXPORT TKeyboardFocus {
 public:
  // Off as made: only gadgets that need the keys to work (a text field) take the focus. On: Tab
  // and Shift+Tab move it, and buttons, checkboxes, radio groups, sliders, lists, dropdowns and
  // tabs take it too.
  void SetNavigation(bool on);
  bool Navigation() const { return navigation_; }

  // The focused gadget; null when none has the focus.
  std::shared_ptr<TGadget> Focused() const {
    return generation_ == PlatformGeneration() ? focused_.lock() : nullptr;
  }
  // Gives the focus to the gadget if CanFocus says it may take it; null takes the focus away.
  // Answers whether the gadget has the focus now.
  bool SetFocus(const std::shared_ptr<TGadget>& gadget);
  void Clear();
  // Whether the gadget may take the focus: it takes it by kind (TakesFocus), it and every parent
  // are visible and enabled, and no modal popup shuts it out.
  bool CanFocus(const TGadget& gadget) const;
  // Moves the focus to the next gadget that can take it (backward: the previous one), wrapping
  // around, and shows the ring, as Tab does; answers whether the focus moved. With nothing
  // focused it starts at the first (backward: the last).
  bool MoveFocus(bool backward);
  // The order that Tab follows; empty (as made): the order in which the gadgets were initialised.
  void SetOrder(std::vector<std::weak_ptr<TGadget>> order);

  // Whether the focused gadget shows its focus ring: the keyboard has been used on the toolkit
  // since the pointer was last pressed.
  bool RingShown() const;
  Color ringColor = Color::Rgb(255, 255, 255);  // the ring's one-pixel outline

  // Whether the toolkit used a key or typed text in this frame.
  bool TookKey() const { return tookKey_; }

  // The frame's keyboard step, once per frame; the first window Update runs it.
  void Update();
  // Ends the frame; the platform's frame end runs it.
  void EndFrame();
  // Adds the gadget to the order of initialisation, once; InitGadget calls it.
  void Register(const std::shared_ptr<TGadget>& gadget);
  // A press of the pointer landed on the gadget: it takes the focus if it can, and the ring
  // hides. UpdateGadget calls it; a type that takes presses its own way calls it too. A frame
  // with a press that focused nothing ends with nothing focused.
  void Pressed(TGadget& gadget);
  // The pointer was pressed in this frame; the popup layer tells it.
  void NotePress();
  // Drops the focus, the order and what was registered, telling no gadget; EndToolkit calls it.
  void Forget();

 private:
  struct ModalVisit {
    std::weak_ptr<TGadget> modal;   // a modal popup that the focus moved into
    std::weak_ptr<TGadget> before;  // what had the focus as it opened
  };
  static bool ShownAndEnabled(const TGadget& gadget);
  void Attach();
  // Pushes or pops a visit as modal popups open and close.
  void FollowModals();
  void EnterModal(const std::shared_ptr<TGadget>& modal);
  // The focused gadget, once one that can no longer take the focus has lost it.
  std::shared_ptr<TGadget> CheckedFocus();
  std::vector<std::weak_ptr<TGadget>>& Order();
  // The first gadget after index `from` in the order (from the end, backward) that can take the
  // focus; `from` is Order().size() to start at the beginning.
  std::shared_ptr<TGadget> Next(std::size_t from, bool backward);
  // Answers whether the toolkit used the event.
  bool Take(const KeyboardEvent& event, const std::shared_ptr<TGadget>& focused);
  // Enter or Escape that the focused gadget left, to the enclosing window's buttons.
  static bool Answer(int key, const std::shared_ptr<TGadget>& focused);
  static bool Press(const std::weak_ptr<TGadget>& button);

  std::weak_ptr<TGadget> focused_;
  std::vector<std::weak_ptr<TGadget>> registered_;  // in initialisation order
  std::size_t keptRegistered_ = 0;                  // live after the last pruning
  std::vector<std::weak_ptr<TGadget>> order_;
  std::vector<ModalVisit> modals_;  // innermost last
  std::uint64_t generation_ = 0;
  bool navigation_ = false;
  bool tookKey_ = false;
  bool ringShown_ = false;
  bool pressed_ = false;       // the pointer was pressed in this frame
  bool pressFocused_ = false;  // and the press landed on a gadget that took the focus
};

BRINDLECOVE_GADGETS_EXPORT TKeyboardFocus& KeyboardFocus();

}  // namespace brindlecove
