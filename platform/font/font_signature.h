// Telling a font file from other files by its first bytes, before it is read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "brindlecove/platform/result.h"

namespace brindlecove {

constexpr const char* kUnknownFontFormat = "not a font format that FreeType reads";

constexpr std::size_t kFontHeadBytes = 64;

// Accepts the beginnings of the formats that FreeType reads here; the rest of the file is
// FreeType's to judge.
Result<void> CheckFontSignature(std::span<const std::uint8_t> head);

}  // namespace brindlecove
