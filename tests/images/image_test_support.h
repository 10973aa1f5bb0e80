// Small helpers shared by the image tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "brindlecove/platform/image.h"

namespace brindlecove::testing {

using Rgba = std::array<std::uint8_t, 4>;

inline Rgba PixelAt(const TImage& image, int frame, int x, int y) {
  const std::uint8_t* pixel = image.FramePixels(frame) + (std::size_t(y) * image.width + x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

inline std::string WriteTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

// Restores the default mask colour so that tests do not leak it into each other.
class MaskColorTest : public ::testing::Test {
 protected:
  void TearDown() override { SetMaskColor(0, 0, 0); }
};

}  // namespace brindlecove::testing
