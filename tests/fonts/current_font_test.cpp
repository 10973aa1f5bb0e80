/*
 * Checks which font text is measured in and how the widths add up. SetCurrentFont chooses the font
 * that TextWidth and TextHeight use from then on, so the fixture resets it to null before and
 * after each test. The cases run through the two built-in fonts and a hand-made one, whose unequal
 * advances show which glyphs were counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "brindlecove/platform/font.h"

namespace brindlecove {
namespace {

class CurrentFontTest : public testing::Test {
 protected:
  void SetUp() override { SetCurrentFont(nullptr); }
  void TearDown() override { SetCurrentFont(nullptr); }

  // Advances that tell the glyphs apart, one of them outside the basic plane.
  static FontRef HandMadeFont() {
    // Has no atlas, so it serves for measuring and not for drawing.
    auto font = std::make_shared<TImageFont>();
    font->lineHeight = 9;
    font->glyphs[U'A'].advance = 5;
    font->glyphs[U'\u00e9'].advance = 7;
    font->glyphs[U'\U0001F600'].advance = 11;
    return font;
  }
};

TEST_F(CurrentFontTest, NullSelectsTheDefaultFont) {
  EXPECT_EQ(CurrentFont(), DefaultFont());
  const FontRef font = HandMadeFont();
  SetCurrentFont(font);
  EXPECT_EQ(CurrentFont(), font);
  SetCurrentFont(nullptr);
  EXPECT_EQ(CurrentFont(), DefaultFont());
  EXPECT_NE(CurrentFont(), nullptr);
}

TEST_F(CurrentFontTest, BuiltInFontsMeasureEightPixelsACodeWithACell) {
  struct Case {
    std::u16string_view text;
    int width;        // in the default font
    int widthLatin1;  // in the Latin-1 font
  };
  const Case cases[] = {
      {u"", 0, 0},     {u"A", 8, 8},          {u"Hello", 40, 40},    {u"D", 8, 8},
      {u"\x7f", 8, 8}, {u" ", 8, 8},          {u"\u00e9", 0, 8},     {u"\x80", 0, 0},
      {u"\x9f", 0, 0}, {u"\u00a0", 0, 8},     {u"\u00ff", 0, 8},     {u"\u0100", 0, 0},
      {u"\t\n", 0, 0}, {u"a\u20acb", 16, 24}, {u"\U0001F600", 0, 0}, {u"x\xD800y", 16, 16},
  };
  for (const auto& [text, width, widthLatin1] : cases) {
    SetCurrentFont(nullptr);
    EXPECT_EQ(TextWidth(text), width) << testing::PrintToString(std::u16string(text));
    SetCurrentFont(DefaultFontLatin1());
    EXPECT_EQ(TextWidth(text), widthLatin1) << testing::PrintToString(std::u16string(text));
    EXPECT_EQ(TextHeight(), 16);
  }
}

TEST_F(CurrentFontTest, MeasuresInTheCurrentFontDecodingSurrogatePairs) {
  SetCurrentFont(HandMadeFont());
  struct Case {
    std::u16string_view text;
    int width;
  };
  const Case cases[] = {
      {u"A", 5},
      {u"AA\u00e9", 17},
      {u"\U0001F600", 11},
      {u"A\U0001F600A", 21},
      {u"\xD83D"
       u"A",
       5},                   // a high surrogate without its low half
      {u"A\xDE00", 5},       // a low surrogate on its own
      {u"\xDE00\xD83D", 0},  // the halves in the wrong order
      {u"B", 0},
  };
  for (const auto& [text, width] : cases) {
    EXPECT_EQ(TextWidth(text), width) << testing::PrintToString(std::u16string(text));
  }
  EXPECT_EQ(TextHeight(), 9);
}

}  // namespace
}  // namespace brindlecove
