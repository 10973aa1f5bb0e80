// Showing a frame hands its drawing to the driver. The offscreen driver's buffer swap is a
// pbuffer's, which flushes nothing, and a driver that is never flushed keeps every frame's
// commands: unpaced frames then grow the heap by hundreds of kilobytes each.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "tests/render/render_test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define BRINDLECOVE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLECOVE_ASAN 1
#endif
#endif
#ifdef BRINDLECOVE_ASAN
// The sanitizer runtime's count of live heap bytes; not every compiler installs its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brindlecove::testing {
namespace {

// Bytes held in allocated blocks, by every thread of the process (the driver's too).
std::size_t HeapInUse() {
#ifdef BRINDLECOVE_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// The demo's canvas, shown without pacing.
class UnpacedCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    opened = TryOpenCanvas(800, 600, 0, 0, 0);
    KeepGlDriverLoaded();
  }
  static void TearDownTestSuite() { CloseCanvas(); }
  void SetUp() override { ASSERT_TRUE(opened.ok()) << opened.reason(); }

  // Each frame: a clear and ten large quads on two textures.
  void ShowFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      ClearCanvas();
      for (int quad = 0; quad < 10; ++quad) {
        DrawImageScaled((quad % 2 == 0 ? red : green).get(), float(quad * 60), float(quad * 30),
                        200, 200, 0);
      }
      ShowFrame(0);
    }
  }

  static inline Result<void> opened = Fail("not opened yet");
  std::shared_ptr<TImage> red = MakeImage(2, 2, Filled(4, {255, 0, 0, 255}));
  std::shared_ptr<TImage> green = MakeImage(2, 2, Filled(4, {0, 255, 0, 255}), kImageFiltered);
};

TEST_F(UnpacedCanvasTest, HeapStaysFlatOverManyFrames) {
  ShowFrames(100);  // the driver's pools and our buffers reach their size
  const std::size_t settled = HeapInUse();
  ShowFrames(300);
  const std::size_t now = HeapInUse();
  const std::size_t grown = now - std::min(now, settled);
  // Unflushed, this grows by some 150 MB. Flushed, it stays near 0 on a quiet machine, but a busy
  // one lets the rasteriser's threads fall a few frames behind (up to about 30 MB seen).
  EXPECT_LT(grown, std::size_t{64} << 20) << "the heap grew by " << (grown >> 10) << " kB";
  EXPECT_EQ(LastFrameStats().quads, 10);
}

}  // namespace
}  // namespace brindlecove::testing
