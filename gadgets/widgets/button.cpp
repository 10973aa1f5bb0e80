/*
 * Runs push buttons, switches and radio buttons: pointer presses and keys become clicks, and the
 * resulting state picks the picture frame under the caption. Update follows the pointer, while
 * TakeKey handles the keyboard, and both can end in Click. Radio buttons in a group leave the
 * choice to the shared TRadioGroup, which JoinGroup enters and the destructor leaves. The caption
 * is drawn at an offset that SetAlign derives from text, font and size, so those must be set
 * before it runs.
 */
#include "brindlecove/gadgets/button.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/radio_group.h"
#include "brindlecove/platform/runtime.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/draw/gadget_picture.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {
namespace {

// Codes other than the switch and radio ones give a push button, so an unknown code raises no
// error.
TButton::Kind KindOfCode(std::uint8_t kindCode) {
  switch (kindCode) {
    case TButton::kSwitchCode:
      return TButton::Kind::kSwitch;
    case TButton::kRadioCode:
      return TButton::Kind::kRadio;
    default:
      return TButton::Kind::kPush;
  }
}

}  // namespace

TButton::TButton() {
  KeepsDrawingAs(typeid(TButton));
}

TButton::~TButton() {
  if (group_) group_->Remove(*this);
}

void TButton::Update(int hitCount) {
  if (enabled == 0 || visible == 0) {
    pressedHere_ = false;  // a press must not outlive a spell of being hidden or disabled
    return;
  }
  if (holdPressed != 0 || clickOnRelease != 0) {
    UpdatePressAndRelease(hitCount);
  } else {
    UpdateGadget(hitCount);
  }
  ShowChild();
}

// UpdateGadget's steps, with the held left button in them.
void TButton::UpdatePressAndRelease(int hitCount) {
  const bool inside = TrackPointer().over;
  const bool held = ActivePlatform().ButtonHeld(1) != 0;
  const bool pressed = hitCount != 0 && inside;
  if (pressed) {
    pressedHere_ = true;
    TakePress();
  }
  // Dragging off a held button shows state 0 but keeps pressedHere_, so coming back with the
  // button still held shows 2 again.
  const bool keptDown = holdPressed != 0 && pressedHere_ && held;
  state = !inside ? 0 : (pressed || keptDown ? 2 : 1);
  // This must be worked out before pressedHere_ is cleared below, or a click on release could
  // never happen. A press already released by this update still clicks, since hitCount has just
  // set pressedHere_.
  const bool clicked = clickOnRelease != 0 ? pressedHere_ && !held && inside : pressed;
  if (!held) pressedHere_ = false;
  if (clicked) Click();
}

// A grouped radio button selects itself through the group instead of switching on its own.
void TButton::ClickSwitch() {
  if (typ != Kind::kRadio || !group_) {
    TGadget::ClickSwitch();
    return;
  }
  group_->Select(*this);
}

bool TButton::TakesFocus() const {
  if (!KeyboardFocus().Navigation()) return false;
  // Of a group's radio buttons only its FocusStop takes the focus; the arrow keys reach the others
  // through TakeKey.
  return typ != Kind::kRadio || !group_ || group_->FocusStop() == this;
}

bool TButton::UsesDirection(int arrowKey) const {
  if (typ != Kind::kRadio || !group_) return false;
  const bool backward = arrowKey == kKeyLeft || arrowKey == kKeyUp;
  const TButton* next = group_->Neighbour(*this, backward);
  if (next == nullptr) return false;
  // The arrow is claimed only if the neighbour lies that way on screen: from y 40 to a neighbour
  // at y 70, Down gives 30 and is used, while Right between equal x gives 0 and is not.
  const float along = UpOrDown(arrowKey) ? next->pos.y - pos.y : next->pos.x - pos.x;
  return backward ? along < 0 : along > 0;
}

bool TButton::TakeKey(const KeyboardEvent& event) {
  if (PressKey(event)) {
    Click();
    return true;
  }
  const std::optional<KeyMove> move =
      PlainKey(event) ? RangeKeyMove(event.key, false) : std::nullopt;
  if (typ != Kind::kRadio || !group_ || !move || move->reach != KeyReach::kStep) return false;
  TButton* next = group_->Neighbour(*this, move->direction < 0);
  // With no neighbour to go to, the key still counts as taken.
  if (next == nullptr) return true;
  next->Click();
  KeyboardFocus().SetFocus(next->weak_from_this().lock());
  return true;
}

// Update calls this each time the button is enabled and visible, so the child follows switch_ even
// when the group changed it.
void TButton::ShowChild() {
  if (typ == Kind::kRadio && child) child->SetVisible(switch_);
}

void TButton::JoinGroup(std::shared_ptr<TRadioGroup> group) {
  if (group == group_) return;
  // The old group is left while group_ still points to it; passing null therefore just leaves.
  if (group_) group_->Remove(*this);
  group_ = std::move(group);
  if (!group_) return;
  group_->Add(*this);
  // A radio button that joins already switched on becomes the group's selection.
  if (typ == Kind::kRadio && switch_ != 0) group_->Select(*this);
}

void TButton::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  // Without hover pictures the frames start at state 1, so state 2 gives frame 1 and state 0 gives
  // -1, which the clamp below turns into 0.
  const int base = hover == 0 ? state - 1 : state;
  int frame = 0;
  if (typ == Kind::kPush) {
    frame = base;
  } else if (typ == Kind::kSwitch || typ == Kind::kRadio) {
    const int onFrame = hover != 0 ? 2 : 1;
    frame = switch_ != 0 ? onFrame : base;
  }
  DrawButton(std::max(0, frame));
}

void TButton::DrawButton(int frame) {
  DrawGadgetPicture(gfx.get(), frame, slices, pos.x, pos.y, size.x, size.y);
  DrawCaption();
}

// Disabled buttons use the frame after their state's. With limit 3, threshold 2 and shift 1, an
// enabled state 2 draws frame 1.
void TButton::DrawMode(int limit, int threshold, int shift) {
  int frame = enabled == 0 ? state + 1 : state;
  if (frame >= threshold) frame -= shift;
  DrawButton(std::min(limit, frame));
}

void TButton::DrawCaption() {
  if (flag == 1) return;
  const FontScope scope(font);
  const ColorScope colour(captionColor);
  ActivePlatform().DrawText(caption, pos.x + offset.x, pos.y + offset.y);
}

void TButton::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  // A button without its own font draws in the current one, so that one goes into the key.
  const TImageFont* captionFont = font ? font.get() : ActivePlatform().CurrentFont().get();
  look.Add(caption).Add(offset).Add(captionFont).Add(hover).Add(typ);
  look.Add(captionColor.has_value());
  if (captionColor)
    look.Add(captionColor->r).Add(captionColor->g).Add(captionColor->b).Add(captionColor->a);
  if (slices) AddToLook(look, *slices);
}

void TButton::SetAlign(std::uint8_t newAlign) {
  align = newAlign;
  offsetByHand_ = false;
  int height = 0;
  int width = 0;
  {
    const FontScope scope(font);
    ToolkitPlatform& platform = ActivePlatform();
    height = platform.TextHeight();
    width = platform.TextWidth(caption);
  }
  // Whole-pixel halves, truncated, before the float arithmetic.
  const int halfWidth = width / 2;
  const int halfHeight = height / 2;
  // A size of 25 and a text height of 15 give 12.5 - 7 = 5.5.
  const float middleY = size.y / 2 - static_cast<float>(halfHeight);
  switch (newAlign) {
    case kCentred:
      offset.Init(size.x / 2 - static_cast<float>(halfWidth), middleY);
      break;
    case kLeft:
      offset.Init(2, middleY);
      break;
    case kRight:
      offset.Init(size.x - 2 - static_cast<float>(width), middleY);
      break;
    default:
      RaiseRuntimeError(" Unknown Align Value!");
  }
}

void TButton::SetOffset(float x, float y) {
  offset.Init(x, y);
  offsetByHand_ = true;
}

Vector2 TButton::ContentSize() const {
  if (Themed() && !gfx) return ThemedContentSize();
  ToolkitPlatform& platform = ActivePlatform();
  Vector2 content;
  {
    const FontScope scope(font);
    content = {static_cast<float>(platform.TextWidth(caption)) + 2 * kCaptionPaddingX,
               static_cast<float>(platform.TextHeight()) + 2 * kCaptionPaddingY};
  }
  // With a picture, each side is the larger of the padded caption and the picture, so neither is
  // cut off.
  if (!gfx) return content;
  return {std::max(content.x, static_cast<float>(platform.ImageWidth(gfx.get()))),
          std::max(content.y, static_cast<float>(platform.ImageHeight(gfx.get())))};
}

void TButton::Place(float x, float y, float w, float h) {
  TGadget::Place(x, y, w, h);
  // A new size moves an aligned caption, but an offset from SetOffset stays. The range check keeps
  // an align that SetAlign would reject from raising an error here.
  if (!offsetByHand_ && align >= kCentred && align <= kRight) SetAlign(align);
}

void TButton::InitButton(std::u16string newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                         std::uint8_t newAlign) {
  hover = newHover;
  caption = std::move(newCaption);
  // SetAlign measures the caption and reads size, so the caption is stored first.
  SetAlign(newAlign);
  typ = KindOfCode(kindCode);
}

void TButton::SetAlign(CaptionAlign newAlign) {
  SetAlign(static_cast<std::uint8_t>(newAlign));
}

void TButton::InitButton(std::u16string newCaption, bool newHover, ButtonKind kind,
                         CaptionAlign newAlign) {
  InitButton(std::move(newCaption), newHover ? 1 : 0, static_cast<std::uint8_t>(kind),
             static_cast<std::uint8_t>(newAlign));
}

void TButton::InitButton(std::string_view newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                         std::uint8_t newAlign) {
  InitButton(Utf8ToUtf16(newCaption), newHover, kindCode, newAlign);
}

void TButton::InitButton(std::string_view newCaption, bool newHover, ButtonKind kind,
                         CaptionAlign newAlign) {
  InitButton(Utf8ToUtf16(newCaption), newHover, kind, newAlign);
}

void TButton::SetCaption(std::string_view newCaption) {
  caption = Utf8ToUtf16(newCaption);
  // The new text may have another width, so the offset is worked out again; an align of 0 leaves
  // it alone.
  if (align != 0) SetAlign(align);
}

std::string TButton::Caption() const {
  return Utf16ToUtf8(caption);
}

std::shared_ptr<TButton> TButton::CreateButton(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  auto button = std::make_shared<TButton>();
  button->InitGadget(x, y, w, h, std::move(image), newParent);
  return button;
}

}  // namespace brindlecove
