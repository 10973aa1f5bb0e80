// Push, switch and radio buttons drawn from the frames of an image strip, with a caption.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/gadgets/nine_slice.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

class TRadioGroup;

// The kind that the typed InitButton asks for, by its kind code. Scoped, as CaptionAlign is, so
// that a call that swaps the two does not compile.
enum class ButtonKind : std::uint8_t { kPush = 10, kSwitch = 20, kRadio = 30 };
// Where the typed InitButton and SetAlign place the caption, by its alignment value.
enum class CaptionAlign : std::uint8_t { kCentred = 1, kLeft = 2, kRight = 3 };

// Made by CreateButton, then InitButton. The strip's frames: 0 normal, 1 pointer over (only with
// hover set), then pressed or switched on. A push button shows its pressed frame for the frame of
// the press; a switch or radio button stays on between presses, and a radio button also shows and
// hides its child with its switch. The options holdPressed and clickOnRelease and radio groups
// are off until set.
class BRINDLECOVE_GADGETS_EXPORT TButton : public TGadget {
 public:
  // The kind codes that InitButton takes; any other code makes a push button.
  enum KindCode : std::uint8_t { kPushCode = 10, kSwitchCode = 20, kRadioCode = 30 };
  // The caption alignments that SetAlign and InitButton take; any other value is fatal.
  enum Align : std::uint8_t { kCentred = 1, kLeft = 2, kRight = 3 };
  // What InitButton made of the kind code. Scoped, so that it cannot be passed as a code.
  enum class Kind : std::uint8_t { kNone = 0, kPush = 1, kSwitch = 2, kRadio = 3 };

  TButton();
  TButton(const TButton&) = delete;
  TButton& operator=(const TButton&) = delete;
  ~TButton() override;  // leaves its radio group

  // While enabled and visible: the base update (or the press and release of the options), then
  // a radio button's child follows its switch.
  void Update(int hitCount) override;
  // Picks the frame from the kind, hover, state and switch, and draws it with the caption.
  void Draw() override;
  // Draws that frame of gfx over the rectangle (stretched, or by slices), then the caption.
  virtual void DrawButton(int frame);
  // Another frame rule: state (plus 1 while disabled), less shift from threshold up, at most limit.
  virtual void DrawMode(int limit, int threshold, int shift);
  // Draws the caption at pos plus offset in font; nothing for a gadget without an image.
  virtual void DrawCaption();
  // Measures the caption in font and places it by an Align value; any other value ends the
  // program with " Unknown Align Value!".
  virtual void SetAlign(std::uint8_t newAlign);
  // The same through the virtual SetAlign, with an alignment that cannot be out of range.
  void SetAlign(CaptionAlign newAlign);
  // Places the caption by hand, until the next SetAlign.
  virtual void SetOffset(float x, float y);
  // Sets hover and the caption, aligns it (size and font must be final by now) and sets the kind
  // from a KindCode.
  virtual void InitButton(std::u16string newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                          std::uint8_t newAlign);
  // The same through the virtual InitButton, typed so that kind and alignment cannot be swapped.
  // A derived type that overrides InitButton or SetAlign brings these back with a using
  // declaration.
  void InitButton(std::u16string newCaption, bool newHover, ButtonKind kind, CaptionAlign newAlign);
  // Both again from UTF-8 (each ill-formed sequence becomes U+FFFD), so that
  // InitButton("OK", true, ButtonKind::kPush, CaptionAlign::kCentred) compiles; u"OK" picks the
  // forms above.
  void InitButton(std::string_view newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                  std::uint8_t newAlign);
  void InitButton(std::string_view newCaption, bool newHover, ButtonKind kind,
                  CaptionAlign newAlign);
  // Replaces the caption from UTF-8 and places it again by the last alignment (through SetAlign);
  // before InitButton (align 0) the offset stays.
  void SetCaption(std::string_view newCaption);
  // caption in UTF-8.
  std::string Caption() const;

  // Room a layout leaves around the caption on each side, in pixels.
  static constexpr float kCaptionPaddingX = 6;
  static constexpr float kCaptionPaddingY = 3;
  // What a layout gives the button at least: the caption in its font with the padding around it,
  // and no less than one frame of the picture. Only layouts read it.
  Vector2 ContentSize() const override;
  // Moves and sizes the button, then aligns the caption again in the new size, unless SetOffset
  // placed it by hand since the last SetAlign.
  void Place(float x, float y, float w, float h) override;

  // The base's look, and the caption, its place, font and colour, hover, kind and
  // slices.
  void AddLook(LookKey& look) const override;

  // While keyboard navigation is on; a radio button of a group only while it is the group's
  // one stop (TRadioGroup::FocusStop), so that Tab passes a group in one step.
  bool TakesFocus() const override;
  // A plain Space or Enter presses the button (Click), as a press inside does; auto-repeats are
  // ignored. A radio button of a group also takes the arrows: Left or Up presses the group's
  // previous radio, Right or Down the next, wrapping around, and the focus follows.
  bool TakeKey(const KeyboardEvent& event) override;
  // A radio button in a group: the arrow toward a neighbour of the group that lies that way on
  // the screen moves the choice to it.
  bool UsesDirection(int arrowKey) const override;

  // A radio button in a group turns on (staying on when it was) and the group's others off.
  void ClickSwitch() override;
  // A radio button shows its child when on and hides it when off; Update calls it.
  virtual void ShowChild();
  // Joins a radio group, leaving any other; null leaves. Radio buttons of a group exclude each
  // other; a radio that is on when it joins turns the group's others off. A lone radio toggles.
  virtual void JoinGroup(std::shared_ptr<TRadioGroup> group);
  const std::shared_ptr<TRadioGroup>& Group() const { return group_; }

  // A button at (x, y), w x h, drawn from image (null: never drawn), attached to newParent if
  // given; InitButton follows.
  static std::shared_ptr<TButton> CreateButton(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a button of the kind with the caption centred, and the pointer-over look.
  static Made<TButton> Make(std::string_view caption, ButtonKind kind = ButtonKind::kPush);

  std::u16string caption;
  std::uint8_t hover = 0;  // the strip has a frame for the pointer resting over the button
  std::uint8_t align = 0;  // the last value given to SetAlign
  FontRef font;            // the caption's font, set before InitButton; null: the current font
  std::optional<Color> captionColor;   // the caption's drawing colour; unset: the current colour
  Vector2 offset = Vector2::Create();  // caption's top-left corner relative to pos
  Kind typ = Kind::kNone;              // any other value draws frame 0
  std::uint8_t tabber = 0;             // unused
  // 1: the pressed frame stays while the left button, pressed over the button, is held and the
  // pointer is over it (needs the platform's held-button query).
  std::uint8_t holdPressed = 0;
  // 1: the click (switch, OnSwitch, OnClick) comes on the release over the button of a press
  // that began over it, not on the press; a release elsewhere cancels it. A platform that cannot
  // tell a held button reads as released at once, so the click comes in the frame of the press.
  std::uint8_t clickOnRelease = 0;
  // Set: the strip's frame is drawn by these slices over the button, corners at their own size,
  // so one small picture skins buttons of any size. Unset: stretched whole.
  std::optional<NineSlice> slices;

 protected:
  // A push button is never checked, whatever its switch_ says.
  ThemeState LookState() const override;

 private:
  void UpdatePressAndRelease(int hitCount);
  // What the built-in look needs: the caption inside the style's padding, or beside the disc.
  Vector2 ThemedContentSize() const;
  void DrawThemed();

  std::shared_ptr<TRadioGroup> group_;
  bool pressedHere_ = false;   // the left button went down over the button and is still held
  bool offsetByHand_ = false;  // SetOffset ran after the last SetAlign
};

}  // namespace brindlecove
