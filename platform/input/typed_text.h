// Typed text: UTF-8 decoding and the queue of typed UTF-16 units.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "brindlecove/platform/input.h"

namespace brindlecove {

// Decodes the code point that starts at text[pos] (pos < text.size()) and moves pos past it. An
// invalid, overlong or cut-off sequence moves pos by one byte only and gives nothing, so decoding
// picks up again at the next byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos);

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

}  // namespace brindlecove
