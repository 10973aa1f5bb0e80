// A checkbox: a box from a switch strip with a caption beside it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

// Made by CreateCheckbox, then InitCheckbox. The box is a frame of gfx at the picture's own size
// (a square as high as the gadget when the platform cannot tell it), at the gadget's left and
// centred in its height: frame 0 normal, 1 pointer over, 2 on (a strip of two frames has no
// pointer-over frame: 0 normal, 1 on). The caption follows gap pixels to its right, centred the
// same way. A press on the box or the caption, not elsewhere in the rectangle, flips switch_ and
// runs OnSwitch (when it turned on) and OnClick, as for a switch button.
class BRINDLECOVE_GADGETS_EXPORT TCheckbox : public TGadget {
 public:
  TCheckbox();

  void Update(int hitCount) override;
  void Draw() override;
  // Sets the caption (UTF-8) and whether the box starts checked.
  virtual void InitCheckbox(std::string_view newCaption, bool checked = false);
  virtual void SetCaption(std::string_view newCaption);
  std::string Caption() const;
  // Over the box or the caption.
  bool Contains(float px, float py) const override;
  // The box, the gap and the caption side by side, as high as the higher of box and text; the
  // box alone without a caption.
  Vector2 ContentSize() const override;
  // Where the box and the caption lie on the canvas.
  virtual GadgetRect BoxRect() const;
  virtual GadgetRect CaptionRect() const;
  // While keyboard navigation is on.
  bool TakesFocus() const override;
  // A plain Space or Enter flips the box (Click), as a press on it does; auto-repeats are ignored.
  bool TakeKey(const KeyboardEvent& event) override;
  // The base's look, and the caption, its font and colour, and the gap.
  void AddLook(LookKey& look) const override;

  // A checkbox at (x, y), w x h, whose box comes from the strip image (null: never drawn),
  // attached to newParent if given; InitCheckbox follows.
  static std::shared_ptr<TCheckbox> CreateCheckbox(float x, float y, float w, float h,
                                                   ImageRef image,
                                                   const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: the box with its caption beside it, drawn by the checkbox itself.
  static Made<TCheckbox> Make(std::string_view caption, bool checked = false);
  // Two-way: the box shows the variable, which must outlive the checkbox. Each Update first
  // takes what the program set (without OnSwitch or OnClick); a click writes the variable before
  // they run. Returns the checkbox, for chaining.
  TCheckbox& Bind(bool& checked);
  // Flips switch_, and writes a bound variable.
  void ClickSwitch() override;

  FontRef font;                // the caption's; null: the current font
  std::optional<Color> color;  // the caption's; unset: the current colour
  float gap = 4;               // between box and caption

 protected:
  // Checked before pressed, so that a press that turns it on shows the tick at once.
  ThemeState LookState() const override;

 private:
  void DrawThemed();
  Vector2 BoxSize() const;
  Vector2 CaptionSize() const;

  void TakeBound();

  std::u16string caption_;
  bool* bound_ = nullptr;
};

}  // namespace brindlecove
