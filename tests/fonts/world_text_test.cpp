// Text beyond Latin-1: glyphs made on first use, fallback fonts, shaping and both directions.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/core/utf16.h"
#include "platform/font/font_faces.h"

namespace brindlecove {
namespace {

// These are fixed system paths. A test whose font is not installed there fails through Load; it is
// not skipped.
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kDevanagari =
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

class WorldTextTest : public testing::Test {
 protected:
  void TearDown() override { SetCurrentFont(nullptr); }

  // Reports a failed load and still returns null, because a gtest ASSERT cannot be used in a
  // function that returns a value. Callers that look inside the font have to check it themselves.
  static FontRef Load(const char* path, int style) {
    FontRef font = LoadImageFont(path, 20, style);
    if (font == nullptr) ADD_FAILURE() << "cannot load " << path;
    return font;
  }
  // Leaves the measured font current, so a direct TextWidth or CaretStops call afterwards goes by
  // that font until another is set.
  static int Width(const FontRef& font, std::u16string_view text) {
    SetCurrentFont(font);
    return TextWidth(text);
  }
};

// Every printable character the face maps measures what FreeType advances it by, as Latin does.
TEST_F(WorldTextTest, EveryCharacterTheFaceMapsMeasuresItsAdvance) {
  const FontRef font = Load(DEJAVU_SANS, 0);
  ASSERT_NE(font, nullptr);
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, DEJAVU_SANS, 0, &face), 0);
  // A width of 0 means the same as the height, so this face has the 20 pixels that Load asks for.
  ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 20), 0);
  SetCurrentFont(font);
  int mapped = 0, measured = 0;
  FT_UInt index = 0;
  // FreeType sets index to 0 once the character map is exhausted, which ends the loop.
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    // A nonzero result from FT_Load_Glyph is an error; such a glyph has no advance to compare, so
    // it is left out along with the controls.
    if (code < 32 || (code >= 127 && code < 160) || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT)) {
      continue;
    }
    // The advance is in 64ths of a pixel, and adding 32 before the shift rounds to the nearest
    // whole one: 739 is 11.55 pixels, and (739 + 32) >> 6 is 12.
    const int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    std::u16string text;
    AppendUtf16(text, static_cast<char32_t>(code));
    mapped += 1;
    if (TextWidth(text) == advance) {
      measured += 1;
    } else {
      ADD_FAILURE() << "U+" << std::hex << code << " measures " << std::dec << TextWidth(text)
                    << ", FreeType advances it " << advance;
    }
  }
  // The face has to go first: FT_Done_FreeType frees the faces that the library still holds, and
  // this call would then touch freed memory.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  // Without a lower limit, a loop that ended at once would pass with 0 equal to 0.
  EXPECT_GT(mapped, 5000);
  EXPECT_EQ(measured, mapped);
}

TEST_F(WorldTextTest, ACharacterOnlyAFallbackHasMeasuresInTheFallback) {
  const FontRef main = Load(DEJAVU_SANS, 0);
  const FontRef cjk = Load(kCjk, 0);
  ASSERT_TRUE(main && cjk);
  const std::u16string text = u"世界";
  EXPECT_EQ(Width(main, text), 0);
  const int alone = Width(cjk, text);
  EXPECT_GT(alone, 30);
  // The same text has just measured 0 in this font, so a miss that was remembered from then would
  // show up here.
  main->fallbacks.push_back(cjk);
  EXPECT_EQ(Width(main, text), alone);
  // The font's own glyphs win: Latin keeps its DejaVu widths.
  EXPECT_EQ(Width(main, u"Hello"), Width(Load(DEJAVU_SANS, 0), u"Hello"));
}

TEST_F(WorldTextTest, TheBuiltInFontLacksWhatItLackedUntilAFallbackIsAdded) {
  // A copy, so that the fallback is added to it alone and the shared default font keeps its
  // behaviour for other tests.
  const FontRef builtIn = std::make_shared<TImageFont>(*DefaultFont());
  EXPECT_EQ(Width(builtIn, u"\u20ac\u4e16"), 0);
  EXPECT_EQ(Width(DefaultFont(), u"\u20ac\u4e16"), 0);
  builtIn->fallbacks.push_back(Load(kCjk, 0));
  EXPECT_GT(Width(builtIn, u"\u4e16"), 10);
  EXPECT_EQ(Width(builtIn, u"A"), 8);
}

TEST_F(WorldTextTest, FallbackGlyphsSitOnTheFontsBaseline) {
  const FontRef main = Load(DEJAVU_SANS, 0);
  const FontRef cjk = Load(kCjk, 0);
  ASSERT_TRUE(main && cjk);
  // The two ascenders have to differ, or there would be no offset between the baselines to make up
  // for.
  EXPECT_NE(main->ascender, cjk->ascender);
  EXPECT_GT(main->ascender, 0);
  EXPECT_LE(main->ascender, main->lineHeight);
}

TEST_F(WorldTextTest, ColourGlyphsComeInColourAtTheFontsSize) {
  const FontRef emoji = Load(kEmoji, 0);
  ASSERT_NE(emoji, nullptr);
  EXPECT_GE(emoji->lineHeight, 18);
  EXPECT_LE(emoji->lineHeight, 30);
  const Glyph* glyph = emoji->Find(U'\U0001F600');
  ASSERT_NE(glyph, nullptr);
  EXPECT_TRUE(glyph->colour);
  EXPECT_LE(glyph->width, 30);
  EXPECT_GE(glyph->advance, 16);
  // This character lies beyond Latin-1, so its picture is in one of the pages made on demand and
  // not in the font's atlas.
  GlyphPage* page = emoji->faces->Page(glyph->page);
  ASSERT_NE(page, nullptr);
  int coloured = 0;
  for (int y = 0; y < glyph->height; ++y) {
    for (int x = 0; x < glyph->width; ++x) {
      const std::uint8_t* pixel =
          &page->pixels[(static_cast<std::size_t>(glyph->atlasY + y) * GlyphPage::kWidth +
                         glyph->atlasX + x) *
                        4];
      // Counts nearly opaque pixels whose channels are not all equal; white or grey coverage does
      // not count. A picture of 24 by 22 needs more than 132 of them.
      if (pixel[3] > 200 && (pixel[0] != pixel[1] || pixel[1] != pixel[2])) coloured += 1;
    }
  }
  EXPECT_GT(coloured, glyph->width * glyph->height / 4) << "a yellow face";
}

// A CJK face maps tens of thousands of characters; what they take is bounded, and text still
// measures after the pages have been emptied.
TEST_F(WorldTextTest, GlyphPagesStayWithinTheirBound) {
  const FontRef cjk = Load(kCjk, kFontSmooth);
  ASSERT_NE(cjk, nullptr);
  SetCurrentFont(cjk);
  const int first = TextWidth(u"\u4e00");
  std::size_t most = 0;
  // 300 strings of 40 characters each, from U+4E00 to U+7CDF, with no character repeated, so every
  // string asks for new glyphs.
  for (char32_t code = 0x4E00; code < 0x4E00 + 12000; code += 40) {
    std::u16string text;
    for (char32_t one = code; one < code + 40; ++one) AppendUtf16(text, one);
    EXPECT_GT(TextWidth(text), 40 * 10);
    // Taken after each string because the total can fall again when pages are emptied; the value
    // at the end could miss the peak.
    most = std::max(most, cjk->faces->PixelBytes());
  }
  EXPECT_LE(most,
            std::size_t{FontFaces::kMaxPages} * GlyphPage::kWidth * GlyphPage::kMaxHeight * 4);
  // More than three full pages must have been in use at once, otherwise the upper bound would hold
  // without having been put to the test.
  EXPECT_GT(most, std::size_t{3} * GlyphPage::kWidth * GlyphPage::kMaxHeight * 4)
      << "12,000 glyphs fill the pages";
  // The first character made is the likeliest to have lost its picture by now, and its width must
  // come out the same.
  EXPECT_EQ(TextWidth(u"\u4e00"), first);
}

TEST_F(WorldTextTest, ShapingJoinsArabicAndOrdersItRightToLeft) {
  const FontRef plain = Load(DEJAVU_SANS, 0);
  const FontRef shaped = Load(DEJAVU_SANS, kFontShaping);
  ASSERT_TRUE(plain && shaped);
  const std::u16string arabic = u"\u0645\u0631\u062d\u0628\u0627";  // marhaba
  EXPECT_NE(Width(shaped, arabic), Width(plain, arabic)) << "joined forms differ in width";
  // Needed again because Width changes the current font, and the order in which the two calls
  // above run is not fixed.
  SetCurrentFont(shaped);
  EXPECT_TRUE(TextIsRightToLeft(arabic));
  // The first strongly directional letter decides, and here that is the Latin a.
  EXPECT_FALSE(TextIsRightToLeft(u"abc \u05d0\u05d1"));
  std::vector<int> stops;
  CaretStops(arabic, stops);
  ASSERT_EQ(stops.size(), arabic.size() + 1);
  // There is one stop per UTF-16 unit and one for the end. In right-to-left text the caret before
  // the first letter is at the full width, and the one after the last is at 0.
  EXPECT_EQ(stops.front(), Width(shaped, arabic)) << "the first letter is at the right end";
  EXPECT_EQ(stops.back(), 0);
  for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_LE(stops[i], stops[i - 1]) << i;
}

// Latin, then Hebrew, then digits, in a left-to-right line: the Hebrew and the digits after it
// form one right-to-left run, so the line shows "ab 12 gimel bet alef".
TEST_F(WorldTextTest, MixedDirectionsFollowTheBidirectionalAlgorithm) {
  const FontRef shaped = Load(DEJAVU_SANS, kFontShaping);
  ASSERT_NE(shaped, nullptr);
  SetCurrentFont(shaped);
  const std::u16string text = u"ab \u05d0\u05d1\u05d2 12";
  std::vector<int> stops;
  CaretStops(text, stops);
  // a b space alef bet gimel space 1 2
  EXPECT_LT(stops[0], stops[1]);
  EXPECT_LT(stops[1], stops[2]);
  // stops[i] is the caret before unit i, and for a right-to-left letter that is its right edge.
  // Units 3, 4 and 5 are the Hebrew letters, and 7 and 8 are the digits.
  EXPECT_GT(stops[3], stops[4]) << "alef is right of bet";
  EXPECT_GT(stops[4], stops[5]);
  EXPECT_EQ(stops[3], TextWidth(text)) << "alef ends the line";
  EXPECT_LT(stops[7], stops[8]) << "digits read left to right";
  EXPECT_LT(stops[8], stops[5]) << "the digits are left of the Hebrew";
  // The digits still come after the Latin part, as the right-to-left run as a whole follows it.
  EXPECT_GT(stops[7], stops[2]);
}

TEST_F(WorldTextTest, ShapingFormsDevanagariConjunctsInAFallback) {
  const FontRef main = Load(DEJAVU_SANS, kFontShaping);
  const FontRef deva = Load(kDevanagari, kFontShaping);
  ASSERT_TRUE(main && deva);
  main->fallbacks.push_back(deva);
  const std::u16string word = u"\u0928\u092e\u0938\u094d\u0924\u0947";  // namaste
  // The main font has no glyphs for the word, so the width can match the fallback's own only if
  // the letters reach the fallback together and are shaped there as one run.
  const int shapedWidth = Width(main, word);
  EXPECT_EQ(shapedWidth, Width(deva, word));
  const FontRef plainDeva = Load(kDevanagari, 0);
  EXPECT_NE(shapedWidth, Width(plainDeva, word)) << "sa + virama + ta form one conjunct";
}

}  // namespace
}  // namespace brindlecove
