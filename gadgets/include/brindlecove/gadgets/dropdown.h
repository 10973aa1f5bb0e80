// A dropdown: a button that shows the chosen item and opens a list of the others on the popup
// layer.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

// Where a dropdown's list of listHeight goes, as wide as its anchor (the dropdown): below it,
// or above it when only there it fits. When it fits on neither side it takes the side with more
// room and is cut to it (the list scrolls); with no room on either side it covers the anchor.
// It never leaves the canvas; a canvas side of 0 or less is taken as unknown and left unbounded.
BRINDLECOVE_GADGETS_EXPORT GadgetRect PlaceDropdownList(const GadgetRect& anchor, float listHeight,
                                                        float canvasWidth, float canvasHeight);

// Made by CreateDropdown, then InitDropdown. It is a push button whose caption is the chosen
// item (left-aligned) with an arrow at its right; without a strip it draws face behind them. A
// press opens its list (a TListBox, single selection) on the popup layer under PlaceDropdownList,
// at most maxVisibleRows rows high, with the dropdown as its owner (PopupOptions): the keys come
// to the dropdown first, and picking from the list keeps the dropdown's focus. A press on it
// again, a press outside both, or Escape closes it. A press on an item chooses it; the list then
// closes as the frame ends, so that the press reaches nothing beneath it. The list follows the
// dropdown while it moves.
class BRINDLECOVE_GADGETS_EXPORT TDropdown : public TButton {
 public:
  TDropdown();
  TDropdown(const TDropdown&) = delete;
  TDropdown& operator=(const TDropdown&) = delete;
  ~TDropdown() override;  // takes its list off the layer

  // The button's update; while open, also presses outside, and the list's place.
  void Update(int hitCount) override;
  // The button's drawing, or the built-in look (Themed).
  void Draw() override;
  // The strip's frame, or face without one; then the caption and the arrow.
  void DrawButton(int frame) override;
  // Closes the list and sets the choices and the chosen one (past the end: none), without
  // OnChange. font and hover are set before it, as for InitButton.
  virtual void InitDropdown(const std::vector<std::string>& choices, std::size_t chosen = 0);
  // Appends a choice; what is chosen stays.
  void AddChoice(std::string_view text);
  std::size_t ChoiceCount() const { return list_->ItemCount(); }
  std::optional<std::size_t> Chosen() const { return chosen_; }
  // Empty with nothing chosen.
  std::string ChosenText() const;
  // Chooses a choice (past the end: ignored) and shows it; OnChange when it changed.
  virtual void Choose(std::size_t index);
  bool IsOpen() const;
  // Shows the list, scrolled to the chosen item; nothing without choices.
  virtual void Open();
  virtual void Close();
  // Puts the open list in its place next to the dropdown.
  virtual void PlaceList();
  std::shared_ptr<TListBox> List() const { return list_; }
  // Open, Escape closes the list without choosing. The rest only while keyboard navigation is on,
  // as a button. Closed: Space, Enter (as a press) or Alt+Down opens the list, and Up and Down
  // choose the previous or next choice at once (OnChange). Open: the list takes the other keys as
  // its own (Up, Down, Page Up, Page Down, Home, End move its selection; Enter chooses it as a
  // press on the item would, and closes the list).
  // Closed, Page Up, Page Down, Home and End choose as Up and Down do; Left and Right are left.
  bool TakeKey(const KeyboardEvent& event) override;
  // Losing the focus closes the list.
  void FocusChanged(bool focused) override;
  // A press on the dropdown opens or closes the list; switch_ stays off.
  void ClickSwitch() override;
  // The button's look, and face, the arrow's colour and whether the list is open.
  void AddLook(LookKey& look) const override;

  // A dropdown at (x, y), w x h, drawn from the strip image (null: face, a dark fill with a
  // border), attached to newParent if given; InitDropdown follows.
  static std::shared_ptr<TDropdown> CreateDropdown(float x, float y, float w, float h,
                                                   ImageRef image,
                                                   const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: the items, the chosen one (past the end: none), the caption beside it.
  static Made<TDropdown> Make(std::string_view caption, std::vector<std::string> items,
                              int chosen = 0);
  // Two-way: the dropdown shows the item at the variable's index, which must outlive it. Each
  // Update first takes what the program set (without OnChange); an index past the items leaves
  // the choice and is written back as it (-1: none). Every choice writes the variable before
  // OnChange runs. Returns the dropdown, for chaining.
  TDropdown& Bind(int& index);

  std::size_t maxVisibleRows = 8;
  TSignal OnChange;                 // after the chosen item changed
  TBackground face;                 // drawn without a strip
  std::optional<Color> arrowColor;  // unset: the current colour

 protected:
  // Pressed while the list is open.
  ThemeState LookState() const override;

 private:
  void DrawThemed();
  void Picked();
  void TakeBound();
  void WriteBound();
  void DrawArrow() const;

  std::shared_ptr<TListBox> list_ = TListBox::CreateListBox(0, 0, 0, 0, nullptr, nullptr);
  std::optional<std::size_t> chosen_;
  bool closing_ = false;  // chosen from the list; closes as the frame ends
  int* bound_ = nullptr;
};

}  // namespace brindlecove
