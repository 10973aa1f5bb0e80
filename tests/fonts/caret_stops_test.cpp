// Caret stops and pair kerning: measuring a prefix, stepping the caret and drawing must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brindlecove/platform/font.h"

namespace brindlecove {
namespace {

// The fonts are loaded once and shared by the tests of the suite. They sit behind pointers so that
// TearDownTestSuite can release them, instead of their living on until the program's static
// objects are destroyed.
class CaretStopsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    plain_ = new FontRef(LoadImageFont(DEJAVU_SANS, 20, 0));
    kerned_ = new FontRef(LoadImageFont(DEJAVU_SANS, 20, kFontKerning | kFontSmooth));
  }
  static void TearDownTestSuite() {
    delete plain_;
    delete kerned_;
  }
  // Null selects the default font again, so no test measures in a font that an earlier one chose.
  void TearDown() override { SetCurrentFont(nullptr); }

  static FontRef* plain_;
  static FontRef* kerned_;
};
FontRef* CaretStopsTest::plain_ = nullptr;
FontRef* CaretStopsTest::kerned_ = nullptr;

// Cuts the text at every code unit, both ends included, so n units give n + 1 widths. A cut may
// fall inside a surrogate pair; the lone half then adds no width.
std::vector<int> PrefixWidths(std::u16string_view text) {
  std::vector<int> widths;
  for (std::size_t at = 0; at <= text.size(); ++at) widths.push_back(TextWidth(text.substr(0, at)));
  return widths;
}

TEST_F(CaretStopsTest, EachStopIsTheWidthOfTheTextBeforeIt) {
  ASSERT_NE(*plain_, nullptr);
  ASSERT_NE(*kerned_, nullptr);
  const std::u16string texts[] = {
      u"",
      u"AVATAR Wave, To. LT",
      u"A\U0001F600V",          // a surrogate pair, with no glyph here
      u"A\u4E00V",              // a missing glyph between a kerned pair
      u"x\xD800y\xDC00",        // lone halves
      u"\u00c0V\u00e9e\u00ff",  // Latin-1
  };
  for (const FontRef& font : {DefaultFont(), *plain_, *kerned_}) {
    SetCurrentFont(font);
    for (const std::u16string& text : texts) {
      std::vector<int> stops{99, 99};  // replaced, not appended to
      CaretStops(text, stops);
      EXPECT_EQ(stops, PrefixWidths(text)) << testing::PrintToString(text) << " in " << font->name;
    }
  }
}

TEST_F(CaretStopsTest, InsideASurrogatePairTheStopRepeats) {
  std::vector<int> stops;
  CaretStops(u"a\U0001F600b", stops);  // default font: 8 pixels a glyph, none for the emoji
  // Four code units give five stops: "a" ends at 8, the two halves of the emoji stay there, and
  // "b" ends at 16.
  EXPECT_EQ(stops, (std::vector<int>{0, 8, 8, 8, 16}));
}

TEST_F(CaretStopsTest, KerningMovesPairsOnlyWhenAskedFor) {
  const TImageFont& plain = **plain_;
  const TImageFont& kerned = **kerned_;
  EXPECT_TRUE(plain.kerning.empty());
  ASSERT_FALSE(kerned.kerning.empty()) << "DejaVu Sans has a kern table";
  // Advances from the plain font also serve for the kerned one below, so smoothing and kerning
  // must leave the advances themselves unchanged.
  const int spaced = plain.Find(U'A')->advance + plain.Find(U'V')->advance;
  const int pair = kerned.Kerning(U'A', U'V');
  EXPECT_LT(pair, 0);
  EXPECT_EQ(kerned.Kerning(U'A', U'A'), 0);

  SetCurrentFont(*plain_);
  EXPECT_EQ(TextWidth(u"AV"), spaced);
  EXPECT_EQ(TextWidth(u"A\u4E00V"), spaced);
  SetCurrentFont(*kerned_);
  EXPECT_EQ(TextWidth(u"AV"), spaced + pair);
  EXPECT_EQ(TextWidth(u"A\u4E00V"), spaced + pair) << "a glyph-less code leaves the pair";
  // "AVA" holds two pairs, A with V and V with A, and both are expected to move by the same
  // amount.
  EXPECT_EQ(TextWidth(u"AVA"), spaced + plain.Find(U'A')->advance + 2 * pair);
  // A space has a glyph of its own, so unlike a missing glyph it does separate the pair.
  EXPECT_EQ(TextWidth(u"A V"), TextWidth(u"A") + TextWidth(u" ") + TextWidth(u"V"));
}

TEST(FontKerningTest, AFaceWithoutAKernTableLoadsUnkerned) {
  // Asking for kerning is no error here: the font loads with an empty table.
  const FontRef mono = LoadImageFont(DEJAVU_SANS_MONO, 20, kFontKerning);
  ASSERT_NE(mono, nullptr);
  EXPECT_TRUE(mono->kerning.empty());
  SetCurrentFont(mono);
  // In a monospaced face V is as wide as A, so twice the advance of A is the width of both.
  EXPECT_EQ(TextWidth(u"AV"), 2 * mono->Find(U'A')->advance);
  SetCurrentFont(nullptr);
}

}  // namespace
}  // namespace brindlecove
