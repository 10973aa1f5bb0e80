/*
 * Draws text aligned within a rectangle, over an optional picture scaled to fill it. The text is
 * kept as UTF-16 but set and returned as UTF-8. Lines() breaks it anew both for drawing and for
 * ContentSize, measuring with whichever font is current, so a FontScope has to be open before it
 * runs. DrawLines then places the whole block vertically and each line horizontally through
 * Placed.
 */
#include "brindlecove/gadgets/label.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_lines.h"

namespace brindlecove {
namespace {

// Where a run of `length` starts in room of `room` from `start`: 0 at the start, 1 centred, 2 at
// the end; on whole pixels.
float Placed(float start, float room, int length, int where) {
  // From start 0, a length of 41 centred in room 100 gives 59 / 2 = 29.5 and so starts at 29; at
  // the end it starts at 59. A run longer than its room overhangs: 50 centred in 40 starts at -5.
  return std::floor(start + (room - static_cast<float>(length)) * static_cast<float>(where) / 2);
}

}  // namespace

TLabel::TLabel() {
  DrawsWithoutPicture();
  KeepsDrawingAs(typeid(TLabel));
}

void TLabel::Update(int hitCount) {
  if (enabled == 0 || visible == 0) return;
  UpdateGadget(hitCount);
}

void TLabel::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  if (gfx) ActivePlatform().DrawImageScaled(gfx.get(), pos.x, pos.y, size.x, size.y, 0);
  const FontScope fontScope(font);
  const ColorScope colorScope(color);
  DrawLines();
}

void TLabel::DrawLines() {
  ToolkitPlatform& platform = ActivePlatform();
  const std::vector<std::u16string> lines = Lines();
  const int lineHeight = platform.TextHeight();
  const auto blockHeight = static_cast<int>(lines.size()) * lineHeight;
  float y = Placed(pos.y, size.y, blockHeight, static_cast<int>(valign));
  for (const std::u16string& line : lines) {
    // A right-to-left line starts at the right: left and right alignment trade places for it.
    const int where =
        platform.TextIsRightToLeft(line) ? 2 - static_cast<int>(align) : static_cast<int>(align);
    const float x = Placed(pos.x, size.x, platform.TextWidth(line), where);
    // An empty line draws nothing, yet y still moves on by a line's height, which keeps blank
    // lines in the text.
    if (!line.empty()) platform.DrawText(line, x, y);
    y += static_cast<float>(lineHeight);
  }
}

void TLabel::InitLabel(std::string_view newText, LabelAlign newAlign, LabelVAlign newVAlign) {
  SetText(newText);
  align = newAlign;
  valign = newVAlign;
}

void TLabel::SetText(std::string_view newText) {
  text_ = Utf8ToUtf16(newText);
}

std::string TLabel::Text() const {
  return Utf16ToUtf8(text_);
}

Vector2 TLabel::ContentSize() const {
  const FontScope fontScope(TextFont());
  ToolkitPlatform& platform = ActivePlatform();
  const std::vector<std::u16string> lines = Lines();
  int widest = 0;
  for (const std::u16string& line : lines) widest = std::max(widest, platform.TextWidth(line));
  return Vec2ICreate(static_cast<float>(widest),
                     static_cast<float>(static_cast<int>(lines.size()) * platform.TextHeight()));
}

std::vector<std::u16string> TLabel::Lines() const {
  ToolkitPlatform& platform = ActivePlatform();
  return BreakLines(text_, wrap != 0 ? std::optional<float>(size.x) : std::nullopt,
                    [&platform](std::u16string_view line) { return platform.TextWidth(line); });
}

void TLabel::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  // A label with no font of its own depends on the current one, so that one goes into the key;
  // left out, a change of it would not change the key.
  const TImageFont* textFont = font ? font.get() : ActivePlatform().CurrentFont().get();
  look.Add(std::u16string_view(text_)).Add(textFont).Add(align).Add(valign).Add(wrap);
  AddColorLook(look, color);
}

std::shared_ptr<TLabel> TLabel::CreateLabel(float x, float y, float w, float h, ImageRef image,
                                            const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TLabel>(x, y, w, h, std::move(image), newParent);
}

}  // namespace brindlecove
