// Drives a focused text field as a person would, with random keys, typed bytes, presses, drags,
// pastes, compositions, undo and redo, and checks it after every step: the caret and selection
// inside the text, the text well-formed UTF-8 within the maximum length, and an undo that changed
// the text undone again by redo.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/platform/utf8.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

constexpr int kKeys[] = {kKeyLeft,       kKeyRight,      kKeyHome,       kKeyEnd,
                         kKeyBackspace,  kKeyDelete,     kKeyEnter,      kKeyUp,
                         KeyLetter('A'), KeyLetter('C'), KeyLetter('X'), KeyLetter('V'),
                         KeyLetter('Z'), KeyLetter('Y'), kKeyTab,        kKeyEscape};

void Require(bool condition) {
  if (!condition) std::abort();
}

class Driver {
 public:
  Driver(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string Bytes(std::size_t count) {
    std::string out;
    while (count-- > 0 && More()) out += static_cast<char>(Byte());
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

int CodePoints(const std::string& utf8) {
  int count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

void Check(const TTextField& field) {
  const std::string text = field.Text();
  Require(Utf16ToUtf8(Utf8ToUtf16(text)) == text);  // well-formed: decoding changed nothing
  const int length = CodePoints(text);
  Require(length <= field.MaxLength());
  Require(0 <= field.Caret() && field.Caret() <= length);
  Require(0 <= field.Anchor() && field.Anchor() <= length);
}

// The frame begins by handing its keys to the focus.
void Frame(RecordingPlatform& platform, TTextField& field, int hitCount) {
  FrameContext().BeginFrame();
  field.Update(hitCount);
  platform.ClearRecords();
  field.DrawGadget(0);
  platform.EndFrame();
}

void Key(RecordingPlatform& platform, int key, KeyModifiers modifiers, bool repeat = false) {
  platform.StageKey(key, modifiers, repeat);
}

// Ctrl+Z, and when that changed the text, Ctrl+Y must bring back exactly what was there.
void UndoRedo(RecordingPlatform& platform, TTextField& field) {
  const std::string before = field.Text();
  Key(platform, KeyLetter('Z'), KeyModifiers::kCtrl);
  Frame(platform, field, 0);
  if (field.Text() == before) return;
  Key(platform, KeyLetter('Y'), KeyModifiers::kCtrl);
  Frame(platform, field, 0);
  Require(field.Text() == before);
}

void Step(Driver& driver, RecordingPlatform& platform, TTextField& field) {
  const std::uint8_t op = driver.Byte();
  int hitCount = 0;
  platform.HoldLeftButton(false);
  switch (op % 8) {
    case 0:
    case 1:
      Key(platform, kKeys[driver.Byte() % std::size(kKeys)],
          static_cast<KeyModifiers>(driver.Byte() % 8), (op & 0x80) != 0);
      break;
    case 2:
      platform.StageText(driver.Bytes(driver.Byte() % 8));
      break;
    case 3:  // a press, a second one soon after selects a word
      platform.SetPointer(driver.Byte(), 15);
      hitCount = 1;
      break;
    case 4:  // a drag, past either edge too
      platform.HoldLeftButton(true);
      platform.SetPointer(driver.Byte() * 2 - 100, 15);
      break;
    case 5: {  // a clipboard to paste, now and then a very long one
      const std::string piece = driver.Bytes(driver.Byte() % 6 + 1);
      std::string text;
      for (int i = (op & 0x80) != 0 ? 20000 : 1; i > 0; --i) text += piece;
      platform.clipboard = Utf8ToUtf16(text);
      break;
    }
    case 6:
      platform.composing = driver.Bytes(driver.Byte() % 4);
      break;
    default:
      UndoRedo(platform, field);
      break;
  }
  Frame(platform, field, hitCount);
}

}  // namespace
}  // namespace brindlecove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brindlecove;
  RecordingPlatform platform;
  UsePlatform(&platform);
  Driver driver(data, size);
  auto field = TTextField::CreateTextField(10, 5, 120, 24, nullptr, nullptr);
  field->InitTextField(driver.Byte() % 40 + 1);
  field->caretBlinkFrames = driver.Byte() % 3;
  if ((driver.Byte() & 1) != 0) field->mask = "*";
  KeyboardFocus().SetFocus(field);
  while (driver.More()) {
    Step(driver, platform, *field);
    Check(*field);
  }
  KeyboardFocus().Clear();
  UsePlatform(nullptr);
  return 0;
}
