// Pictures and glyphs on shared atlas pages: neighbours that never bleed, few draw calls, space
// given back, and text quads that are kept but never stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/text_runs.h"
#include "platform/gl/texture.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kRed = {255, 0, 0, 255};
constexpr Rgba kGreen = {0, 255, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

class AtlasTest : public CanvasTest {
 protected:
  // A canvas of its own for each test, so that places on the pages do not hang on the order in
  // which the tests run.
  void SetUp() override {
    opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
    CanvasTest::SetUp();
  }
  void TearDown() override { SetCurrentFont(nullptr); }

  // Every pixel of the rectangle is `color`.
  static void ExpectFilled(int x, int y, int width, int height, Rgba color) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      ASSERT_EQ((Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]}), color) << i / 4;
    }
  }

  static const GpuTexture& Placed(const TImage& image) { return *image.texture; }
};

TEST_F(AtlasTest, NeighboursOnAPageDoNotBleedWhenScaled) {
  // Pictures of an unusual height open a shelf of their own, so they lie side by side.
  for (int flags : {int{kImageFiltered}, 0}) {
    SCOPED_TRACE(flags);
    ClearCanvas();
    const auto red = MakeImage(5, 37, Filled(5 * 37, kRed), flags);
    const auto green = MakeImage(5, 37, Filled(5 * 37, kGreen), flags);
    DrawImageScaled(red.get(), 0, 0, 40, 60, 0);
    DrawImageScaled(green.get(), 45, 0, 40, 60, 0);
    ASSERT_EQ(Placed(*red).Page(), Placed(*green).Page());
    const TexelPoint left = Placed(*red).FrameOrigin(0);
    const TexelPoint right = Placed(*green).FrameOrigin(0);
    ASSERT_EQ(right.x, left.x + 5);
    ASSERT_EQ(right.y, left.y);
    ExpectFilled(0, 0, 40, 60, kRed);
    ExpectFilled(45, 0, 40, 60, kGreen);
  }
}

TEST_F(AtlasTest, PicturesOfEitherFilterAndGlyphsShareDrawCalls) {
  const FontRef smooth =
      LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12, kFontSmooth);
  ASSERT_NE(smooth, nullptr);
  const auto filtered = MakeImage(2, 2, Filled(4, kRed), kImageFiltered);
  const auto plain = MakeImage(2, 2, Filled(4, kGreen));
  const auto mipmapped = MakeImage(2, 2, Filled(4, kWhite), kImageMipmapped);
  struct Case {
    // f: filtered picture, p: plain one, m: mipmapped one, s: smooth text, d: default-font text
    const char* pattern;
    int drawCalls;
  };
  for (const Case& c : {Case{"fsfsfs", 1}, Case{"fdfdfd", 1}, Case{"fsdfsd", 1}, Case{"fpfp", 1},
                        Case{"ffsspp", 1}, Case{"pdpsfp", 1}, Case{"fmf", 3}}) {
    SCOPED_TRACE(c.pattern);
    for (const char* at = c.pattern; *at != '\0'; ++at) {
      switch (*at) {
        case 'f':
          DrawImageScaled(filtered.get(), 0, 0, 4, 4, 0);
          break;
        case 'p':
          DrawImageScaled(plain.get(), 0, 0, 4, 4, 0);
          break;
        case 'm':
          DrawImageScaled(mipmapped.get(), 0, 0, 4, 4, 0);
          break;
        default:
          SetCurrentFont(*at == 's' ? smooth : nullptr);
          DrawText(u"Go", 10, 10);
      }
    }
    ShowFrame(0);
    EXPECT_EQ(LastFrameStats().drawCalls, c.drawCalls);
    EXPECT_EQ(LastFrameStats().textureBinds, c.drawCalls);
  }
}

struct Region {
  int x = 0, y = 0, width = 0, height = 0;
};

// What nearest sampling shows of `image` drawn at (x, y), `width` by `height`, in `region` of the
// canvas: the texel under each pixel's centre, or the clear colour off the picture.
std::vector<std::uint8_t> NearestReference(const TImage& image, double x, double y, double width,
                                           double height, const Region& region) {
  std::vector<std::uint8_t> out;
  for (int py = region.y; py < region.y + region.height; ++py) {
    for (int px = region.x; px < region.x + region.width; ++px) {
      const double u = (px + 0.5 - x) / width;
      const double v = (py + 0.5 - y) / height;
      Rgba pixel = kClear;
      if (u >= 0 && u < 1 && v >= 0 && v < 1) {
        const int texel =
            static_cast<int>(v * image.height) * image.width + static_cast<int>(u * image.width);
        std::copy_n(image.pixels.begin() + std::ptrdiff_t{texel} * 4, 4, pixel.begin());
      }
      out.insert(out.end(), pixel.begin(), pixel.end());
    }
  }
  return out;
}

TEST_F(AtlasTest, ScaledUnfilteredPictureOnASharedPageMatchesNearestSampling) {
  constexpr int kWidth = 7, kHeight = 5;
  std::vector<Rgba> texels;
  for (int ty = 0; ty < kHeight; ++ty) {
    for (int tx = 0; tx < kWidth; ++tx) {
      texels.push_back({static_cast<std::uint8_t>(30 + 30 * tx), static_cast<std::uint8_t>(40 * ty),
                        static_cast<std::uint8_t>(90 + 5 * (tx + ty)), 255});
    }
  }
  // White filtered neighbours on either side on the page: nothing of them may show.
  const auto left = MakeImage(3, kHeight, Filled(3 * kHeight, kWhite), kImageFiltered);
  const auto picture = MakeImage(kWidth, kHeight, texels);
  const auto right = MakeImage(3, kHeight, Filled(3 * kHeight, kWhite), kImageFiltered);
  for (const auto* image : {left.get(), picture.get(), right.get()}) {
    DrawImageScaled(image, 90, 58, 3, 3, 0);
  }
  ASSERT_EQ(Placed(*left).Page(), Placed(*picture).Page());
  ASSERT_EQ(Placed(*right).Page(), Placed(*picture).Page());
  ASSERT_EQ(Placed(*picture).FrameOrigin(0).x, Placed(*left).FrameOrigin(0).x + 3);
  ASSERT_EQ(Placed(*right).FrameOrigin(0).x, Placed(*picture).FrameOrigin(0).x + kWidth);

  // Positions whose pixel centres keep clear of texel and picture edges, so that the rasteriser's
  // snapping cannot tip a pixel either way.
  struct Case {
    double scaleX, scaleY, x, y;
  };
  for (const Case& c : {Case{2.5, 2.5, 3.3, 2.7}, Case{3.0 / 7, 3.0 / 7, 40.3, 3.9},
                        Case{2.5, 3.0 / 7, 10.8, 30.9}, Case{3.0 / 7, 2.5, 60.3, 20.3}}) {
    SCOPED_TRACE(::testing::Message() << c.scaleX << " x " << c.scaleY);
    ClearCanvas();
    const double width = kWidth * c.scaleX;
    const double height = kHeight * c.scaleY;
    DrawImageScaled(picture.get(), static_cast<float>(c.x), static_cast<float>(c.y),
                    static_cast<float>(width), static_cast<float>(height), 0);
    // The picture and a margin of two pixels round it.
    const Region region{static_cast<int>(c.x) - 2, static_cast<int>(c.y) - 2,
                        static_cast<int>(width) + 5, static_cast<int>(height) + 5};
    EXPECT_EQ(ReadCanvasPixels(region.x, region.y, region.width, region.height),
              NearestReference(*picture, c.x, c.y, width, height, region));
  }
}

TEST_F(AtlasTest, FreedSpaceGoesToTheNextPictureOnlyOnceTheFrameIsDrawn) {
  auto red = MakeImage(7, 29, Filled(7 * 29, kRed), kImageFiltered);
  DrawImageScaled(red.get(), 0, 0, 7, 29, 0);
  const TexelPoint freed = Placed(*red).FrameOrigin(0);
  red.reset();
  // Still queued: the red quad must not show the green picture.
  const auto green = MakeImage(7, 29, Filled(7 * 29, kGreen), kImageFiltered);
  DrawImageScaled(green.get(), 10, 0, 7, 29, 0);
  const TexelPoint sameFrame = Placed(*green).FrameOrigin(0);
  EXPECT_FALSE(sameFrame.x == freed.x && sameFrame.y == freed.y);
  ExpectFilled(0, 0, 7, 29, kRed);
  ExpectFilled(10, 0, 7, 29, kGreen);

  ShowFrame(0);
  const auto white = MakeImage(7, 29, Filled(7 * 29, kWhite), kImageFiltered);
  DrawImageScaled(white.get(), 20, 0, 7, 29, 0);
  const TexelPoint reused = Placed(*white).FrameOrigin(0);
  EXPECT_EQ(reused.x, freed.x);
  EXPECT_EQ(reused.y, freed.y);
  ExpectFilled(20, 0, 7, 29, kWhite);
}

TEST_F(AtlasTest, APictureTooLargeForAPageKeepsItsOwnTexture) {
  std::vector<Rgba> pixels(kAtlasPageSide + 8, kGreen);
  pixels.back() = kRed;
  const auto wide = MakeImage(kAtlasPageSide + 8, 1, pixels);
  // Unscaled, its right end at the canvas's right edge.
  DrawImageScaled(wide.get(), kCanvasWidth - kAtlasPageSide - 8.0f, 0, kAtlasPageSide + 8.0f, 1, 0);
  EXPECT_EQ(Placed(*wide).Page()->Width(), kAtlasPageSide + 8);
  EXPECT_EQ(Pixel(0, 0), kGreen);
  EXPECT_EQ(Pixel(kCanvasWidth - 2, 0), kGreen);
  EXPECT_EQ(Pixel(kCanvasWidth - 1, 0), kRed);
}

// A hand-made font of one glyph, 'x', an opaque square of `side` at the atlas's top left.
FontRef SquareFont(int side) {
  auto font = std::make_shared<TImageFont>();
  font->lineHeight = side;
  font->atlasWidth = font->atlasHeight = 8;
  font->atlasPixels.assign(std::size_t{8} * 8 * 4, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::fill_n(font->atlasPixels.begin() + (static_cast<std::ptrdiff_t>(y) * 8 + x) * 4, 4, 255);
    }
  }
  font->glyphs[U'x'] = Glyph{.advance = side, .width = side, .height = side};
  return font;
}

TEST_F(AtlasTest, KeptTextFollowsItsPositionItsCharactersAndItsFont) {
  SetCurrentFont(SquareFont(3));
  std::u16string text = u"xx";
  DrawText(text, 0, 0);
  DrawText(text, 20, 10);
  EXPECT_EQ(InkCount(0, 0, 6, 3), 18);
  EXPECT_EQ(InkCount(20, 10, 6, 3), 18);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 36);

  // The same characters in place: a glyph without a picture now, and fewer of them.
  ClearCanvas();
  text[1] = u'?';
  DrawText(text, 0, 0);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 9);

  // A font made after another one is gone, quite likely at its address.
  ClearCanvas();
  SetCurrentFont(nullptr);
  SetCurrentFont(SquareFont(5));
  DrawText(u"x", 30, 30);
  EXPECT_EQ(InkCount(30, 30, 5, 5), 25);
}

TEST_F(AtlasTest, TextsThatChangeEveryFrameDoNotPileUp) {
  const TextRuns* runs = CanvasTextRuns();
  ASSERT_NE(runs, nullptr);
  for (int frame = 0; frame < 300; ++frame) {
    DrawText(u"kept", 0, 0);
    // A counter, new texts every frame.
    for (int i = 0; i < 10; ++i) {
      const std::string number = std::to_string(frame * 10 + i);
      DrawText(std::u16string(number.begin(), number.end()), 0, 20);
    }
    ShowFrame(0);
  }
  // What two frames draw, and the slack below which nothing is swept.
  EXPECT_LE(runs->Kept(), 2u * 11 + 64 + 11);
}

}  // namespace
}  // namespace brindlecove::testing
