#include "brindlecove/gadgets/input.h"

#include <algorithm>
#include <utility>

#include "brindlecove/platform/toolkit_platform.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr char16_t kLineBreak = u'\n';

}  // namespace

void TInput::Update(int hitCount) {
  if (enabled == 0 || visible == 0) return;
  UpdateGadget(hitCount);
  if (switch_ == 0) return;
  ToolkitPlatform& platform = ActivePlatform();
  if (hitCount != 0) {
    if (state != 2) switch_ = 0;
    platform.FlushKeyboard();
  }
  TakeChar(platform.NextTypedChar());
}

void TInput::TakeChar(int code) {
  if (code == kBackspace) {
    RemoveLast();
  } else if (code == kEnter) {
    if (currLine >= maxLines || currChar >= maxChars) return;
    text[currChar] += kLineBreak;
    ++currChar;
    ++currLine;
  } else if (code > 0) {
    if (currChar >= maxChars) return;
    text[currChar] += static_cast<char16_t>(code);
    ++currChar;
  }
}

void TInput::RemoveLast() {
  if (currChar < 1) return;
  --currChar;
  const std::u16string removed = std::exchange(text[currChar], u"");
  if (removed.size() != 1) return;
  if (removed.front() == kLineBreak && currLine > 0) --currLine;
  // A character outside the basic plane came as two units; never leave half of it behind.
  if (IsLowSurrogate(removed.front()) && currChar >= 1 && text[currChar - 1].size() == 1 &&
      IsHighSurrogate(text[currChar - 1].front())) {
    --currChar;
    text[currChar].clear();
  }
}

void TInput::Draw() {
  ToolkitPlatform& platform = ActivePlatform();
  platform.DrawImageScaled(gfx.get(), pos.x, pos.y, size.x, size.y, 0);
  const FontScope scope(font);
  int col = 0;
  int row = 0;
  for (const std::u16string& element : text) {
    if (element.size() == 1 && element.front() == kLineBreak) {
      ++row;
      col = 0;
      continue;
    }
    const float cellEnd = pos.x + static_cast<float>(col * fontX) + static_cast<float>(fontX);
    if (autoBreak != 0 && cellEnd > pos.x + size.x) {
      ++row;
      col = 0;
    }
    if (!element.empty()) {
      platform.DrawText(element, pos.x + static_cast<float>(col * fontX),
                        pos.y + static_cast<float>(row * fontY));
    }
    ++col;
  }
}

void TInput::SetFont(FontRef newFont) {
  if (!newFont) return;
  font = std::move(newFont);
  MeasureCell();
}

void TInput::InitInput(int newMaxChars, int newMaxLines) {
  maxChars = std::max(0, newMaxChars);
  maxLines = std::max(0, newMaxLines);
  text.assign(static_cast<std::size_t>(maxChars) + 1, std::u16string());
  currChar = 0;
  currLine = 0;
  MeasureCell();
}

std::shared_ptr<TInput> TInput::CreateInput(float x, float y, float w, float h, ImageRef image,
                                            const std::shared_ptr<TGadget>& newParent) {
  auto input = std::make_shared<TInput>();
  input->InitGadget(x, y, w, h, std::move(image), newParent);
  return input;
}

void TInput::MeasureCell() {
  const FontScope scope(font);
  ToolkitPlatform& platform = ActivePlatform();
  fontX = platform.TextWidth(u"D");
  fontY = platform.TextHeight();
}

}  // namespace brindlecove
