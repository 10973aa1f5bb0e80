/*
 * A box that can be ticked, with an optional caption beside it that reacts to the pointer as well.
 * A key press goes through the same Click as other presses, and a bound value is taken over at the
 * start of each update. Drawing, hit testing and content size share the box and caption
 * measurements, so what is seen is also what can be pressed.
 */
#include "brindlecove/gadgets/checkbox.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {
namespace {

// All four edges count as inside, so even a rectangle of no width is hit along its line.
bool Inside(const GadgetRect& rect, float px, float py) {
  return px >= rect.x && py >= rect.y && px <= rect.x + rect.width && py <= rect.y + rect.height;
}

}  // namespace

TCheckbox::TCheckbox() {
  KeepsDrawingAs(typeid(TCheckbox));
}

void TCheckbox::Update(int hitCount) {
  // Comes before the check below so that a disabled or hidden checkbox still follows its bound
  // value.
  TakeBound();
  if (enabled == 0 || visible == 0) return;
  UpdateGadget(hitCount);
}

bool TCheckbox::TakesFocus() const {
  return KeyboardFocus().Navigation();
}

bool TCheckbox::TakeKey(const KeyboardEvent& event) {
  if (!PressKey(event)) return false;
  Click();
  return true;
}

void TCheckbox::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  const int frames = ActivePlatform().ImageFrames(gfx.get());
  // A strip of two frames is off, on. Any other strip is read as off, off with a state set, on: a
  // ticked box then shows frame 2 whatever the state, and an unticked one shows 0 or 1.
  const int onFrame = frames == 2 ? 1 : 2;
  const int offFrame = frames != 2 && state != 0 ? 1 : 0;
  const GadgetRect box = BoxRect();
  ActivePlatform().DrawImageScaled(gfx.get(), box.x, box.y, box.width, box.height,
                                   switch_ != 0 ? onFrame : offFrame);
  if (caption_.empty()) return;
  const FontScope fontScope(font);
  const ColorScope colorScope(color);
  const GadgetRect text = CaptionRect();
  ActivePlatform().DrawText(caption_, text.x, text.y);
}

// Sets the switch directly instead of through Click, so setting up is not treated as a press.
void TCheckbox::InitCheckbox(std::string_view newCaption, bool checked) {
  SetCaption(newCaption);
  switch_ = checked ? 1 : 0;
}

void TCheckbox::SetCaption(std::string_view newCaption) {
  caption_ = Utf8ToUtf16(newCaption);
}

std::string TCheckbox::Caption() const {
  return Utf16ToUtf8(caption_);
}

// The gap between box and caption does not count: with a box 18 wide at x 0 and a gap of 6, a
// point at 21 misses. An empty caption has to be ruled out first, because its rectangle still has
// the height of a line.
bool TCheckbox::Contains(float px, float py) const {
  return Inside(BoxRect(), px, py) || (!caption_.empty() && Inside(CaptionRect(), px, py));
}

Vector2 TCheckbox::ContentSize() const {
  const Vector2 box = BoxSize();
  if (caption_.empty()) return box;
  const Vector2 text = CaptionSize();
  return Vec2ICreate(box.x + gap + text.x, std::max(box.y, text.y));
}

GadgetRect TCheckbox::BoxRect() const {
  const Vector2 box = BoxSize();
  return {pos.x, std::floor(pos.y + (size.y - box.y) / 2), box.x, box.y};
}

GadgetRect TCheckbox::CaptionRect() const {
  const Vector2 text = CaptionSize();
  return {pos.x + BoxSize().x + gap, std::floor(pos.y + (size.y - text.y) / 2), text.x, text.y};
}

Vector2 TCheckbox::BoxSize() const {
  // The built-in box keeps a size that reads as a box whatever the gadget's height.
  constexpr float kThemedBox = 18;
  if (Themed()) return Vec2ICreate(kThemedBox, kThemedBox);
  ToolkitPlatform& platform = ActivePlatform();
  const int width = platform.ImageWidth(gfx.get());
  const int height = platform.ImageHeight(gfx.get());
  // With no picture to measure, the box is a square as high as the gadget: 20 by 20 for a height
  // of 20.
  if (width <= 0 || height <= 0) return Vec2ICreate(size.y, size.y);
  return Vec2ICreate(static_cast<float>(width), static_cast<float>(height));
}

Vector2 TCheckbox::CaptionSize() const {
  const FontScope scope(font);
  ToolkitPlatform& platform = ActivePlatform();
  return Vec2ICreate(static_cast<float>(platform.TextWidth(caption_)),
                     static_cast<float>(platform.TextHeight()));
}

void TCheckbox::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  // Resolved to the current font when none is set, so that a change of the current font also
  // changes the look.
  const TImageFont* captionFont = font ? font.get() : ActivePlatform().CurrentFont().get();
  look.Add(std::u16string_view(caption_)).Add(captionFont).Add(gap);
  AddColorLook(look, color);
}

std::shared_ptr<TCheckbox> TCheckbox::CreateCheckbox(float x, float y, float w, float h,
                                                     ImageRef image,
                                                     const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TCheckbox>(x, y, w, h, std::move(image), newParent);
}

}  // namespace brindlecove
