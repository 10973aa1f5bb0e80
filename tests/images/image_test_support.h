// Small helpers shared by the image tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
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

// Checks that the load gives null and exactly one line naming the file, with a reason that begins
// with `reason`.
inline void ExpectRejected(const std::function<ImageRef()>& load, const std::string& name,
                           const std::string& reason) {
  ::testing::internal::CaptureStderr();
  const ImageRef image = load();
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(output.rfind("Cannot load image \"" + name + "\": " + reason, 0), 0u) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_EQ(output.back(), '\n');
}

// Restores the default mask colour so that tests do not leak it into each other.
class MaskColorTest : public ::testing::Test {
 protected:
  void TearDown() override { SetMaskColor(0, 0, 0); }
};

}  // namespace brindlecove::testing
