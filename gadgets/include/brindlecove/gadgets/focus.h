// Keyboard focus: the one gadget of the canvas that the keys go to.
#pragma once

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
  std::shared_ptr<TGadget> Focused() const { return focused_.lock(); }
  // Gives the focus to the gadget if CanFocus says it may take it; null takes the focus away.
  // Answers whether the gadget has the focus now.
  bool SetFocus(const std::shared_ptr<TGadget>& gadget);
  void Clear();
  // Whether the gadget may take the focus: it takes it by kind (TakesFocus), it and every parent
  // are visible and enabled, and no modal popup shuts it out.
  bool CanFocus(const TGadget& gadget) const;
  // Moves the focus to the next gadget that can take it (backward: the previous one), wrapping
  // around; answers whether the focus moved.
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
  // Adds the gadget to the order of initialisation; InitGadget calls it.
  void Register(const std::shared_ptr<TGadget>& gadget);

 private:
  std::weak_ptr<TGadget> focused_;
  bool navigation_ = false;
  bool tookKey_ = false;
};

BRINDLECOVE_GADGETS_EXPORT TKeyboardFocus& KeyboardFocus();

}  // namespace brindlecove
