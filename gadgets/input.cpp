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

// The platform delivers each typed character as one UTF-16 unit.
char16_t Unit(int code) {
  return static_cast<char16_t>(code);
}

bool Holds(const std::u16string& element, bool (*isKind)(char16_t)) {
  return element.size() == 1 && isKind(element.front());
}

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
  TakeKey();
}

void TInput::TakeKey() {
  ToolkitPlatform& platform = ActivePlatform();
  int code = platform.NextTypedChar();
  // A character outside the basic plane is taken whole, both halves in this frame, so that no
  // click, focus loss or full buffer can come between them. A first half that arrives alone is
  // dropped, and what follows it is a key of its own.
  while (IsHighSurrogate(Unit(code))) {
    const int next = platform.NextTypedChar();
    if (IsLowSurrogate(Unit(next))) {
      Append({Unit(code), Unit(next)});
      return;
    }
    code = next;
  }
  if (code == kBackspace) {
    RemoveLast();
  } else if (code == kEnter) {
    InsertBreak();
  } else if (code > 0 && !IsLowSurrogate(Unit(code))) {
    Append({Unit(code)});
  }
}

void TInput::InsertBreak() {
  if (currLine >= maxLines || currChar >= maxChars) return;
  enterBreaks_.push_back(currChar);
  text[currChar] += kLineBreak;
  ++currChar;
  ++currLine;
}

void TInput::Append(std::initializer_list<char16_t> units) {
  if (maxChars - currChar < static_cast<int>(units.size())) return;
  for (const char16_t unit : units) text[currChar++] += unit;
}

void TInput::RemoveLast() {
  if (currChar < 1) return;
  --currChar;
  const std::u16string removed = std::exchange(text[currChar], u"");
  // Only a break that Enter inserted gives its line back; a typed line feed never took one.
  if (!enterBreaks_.empty() && enterBreaks_.back() == currChar) {
    enterBreaks_.pop_back();
    --currLine;
  }
  // A pair goes as it came, whole.
  if (Holds(removed, IsLowSurrogate) && currChar >= 1 &&
      Holds(text[currChar - 1], IsHighSurrogate)) {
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
  enterBreaks_.clear();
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
