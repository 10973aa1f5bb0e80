// Rasterising a font from its file's bytes, apart from reading the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "brindlecove/platform/font.h"
#include "brindlecove/platform/result.h"

namespace brindlecove::detail {

// `name` becomes the font's name.
Result<FontRef> FontFromBytes(std::span<const std::uint8_t> bytes, const std::string& name,
                              int sizePixels, int style);

}  // namespace brindlecove::detail
