/*
 * Runs the real demo inside the test process with scripted input and turns each drawn frame into a
 * picture that tests can question. RunFrames hooks the frame observer, which copies the canvas
 * after a frame and then pushes the input for the next one, so pictures and input stay in step.
 * CanvasPicture works on those copied pixels, down to telling which frame of a strip a rectangle
 * shows. The demo must be started before RunFrames is called.
 */
#include "tests/demo/demo_driver.h"

#include <cstdlib>
#include <limits>

#include "brindlecove/platform/canvas.h"
#include "demo/demo.h"
#include "tests/demo/injected_input.h"
#include "tests/support/gl_driver.h"

namespace brindlecove::testing {
namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;

// Mean colour of a frame as drawn over the clear colour: transparent texels show the background.
Rgb MeanOfFrame(const TImage& strip, int frame) {
  const std::uint8_t* texel = strip.FramePixels(frame);
  long sum[3] = {0, 0, 0};
  const int count = strip.width * strip.height;
  for (int i = 0; i < count; ++i, texel += 4) {
    // Alpha is cut at 128 instead of blended, so a texel counts wholly as itself or wholly as
    // background.
    const bool drawn = texel[3] >= 128;
    sum[0] += drawn ? texel[0] : kClearColour.r;
    sum[1] += drawn ? texel[1] : kClearColour.g;
    sum[2] += drawn ? texel[2] : kClearColour.b;
  }
  return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
}

long Distance(Rgb a, Rgb b) {
  return long(a.r - b.r) * (a.r - b.r) + long(a.g - b.g) * (a.g - b.g) +
         long(a.b - b.b) * (a.b - b.b);
}

}  // namespace

CanvasPicture::CanvasPicture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

Rgb CanvasPicture::At(int x, int y) const {
  const std::size_t i = (std::size_t(y) * width_ + x) * 4;
  return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
}

int CanvasPicture::CountOf(Rgb colour, Rect rect) const {
  int count = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) count += At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Compares mean colours, not single pixels, so a stretched strip can still be matched. A tie keeps
// the lower frame, because only a strictly smaller distance replaces it, and a strip without
// frames gives -1. The rectangle needs an area above zero, as the sums are divided by it.
int CanvasPicture::ShownFrame(const TImage& strip, Rect rect) const {
  long sum[3] = {0, 0, 0};
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const Rgb pixel = At(x, y);
      sum[0] += pixel.r;
      sum[1] += pixel.g;
      sum[2] += pixel.b;
    }
  }
  const long area = long(rect.width) * rect.height;
  const Rgb mean{int(sum[0] / area), int(sum[1] / area), int(sum[2] / area)};
  int nearest = -1;
  long nearestDistance = std::numeric_limits<long>::max();
  for (int frame = 0; frame < strip.frames; ++frame) {
    const long distance = Distance(mean, MeanOfFrame(strip, frame));
    if (distance < nearestDistance) {
      nearest = frame;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void StartDemoOffscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Static storage keeps these pointers valid after the function returns.
  static char name[] = "demo";
  static char* argv[] = {name, nullptr};
  demo::StartDemo(1, argv);
  KeepGlDriverLoaded();
}

void DemoTest::TearDown() {
  demo::EndDemo();
}

std::vector<CanvasPicture> RunFrames(const std::vector<std::function<void()>>& input) {
  std::vector<CanvasPicture> frames;
  SetFrameObserver([&](int) {
    frames.emplace_back(kCanvasWidth, kCanvasHeight,
                        ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight));
    // With the new picture added, the size is the index of the next step: after the first frame it
    // is 1, so input[1] is pushed for the second.
    if (frames.size() < input.size()) {
      input[frames.size()]();
    } else {
      PushEscape(true);
    }
  });
  PushEscape(false);  // an earlier run of this start may have ended with Escape held
  if (input.empty()) {
    PushEscape(true);
  } else {
    input[0]();
  }
  demo::RunFrameLoop();
  // The observer holds references to locals of this function, so it has to go before they do.
  SetFrameObserver(nullptr);
  return frames;
}

}  // namespace brindlecove::testing
