// PNG decoding to straight RGBA8, kept apart from the image objects built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "brindlecove/platform/image.h"
#include "brindlecove/platform/result.h"

namespace brindlecove::detail {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // an alpha channel or a tRNS chunk in the file
  std::vector<std::uint8_t> rgba;
};

// The signature and the declared size: what the first bytes of a file tell.
constexpr std::size_t kPngHeadBytes = 24;
Result<void> CheckPngHead(std::span<const std::uint8_t> head, const ImageBudget& budget);

Result<DecodedPicture> DecodePng(std::span<const std::uint8_t> png, const ImageBudget& budget);

}  // namespace brindlecove::detail
