/*
 * Shows which key or pad button triggers an action, as a small badge with an optional caption to
 * its right. The input device used last decides between key and pad button, and it is asked again
 * on each call, so the badge's text and size can change with no call on the prompt. Drawing, hit
 * rectangles and content size are all built on the same two measurements, one for the badge and
 * one for the caption. With a theme the drawing is handed over whole; without one the picture or a
 * plain outline is drawn here.
 */
#include "brindlecove/gadgets/button_prompt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/keys.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"

namespace brindlecove {
namespace {

constexpr float kBadgePaddingX = 6;
constexpr float kBadgePaddingY = 3;

struct ActionDefaults {
  int key;
  PadButton button;
};

// The return after the switch covers a value that matches no case, such as one cast from a number;
// it gets the same pair as kConfirm.
ActionDefaults Defaults(PromptAction action) {
  switch (action) {
    case PromptAction::kConfirm:
      return {kKeyEnter, PadButton::kSouth};
    case PromptAction::kBack:
      return {kKeyEscape, PadButton::kEast};
    case PromptAction::kAlternate:
      return {kKeySpace, PadButton::kWest};
    case PromptAction::kOption:
      return {kKeyTab, PadButton::kNorth};
    case PromptAction::kPreviousTab:
      return {KeyLetter('Q'), PadButton::kLeftShoulder};
    case PromptAction::kNextTab:
      return {KeyLetter('E'), PadButton::kRightShoulder};
  }
  return {kKeyEnter, PadButton::kSouth};
}

// By PadButton, in its order.
constexpr std::array<const char*, kPadButtonCount> kXboxNames = {
    "A",  "B",  "X",  "Y",  "View", "Guide", "Menu",  "LS",
    "RS", "LB", "RB", "Up", "Down", "Left",  "Right",
};
// Must keep the same order as kXboxNames, since PadButtonName uses one index for both. A name left
// out at the end would leave a null pointer there, which cannot be turned into a std::string.
constexpr std::array<const char*, kPadButtonCount> kPlayStationNames = {
    "Cross", "Circle", "Square", "Triangle", "Share", "PS",   "Options", "L3",
    "R3",    "L1",     "R1",     "Up",       "Down",  "Left", "Right",
};

}  // namespace

TButtonPrompt::TButtonPrompt() {
  DrawsWithoutPicture();
  KeepsDrawingAs(typeid(TButtonPrompt));
}

void TButtonPrompt::Update(int hitCount) {
  if (enabled == 0 || visible == 0) return;
  UpdateGadget(hitCount);
}

void TButtonPrompt::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  ToolkitPlatform& platform = ActivePlatform();
  // Stays in force to the end of the method, so the widths and heights used for centring come from
  // the font that also draws the text.
  const FontScope fontScope(font);
  const ColorScope colorScope(color);
  const GadgetRect badge = BadgeRect();
  if (gfx) {
    platform.DrawImageScaled(gfx.get(), badge.x, badge.y, badge.width, badge.height, 0);
  } else {
    // Without a picture the badge is four strips one pixel thick. The minus one keeps the far
    // strips inside the badge: at y 10 and 20 high, the bottom strip lies at 29.
    platform.FillRect(badge.x, badge.y, badge.width, 1);
    platform.FillRect(badge.x, badge.y + badge.height - 1, badge.width, 1);
    platform.FillRect(badge.x, badge.y, 1, badge.height);
    platform.FillRect(badge.x + badge.width - 1, badge.y, 1, badge.height);
  }
  const std::u16string glyph = Utf8ToUtf16(Glyph());
  const auto glyphWidth = static_cast<float>(platform.TextWidth(glyph));
  const auto textHeight = static_cast<float>(platform.TextHeight());
  // Rounded down so that the text starts on a whole pixel: a glyph 13 wide in a badge 30 wide at x
  // 10 gives 18.5, drawn at 18.
  platform.DrawText(glyph, std::floor(badge.x + (badge.width - glyphWidth) / 2),
                    std::floor(badge.y + (badge.height - textHeight) / 2));
  if (caption_.empty()) return;
  const GadgetRect text = CaptionRect();
  platform.DrawText(caption_, text.x, text.y);
}

// Overwrites key and padButton with the action's defaults, so a custom key or button has to be set
// after this call. padStyle is left as it was.
void TButtonPrompt::InitButtonPrompt(PromptAction newAction, std::string_view newCaption) {
  action_ = newAction;
  key = DefaultKey(newAction);
  padButton = DefaultPadButton(newAction);
  SetCaption(newCaption);
}

void TButtonPrompt::SetCaption(std::string_view newCaption) {
  caption_ = Utf8ToUtf16(newCaption);
}

std::string TButtonPrompt::Caption() const {
  return Utf16ToUtf8(caption_);
}

bool TButtonPrompt::ShowsPad() const {
  return ActivePlatform().LastInputDevice() == InputDevice::kPad;
}

std::string TButtonPrompt::Glyph() const {
  return ShowsPad() ? PadButtonName(padButton, padStyle) : KeyName(key);
}

// The comparison relies on the face buttons holding the lowest PadButton values, with kNorth the
// last of them. RoundBadge leans on the same order.
bool TButtonPrompt::ShapedGlyph() const {
  return Themed() && ShowsPad() && padStyle == PadStyle::kPlayStation &&
         static_cast<int>(padButton) <= static_cast<int>(PadButton::kNorth);
}

bool TButtonPrompt::RoundBadge() const {
  return ShowsPad() && static_cast<int>(padButton) <= static_cast<int>(PadButton::kNorth);
}

// Measures in the theme's font where there is one, otherwise in the gadget's own. With a text
// height of 16 the badge is 22 high; a key name 24 wide makes it 36 by 22, while one 8 wide is
// widened from 20 to 22. A round badge takes the larger side both ways, so a long name makes it
// taller too.
Vector2 TButtonPrompt::BadgeSize() const {
  const FontScope scope(Themed() && FrameContext().Theme().font ? FrameContext().Theme().font
                                                                : font);
  ToolkitPlatform& platform = ActivePlatform();
  const auto height = static_cast<float>(platform.TextHeight()) + 2 * kBadgePaddingY;
  // The badge then holds a shape, not a word, so the width of a name like "Triangle" must not
  // stretch it.
  if (ShapedGlyph()) return Vec2ICreate(height, height);
  const auto width =
      static_cast<float>(platform.TextWidth(Utf8ToUtf16(Glyph()))) + 2 * kBadgePaddingX;
  // A face button is round, a key or a shoulder button at least square.
  if (RoundBadge()) return Vec2ICreate(std::max(width, height), std::max(width, height));
  return Vec2ICreate(std::max(width, height), height);
}

Vector2 TButtonPrompt::CaptionSize() const {
  const FontScope scope(Themed() && FrameContext().Theme().font ? FrameContext().Theme().font
                                                                : font);
  ToolkitPlatform& platform = ActivePlatform();
  return Vec2ICreate(static_cast<float>(platform.TextWidth(caption_)),
                     static_cast<float>(platform.TextHeight()));
}

// Centres the badge on the gadget's height. A badge 22 high in a gadget 30 high at y 100 starts at
// 104; in one only 10 high it sticks out above, starting at 94.
GadgetRect TButtonPrompt::BadgeRect() const {
  const Vector2 badge = BadgeSize();
  return {pos.x, std::floor(pos.y + (size.y - badge.y) / 2), badge.x, badge.y};
}

GadgetRect TButtonPrompt::CaptionRect() const {
  const Vector2 text = CaptionSize();
  return {pos.x + BadgeSize().x + gap, std::floor(pos.y + (size.y - text.y) / 2), text.x, text.y};
}

// The gap counts only when there is a caption. A 22 by 22 badge, a gap of 6 and a caption of 50 by
// 16 make 78 by 22.
Vector2 TButtonPrompt::ContentSize() const {
  const Vector2 badge = BadgeSize();
  if (caption_.empty()) return badge;
  const Vector2 text = CaptionSize();
  return Vec2ICreate(badge.x + gap + text.x, std::max(badge.y, text.y));
}

void TButtonPrompt::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  // With no font of its own the prompt is drawn in the platform's current one, so that font goes
  // into the look and a change of it is noticed.
  const TImageFont* shownFont = font ? font.get() : ActivePlatform().CurrentFont().get();
  look.Add(ShowsPad()).Add(std::string_view(Glyph())).Add(padStyle).Add(padButton);
  look.Add(std::u16string_view(caption_)).Add(shownFont).Add(gap);
  AddColorLook(look, color);
}

// Letters and digits are their own character codes, so 'Q' gives "Q". A key that matches nothing
// below gives "?", which keeps the badge from being empty.
std::string TButtonPrompt::KeyName(int key) {
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  for (int number = 1; number <= 24; ++number) {
    if (key == KeyFunction(number)) return "F" + std::to_string(number);
  }
  switch (key) {
    case kKeyEnter:
      return "Enter";
    case kKeyEscape:
      return "Esc";
    case kKeySpace:
      return "Space";
    case kKeyTab:
      return "Tab";
    case kKeyBackspace:
      return "Bksp";
    case kKeyPageUp:
      return "PgUp";
    case kKeyPageDown:
      return "PgDn";
    case kKeyHome:
      return "Home";
    case kKeyEnd:
      return "End";
    case kKeyInsert:
      return "Ins";
    case kKeyDelete:
      return "Del";
    case kKeyLeft:
      return "Left";
    case kKeyRight:
      return "Right";
    case kKeyUp:
      return "Up";
    case kKeyDown:
      return "Down";
    case kKeyShift:
    case kKeyLeftShift:
    case kKeyRightShift:
      return "Shift";
    case kKeyCtrl:
    case kKeyLeftCtrl:
    case kKeyRightCtrl:
      return "Ctrl";
    case kKeyAlt:
    case kKeyLeftAlt:
    case kKeyRightAlt:
      return "Alt";
    default:
      return "?";
  }
}

std::string TButtonPrompt::PadButtonName(PadButton button, PadStyle style) {
  const auto index = static_cast<std::size_t>(button);
  // A negative value turns into a huge index in the cast above, so this one test catches both
  // ends.
  if (index >= kXboxNames.size()) return "?";
  return style == PadStyle::kPlayStation ? kPlayStationNames[index] : kXboxNames[index];
}

int TButtonPrompt::DefaultKey(PromptAction action) {
  return Defaults(action).key;
}

PadButton TButtonPrompt::DefaultPadButton(PromptAction action) {
  return Defaults(action).button;
}

std::shared_ptr<TButtonPrompt> TButtonPrompt::CreateButtonPrompt(
    float x, float y, float w, float h, ImageRef image, const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TButtonPrompt>(x, y, w, h, std::move(image), newParent);
}

}  // namespace brindlecove
