/*
 * Pictures are drawn over one or several frames to check how quads are gathered into draw calls
 * and what lives on between frames. Drawing queues up quads, ShowFrame ends the frame, and
 * LastFrameStats then tells how many quads and draw calls it took. The fixture's two pictures lie
 * on different textures, so the order in which they are drawn decides the number of calls. Other
 * tests follow the frame observer, textures across a reopened canvas, and a picture released
 * before its frame is shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

class FrameTest : public CanvasTest {
 protected:
  // An observer may hold references to a test's local variables, so it must not outlive the test.
  void TearDown() override { SetFrameObserver(nullptr); }

  std::shared_ptr<TImage> red = MakeImage(2, 2, Filled(4, {255, 0, 0, 255}));
  // Mipmapped: a texture of its own, apart from red's atlas page.
  std::shared_ptr<TImage> green = MakeImage(2, 2, Filled(4, {0, 255, 0, 255}), kImageMipmapped);
};

TEST_F(FrameTest, QuadsOnOneTextureShareADrawCall) {
  struct Case {
    const char* pattern;  // r: red picture, g: green picture, c: clear
    int drawCalls;
    int quads;
  };
  // A change of texture starts a new call: alternating pictures need ten, five of each need two. A
  // clear also splits a run on one texture, so rrcrr takes two calls, while the clear itself
  // counts as no quad.
  for (const Case& c :
       {Case{"", 0, 0}, Case{"r", 1, 1}, Case{"rrrrrrrrrr", 1, 10}, Case{"rgrgrgrgrg", 10, 10},
        Case{"rrrrrggggg", 2, 10}, Case{"rrcrr", 2, 4}}) {
    SCOPED_TRACE(c.pattern);
    for (const char* at = c.pattern; *at != '\0'; ++at) {
      if (*at == 'c') {
        ClearCanvas();
      } else {
        DrawImageScaled((*at == 'r' ? red : green).get(), 0, 0, 4, 4, 0);
      }
    }
    ShowFrame(0);
    EXPECT_EQ(LastFrameStats().drawCalls, c.drawCalls);
    EXPECT_EQ(LastFrameStats().quads, c.quads);
  }
}

TEST_F(FrameTest, ObserverSeesTheFinishedFrameWithItsNumberAndStats) {
  std::vector<int> numbers;
  std::vector<Rgba> seen;
  std::vector<int> quads;
  // Reads a pixel and the statistics from within ShowFrame, so both must already be those of the
  // frame being shown.
  SetFrameObserver([&](int frame) {
    numbers.push_back(frame);
    seen.push_back(Pixel(1, 1));
    quads.push_back(LastFrameStats().quads);
  });
  ShowFrame(0);
  DrawImageScaled(red.get(), 0, 0, 4, 4, 0);
  ShowFrame(0);
  ClearCanvas();
  DrawImageScaled(green.get(), 0, 0, 4, 4, 0);
  DrawImageScaled(green.get(), 8, 0, 4, 4, 0);
  ShowFrame(0);

  ASSERT_EQ(numbers.size(), 3u);
  // Numbers are compared with the first one seen, so the test does not depend on where counting
  // starts.
  EXPECT_EQ(numbers[1], numbers[0] + 1);
  EXPECT_EQ(numbers[2], numbers[0] + 2);
  EXPECT_EQ(seen[1], (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(seen[2], (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(quads, (std::vector<int>{0, 1, 2}));
}

TEST_F(FrameTest, ReopeningRemakesTexturesOfTheClosedContext) {
  DrawImageScaled(red.get(), 0, 0, 4, 4, 0);
  EXPECT_EQ(Pixel(1, 1), (Rgba{255, 0, 0, 255}));
  // Kept for comparing addresses and never followed, since the texture goes with its context.
  const auto* firstTexture = red->texture.get();

  // Called with the canvas still open: it replaces that canvas without a CloseCanvas before it.
  ASSERT_TRUE(TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0).ok());
  EXPECT_TRUE(CanvasIsOpen());
  ClearCanvas();
  DrawImageScaled(red.get(), 0, 0, 4, 4, 0);
  EXPECT_EQ(Pixel(1, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_NE(red->texture.get(), firstTexture);

  CloseCanvas();
  EXPECT_FALSE(CanvasIsOpen());
  // Without a canvas drawing and reading do nothing, and pictures can still be released.
  DrawImageScaled(red.get(), 0, 0, 4, 4, 0);
  EXPECT_TRUE(ReadCanvasPixels(0, 0, 1, 1).empty());
  red.reset();
  opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
}

TEST_F(FrameTest, PicturesMayDieBeforeTheirBatchIsDrawn) {
  DrawImageScaled(red.get(), 0, 0, 4, 4, 0);
  // The draw call was given a bare pointer, which keeps nothing alive, so the queued quad must
  // manage without the picture.
  red.reset();
  ShowFrame(0);
  EXPECT_EQ(LastFrameStats().quads, 1);
}

}  // namespace
}  // namespace brindlecove::testing
