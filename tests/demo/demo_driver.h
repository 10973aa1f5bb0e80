// Runs the real demo in this process on the offscreen driver, feeding it input between frames and
// keeping the picture of every frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "brindlecove/platform/image.h"

namespace brindlecove::testing {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Rect {
  int x, y, width, height;
};

class CanvasPicture {
 public:
  CanvasPicture() = default;
  CanvasPicture(int width, int height, std::vector<std::uint8_t> rgba);
  Rgb At(int x, int y) const;
  bool operator==(const CanvasPicture&) const = default;
  int CountOf(Rgb colour, Rect rect) const;
  // The frame of `strip` that the rectangle shows, when the strip was drawn stretched over it.
  int ShownFrame(const TImage& strip, Rect rect) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kClearColour{100, 200, 100};

// Starts the demo on the offscreen driver; once, until demo::EndDemo ends it.
void StartDemoOffscreen();

// Each test starts the demo afresh and ends it, so that no state passes from one to the next.
class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDemoOffscreen(); }
  void TearDown() override;
};

// Runs the frame loop. `input[i]` pushes the input that frame i + 1 reads (input[0] is pushed
// before the first frame); once the steps run out, Escape ends the loop. Gives every frame drawn.
std::vector<CanvasPicture> RunFrames(const std::vector<std::function<void()>>& input);

}  // namespace brindlecove::testing
