/*
 * Mixes text of either width into a key, its length first, so that "ab" then "c" differs from "a"
 * then "bc".
 */
#include "brindlecove/gadgets/look.h"

#include <algorithm>

namespace brindlecove {

LookKey& LookKey::Add(std::u16string_view text) {
  Mix(text.size());
  AddBytes(text.data(), text.size() * sizeof(char16_t));
  return *this;
}

LookKey& LookKey::Add(std::string_view text) {
  Mix(text.size());
  AddBytes(text.data(), text.size());
  return *this;
}

void LookKey::AddBytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    // The last word may be short: 11 bytes give one of 8 and one of 3, padded with zeros.
    std::memcpy(&word, bytes + at, std::min(sizeof word, size - at));
    Mix(word);
  }
}

}  // namespace brindlecove
