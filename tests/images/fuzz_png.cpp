// Input: four bytes of strip layout (cell width, cell height, first cell, cell count, each a
// signed byte), then the PNG file. The corpus holds small made-up pictures and the demo's skins
// behind the layouts that the demo cuts them with.
#include <cstddef>
#include <cstdint>
#include <span>

#include "brindlecove/platform/image.h"

namespace {

constexpr std::size_t kLayoutSize = 4;

int SignedByte(std::uint8_t byte) {
  return static_cast<std::int8_t>(byte);
}

void CheckFrames(const brindlecove::TImage& image) {
  const std::size_t frameBytes = std::size_t(image.width) * image.height * 4;
  if (image.pixels.size() != frameBytes * image.frames) __builtin_trap();
  if (image.FramePixels(image.frames) != nullptr) __builtin_trap();
}

}  // namespace

// A megapixel reaches every path of the decoder. Without chunk checksums, a few kilobytes can
// declare and inflate to a hundred megabytes of pixels, which slows the fuzzer to a crawl and
// runs it into its memory limit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  brindlecove::SetImageBudget({brindlecove::kMaxImageSide, std::int64_t{1} << 20});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kLayoutSize) return 0;
  const std::span<const std::uint8_t> png(data + kLayoutSize, size - kLayoutSize);
  if (auto image = brindlecove::DecodeImage(png, "fuzz", brindlecove::kImageAutoFlags)) {
    CheckFrames(*image);
  }
  if (auto strip = brindlecove::DecodeImageStrip(
          png, "fuzz", SignedByte(data[0]), SignedByte(data[1]), SignedByte(data[2]),
          SignedByte(data[3]), brindlecove::kImageAutoFlags)) {
    CheckFrames(*strip);
  }
  return 0;
}
