// Typed text: UTF-8 decoding, the queue of typed UTF-16 units and the queue of keyboard events.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/platform/input.h"

namespace brindlecove {

// Decodes the code point that starts at text[pos] (pos < text.size()) and moves pos past it. An
// invalid, overlong or cut-off sequence moves pos by one byte only and gives nothing, so decoding
// picks up again at the next byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos);
// The text with every byte that NextCodePoint skips left out.
std::string ValidUtf8(std::string_view text);

class TypedQueue {
 public:
  // code is a Unicode scalar value; 0 is not queued. One beyond the BMP goes in as a surrogate
  // pair, or not at all when the pair does not fit whole. A full queue drops it.
  void Push(char32_t code);
  int Pop();  // the oldest unit, 0 when empty
  void Clear() { count_ = 0; }

 private:
  std::array<char16_t, kTypedQueueCapacity> units_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Holds the newest kKeyboardQueueCapacity events: what nobody reads for long is stale.
class KeyboardQueue {
 public:
  void Push(KeyboardEvent event);
  bool Pop(KeyboardEvent& event);  // the oldest; false when empty
  void Clear() { events_.clear(); }

 private:
  std::deque<KeyboardEvent> events_;
};

}  // namespace brindlecove
