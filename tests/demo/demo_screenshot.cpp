// Saves a picture of the running demo, made offscreen: the text input holds some typed text and
// the pointer rests on the push button. Usage: demo_screenshot OUT.png
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/demo/demo_driver.h"
#include "tests/demo/injected_input.h"
#include "tools/assets/png_writer.h"

namespace bt = brindlecove::testing;

namespace {

// The first step clicks the text input to focus it and the second queues the text. The input reads
// one character a frame, so 15 empty steps follow for the 15 characters. Only then does the
// pointer move to the push button, with one more frame for it to rest there.
std::vector<std::function<void()>> Scene() {
  const std::string typed = "Hello, gadgets!";
  std::vector<std::function<void()>> steps{[] { bt::PushPress(450, 400); },
                                           [typed] { brindlecove::PushText(typed); }};
  for (std::size_t i = 0; i < typed.size(); ++i) steps.emplace_back([] {});
  steps.emplace_back([] { brindlecove::PushMotion(420, 280); });
  steps.emplace_back([] {});
  return steps;
}

brindlecove::assets::Raster ToRaster(const bt::CanvasPicture& picture, int width, int height) {
  brindlecove::assets::Raster raster(width, height, {});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bt::Rgb pixel = picture.At(x, y);
      // The picture gives no alpha, so every pixel is stored as opaque.
      raster.Set(x, y, {std::uint8_t(pixel.r), std::uint8_t(pixel.g), std::uint8_t(pixel.b), 255});
    }
  }
  return raster;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  bt::StartDemoOffscreen();
  const auto frames = bt::RunFrames(Scene());
  // The last frame is the finished scene. The size must match the canvas that RunFrames copies,
  // because At does not check its coordinates.
  const auto png = brindlecove::assets::EncodePng(ToRaster(frames.back(), 800, 600),
                                                  brindlecove::assets::PngColor::kRgb);
  brindlecove::assets::WriteFile(argv[1], png);
  return 0;
}
