// A list box: rows of text, each with an optional picture, chosen by pressing them, scrolled by a
// bar at the right or the wheel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

enum class ListSelection : std::uint8_t {
  kSingle,    // a press selects the item alone
  kMultiple,  // a press selects or deselects the item, leaving the others
};

// Made by CreateListBox, then InitListBox and AddItem or SetItems. It draws without a picture:
// the background, then the rows that show, cut to the rectangle, then the scroll bar, which shows
// only while the rows do not fit. Items are plain records in one vector, and a frame updates and
// draws only the rows that show, so its cost does not grow with the number of items. Offsets are
// floats: past about 16 million pixels of rows they move in steps of 2 pixels.
//
// A press on a row selects it (see ListSelection) and runs OnSelect when that changed the
// selection; OnItemPress follows every press on a row. A press anywhere on the list runs the
// base's Click first (OnClick). The wheel over the list moves it one row per step; at its end the
// wheel passes on to the gadget around it.
class ListItems;

class BRINDLECOVE_GADGETS_EXPORT TListBox : public TGadget {
 public:
  TListBox();
  ~TListBox() override;

  // While enabled and visible: the scroll bar, the base's pointer step, the pointer over a row and
  // presses.
  void Update(int hitCount) override;
  void Draw() override;
  // A row per step, back for steps up; answers whether the list moved.
  bool TakeWheel(int steps) override;
  // Sets the selection mode and the row height; 0 (or less) takes the font's text height + 4.
  virtual void InitListBox(ListSelection mode = ListSelection::kSingle, float newRowHeight = 0);

  // Appends an item; its picture (may be null) is drawn as a square at the row's left.
  void AddItem(std::string_view text, ImageRef picture = nullptr);
  // Replaces every item; the selection is cleared and the list scrolled back to the top.
  void SetItems(const std::vector<std::string>& texts);
  void ClearItems();
  // Removes an item (past the end: ignored); the selection follows the items that stay.
  void RemoveItem(std::size_t index);
  std::size_t ItemCount() const;
  // Empty past the end.
  std::string ItemText(std::size_t index) const;

  // The item selected last, while it stays selected; none.
  std::optional<std::size_t> Selected() const { return last_; }
  bool IsSelected(std::size_t index) const;
  // Ascending.
  std::vector<std::size_t> SelectedItems() const { return selected_; }
  // Single mode: the item alone; multiple: added to the others. OnSelect runs when the selection
  // or the item selected last changed. Past the end: ignored.
  virtual void Select(std::size_t index);
  // Deselects every item, without OnSelect.
  virtual void ClearSelection();
  // What a press on an item does: single mode selects it, multiple toggles it; then OnItemPress.
  // The keys go on from the item pressed.
  virtual void PressItem(std::size_t index);

  // While keyboard navigation is on and the list is a tab stop.
  bool TakesFocus() const override;
  // Plain keys move the keyboard's item, scrolled into view: Up and Down one row, Page Up and
  // Page Down the rows that show whole, Home and End to the ends; auto-repeats too. In single
  // mode the selection goes with it (OnSelect); in multiple mode the item is outlined while the
  // list has the focus, and Space selects or deselects it. Enter runs OnItemPress while an item is
  // selected. An empty list takes no key.
  bool TakeKey(const KeyboardEvent& event) override;
  // Up and Down move the item, until the first or the last.
  bool UsesDirection(int arrowKey) const override;

  // Scrolls as little as shows the item whole (past the end: ignored).
  void ScrollToItem(std::size_t index);
  // Pixels from the top of the first row; SetScrollOffset clamps it to what the rows allow.
  float ScrollOffset() const { return bar_->Offset(); }
  void SetScrollOffset(float offset);
  // The first row that shows, in part or whole, and how many rows show so.
  std::size_t FirstVisibleItem() const;
  std::size_t VisibleRows() const;
  // The item of the row at the point; none outside the rows (over the bar, below the last item).
  std::optional<std::size_t> ItemAt(float px, float py) const;
  // The rows' area on the canvas: inside the background's border, left of the bar when it shows.
  GadgetRect RowsRect() const;
  // The height that shows this many rows whole, the background's border included.
  float HeightForRows(std::size_t rows) const;
  std::shared_ptr<TScrollBar> ScrollBar() const { return bar_; }

  // Also fits the scroll range and the bar to the new size.
  void Resize(float w, float h) override;
  // The width given by hand, and three rows high.
  Vector2 ContentSize() const override;
  // The base's look, and what the rows and the bar show, for a program that keeps its drawing.
  void AddLook(LookKey& look) const override;

  // A list box at (x, y), w x h, attached to newParent if given: light text on a dark background
  // with a thin border, a blue selection; a picture given is its background, in place of the
  // fill and border. InitListBox follows.
  static std::shared_ptr<TListBox> CreateListBox(float x, float y, float w, float h, ImageRef image,
                                                 const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a list of the items, single selection, nothing selected.
  static Made<TListBox> Make(std::vector<std::string> items);

  TSignal OnSelect;     // after a press or Select changed the selection
  TSignal OnItemPress;  // after every press on an item, changed or not
  // Behind the rows.
  TBackground background = TBackground::OfColors(Color::Rgb(30, 32, 38), Color::Rgb(70, 76, 88));
  // Unset: none.
  std::optional<Color> selectionFill = Color::Rgb(52, 100, 190);
  std::optional<Color> hoverFill = Color::Rgb(48, 52, 62);
  std::optional<Color> textColor = Color::Rgb(220, 224, 232);
  std::optional<Color> selectedTextColor = Color::Rgb(255, 255, 255);
  FontRef font;         // null: the current font
  float rowHeight = 0;  // 0 until InitListBox
  float barWidth = 12;
  ListSelection selection = ListSelection::kSingle;
  // false: Tab passes the list by, since the gadget that shows it takes the keys (a dropdown's).
  bool tabStop = true;

 protected:
  // Disabled, focused or normal: the pointer's row and the chosen ones show on their own.
  ThemeState LookState() const override;

 private:
  void DrawThemed();
  // The keyboard's item is outlined, like the focus ring, only once the keyboard is in use.
  bool CursorShown() const;
  float RowStep() const;
  GadgetRect InnerRect() const;
  void FitScroll();
  void Deselect(std::size_t index);
  void Toggle(std::size_t index);
  std::optional<std::size_t> KeyItem() const;
  void MoveKeyItem(std::size_t index);
  std::size_t RowsShownWhole() const;
  void DrawRow(std::size_t index, const GadgetRect& rows, float textHeight);
  void ItemsReplaced();

  std::unique_ptr<ListItems> items_;   // never null
  std::vector<std::size_t> selected_;  // ascending
  std::optional<std::size_t> last_;
  std::optional<std::size_t> hover_;
  std::optional<std::size_t> cursor_;  // the keyboard's item
  std::uint64_t revision_ = 0;         // counts changes of items and selection, for the look
  std::shared_ptr<TScrollBar> bar_ = std::make_shared<TScrollBar>();
};

}  // namespace brindlecove
