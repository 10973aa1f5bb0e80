#include "brindlecove/gadgets/input.h"

#include <algorithm>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr char16_t kLineBreak = u'\n';
constexpr char16_t kReturn = u'\r';

// The platform delivers each typed character as one UTF-16 unit.
char16_t Unit(int code) {
  return static_cast<char16_t>(code);
}

bool Holds(const std::u16string& element, bool (*isKind)(char16_t)) {
  return element.size() == 1 && isKind(element.front());
}

}  // namespace

void TInput::Update(int hitCount) {
  if (Themed()) MeasureCell();  // the theme's font may have changed
  if (enabled == 0 || visible == 0) {
    if (editing != 0) FrameContext().ReleasePointer(*this);  // a drag ends with its updates
    return;
  }
  if (editing != 0) return UpdateEditing(hitCount);
  const std::uint8_t hadFocus = switch_;
  UpdateGadget(hitCount);
  if (switch_ == 0 || !PopupLayer().KeyboardReaches(*this)) return;
  ToolkitPlatform& platform = ActivePlatform();
  if (hitCount != 0) {
    if (state != 2) switch_ = 0;
    platform.FlushKeyboard();
  }
  // Its keys reach it through TakeKey as the next frame begins, also with nothing focused.
  if (switch_ != 0) KeyboardFocus().NoteTyping(*this);
  const int storedBefore = currChar;
  const bool pasted = std::exchange(pasted_, false);
  TakeKey();
  const bool restartCaret = hadFocus == 0 || pasted || currChar != storedBefore;
  // Kept within one blink period, so that it never overflows however long the focus stays.
  const int period = std::max(1, caretBlinkFrames) * 2;
  caretFrame_ = restartCaret ? 0 : (caretFrame_ + 1) % period;
}

// Typing itself comes from the platform's queue of typed characters, one a frame, in Update; the
// keys are taken here so that they go no further. Ctrl+C and Ctrl+V act at once.
bool TInput::TakeTypingKey(const KeyboardEvent& event) {
  if (switch_ == 0) return false;
  if (event.key == 0 || event.key == kKeyEnter || event.key == kKeyBackspace) return true;
  const bool shortcut = clipboard != 0 && event.modifiers == KeyModifiers::kCtrl && !event.repeat;
  if (!shortcut) return false;
  ToolkitPlatform& platform = ActivePlatform();
  if (event.key == KeyLetter('C')) {
    platform.SetClipboardText(Stored());
    return true;
  }
  if (event.key == KeyLetter('V')) {
    const int before = currChar;
    Paste(platform.ClipboardText());
    pasted_ = pasted_ || currChar != before;
    return true;
  }
  return false;
}

void TInput::Paste(std::u16string_view pasted) {
  for (std::size_t at = 0; at < pasted.size();) {
    const char16_t unit = pasted[at];
    bool fits = true;
    if (unit == kReturn || unit == kLineBreak) {
      const bool crLf = unit == kReturn && at + 1 < pasted.size() && pasted[at + 1] == kLineBreak;
      at += crLf ? 2 : 1;
      fits = InsertBreak();
    } else if (IsHighSurrogate(unit) && at + 1 < pasted.size() && IsLowSurrogate(pasted[at + 1])) {
      fits = Append({unit, pasted[at + 1]});
      at += 2;
    } else {
      ++at;
      const bool drawable =
          unit >= u' ' && unit != 0x7F && !IsHighSurrogate(unit) && !IsLowSurrogate(unit);
      if (drawable) fits = Append({unit});
    }
    if (!fits) return;
  }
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

bool TInput::InsertBreak() {
  if (currLine >= maxLines || currChar >= maxChars) return false;
  enterBreaks_.push_back(currChar);
  text[currChar] += kLineBreak;
  ++currChar;
  ++currLine;
  return true;
}

bool TInput::Append(std::initializer_list<char16_t> units) {
  if (maxChars - currChar < static_cast<int>(units.size())) return false;
  for (const char16_t unit : units) text[currChar++] += unit;
  return true;
}

void TInput::RemoveLast() {
  if (currChar < 1) return;
  --currChar;
  const std::u16string removed = std::exchange(text[currChar], u"");
  // Followed whatever the option, so that it may be set at any time. A typed line feed never
  // took a line.
  if (!enterBreaks_.empty() && enterBreaks_.back() == currChar) {
    enterBreaks_.pop_back();
    if (backspaceFreesLines != 0) --currLine;
  }
  // A pair goes as it came, whole.
  if (Holds(removed, IsLowSurrogate) && currChar >= 1 &&
      Holds(text[currChar - 1], IsHighSurrogate)) {
    --currChar;
    text[currChar].clear();
  }
}

std::u16string TInput::Stored() const {
  std::u16string stored;
  for (int at = 0; at < currChar; ++at) stored += text[at];
  return stored;
}

std::string TInput::Text() const {
  return Utf16ToUtf8(Stored());
}

void TInput::Clear() {
  text.assign(static_cast<std::size_t>(maxChars) + 1, std::u16string());
  currChar = 0;
  currLine = 0;
  enterBreaks_.clear();
  caretFrame_ = 0;
  edit_.reset();
  goalColumn_ = -1;
}

void TInput::SetText(std::string_view newText) {
  Clear();
  Paste(Utf8ToUtf16(newText));
}

void TInput::SetFont(FontRef newFont) {
  if (!newFont) return;
  font = std::move(newFont);
  MeasureCell();
}

void TInput::InitInput(int newMaxChars, int newMaxLines) {
  maxChars = std::max(0, newMaxChars);
  maxLines = std::max(0, newMaxLines);
  Clear();
  MeasureCell();
}

std::shared_ptr<TInput> TInput::CreateInput(float x, float y, float w, float h, ImageRef image,
                                            const std::shared_ptr<TGadget>& newParent) {
  auto input = std::make_shared<TInput>();
  input->InitGadget(x, y, w, h, std::move(image), newParent);
  return input;
}

void TInput::MeasureCell() {
  const FontScope scope(CellFont());
  ToolkitPlatform& platform = ActivePlatform();
  fontX = platform.TextWidth(u"D");
  fontY = platform.TextHeight();
}

}  // namespace brindlecove
