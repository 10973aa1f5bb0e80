// PNG output that is the same byte for byte on every run: no time or text chunks, fixed
// compression settings and one filter for every row.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/assets/raster.h"

namespace brindlecove::assets {

enum class PngColor {
  kRgb,   // colour type 2: alpha is dropped, the mask colour marks transparency
  kRgba,  // colour type 6
};

std::vector<std::uint8_t> EncodePng(const Raster& picture, PngColor color);
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace brindlecove::assets
