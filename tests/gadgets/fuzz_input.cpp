// Drives a text input with random keys, clicks, pastes and options, and checks its buffer after
// every frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/input.h"
#include "platform/core/utf16.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

constexpr int kEnter = 13;
constexpr int kKeyC = KeyLetter('C');
constexpr int kKeyV = KeyLetter('V');

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsHigh(const std::u16string& element) {
  return element.size() == 1 && IsHighSurrogate(element[0]);
}
bool IsLow(const std::u16string& element) {
  return element.size() == 1 && IsLowSurrogate(element[0]);
}

void CheckBuffer(const TInput& input) {
  Require(0 <= input.currChar && input.currChar <= input.maxChars);
  Require(0 <= input.currLine && input.currLine <= input.maxLines);
  Require(input.text.size() == static_cast<std::size_t>(input.maxChars) + 1);
  for (std::size_t i = 0; i < input.text.size(); ++i) {
    Require(input.text[i].size() == (static_cast<int>(i) < input.currChar ? 1U : 0U));
  }
}

// Every first half is followed by its second half, and every second half follows a first.
void CheckNoLoneHalves(const TInput& input) {
  for (int i = 0; i < input.currChar; ++i) {
    if (IsHigh(input.text[i])) Require(i + 1 < input.currChar && IsLow(input.text[i + 1]));
    if (IsLow(input.text[i])) Require(i > 0 && IsHigh(input.text[i - 1]));
  }
}

// A Backspace removes one unit, or a whole surrogate pair, and never half of a pair.
void CheckRemoval(const std::vector<std::u16string>& before, int charsBefore, const TInput& input) {
  const int removed = charsBefore - input.currChar;
  if (removed <= 0) return;
  Require(removed <= 2);
  const std::u16string& last = before[charsBefore - 1];
  if (removed == 2) {
    Require(IsLow(last) && IsHigh(before[charsBefore - 2]));
  } else if (IsLow(last) && input.currChar > 0) {
    Require(!IsHigh(input.text[input.currChar - 1]));
  }
}

// With the clip, what is drawn stays inside it and the caret stays in view.
void CheckClipAndCaret(const RecordingPlatform& platform, const TInput& input) {
  if (input.clip == 0) {
    Require(platform.clips.empty());
    return;
  }
  Require(platform.clips.size() == 2 && platform.clips[0] && !platform.clips[1]);
  const RectDraw& area = *platform.clips[0];
  for (const TextDraw& text : platform.texts) Require(text.clip == area);
  const std::size_t outline = input.focusMark != 0 && input.switch_ != 0 ? 4 : 0;
  const bool caretShown = input.caretBlinkFrames > 0 && platform.rects.size() > outline;
  if (!caretShown) return;
  const RectDraw& caret = platform.rects.front();
  if (area.height >= static_cast<float>(input.fontY)) {
    Require(caret.y >= area.y && caret.y + caret.height <= area.y + area.height);
  }
  if (input.autoBreak != 0 && area.width >= static_cast<float>(input.fontX)) {
    Require(caret.x >= area.x && caret.x + static_cast<float>(input.fontX) <= area.x + area.width);
  }
}

void CheckDrawing(RecordingPlatform& platform, TInput& input) {
  platform.ClearRecords();
  input.DrawGadget(0);
  std::size_t drawable = 0;
  for (int i = 0; i < input.currChar; ++i) drawable += input.text[i] == u"\n" ? 0 : 1;
  Require(platform.texts.size() == drawable);
  Require(platform.CurrentFont() == platform.DefaultFont());
  CheckClipAndCaret(platform, input);
}

// Follows the platform's key queue and, for each stored element, whether Enter put it there.
// currLine counts every break Enter ever inserted, so Enter inserts at most maxLines over the
// input's life; with backspaceFreesLines it counts those still in the text instead.
class KeyModel {
 public:
  void Typed(std::u16string_view units) {
    queued_.insert(queued_.end(), units.begin(), units.end());
  }

  bool Empty() const { return queued_.empty(); }

  // `pasted`: the update pasted, with no key queued, so every break it added came from the
  // paste, and those count as Enter's do.
  void AfterUpdate(const RecordingPlatform& platform, int flushesBefore, int charsBefore,
                   const TInput& input, bool pasted) {
    const int lastKey = TakeConsumed(platform, flushesBefore);
    enterBreaks_.resize(std::min<std::size_t>(enterBreaks_.size(), input.currChar));
    for (int i = charsBefore; i < input.currChar; ++i) {
      const bool fromEnter = (pasted || lastKey == kEnter) && input.text[i] == u"\n";
      enterBreaks_.push_back(fromEnter);
      everInserted_ += fromEnter ? 1 : 0;
    }
    const auto inText = std::count(enterBreaks_.begin(), enterBreaks_.end(), true);
    Require(inText <= input.currLine && input.currLine <= input.maxLines);
    Require(input.currLine == (input.backspaceFreesLines != 0 ? inText : everInserted_));
  }

 private:
  // The keys the update took from the queue; returns the last of them, or 0.
  int TakeConsumed(const RecordingPlatform& platform, int flushesBefore) {
    if (platform.flushes != flushesBefore) {
      queued_.clear();  // a flush empties the queue before anything is taken
      return 0;
    }
    Require(platform.QueuedChars() <= queued_.size());
    int last = 0;
    while (queued_.size() > platform.QueuedChars()) {
      last = queued_.front();
      queued_.pop_front();
    }
    // A first half is never taken without the unit after it.
    Require(!IsHighSurrogate(static_cast<char16_t>(last)) || queued_.empty());
    return last;
  }

  std::deque<int> queued_;
  std::vector<bool> enterBreaks_;
  int everInserted_ = 0;
};

class Driver {
 public:
  Driver(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool More() const { return at_ < size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  char16_t Unit() {
    const auto high = static_cast<char16_t>(Byte() << 8);
    return static_cast<char16_t>(high | Byte());
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Type(RecordingPlatform& platform, KeyModel& model, std::u16string_view units) {
  platform.Type(units);
  model.Typed(units);
}

std::u16string PasteText(Driver& driver) {
  std::u16string text;
  for (int length = driver.Byte() % 12; length > 0; --length) {
    const std::uint8_t pick = driver.Byte();
    constexpr char16_t kPicks[] = {u'\r', u'\n', 0xD83D, 0xDE00, u'a', u' '};
    text += pick < 6 * 32 ? kPicks[pick % 6] : driver.Unit();
  }
  return text;
}

enum class Shortcut { kNone, kCopy, kPaste };

// Ctrl+V with random clipboard text, only while no key waits, so that the model can tell the
// paste's breaks apart; or Ctrl+C.
Shortcut PressShortcut(Driver& driver, RecordingPlatform& platform, const KeyModel& model) {
  // Presses left from frames without the focus or the option would act on their own.
  platform.ShortcutPresses(kKeyC, KeyModifiers::kCtrl);
  platform.ShortcutPresses(kKeyV, KeyModifiers::kCtrl);
  if (driver.Byte() % 2 == 0) {
    platform.clipboard = u"before the copy";
    platform.PressWithCtrl(kKeyC);
    return Shortcut::kCopy;
  }
  if (!model.Empty()) return Shortcut::kNone;
  platform.clipboard = PasteText(driver);
  platform.PressWithCtrl(kKeyV);
  return Shortcut::kPaste;
}

std::u16string Stored(const TInput& input) {
  std::u16string stored;
  for (int i = 0; i < input.currChar; ++i) stored += input.text[i];
  return stored;
}

void Step(Driver& driver, RecordingPlatform& platform, KeyModel& model, TInput& input) {
  int hitCount = 0;
  Shortcut shortcut = Shortcut::kNone;
  platform.SetPointer(0, 0);
  platform.HoldKey(17, false);
  switch (driver.Byte() % 9) {
    case 0: {
      const char16_t unit = driver.Unit();
      Type(platform, model, std::u16string_view(&unit, 1));
      break;
    }
    case 1:
      Type(platform, model, u"\U0001F600");
      break;
    case 2:
      Type(platform, model, u"\b");
      break;
    case 3:
      Type(platform, model, u"\r");
      break;
    case 4:
      platform.SetPointer(20, 20);
      hitCount = 1;
      break;
    case 5:
      hitCount = 2;
      break;
    case 6:
      Type(platform, model, u"\n");
      break;
    case 7:
      shortcut = PressShortcut(driver, platform, model);
      break;
    default:
      CheckDrawing(platform, input);
      return;
  }
  const std::vector<std::u16string> before = input.text;
  const int charsBefore = input.currChar;
  const int flushesBefore = platform.flushes;
  // Copied before the frame's key is taken.
  const bool copies = shortcut == Shortcut::kCopy && input.clipboard != 0 && input.switch_ != 0;
  const std::u16string storedBefore = Stored(input);
  input.Update(hitCount);
  platform.EndFrame();  // each step a frame: the next begins by routing its own keys
  CheckBuffer(input);
  CheckNoLoneHalves(input);
  const bool pasted = shortcut == Shortcut::kPaste;
  if (!pasted) CheckRemoval(before, charsBefore, input);
  if (shortcut == Shortcut::kCopy) {
    Require(platform.clipboard == (copies ? storedBefore : u"before the copy"));
  }
  model.AfterUpdate(platform, flushesBefore, charsBefore, input, pasted);
}

// The options from the input's first bytes; each is off for some inputs.
void SetOptions(Driver& driver, TInput& input) {
  const std::uint8_t flags = driver.Byte();
  input.autoBreak = (flags & 1) != 0 ? 0 : 1;
  input.focusMark = (flags >> 1) & 1;
  input.clip = (flags >> 2) & 1;
  input.wordWrap = (flags >> 3) & 1;
  input.clipboard = (flags >> 4) & 1;
  input.caretBlinkFrames = (flags >> 5) & 3;
  input.backspaceFreesLines = (flags >> 7) & 1;
  input.padding = driver.Byte() % 24;
}

}  // namespace
}  // namespace brindlecove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brindlecove;
  RecordingPlatform platform;
  UsePlatform(&platform);
  Driver driver(data, size);
  KeyModel model;
  auto input = TInput::CreateInput(10, 10, 40, 40, std::make_shared<TImage>(), nullptr);
  input->InitInput(driver.Byte() % 24, driver.Byte() % 6);
  SetOptions(driver, *input);
  CheckBuffer(*input);
  while (driver.More()) Step(driver, platform, model, *input);
  UsePlatform(nullptr);
  return 0;
}
