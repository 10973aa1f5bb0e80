/*
 * Draws text on the offscreen canvas and compares where its pixels land with what measuring and
 * the glyph data promise. Ink is any pixel that differs from the clear colour, so equal counts for
 * a text's box and for the whole canvas mean that nothing was drawn outside the box. The tests go
 * from the built-in fonts through a TrueType font to a hand-made one whose positions can be worked
 * out exactly. The current font is shared state, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "brindlecove/platform/font.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

class DrawTextTest : public CanvasTest {
 protected:
  // Without this a font chosen by one test would stay current in the next, and the default-font
  // test asserts that it starts with the default.
  void TearDown() override { SetCurrentFont(nullptr); }
};

TEST_F(DrawTextTest, DefaultFontDrawsInsideItsEightBySixteenCells) {
  ASSERT_EQ(CurrentFont(), DefaultFont());
  EXPECT_EQ(TextWidth(u"A"), 8);
  // Each cell is 8 wide, so A fills columns 20 to 27 and B starts at 28.
  DrawText(u"AB", 20, 10);
  EXPECT_GT(InkCount(20, 10, 8, 16), 0);
  EXPECT_GT(InkCount(28, 10, 8, 16), 0);
  const int all = InkCount(0, 0, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(InkCount(20, 10, 16, 16), all);
  // Glyphs are drawn white and opaque.
  const auto cells = ReadCanvasPixels(20, 10, 16, 16);
  for (std::size_t i = 0; i < cells.size(); i += 4) {
    const Rgba pixel = {cells[i], cells[i + 1], cells[i + 2], cells[i + 3]};
    EXPECT_TRUE(pixel == kClear || pixel == (Rgba{255, 255, 255, 255})) << i / 4;
  }
}

TEST_F(DrawTextTest, CodesWithoutAGlyphDrawNothing) {
  DrawText(u"\u0080\u009f\u00e9\u00fc\u0100\u20ac\U0001F600", 0, 0);
  // Ends the frame so that its quad count can be read from the statistics.
  ShowFrame(0);
  EXPECT_EQ(LastFrameStats().quads, 0);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 0);
}

TEST_F(DrawTextTest, LatinOneAndTheEuroSignDrawInTheLatinOneFont) {
  SetCurrentFont(DefaultFontLatin1());
  // Three cells of 8. The euro sign's code, U+20AC, lies outside Latin-1's range but still takes a
  // single cell.
  EXPECT_EQ(TextWidth(u"\u00e9\u00fc\u20ac"), 24);
  DrawText(u"\u00e9\u00fc\u20ac", 20, 10);
  for (int cell = 0; cell < 3; ++cell) EXPECT_GT(InkCount(20 + cell * 8, 10, 8, 16), 0) << cell;
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), InkCount(20, 10, 24, 16));
}

TEST_F(DrawTextTest, TrueTypeTextStaysWithinItsMeasuredBox) {
  const FontRef font = LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20, 0);
  ASSERT_NE(font, nullptr);
  SetCurrentFont(font);
  // Mixes a capital with letters that reach below the baseline and a tall bar, to try the box at
  // its top and bottom.
  const std::u16string text = u"Hgj|";
  const int width = TextWidth(text);
  const int height = TextHeight();
  ASSERT_GT(width, 20);
  DrawText(text, 30, 20);
  const int inside = InkCount(30, 20, width, height);
  EXPECT_GT(inside, 20);
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), inside);
}

// Drawing a pair in one text puts the second glyph where measuring puts it: kerned by the
// font's pair when loaded with kerning, at the plain advance otherwise.
TEST_F(DrawTextTest, GlyphsAreDrawnWhereTheTextIsMeasured) {
  constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::vector<std::vector<std::uint8_t>> pairs;
  // The unkerned picture goes into pairs[0] and the kerned one into pairs[1], which the check
  // after the loop relies on.
  for (const int style : {0, static_cast<int>(kFontKerning)}) {
    const FontRef font = LoadImageFont(kDejaVu, 20, style);
    ASSERT_NE(font, nullptr);
    SetCurrentFont(font);
    ClearCanvas();
    DrawText(u"AV", 10, 10);
    const auto together = ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight);
    ClearCanvas();
    DrawText(u"A", 10, 10);
    // Taking V's own width from the pair's leaves V's pen position, kerning included. If AV
    // measured 26 and V 14, V would start at 10 + 12 = 22.
    DrawText(u"V", static_cast<float>(10 + TextWidth(u"AV") - TextWidth(u"V")), 10);
    EXPECT_EQ(together, ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight)) << style;
    pairs.push_back(together);
  }
  // The loop would also pass if the kerning style had no effect, so the two pictures must differ.
  EXPECT_NE(pairs[0], pairs[1]) << "DejaVu Sans kerns A and V";
}

// A hand-made font: one glyph beyond the basic plane, placed by its offsets.
FontRef SquareFont() {
  auto font = std::make_shared<TImageFont>();
  font->lineHeight = 6;
  font->atlasWidth = 8;
  font->atlasHeight = 4;
  // Four bytes per pixel, all zero: the atlas starts out fully transparent.
  font->atlasPixels.assign(std::size_t{8} * 4 * 4, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 4; x < 7; ++x) {
      // Byte offset of a pixel in rows of 8: (4, 0) is at 16 and (6, 2) at (16 + 6) * 4 = 88.
      const std::size_t at = (static_cast<std::size_t>(y) * 8 + x) * 4;
      font->atlasPixels[at] = font->atlasPixels[at + 1] = font->atlasPixels[at + 2] = 255;
      font->atlasPixels[at + 3] = 255;
    }
  }
  const Glyph square{
      .advance = 5, .offsetX = 1, .offsetY = 2, .width = 3, .height = 3, .atlasX = 4, .atlasY = 0};
  font->glyphs[U'\U0001F600'] = square;
  // Has an advance but no size, so it moves the pen without adding a quad.
  font->glyphs[U' '] = Glyph{.advance = 4};
  return font;
}

TEST_F(DrawTextTest, SurrogatePairsAreDecodedAndGlyphsPlacedByTheirOffsets) {
  SetCurrentFont(SquareFont());
  // Lone surrogates have no glyph and take no room.
  DrawText(u"\U0001F600 \xD83D\U0001F600\xDE00", 10, 10);
  ShowFrame(0);
  // One quad for each square. The first lone surrogate stands directly before a valid pair and
  // must not swallow that pair's first half.
  EXPECT_EQ(LastFrameStats().quads, 2);
  EXPECT_EQ(InkCount(11, 12, 3, 3), 9);  // first glyph: pen 10 + offset 1
  // The pen is at 10 + 5 + 4 = 19 and the offset adds 1; the lone surrogate between adds nothing.
  EXPECT_EQ(InkCount(20, 12, 3, 3), 9);  // after advances 5 and 4
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, kCanvasHeight), 18);
}

}  // namespace
}  // namespace brindlecove::testing
