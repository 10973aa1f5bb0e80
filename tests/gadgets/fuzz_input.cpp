// Drives a text input with random keys and clicks and checks its buffer after every frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "brindlecove/gadgets/input.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsHigh(const std::u16string& element) {
  return element.size() == 1 && element[0] >= 0xD800 && element[0] <= 0xDBFF;
}
bool IsLow(const std::u16string& element) {
  return element.size() == 1 && element[0] >= 0xDC00 && element[0] <= 0xDFFF;
}

void CheckBuffer(const TInput& input) {
  Require(0 <= input.currChar && input.currChar <= input.maxChars);
  Require(0 <= input.currLine && input.currLine <= input.maxLines);
  Require(input.text.size() == static_cast<std::size_t>(input.maxChars) + 1);
  for (std::size_t i = 0; i < input.text.size(); ++i) {
    Require(input.text[i].size() == (static_cast<int>(i) < input.currChar ? 1U : 0U));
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

void CheckDrawing(RecordingPlatform& platform, TInput& input) {
  platform.ClearRecords();
  input.DrawGadget(0);
  std::size_t drawable = 0;
  for (int i = 0; i < input.currChar; ++i) drawable += input.text[i] == u"\n" ? 0 : 1;
  Require(platform.texts.size() == drawable);
  Require(platform.CurrentFont() == platform.DefaultFont());
}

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

void Step(Driver& driver, RecordingPlatform& platform, TInput& input) {
  int hitCount = 0;
  platform.SetPointer(0, 0);
  switch (driver.Byte() % 8) {
    case 0:
      platform.TypeCode(driver.Unit());
      break;
    case 1:
      platform.Type(u"\U0001F600");
      break;
    case 2:
      platform.TypeCode(8);
      break;
    case 3:
      platform.TypeCode(13);
      break;
    case 4:
      platform.SetPointer(20, 20);
      hitCount = 1;
      break;
    case 5:
      hitCount = 2;
      break;
    case 6:
      platform.TypeCode(10);
      break;
    default:
      CheckDrawing(platform, input);
      return;
  }
  const std::vector<std::u16string> before = input.text;
  const int charsBefore = input.currChar;
  input.Update(hitCount);
  CheckBuffer(input);
  CheckRemoval(before, charsBefore, input);
}

}  // namespace
}  // namespace brindlecove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brindlecove;
  RecordingPlatform platform;
  UsePlatform(&platform);
  Driver driver(data, size);
  auto input = TInput::CreateInput(10, 10, 40, 40, std::make_shared<TImage>(), nullptr);
  input->InitInput(driver.Byte() % 24, driver.Byte() % 6);
  CheckBuffer(*input);
  while (driver.More()) Step(driver, platform, *input);
  UsePlatform(nullptr);
  return 0;
}
