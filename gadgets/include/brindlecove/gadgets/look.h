// What a gadget shows, folded into one number: a gadget that keeps its drawing is drawn afresh
// when the number changes. Two different looks give the same number with a chance of 1 in 2^64.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

class LookKey {
 public:
  // Numbers and enumerations.
  template <typename T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) LookKey& Add(T value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof value);
    Mix(word);
    return *this;
  }
  // A picture, a font or any object by its identity.
  LookKey& Add(const void* identity) {
    Mix(std::bit_cast<std::uintptr_t>(identity));
    return *this;
  }
  LookKey& Add(const Vector2& point) { return Add(point.x).Add(point.y); }
  LookKey& Add(std::u16string_view text) {
    Mix(text.size());
    AddBytes(text.data(), text.size() * sizeof(char16_t));
    return *this;
  }
  LookKey& Add(std::string_view text) {
    Mix(text.size());
    AddBytes(text.data(), text.size());
    return *this;
  }

  std::uint64_t Value() const { return hash_ ^ (hash_ >> 29); }

 private:
  void Mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ULL;
    hash_ = (hash_ << 23) | (hash_ >> 41);  // so that high bits reach the low ones
  }
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, std::min(sizeof word, size - at));
      Mix(word);
    }
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace brindlecove
