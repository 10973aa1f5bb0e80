// Big-endian byte output for font tables.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brindlecove::assets {

class SfntBytes {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint32_t value);
  void I16(int value);
  void U32(std::uint32_t value);
  void I64(std::int64_t value);
  void Tag(std::string_view fourChars);
  void Append(const std::vector<std::uint8_t>& more);
  void PadTo4();
  void PutU32At(std::size_t offset, std::uint32_t value);

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The sum of big-endian 32-bit words, the data zero-padded to whole words.
std::uint32_t SfntChecksum(const std::vector<std::uint8_t>& data);

}  // namespace brindlecove::assets
