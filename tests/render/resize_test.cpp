// A canvas that follows its window's size, and one of a fixed logical size scaled into its
// window: what is drawn and where the pointer lands, in the frame of the change and after it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"
#include "tests/input/input_test_events.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Rgba kRed = {255, 0, 0, 255}, kGreen = {0, 255, 0, 255};
constexpr Rgba kYellow = {255, 255, 0, 255}, kBlack = {0, 0, 0, 255};

Rgba PixelAt(int x, int y) {
  const auto bytes = ReadCanvasPixels(x, y, 1, 1);
  if (bytes.size() != 4) return {};
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

class ResizeTest : public ::testing::Test {
 protected:
  static void Open(int width, int height, int flags) {
    const Result<void> opened = TryOpenCanvas(width, height, 0, 60, flags);
    ASSERT_TRUE(opened.ok()) << opened.reason();
    KeepGlDriverLoaded();
    SetClearColor(kClear[0], kClear[1], kClear[2]);
  }
  void TearDown() override {
    SetLogicalSize(0, 0);
    CloseCanvas();
    ResetInputState();
  }
  // Under the offscreen driver the window's buffer keeps its size: a window is only shrunk.
  static void ResizeWindow(int width, int height) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
  }
  static void PointTo(int x, int y) {
    SDL_Event event = MotionEvent(x, y);
    event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    PushEvent(event);
  }
  // Four quarters, red green above yellow black, stretched over the whole canvas: a frame that
  // costs as much as the canvas, so that the next is drawn into the renderer's kept image.
  void DrawQuarters() {
    DrawImageScaled(quarters_.get(), 0, 0, static_cast<float>(CanvasWidth()),
                    static_cast<float>(CanvasHeight()), 0);
  }
  // The corners of the quarters' picture, `width` x `height` pixels from (x, y), and the clear
  // colour just outside where it can be read.
  static void ExpectQuarters(int x, int y, int width, int height) {
    EXPECT_EQ(PixelAt(x, y), kRed);
    EXPECT_EQ(PixelAt(x + width - 1, y), kGreen);
    EXPECT_EQ(PixelAt(x, y + height - 1), kYellow);
    EXPECT_EQ(PixelAt(x + width - 1, y + height - 1), kBlack);
    if (x > 0) {
      EXPECT_EQ(PixelAt(x - 1, y), kClear);
    }
    if (y > 0) {
      EXPECT_EQ(PixelAt(x, y - 1), kClear);
    }
  }

  std::shared_ptr<TImage> quarters_ = MakeImage(2, 2, {kRed, kGreen, kYellow, kBlack});
};

TEST_F(ResizeTest, ACanvasFollowsItsWindowFromTheFrameOfTheResize) {
  Open(200, 150, kCanvasResizable);
  ShowFrame(0);
  EXPECT_FALSE(CanvasResized());
  ResizeWindow(120, 90);
  EXPECT_TRUE(CanvasResized());
  EXPECT_EQ(CanvasWidth(), 120);
  EXPECT_EQ(CanvasHeight(), 90);
  ClearCanvas();
  DrawRect(110, 80, 10, 10);
  EXPECT_EQ(PixelAt(110, 80), kWhite);
  EXPECT_EQ(PixelAt(119, 89), kWhite);
  EXPECT_EQ(PixelAt(109, 79), kClear);
  EXPECT_TRUE(ReadCanvasPixels(0, 0, 121, 90).empty()) << "beyond the new size";
  ShowFrame(0);
  EXPECT_FALSE(CanvasResized()) << "only the first frame after the resize";
  EXPECT_EQ(CanvasWidth(), 120);
  EXPECT_EQ(CanvasScale(), 1.0f);
}

TEST_F(ResizeTest, FramesKeptInTheRenderersImageTakeTheNewSize) {
  Open(200, 150, kCanvasResizable);
  const int sizes[][2] = {{200, 150}, {200, 150}, {160, 100}, {160, 100}, {160, 100}, {90, 120}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
    ResizeWindow(size[0], size[1]);
    ClearCanvas();
    DrawQuarters();
    ExpectQuarters(0, 0, size[0], size[1]);
    EXPECT_EQ(PixelAt(size[0] / 2 - 1, size[1] / 2 - 1), kRed);
    EXPECT_EQ(PixelAt(size[0] / 2, size[1] / 2), kBlack);
    ShowFrame(0);
  }
}

TEST_F(ResizeTest, ALogicalSizeIsScaledIntoTheWindowBetweenBars) {
  Open(160, 100, 0);
  SetLogicalSize(40, 40);
  EXPECT_EQ(CanvasWidth(), 40);
  EXPECT_EQ(CanvasHeight(), 40);
  EXPECT_FLOAT_EQ(CanvasScale(), 2.5f);
  EXPECT_TRUE(CanvasResized());
  PointTo(30 + 25, 50);
  EXPECT_EQ(PointerX(), 10);
  EXPECT_EQ(PointerY(), 20);
  ClearCanvas();
  DrawQuarters();
  ExpectQuarters(30, 0, 100, 100);
  EXPECT_EQ(PixelAt(130, 50), kClear) << "the right bar";
  ShowFrame(0);
  EXPECT_FALSE(CanvasResized());
  SetLogicalSize(0, 0);
  EXPECT_EQ(CanvasWidth(), 160);
  EXPECT_TRUE(CanvasResized());
}

// The pointer rests while the window is resized: in that same frame it is mapped by the new
// scale, so a mark drawn at the pointer lies under it.
TEST_F(ResizeTest, ThePointerLandsOnWhatIsDrawnInTheFrameOfTheResize) {
  Open(200, 150, kCanvasResizable);
  SetLogicalSize(100, 75);
  PointTo(60, 40);
  EXPECT_EQ(PointerX(), 30);
  EXPECT_EQ(PointerY(), 20);
  ShowFrame(0);
  ResizeWindow(100, 100);  // one pixel per unit, the picture 12 pixels down
  const int x = PointerX(), y = PointerY();
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 28);
  EXPECT_FALSE(CanvasResized()) << "the logical size stays";
  ClearCanvas();
  DrawRect(static_cast<float>(x), static_cast<float>(y), 1, 1);
  EXPECT_EQ(PixelAt(60, 40), kWhite);
  EXPECT_EQ(PixelAt(60, 39), kClear);
  EXPECT_EQ(PixelAt(0, 11), kClear) << "the top bar";
}

TEST_F(ResizeTest, FlagsNoneKeepTheOpenedSizeWhateverTheWindowSays) {
  Open(200, 150, 0);
  ResizeWindow(100, 100);
  EXPECT_EQ(CanvasWidth(), 200);
  EXPECT_EQ(CanvasHeight(), 150);
  EXPECT_FALSE(CanvasResized());
}

}  // namespace
}  // namespace brindlecove::testing
