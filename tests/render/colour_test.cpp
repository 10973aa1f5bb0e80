// The drawing colour and blending on the real canvas: what lands on a known background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "brindlecove/platform/font.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

// Within one step of rounding, channel by channel.
::testing::AssertionResult Near(const Rgba& actual, const Rgba& expected) {
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The bytes are promoted to int before subtracting, so the difference can be negative without
    // wrapping.
    if (std::abs(actual[i] - expected[i]) > 1) {
      return ::testing::AssertionFailure()
             << "got (" << +actual[0] << ", " << +actual[1] << ", " << +actual[2] << ", "
             << +actual[3] << "), expected (" << +expected[0] << ", " << +expected[1] << ", "
             << +expected[2] << ", " << +expected[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

class ColourTest : public CanvasTest {
 protected:
  // The colour and blend mode outlast a single drawing call; this puts back opaque white and
  // masked, the state a newly opened canvas has.
  void TearDown() override {
    SetColor({});
    SetBlendMode(BlendMode::kMasked);
  }
};

TEST_F(ColourTest, AFillMeetsTheBackgroundAsItsModeAndAlphaSay) {
  struct Case {
    Color color;
    BlendMode mode;
    Rgba expected;  // over the clear blue
  };
  // In alpha mode the fill is weighted by its alpha and the background by the rest: red at 128
  // over blue gives 128 red and 255 x 127/255 = 127 blue, and green at 64 gives 64 green and 191
  // blue. The canvas's own alpha stays 255. In masked mode the alpha only decides whether the
  // pixel is drawn, and a drawn one is opaque.
  const Case cases[] = {
      {{}, BlendMode::kMasked, {255, 255, 255, 255}},
      {Color::Rgb(255, 0, 0), BlendMode::kMasked, {255, 0, 0, 255}},
      {Color::Rgba(255, 0, 0, 128), BlendMode::kMasked, {255, 0, 0, 255}},  // half: opaque
      {Color::Rgba(255, 0, 0, 127), BlendMode::kMasked, kClear},            // below: not drawn
      {Color::Rgba(255, 0, 0, 128), BlendMode::kAlpha, {128, 0, 127, 255}},
      {Color::Rgba(0, 255, 0, 64), BlendMode::kAlpha, {0, 64, 191, 255}},
      {Color::Rgba(10, 20, 30, 0), BlendMode::kAlpha, kClear},
      {Color::Rgb(200, 100, 50), BlendMode::kAlpha, {200, 100, 50, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "colour " << +c.color.r << "," << +c.color.g << "," << +c.color.b << ","
                 << +c.color.a << " mode " << static_cast<int>(c.mode));
    // The previous case's colour and mode are still set here, so the check at (30, 30) also shows
    // that they do not tint a clear.
    ClearCanvas();
    SetColor(c.color);
    SetBlendMode(c.mode);
    DrawRect(10, 10, 8, 8);
    EXPECT_TRUE(Near(Pixel(12, 12), c.expected));
    EXPECT_EQ(Pixel(30, 30), kClear);
  }
}

TEST_F(ColourTest, TheColourMultipliesPicturesAndItsAlphaCountsBeforeTheMask) {
  // Opaque white, opaque grey-green, and a texel at alpha 200 (drawn while alpha stays at least
  // one half).
  const std::vector<Rgba> pixels = {{255, 255, 255, 255}, {100, 200, 50, 255}, {40, 80, 120, 200}};
  struct Case {
    Color color;
    BlendMode mode;
    Rgba expected[3];
  };
  // Texel and colour are multiplied channel by channel: 100 x 128/255 gives 50. In the last case
  // the third texel's alpha becomes 200 x 128/255, about 100, or 0.39; its blue is then 120 x 0.39
  // plus 255 x 0.61, which is 202.
  const Case cases[] = {
      {{}, BlendMode::kMasked, {{255, 255, 255, 255}, {100, 200, 50, 255}, {40, 80, 120, 255}}},
      {Color::Rgb(128, 255, 0),
       BlendMode::kMasked,
       {{128, 255, 0, 255}, {50, 200, 0, 255}, {20, 80, 0, 255}}},
      // 200/255 x 128/255 is below one half: only the opaque texels stay.
      {Color::Rgba(255, 255, 255, 128),
       BlendMode::kMasked,
       {{255, 255, 255, 255}, {100, 200, 50, 255}, kClear}},
      {Color::Rgba(255, 255, 255, 128),
       BlendMode::kAlpha,
       {{128, 128, 255, 255}, {50, 100, 152, 255}, {16, 31, 202, 255}}},
  };
  // Drawn at its own size, each texel is sampled at its centre, so filtering must give the same
  // colours and one table serves both flags.
  for (const int flags : {0, static_cast<int>(kImageFiltered)}) {
    const auto image = MakeImage(3, 1, pixels, flags);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "flags " << flags << " colour " << +c.color.r << "," << +c.color.g << ","
                   << +c.color.b << "," << +c.color.a << " mode " << static_cast<int>(c.mode));
      ClearCanvas();
      SetColor(c.color);
      SetBlendMode(c.mode);
      DrawImageScaled(image.get(), 20, 20, 3, 1, 0);
      for (int x = 0; x < 3; ++x) EXPECT_TRUE(Near(Pixel(20 + x, 20), c.expected[x])) << x;
    }
  }
}

TEST_F(ColourTest, TextTakesTheColourAndUtf8DrawsAsUtf16) {
  DrawText(u"Ab", 10, 10);
  const auto white = ReadCanvasPixels(10, 10, 16, 16);
  const int ink = InkCount(10, 10, 16, 16);
  // Without ink the comparisons below would hold for two blank areas.
  ASSERT_GT(ink, 0);

  ClearCanvas();
  DrawText("Ab", 10, 10);
  EXPECT_EQ(ReadCanvasPixels(10, 10, 16, 16), white);
  // The literal below is split in two because a b straight after \xff would be read as a further
  // hex digit.
  EXPECT_EQ(TextWidth("Ab"), TextWidth(u"Ab"));
  // An ill-formed byte is one replacement character, which the default font has no glyph for.
  EXPECT_EQ(TextWidth("A\xff"
                      "b"),
            TextWidth(u"A\uFFFDb"));

  ClearCanvas();
  SetColor(Color::Rgb(255, 0, 0));
  DrawText("Ab", 10, 10);
  const auto red = ReadCanvasPixels(10, 10, 16, 16);
  int redInk = 0;
  for (std::size_t i = 0; i < red.size(); i += 4) {
    const Rgba pixel = {red[i], red[i + 1], red[i + 2], red[i + 3]};
    const Rgba wasWhite = {white[i], white[i + 1], white[i + 2], white[i + 3]};
    // Each glyph pixel has to turn from white to pure red and each clear one stay clear, so the
    // shape is compared along with the colour.
    const Rgba expected = wasWhite == kClear ? kClear : Rgba{255, 0, 0, 255};
    EXPECT_EQ(pixel, expected) << i / 4;
    redInk += pixel != kClear ? 1 : 0;
  }
  EXPECT_EQ(redInk, ink);
}

TEST_F(ColourTest, AFrameThatDiffersOnlyInColourIsDrawnAgain) {
  // The second frame repeats the first and the third differs from it in nothing but the colour. A
  // comparison of frames that left the colour out would take the third for a repeat.
  for (const Color color : {Color::Rgb(255, 0, 0), Color::Rgb(255, 0, 0), Color::Rgb(0, 255, 0)}) {
    SetColor(color);
    // Big enough to go through the kept image, which a frame like the last is not drawn into.
    DrawRect(0, 0, kCanvasWidth, kCanvasHeight);
    ShowFrame(0);
    ClearCanvas();
  }
  EXPECT_TRUE(LastFrameChanged());
  // The loop ended with a clear, so the rectangle is drawn once more; it has to come out green,
  // not the red of the earlier frames.
  DrawRect(0, 0, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(Pixel(5, 5), (Rgba{0, 255, 0, 255}));
}

TEST_F(ColourTest, TheCanvasOpensWhiteAndMaskedAndReopeningResetsThem) {
  SetColor(Color::Rgba(1, 2, 3, 4));
  SetBlendMode(BlendMode::kAlpha);
  EXPECT_EQ(CurrentColor(), Color::Rgba(1, 2, 3, 4));
  EXPECT_EQ(CurrentBlendMode(), BlendMode::kAlpha);

  CloseCanvas();
  SetColor(Color::Rgb(9, 9, 9));  // no canvas: nothing to set
  EXPECT_EQ(CurrentColor(), Color{});
  EXPECT_EQ(CurrentBlendMode(), BlendMode::kMasked);
  // Goes into the fixture's own result, leaving a canvas open as before the test. The colour set
  // while there was none must not turn up on it.
  opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
  ASSERT_TRUE(opened.ok()) << opened.reason();
  EXPECT_EQ(CurrentColor(), Color{});
  EXPECT_EQ(CurrentBlendMode(), BlendMode::kMasked);
}

}  // namespace
}  // namespace brindlecove::testing
