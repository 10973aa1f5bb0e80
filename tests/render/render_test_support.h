// An open offscreen canvas per test suite, hand-made pictures and pixel read-back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/result.h"
#include "tests/support/gl_driver.h"

namespace brindlecove::testing {

using Rgba = std::array<std::uint8_t, 4>;

constexpr int kCanvasWidth = 96;
constexpr int kCanvasHeight = 64;
constexpr Rgba kClear = {0, 0, 255, 255};

class CanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
    KeepGlDriverLoaded();
  }
  static void TearDownTestSuite() { CloseCanvas(); }
  void SetUp() override {
    ASSERT_TRUE(opened.ok()) << opened.reason();
    ShowFrame(0);  // each test builds a frame of its own
    SetClearColor(kClear[0], kClear[1], kClear[2]);
    ClearCanvas();
  }

  static Rgba Pixel(int x, int y) {
    const auto bytes = ReadCanvasPixels(x, y, 1, 1);
    return {bytes.at(0), bytes.at(1), bytes.at(2), bytes.at(3)};
  }

  // Pixels of the rectangle that differ from the clear colour.
  static int InkCount(int x, int y, int width, int height) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    int ink = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      ink += Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} != kClear ? 1 : 0;
    }
    return ink;
  }

  static inline Result<void> opened = Fail("not opened yet");
};

// A picture whose frames are given pixel by pixel, frame after frame.
inline std::shared_ptr<TImage> MakeImage(int width, int height, const std::vector<Rgba>& pixels,
                                         int flags = 0) {
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  image->frames = static_cast<int>(pixels.size()) / (width * height);
  image->flags = flags;
  for (const Rgba& pixel : pixels)
    image->pixels.insert(image->pixels.end(), pixel.begin(), pixel.end());
  return image;
}

// One frame of a single colour.
inline std::vector<Rgba> Filled(int count, Rgba color) {
  return std::vector<Rgba>(count, color);
}

}  // namespace brindlecove::testing
