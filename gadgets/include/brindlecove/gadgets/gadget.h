// The base of every gadget: placement, parent following, hit test, state and callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/look.h"
#include "brindlecove/gadgets/signal.h"
#include "brindlecove/gadgets/theme.h"
#include "brindlecove/platform/refs.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Calls the callback with the gadget, unless it is unset; safe for a callback that replaces or
// clears its own field.
BRINDLECOVE_GADGETS_EXPORT void RunCallback(const TGadgetCallback& callback, TGadget& gadget);

// Where the pointer is for a gadget's pointer step, and whether the gadget takes it there.
struct PointerHit {
  float x = 0;
  float y = 0;
  bool over = false;  // over the gadget (Contains), and nothing above it has the pointer there
};

// Gadgets are made by their type's Create<Name>(x, y, w, h, picture, parent), which returns a
// shared reference, and then given their content by the type's Init<Name> (docs/architecture.md).
// The operations that a type may replace are virtual. All of them run on the frame loop's thread.
class BRINDLECOVE_GADGETS_EXPORT TGadget : public std::enable_shared_from_this<TGadget> {
 public:
  TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;
  virtual ~TGadget() = default;

  // The frame's input step, given the number of left-button presses since the last frame.
  virtual void Update(int hitCount) = 0;
  virtual void Draw() = 0;
  // The step every type's Update runs: follows the parent, hit-tests the pointer (every edge
  // inclusive, and only where PointerReaches), sets state and, on a press inside, lets the focus
  // follow the press and Clicks: flips switch_ and calls OnSwitch (when the switch turned on) and
  // then OnClick. Any hit count but 0 is one press.
  virtual void UpdateGadget(int hitCount);
  // Draws the gadget when it is visible and has an image; the argument is ignored. A gadget that
  // keeps its drawing (see KeepDrawing) runs Draw only when its look changed or Redraw asked.
  virtual void DrawGadget(int unused);
  // Retained drawing: the platform keeps what Draw drew and shows it again, without running Draw,
  // while the gadget's look (AddLook) stays the same. Most of the toolkit's own types do so on
  // their own; every other type, including one derived from those, is drawn afresh each frame
  // unless it calls KeepDrawing. Such a type's look is what AddLook gives: the base's fields
  // (pos, size, state, switch_, enabled, flag, gfx) and what it adds by overriding AddLook; when
  // something else that its Draw reads changes, it calls Redraw. Its Draw must leave the current
  // font as it found it.
  void KeepDrawing(bool keep = true) { kept_.keeping = keep ? Keeping::kKept : Keeping::kFresh; }
  // The next draw runs Draw again.
  void Redraw() { kept_.redraw = true; }
  // The built-in look (theme.h): the gadget draws from its canvas's theme where it has no picture
  // (and, unlike one made so, is drawn without one). Off as made, so that a gadget made as before
  // draws as before; the one-line forms (TWindow::Add) turn it on.
  void UseTheme(bool on = true);
  bool Themed() const { return look_.themed; }
  virtual void SwapVisible();
  virtual void SetVisible(std::uint8_t b);  // stores b as given
  virtual void SwapEnabled();
  virtual void SetEnabled(std::uint8_t b);  // stores b as given
  // Moves pos; a gadget with a parent keeps the new offset from it.
  virtual void Move(float dx, float dy);
  virtual void SetPostion(float x, float y);
  // Replaces child, which this gadget then holds (see child).
  virtual void SetChild(const std::shared_ptr<TGadget>& g);
  // Makes g the parent, keeping the gadget where it is; null is ignored. There is no detaching.
  virtual void SetParent(const std::shared_ptr<TGadget>& g);
  // relPos becomes pos minus the parent's pos; nothing without a parent.
  virtual void UpdateRelPos();
  virtual void Resize(float w, float h);
  // What the window shows as the gadget's tooltip: the text with frame 0 of the picture stretched
  // behind it. Either may be left out: a picture alone is drawn at its own size, text alone with
  // nothing behind it; with neither the gadget has no tooltip.
  virtual void SetTooltipp(std::u16string text, ImageRef image);
  // The same from UTF-8 (each ill-formed sequence becomes U+FFFD), through SetTooltipp, so that a
  // type overriding that sees this call too.
  void SetTooltip(std::string_view text, ImageRef image = nullptr);
  // toolTipp in UTF-8.
  std::string TooltipText() const;
  // Places (x, y: absolute, also under a parent), sizes, shows and enables the gadget and attaches
  // it to newParent when one is given. Without an image the gadget is never drawn (flag 1),
  // unless its type draws a look of its own.
  virtual void InitGadget(float x, float y, float w, float h, ImageRef image,
                          const std::shared_ptr<TGadget>& newParent);
  // The steps of UpdateGadget, for gadget types that take the pointer their own way.
  // pos follows the parent at relPos; nothing without a parent or once it is gone.
  virtual void FollowParent();
  // Whether the point lies in the rectangle from pos to pos + size, every edge inclusive.
  virtual bool Contains(float px, float py) const;
  // A press inside: ClickSwitch, then OnSwitch if that turned switch_ on, then OnClick.
  virtual void Click();
  // What a click does to switch_: flips it.
  virtual void ClickSwitch();
  // Folds what the gadget shows into the look; a derived type adds to its base's.
  virtual void AddLook(LookKey& look) const;
  // The smallest size that shows the gadget's content whole, which a layout gives it at least
  // (docs/architecture.md). The base answers the size given by hand: the size as made or resized,
  // not one that a layout gave it, so that a gadget stretched in a wide window shrinks again.
  virtual Vector2 ContentSize() const;
  // Whether the gadgets that this one holds show at the point; a container that clips them says
  // no outside its clip, and they take no pointer there.
  virtual bool ShowsGadgetsAt(float /*px*/, float /*py*/) const { return true; }
  // The innermost gadget at the point among this one and those it holds: null where none of them
  // lies, or they are hidden or disabled. The frame context routes the wheel by it.
  virtual TGadget* GadgetAt(float px, float py);
  // The wheel turned steps (up > 0) over this gadget, or over one inside it that left them;
  // answers whether it used them. A gadget that can move no further that way leaves them, so that
  // they pass on to the one around it.
  virtual bool TakeWheel(int /*steps*/) { return false; }
  // Whether the pointer at the point is the gadget's to take: nothing above it (a popup, a modal
  // dialog) has it, and no enclosing clip hides the point (popup_layer.h).
  bool PointerReaches(float px, float py) const;
  // Keyboard focus (focus.h). Whether this kind of gadget takes the focus now; visibility and
  // enabling are checked apart. The toolkit's types that need the keys to work at all (a text
  // field) always do; the others only while KeyboardFocus().Navigation() is on.
  virtual bool TakesFocus() const { return false; }
  // A key or typed text that reached the gadget while it has the focus; answers whether it used
  // it. What it leaves goes to AnswerKey of the gadget and each one around it, and then to the
  // program.
  virtual bool TakeKey(const KeyboardEvent& /*event*/) { return false; }
  // A key that the focused gadget inside this one (or this one) left, or that came with nothing
  // focused; answers whether it used it. A window presses its default or cancel button.
  virtual bool AnswerKey(const KeyboardEvent& /*event*/) { return false; }
  // Directional navigation (focus.h): whether the gadget, focused, uses this arrow itself (a list
  // moves its item, a slider its value) rather than leaving it to move the focus. Asked of Up,
  // Down, Left and Right; a gadget that can go no further that way leaves it.
  virtual bool UsesDirection(int /*arrowKey*/) const { return false; }
  // A pad's confirm button (south: A, Cross) pressed on the focused gadget; answers whether it
  // used it. What it leaves reaches TakeKey as Enter.
  virtual bool TakePadConfirm() { return false; }
  // A gadget inside this one was focused by the keyboard or a pad: a container that scrolls
  // brings the rectangle (canvas units) into its view. Each gadget around the focused one is
  // asked, innermost first.
  virtual void ScrollIntoView(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
  // Told as the gadget gains (true) or loses the focus.
  virtual void FocusChanged(bool /*focused*/) {}
  bool HasFocus() const;
  // Where a layout puts the gadget (x, y: absolute): SetPostion, then Resize. A type that fits
  // its content to its size once, as a button its caption, fits it again here.
  virtual void Place(float x, float y, float w, float h);

  std::uint8_t isChild = 0;  // 1 once the gadget has a parent; never cleared
  // The gadget whose position this one follows. Weak, so that a window holding its gadgets is
  // released with them; a gadget whose parent is gone stays where it is.
  std::weak_ptr<TGadget> parent;
  // One other gadget that a radio button shows and hides. Held strongly. Two gadgets that name
  // each other as child keep each other alive: such a ring is the caller's to break, with
  // SetChild(nullptr) on one of them.
  std::shared_ptr<TGadget> child;
  Vector2 pos = Vector2::Create();   // top-left corner on the canvas, absolute
  std::optional<Vector2> relPos;     // pos minus the parent's pos; present once it has a parent
  Vector2 size = Vector2::Create();  // width in x, height in y
  std::uint8_t state = 0;            // from the last update: 0 outside, 1 pointer over, 2 pressed
  std::uint8_t switch_ = 0;          // flipped by each press inside; a text input's focus
  std::uint8_t visible = 0;          // drawn, and updated by its type, only while set
  std::uint8_t enabled = 0;          // updated by its type only while set
  std::uint8_t dragDrop = 0;         // a slider's knob can be dragged
  std::uint8_t dragged = 0;          // a slider's knob is being dragged (TSlider::Dragging)
  std::uint8_t flag = 0;             // 1: initialised without an image, never drawn
  TSignal OnClick;                   // on each press inside; unset: not called
  TSignal OnSwitch;                  // on a press that turns switch_ on, before OnClick
  ImageRef gfx;                      // the frames that the gadget's type draws
  std::u16string toolTipp;           // shown by a window whose showTooltips is set
  ImageRef toolTippGfx;              // drawn behind toolTipp by such a window

 protected:
  // With the built-in look: the state to show now. The base's, most telling first: disabled,
  // pressed (state 2), checked (switch_ on), over (state 1), focused, normal.
  virtual ThemeState LookState() const;
  // The part's colours in LookState, faded from those of the state before over the theme's
  // transition time; Draw asks it, and AddLook folds the fade into the look.
  ThemeColors LookColors(ThemeRole role);
  // The opening of every pointer step: begins the frame if no one has, reads the pointer, follows
  // the parent and hit-tests (Contains and PointerReaches).
  PointerHit TrackPointer();
  // A press that the pointer step found inside: the focus follows it (frame_context.h).
  void TakePress();
  // For a type's constructor: it draws a look of its own without a picture, so InitGadget leaves
  // flag at 0 when it gets none.
  void DrawsWithoutPicture() { drawsWithoutPicture_ = true; }
  // For a type's constructor: the type keeps its drawing unasked (KeepDrawing), but a type derived
  // from it does not, since its Draw may read more than the look holds. Pass typeid(TheType).
  void KeepsDrawingAs(const std::type_info& type) { kept_.ownType = &type; }

 private:
  enum class Keeping : std::uint8_t { kUnknown, kFresh, kKept };
  void DrawKeeping(ToolkitPlatform& platform);

  // What a layout needs to remember: the size given by hand (ContentSize) and the placed one.
  struct LayoutMemory {
    Vector2 handSize = Vector2::Create();  // the size before the last Place
    std::optional<Vector2> placedSize;     // the size that the last Place gave
  };
  // Retained drawing: what the platform keeps for the gadget and the look it was drawn with.
  struct KeptState {
    KeptDrawing kept;
    std::uint64_t drawnLook = 0;
    const std::type_info* ownType = nullptr;  // KeepsDrawingAs'
    Keeping keeping = Keeping::kUnknown;
    bool redraw = false;
  };

  // The built-in look: whether it is on, and the fade between the last two states shown.
  struct ThemeLook {
    bool themed = false;
    ThemeState from = ThemeState::kNormal;
    ThemeState to = ThemeState::kNormal;
    double since = -1;  // FrameSeconds when `to` began; below 0: no fade has begun
  };
  // How far the fade has come, 0 to 1.
  float FadeShare() const;

  LayoutMemory layout_;
  KeptState kept_;
  ThemeLook look_;
  bool drawsWithoutPicture_ = false;
};

// What every Create<Name> does first: a new gadget of the type, with its defaults, given its
// place, size, picture and parent by InitGadget.
template <typename T>
std::shared_ptr<T> CreateGadget(float x, float y, float w, float h, ImageRef image,
                                const std::shared_ptr<TGadget>& newParent) {
  auto gadget = std::make_shared<T>();
  gadget->InitGadget(x, y, w, h, std::move(image), newParent);
  return gadget;
}

// Makes a gadget's own font current for its lifetime and restores the previous one; with no font
// it leaves the current font alone.
class BRINDLECOVE_GADGETS_EXPORT FontScope {
 public:
  explicit FontScope(const FontRef& font);
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
  ~FontScope();

 private:
  FontRef saved_;
  bool active_;
};

// Makes a drawing colour current for its lifetime and restores the previous one; with no colour
// it leaves the current colour alone.
class BRINDLECOVE_GADGETS_EXPORT ColorScope {
 public:
  explicit ColorScope(std::optional<Color> color);
  ColorScope(const ColorScope&) = delete;
  ColorScope& operator=(const ColorScope&) = delete;
  ~ColorScope();

 private:
  Color saved_;
  bool active_;
};

}  // namespace brindlecove
