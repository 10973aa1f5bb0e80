// Typed text from arbitrary bytes: no crash, every decoded code point is the shortest valid
// encoding of the bytes it consumed, and the queue gives back exactly what fitted.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/events.h"
#include "platform/input/typed_text.h"

namespace {

std::string EncodeUtf8(char32_t code) {
  std::string bytes;
  if (code < 0x80) {
    bytes += static_cast<char>(code);
  } else if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | (code >> 6));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    bytes += static_cast<char>(0xE0 | (code >> 12));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (code >> 18));
    bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

std::u16string Utf16Of(char32_t code) {
  if (code < 0x10000) return {static_cast<char16_t>(code)};
  const char32_t offset = code - 0x10000;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)),
          static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// Decodes the bytes into the queue, checking each code point, and returns the units the queue
// should then hold: each character's units whole, as long as they fit.
std::u16string DecodeChecked(std::string_view text, brindlecove::TypedQueue& queue) {
  std::u16string fitting;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto code = brindlecove::NextCodePoint(text, pos);
    Check(pos > start && pos <= text.size());
    if (!code) continue;
    Check(text.substr(start, pos - start) == EncodeUtf8(*code));
    queue.Push(*code);
    if (*code == 0) continue;
    const std::u16string units = Utf16Of(*code);
    if (fitting.size() + units.size() <= brindlecove::kTypedQueueCapacity) fitting += units;
  }
  return fitting;
}

void FeedTextEvents(std::string_view text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  const std::size_t chunk = sizeof event.text.text - 1;
  for (std::size_t start = 0; start < text.size(); start += chunk) {
    const std::string_view piece = text.substr(start, chunk);
    std::fill(std::begin(event.text.text), std::end(event.text.text), '\0');
    std::copy(piece.begin(), piece.end(), event.text.text);
    brindlecove::ProcessInputEvent(event);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  brindlecove::TypedQueue queue;
  const std::u16string expected = DecodeChecked(text, queue);

  std::u16string popped;
  for (int unit = queue.Pop(); unit != 0; unit = queue.Pop()) popped += static_cast<char16_t>(unit);
  Check(popped == expected);

  FeedTextEvents(text);
  brindlecove::ResetInputState();
  return 0;
}
