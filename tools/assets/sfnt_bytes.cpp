/*
 * Collects font data as big-endian bytes, whatever the byte order of the machine. The wider
 * writers are built on the narrower ones, down to U8, and values that do not fit are refused
 * rather than cut.
 */
#include "tools/assets/sfnt_bytes.h"

#include <stdexcept>

namespace brindlecove::assets {

// Takes 32 bits so that an oversized value arrives whole and can be rejected.
void SfntBytes::U16(std::uint32_t value) {
  if (value > 0xFFFF) throw std::out_of_range("value does not fit 16 bits");
  U8(static_cast<std::uint8_t>(value >> 8));
  U8(static_cast<std::uint8_t>(value));
}

void SfntBytes::I16(int value) {
  if (value < -32768 || value > 32767) throw std::out_of_range("value does not fit 16 bits");
  // The cast gives the two's complement form: -2 is written as FF FE.
  U16(static_cast<std::uint16_t>(value));
}

void SfntBytes::U32(std::uint32_t value) {
  U16(value >> 16);
  U16(value & 0xFFFF);
}

void SfntBytes::I64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  U32(static_cast<std::uint32_t>(bits >> 32));
  U32(static_cast<std::uint32_t>(bits));
}

void SfntBytes::Tag(std::string_view fourChars) {
  if (fourChars.size() != 4) throw std::invalid_argument("a tag has four characters");
  for (const char c : fourChars) U8(static_cast<std::uint8_t>(c));
}

void SfntBytes::Append(const std::vector<std::uint8_t>& more) {
  bytes_.insert(bytes_.end(), more.begin(), more.end());
}

void SfntBytes::PadTo4() {
  while (bytes_.size() % 4 != 0) U8(0);
}

// Overwrites four bytes already written and does not grow the data; an offset too near the end
// throws.
void SfntBytes::PutU32At(std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes_.at(offset + i) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

std::uint32_t SfntChecksum(const std::vector<std::uint8_t>& data) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      // Bytes past the end count as zero, so padding with PadTo4 does not change the sum. 00 01 00
      // 00 02 gives 0x00010000 + 0x02000000 = 0x02010000.
      word = (word << 8) | (i + j < data.size() ? data[i + j] : 0U);
    }
    // Unsigned addition wraps, keeping the sum modulo 2^32.
    sum += word;
  }
  return sum;
}

}  // namespace brindlecove::assets
