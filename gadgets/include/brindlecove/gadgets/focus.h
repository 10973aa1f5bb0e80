// Keyboard focus: the one gadget of the canvas that the keys go to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/pad.h"

namespace brindlecove {

class TFrameContext;
struct PadNavigation;

// A way the focus moves on the screen: a pad's D-pad or stick, or the arrows.
enum class NavDirection { kUp, kDown, kLeft, kRight };

// One per canvas, in its frame context (frame_context.h), reached through KeyboardFocus(). As a
// frame begins, its keys and typed text go, in order, to the focused gadget's TakeKey (the owner
// of an open popup, such as a dropdown's list, gets them first); Tab and Shift+Tab move the focus
// while navigation is on, and a press gives it to the gadget that takes the press. A key that the
// focused gadget leaves goes to each gadget around it (AnswerKey), where a window presses its
// default button on Enter or its cancel button on Escape; with nothing focused, to the modal
// popup, or else to the windows that updated in the last frame. What no gadget takes is the
// program's, which reads every key through its own queries all the same and may ask TookKey
// whether the toolkit used one in this frame. After the keys come the pads' buttons and left
// stick, when the program turned pads on (pads.h): directions move the focus or what the focused
// gadget holds, south confirms, east goes back as Escape, the shoulders turn tabs (docs/api.md).
class BRINDLECOVE_GADGETS_EXPORT TKeyboardFocus {
 public:
  explicit TKeyboardFocus(TFrameContext& frame);
  ~TKeyboardFocus();
  TKeyboardFocus(const TKeyboardFocus&) = delete;
  TKeyboardFocus& operator=(const TKeyboardFocus&) = delete;

  // Off as made: only gadgets that need the keys to work (a text field) take the focus. On: Tab
  // and Shift+Tab move it, and buttons, checkboxes, radio groups, sliders, lists, dropdowns and
  // tabs take it too.
  void SetNavigation(bool on) { navigation_ = on; }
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
  // around, and shows the ring, as Tab does; answers whether the focus moved. With nothing
  // focused it starts at the first (backward: the last).
  bool MoveFocus(bool backward);
  // The order that Tab follows; empty (as made): the order in which the gadgets were initialised.
  void SetOrder(std::vector<std::weak_ptr<TGadget>> order);

  // Moves the focus to the nearest gadget that way which can take it, and shows the ring;
  // answers whether it moved. A neighbour set for the focused gadget and the direction wins.
  // Otherwise the candidates are the gadgets that begin beyond the focused one's middle that way
  // and end beyond its far edge. A box that does not overlap the focused one across the
  // direction counts one pixel and a thousandth of the gap across farther than the gap between
  // the boxes along the direction, and is no candidate where that gap is smaller than this (it
  // lies beside rather than beyond, as the next key of a staggered row). The nearest has the
  // least gap so counted (the next row down comes before a gadget in line two rows down, and of
  // two at one distance the one in line wins); then the least offset between the middles
  // across; then the first in the Tab order. With nothing
  // focused it focuses the first gadget. The gadget is scrolled into view.
  bool MoveFocusToward(NavDirection direction);
  // The gadget that the direction leads to from `from`, over the rule above; null forgets it.
  void SetNeighbour(const std::shared_ptr<TGadget>& from, NavDirection direction,
                    const std::shared_ptr<TGadget>& to);
  // Off as made. On (with navigation): an arrow that the focused gadget leaves moves the focus
  // toward it, as a pad's D-pad does.
  void SetArrowNavigation(bool on) { arrowNavigation_ = on; }
  bool ArrowNavigation() const { return arrowNavigation_; }

  // Whether the focused gadget shows its focus ring: the keyboard has been used on the toolkit
  // since the pointer was last pressed.
  bool RingShown() const { return ringShown_; }
  Color ringColor = Color::Rgb(255, 255, 255);  // the ring's one-pixel outline

  // Whether the toolkit used a key or typed text in this frame.
  bool TookKey() const { return tookKey_; }
  // Whether the gadget and every parent are visible and enabled.
  static bool ShownAndEnabled(const TGadget& gadget);

  // Adds the gadget to the order of initialisation, once; InitGadget calls it.
  void Register(const std::shared_ptr<TGadget>& gadget);
  // A press of the pointer landed on the gadget: it takes the focus if it can (in a popup that
  // names an owner, the owner keeps or takes it), and the ring hides. A frame with a press that
  // focused nothing ends with nothing focused. The frame context calls it (Pressed).
  void Pressed(TGadget& gadget);
  // The pointer was pressed in this frame, on whatever; the first window's Update tells it.
  void NotePress();
  // A text input of the first kind, which takes its typing while its switch_ is on rather than by
  // the focus, holds the keyboard in this frame: with nothing focused, the next frame's keys go to
  // it first.
  void NoteTyping(TGadget& gadget);

 private:
  friend class TFrameContext;  // which runs the two steps below with the frame

  struct ModalVisit {
    std::weak_ptr<TGadget> modal;   // a modal popup that the focus moved into
    std::weak_ptr<TGadget> before;  // what had the focus as it opened
  };
  // The frame's keyboard step, as it begins.
  void Update();
  // The frame's end: a press that focused nothing clears the focus, and it follows the modals.
  void EndFrame();
  // Pushes or pops a visit as modal popups open and close.
  void FollowModals();
  void EnterModal(const std::shared_ptr<TGadget>& modal);
  // The focused gadget, once one that can no longer take the focus has lost it.
  std::shared_ptr<TGadget> CheckedFocus();
  std::vector<std::weak_ptr<TGadget>>& Order();
  // The first gadget after index `from` in the order (from the end, backward) that can take the
  // focus; `from` is Order().size() to start at the beginning.
  std::shared_ptr<TGadget> Next(std::size_t from, bool backward);
  // Answers whether the toolkit used the event; typing is NoteTyping's gadget.
  bool Take(const KeyboardEvent& event, const std::shared_ptr<TGadget>& typing);
  // A key that the gadget (or, null, nothing) left, to the gadgets around it.
  bool Answer(const KeyboardEvent& event, const std::shared_ptr<TGadget>& left);
  // The pads' step of Update: buttons and sticks to focus moves and keys.
  void TakePads();
  void TakePadButton(PadButton button);
  void PadConfirm();
  // A direction from a pad (or repeated while held): into an open popup's list, to the focused
  // gadget where it uses it (steps times), else a move of the focus.
  void PadDirection(NavDirection direction, int steps);
  // The shoulder buttons: the tabs around the focus, or the first shown, turn a page; each page
  // keeps what had the focus in it.
  void TurnTab(bool forward);
  // Focuses the gadget by the keyboard or a pad: the ring shows and it is scrolled into view.
  bool FocusByKeys(const std::shared_ptr<TGadget>& gadget);
  std::shared_ptr<TGadget> NearestToward(const TGadget& from, NavDirection direction);

  TFrameContext& frame_;
  std::weak_ptr<TGadget> focused_;
  std::weak_ptr<TGadget> typing_;                   // NoteTyping's, of the last frame
  std::vector<std::weak_ptr<TGadget>> registered_;  // in initialisation order
  std::size_t keptRegistered_ = 0;                  // live after the last pruning
  std::vector<std::weak_ptr<TGadget>> order_;
  std::vector<ModalVisit> modals_;  // innermost last
  struct Neighbour {
    std::weak_ptr<TGadget> from;
    NavDirection direction;
    std::weak_ptr<TGadget> to;
  };
  std::vector<Neighbour> neighbours_;
  std::unique_ptr<PadNavigation> pad_;
  bool navigation_ = false;
  bool arrowNavigation_ = false;
  bool tookKey_ = false;
  bool ringShown_ = false;
  bool pressed_ = false;       // the pointer was pressed in this frame
  bool pressFocused_ = false;  // and the press landed on a gadget that took the focus
};

// The active platform's keyboard focus.
BRINDLECOVE_GADGETS_EXPORT TKeyboardFocus& KeyboardFocus();

}  // namespace brindlecove
