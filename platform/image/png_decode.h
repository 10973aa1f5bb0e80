// PNG decoding to straight RGBA8, kept apart from the image objects built on it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brindlecove::detail {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // an alpha channel or a tRNS chunk in the file
  std::vector<std::uint8_t> rgba;
};

// Empty on success; otherwise why the bytes are no picture, and `picture` is left empty.
std::string DecodePng(std::span<const std::uint8_t> png, DecodedPicture& picture);

}  // namespace brindlecove::detail
