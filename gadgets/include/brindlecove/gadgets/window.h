// The gadget that holds other gadgets, updates them in order and draws them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/list.h"

namespace brindlecove {

class TButton;
class TPanel;

// Made by CreateWindow, then InitWindow and AddGadget for each gadget. The window draws nothing of
// its own unless given a background; it runs its own hit test and callbacks only when none of its
// gadgets reports the pointer over it. With showTooltips set it also shows its gadgets' tooltips.
// The built-in look (UseTheme) adds no background; it gives the tooltips the theme's box.
class BRINDLECOVE_GADGETS_EXPORT TWindow : public TGadget {
 public:
  // The first window Update of a frame begins the frame (frame_context.h) and lets the popup layer
  // update its popups. Then, while enabled and visible: each gadget's Update in the order added,
  // then the window's own UpdateGadget if every gadget's state is 0; then UpdateTooltip while
  // showTooltips is set.
  // The pass covers the gadgets held when it began: one that a callback adds is updated from the
  // next frame on (and drawn by this frame's Draw).
  void Update(int hitCount) override;
  // DrawBackground; then DrawGadgets and DrawTooltip while showTooltips is set, whatever the
  // window's own flags. A gadget that a Draw adds is drawn from the next Draw on.
  void Draw() override;
  // The background over the window's rectangle; nothing with the default one.
  virtual void DrawBackground();
  // Each gadget through DrawGadget, in the order added.
  virtual void DrawGadgets();
  // Within its gadgets, the last added first, where they show; else the window itself.
  TGadget* GadgetAt(float px, float py) override;
  // Enter presses defaultButton and Escape cancelButton, when it is set, shown, enabled and
  // reached by the keyboard.
  bool AnswerKey(const KeyboardEvent& event) override;
  // The room for gadgets, where a layout places them: InsideOf the window's rectangle.
  GadgetRect Inside() const { return InsideOf({pos.x, pos.y, size.x, size.y}); }
  // The room for gadgets that a window would have in that rectangle: inside the background's
  // border.
  virtual GadgetRect InsideOf(const GadgetRect& area) const;
  // Makes the window the gadget's parent and appends it; duplicates and null are kept. Safe from
  // a callback or a gadget's Draw while the window walks its list (see Update and Draw). A window
  // without a list (not made by CreateWindow) ignores the call. Throws std::bad_weak_ptr, adding
  // nothing, when no shared_ptr holds the window: the gadget holds its parent weakly. Nothing
  // removes a gadget.
  virtual void AddGadget(std::shared_ptr<TGadget> gadget);
  // Sets name; the byte has no meaning yet.
  virtual void InitWindow(std::u16string newName, std::uint8_t unused);
  // The same from UTF-8 (each ill-formed sequence becomes U+FFFD), through the virtual
  // InitWindow. A derived type that overrides InitWindow brings it back with a using declaration.
  void InitWindow(std::string_view newName, std::uint8_t unused);
  // name in UTF-8.
  std::string Title() const;
  // Picks the tooltip to show: that of the topmost enabled and visible gadget under the pointer
  // (state not 0) once the pointer has rested tooltipDelay frames. The tooltip stays while the
  // pointer stays over its gadget, and goes when it leaves it or a button is pressed; the rest
  // counts again from a move or a press.
  virtual void UpdateTooltip(int hitCount);
  // Has the popup layer draw the tooltip after every window, in the font and colour current now:
  // below and right of the pointer, kept inside the canvas, the text with toolTippGfx (frame 0)
  // stretched behind it, 3 pixels larger on every side; without text the picture alone at its own
  // size. With the built-in look, the text lies in the kTooltip style's box, in its colours.
  virtual void DrawTooltip();
  // The gadget whose tooltip shows; null when none does.
  std::shared_ptr<TGadget> TooltipGadget() const { return tipGadget_.lock(); }
  // Gives the window a layout (null: none), which from the next Update on places the gadgets added
  // with AddToLayout. With one, Update first follows the parent and runs the layout, which places
  // only when the window's size, the layout or a gadget's content size changed; a gadget the
  // layout holds is put back only then. The gadgets of a replaced layout stay where they are.
  virtual void SetLayout(std::unique_ptr<TLayout> newLayout);
  TLayout* Layout() const { return layout_.get(); }
  // AddGadget, then the layout's Add with these settings; without a layout, AddGadget alone.
  virtual void AddToLayout(std::shared_ptr<TGadget> gadget, const LayoutItem& item = {});
  // With a layout, its minimum size (padding included) and the room around Inside(); otherwise
  // the base's.
  Vector2 ContentSize() const override;

  // The one-line form: T::Make(args...) makes the gadget, AddMade adds it, and the gadget is
  // returned, held by the window, e.g. Add<TSlider>("Volume", 0, 100).Bind(volume).
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(
        requires { T::Make(std::forward<Args>(args)...); },
        "TWindow::Add<T>(args...) needs a static T::Make(args...) (made.h)");
    Made<T> made = T::Make(std::forward<Args>(args)...);
    AddMade(made.gadget, made.caption, made.item);
    return *made.gadget;
  }
  // The same with a braced list of items, which a template cannot forward:
  // Add<TDropdown>("Size", {"S", "M", "L"}), Add<TListBox>({"one", "two"}).
  template <class T, class... Args>
  T& Add(std::string_view caption, std::initializer_list<std::string> items, Args&&... args) {
    return Add<T>(caption, std::vector<std::string>(items), std::forward<Args>(args)...);
  }
  template <class T>
  T& Add(std::initializer_list<std::string> items) {
    return Add<T>(std::vector<std::string>(items));
  }
  // Turns the gadget's built-in look on and adds it to the layout, which a window without one
  // gets first: a column with the theme's spacing and window padding. With a caption, the gadget
  // goes into a row of its own after a label of at least the theme's captionWidth, taking the
  // rest of the row, and the row fills the layout's width; without, it is added with the item.
  // Where the gadget has no content height of its own, it gets the theme's rowHeight at least.
  // The row shows the tooltips of its gadgets. A window without a list gets one.
  void AddMade(std::shared_ptr<TGadget> gadget, std::string_view caption, const LayoutItem& item);
  // A row with the built-in look and nothing behind its gadgets, added as AddMade adds: what is
  // added to it goes left to right, the theme's spacing apart (OK and Cancel).
  TPanel& AddRow();

  // A window at (x, y), w x h, with an empty list; without an image (as usual) it is never drawn.
  static std::shared_ptr<TWindow> CreateWindow(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);

  std::u16string name;                      // the title; not drawn
  std::u16string status;                    // unused
  std::uint8_t resizeable = 0;              // unused
  std::uint8_t typ = 0;                     // unused
  std::shared_ptr<TButton> close;           // unused
  std::shared_ptr<TButton> hide;            // unused
  std::shared_ptr<TButton> restore;         // unused
  std::unique_ptr<TList<TGadget>> gadgets;  // held, in the order added; only CreateWindow makes it
  std::uint8_t showTooltips = 0;            // 1: the gadgets' tooltips show
  int tooltipDelay = 30;                    // frames that the pointer rests before one shows
  TBackground background;                   // drawn behind the gadgets; by default nothing
  // The buttons that Enter and Escape press when the focused gadget inside the window leaves the
  // key, or nothing is focused (focus.h); unset: the key goes on to an enclosing window, then to
  // the program.
  std::weak_ptr<TGadget> defaultButton;
  std::weak_ptr<TGadget> cancelButton;

 private:
  std::shared_ptr<TGadget> GadgetUnderPointer() const;
  // Where a tooltip box of this size lies by the pointer, kept inside the canvas.
  static GadgetRect TooltipBox(int width, int height, int pointerX, int pointerY);
  static void DrawTooltipBox(const TGadget& gadget, int pointerX, int pointerY);
  // The built-in look of the tooltip: its text in the kTooltip style's box and text colour, in the
  // theme's font; a tooltip of a picture alone is that picture.
  static void DrawThemedTooltip(const TGadget& gadget, int pointerX, int pointerY);

  void ArrangeLayout();

  std::unique_ptr<TLayout> layout_;
  std::weak_ptr<TGadget> tipGadget_;
  int restFrames_ = 0;
  int pointerX_ = std::numeric_limits<int>::min();  // at the last UpdateTooltip
  int pointerY_ = std::numeric_limits<int>::min();
};

}  // namespace brindlecove
