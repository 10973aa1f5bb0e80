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

template <typename T>
concept LookNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class LookKey {
 public:
  // Numbers and enumerations.
  template <LookNumber T>
  LookKey& Add(T value) {
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    return AddBytes(&value, sizeof value);
  }
  // A picture, a font or any object by its identity.
  LookKey& Add(const void* identity) { return AddWord(std::bit_cast<std::uintptr_t>(identity)); }
  LookKey& Add(const Vector2& point) { return Add(point.x).Add(point.y); }
  LookKey& Add(std::u16string_view text) {
    return AddWord(text.size()).AddBytes(text.data(), text.size() * sizeof(char16_t));
  }
  LookKey& Add(std::string_view text) {
    return AddWord(text.size()).AddBytes(text.data(), text.size());
  }

  std::uint64_t Value() const { return hash_ ^ (hash_ >> 29); }

 private:
  LookKey& AddWord(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ULL;
    hash_ = (hash_ << 23) | (hash_ >> 41);  // so that high bits reach the low ones
    return *this;
  }
  LookKey& AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, std::min(sizeof word, size - at));
      AddWord(word);
    }
    return *this;
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace brindlecove
