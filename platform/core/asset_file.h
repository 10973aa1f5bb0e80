// Reading the files that the loaders are given. Only ordinary files are read: a FIFO, a device or
// a socket could block the program or stream without end, and a huge file would be read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "brindlecove/platform/core_export.h"
#include "brindlecove/platform/result.h"

namespace brindlecove {

constexpr std::uint64_t kMaxAssetFileBytes = std::uint64_t{64} << 20;

struct AssetFileRules {
  std::uint64_t maxBytes = kMaxAssetFileBytes;
  // The first `headBytes` bytes (all of a shorter file) go to `checkHead` before the rest is read,
  // so that a file of the wrong kind costs no more than its head.
  std::size_t headBytes = 0;
  std::function<Result<void>(std::span<const std::uint8_t> head)> checkHead;
  // Words the reason for a file that is missing or cannot be opened, from its errno.
  std::function<std::string(int error)> describeOpenError;
};

BRINDLECOVE_PLATFORM_CORE_EXPORT Result<std::vector<std::uint8_t>> ReadAssetFile(
    const std::string& path, const AssetFileRules& rules);

}  // namespace brindlecove
