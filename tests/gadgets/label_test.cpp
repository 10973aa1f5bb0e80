/*
 * Checks how a label splits its text into lines, where it places them and in which colour and font
 * it draws them. Drawn runs a label on the recording platform and turns each recorded text draw
 * into a Line, which the tables compare with expected positions; the fixed 10 x 20 font makes
 * these plain sums. Further tests cover the UTF-8 round trip and the look key, which has to change
 * with what the label draws.
 */
#include "brindlecove/gadgets/label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

struct Line {
  std::u16string text;
  float x, y;
  bool operator==(const Line&) const = default;
};
void PrintTo(const Line& line, std::ostream* out) {
  *out << '"' << std::string(line.text.begin(), line.text.end()) << "\" at " << line.x << ", "
       << line.y;
}

// Labels in a font whose every unit is 10 pixels wide and whose lines are 20 high.
class LabelTest : public PlatformTest {
 protected:
  std::shared_ptr<TLabel> MakeLabel(float w, float h) {
    auto label = TLabel::CreateLabel(100, 50, w, h, nullptr, nullptr);
    label->font = font;
    return label;
  }

  std::vector<Line> Drawn(TLabel& label) {
    // Records of an earlier call are cleared first, so a test can draw one label several times and
    // see just the latest result.
    platform.ClearRecords();
    label.DrawGadget(0);
    std::vector<Line> lines;
    for (const TextDraw& text : platform.texts) lines.push_back({text.text, text.x, text.y});
    return lines;
  }

  FontRef font = platform.MakeFont(10, 20);
};

TEST_F(LabelTest, LinesArePlacedByBothAlignmentsOnWholePixels) {
  struct Case {
    LabelAlign align;
    LabelVAlign valign;
    std::vector<Line> lines;
  };
  // 200 x 101 at (100, 50); the lines "ab" (20 wide) and "abcd" (40), 40 high together.
  const Case cases[] = {
      {LabelAlign::kLeft, LabelVAlign::kTop, {{u"ab", 100, 50}, {u"abcd", 100, 70}}},
      {LabelAlign::kCentre, LabelVAlign::kTop, {{u"ab", 190, 50}, {u"abcd", 180, 70}}},
      {LabelAlign::kRight, LabelVAlign::kTop, {{u"ab", 280, 50}, {u"abcd", 260, 70}}},
      {LabelAlign::kLeft, LabelVAlign::kMiddle, {{u"ab", 100, 80}, {u"abcd", 100, 100}}},
      {LabelAlign::kCentre, LabelVAlign::kBottom, {{u"ab", 190, 111}, {u"abcd", 180, 131}}},
      {LabelAlign::kRight, LabelVAlign::kBottom, {{u"ab", 280, 111}, {u"abcd", 260, 131}}},
  };
  // Across, "ab" is centred at 100 + (200 - 20) / 2 = 190 and right-aligned at 100 + 200 - 20 =
  // 280. The odd height brings out the rounding: the middle is (101 - 40) / 2 = 30.5 down, and the
  // first line goes to 50 + 30 = 80. At the bottom it starts at 50 + 61 = 111.
  for (const Case& c : cases) {
    auto label = MakeLabel(200, 101);
    label->InitLabel("ab\nabcd", c.align, c.valign);
    EXPECT_EQ(Drawn(*label), c.lines)
        << "align " << static_cast<int>(c.align) << ", valign " << static_cast<int>(c.valign);
  }
}

// A right-to-left line starts at the right, so left and right trade places for it; a centred one
// stays centred, and a left-to-right line beside it keeps its side.
TEST_F(LabelTest, ARightToLeftLineTakesTheOtherSide) {
  // This line is 20 wide, so kLeft puts it at 100 + 200 - 20 = 280, while "abcd" in the same label
  // stays at 100.
  const std::u16string hebrew = u"\u05d0\u05d1";
  const struct {
    LabelAlign align;
    float hebrewX, latinX;
  } cases[] = {{LabelAlign::kLeft, 280, 100},
               {LabelAlign::kCentre, 190, 180},
               {LabelAlign::kRight, 100, 260}};
  for (const auto& c : cases) {
    auto label = MakeLabel(200, 101);
    label->InitLabel("\u05d0\u05d1\nabcd", c.align);
    EXPECT_EQ(Drawn(*label), (std::vector<Line>{{hebrew, c.hebrewX, 50}, {u"abcd", c.latinX, 70}}))
        << "align " << static_cast<int>(c.align);
  }
}

TEST_F(LabelTest, WrappingBreaksAtSpacesAndInsideWordsTooLongForTheWidth) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    std::vector<std::u16string> lines;
  };
  // A width of 80 takes 8 units. A longer word is cut there, and its rest shares a line with the
  // next word, as in "ijkl mn". At 5 not even one character fits, yet each line takes one, so
  // wrapping always advances. At 30 three units fit, but the third would split the second pair, so
  // each line holds one pair.
  const Case cases[] = {
      {"words to the width", "one two three", 80, {u"one two", u"three"}},
      {"runs of spaces dropped at breaks and joins",
       "  one   two  three ",
       80,
       {u"one two", u"three"}},
      {"a long word breaks inside", "abcdefghijkl mn", 80, {u"abcdefgh", u"ijkl mn"}},
      {"a word twice too long", "abcdefghijklmnopqr", 80, {u"abcdefgh", u"ijklmnop", u"qr"}},
      {"explicit newlines, a blank line kept", "a\n\nb c", 80, {u"a", u"", u"b c"}},
      {"narrower than one character", "ab", 5, {u"a", u"b"}},
      {"pairs of UTF-16 units stay whole",
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       30,
       {u"\U0001F600", u"\U0001F600"}},
  };
  for (const Case& c : cases) {
    auto label = MakeLabel(c.width, 200);
    label->wrap = 1;
    label->InitLabel(c.text);
    // A blank line draws nothing, but the lines after it keep their rows.
    std::vector<Line> expected;
    for (std::size_t row = 0; row < c.lines.size(); ++row) {
      if (!c.lines[row].empty()) expected.push_back({c.lines[row], 100, 50 + 20.0F * row});
    }
    EXPECT_EQ(Drawn(*label), expected) << c.what;
    EXPECT_FLOAT_EQ(label->ContentSize().y, 20.0F * c.lines.size()) << c.what;
  }
}

TEST_F(LabelTest, ContentSizeIsTheTextsExtentInItsFont) {
  struct Case {
    const char* what;
    std::string text;
    std::uint8_t wrap;
    Vector2 size;
  };
  // The width is that of the longest line, not of the label: 13 units give 130 although the label
  // is 80 wide, and wrapping brings it to 70 for "one two".
  const Case cases[] = {
      {"one line", "one two three", 0, Vec2ICreate(130, 20)},
      {"newlines without wrapping", "ab\nabcd", 0, Vec2ICreate(40, 40)},
      {"wrapped at the width", "one two three", 1, Vec2ICreate(70, 40)},
      {"empty: one line's height", "", 0, Vec2ICreate(0, 20)},
  };
  for (const Case& c : cases) {
    auto label = MakeLabel(80, 10);
    label->wrap = c.wrap;
    label->InitLabel(c.text);
    const Vector2 size = label->ContentSize();
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.what;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.what;
  }
  // In the current font when it has none of its own, which stays current.
  auto label = MakeLabel(80, 10);
  label->font = nullptr;
  label->InitLabel("abc");
  const FontRef other = platform.MakeFont(7, 9);
  // The font becomes current after InitLabel, so the width must be measured at the time of the
  // call: 3 * 7 = 21.
  platform.SetCurrentFont(other);
  EXPECT_FLOAT_EQ(label->ContentSize().x, 21);
  EXPECT_EQ(platform.CurrentFont(), other);
}

TEST_F(LabelTest, DrawsWithoutAPictureInItsColourAndFontAndPutsBothBack) {
  auto label = MakeLabel(200, 20);
  label->InitLabel("hi");
  label->color = Color::Rgb(10, 20, 30);
  EXPECT_EQ(label->flag, 0);
  const Color before = Color::Rgba(1, 2, 3, 4);
  platform.SetColor(before);
  ASSERT_EQ(Drawn(*label).size(), 1U);
  EXPECT_EQ(platform.texts[0].color, Color::Rgb(10, 20, 30));
  EXPECT_EQ(platform.texts[0].font, font);
  EXPECT_EQ(platform.CurrentColor(), before);
  EXPECT_EQ(platform.CurrentFont(), platform.DefaultFont());

  // Without a colour of its own the label is drawn in the platform's current one.
  label->color.reset();
  ASSERT_EQ(Drawn(*label).size(), 1U);
  EXPECT_EQ(platform.texts[0].color, before);

  label->SetVisible(0);
  EXPECT_TRUE(Drawn(*label).empty());
}

TEST_F(LabelTest, TextIsUtf8BothWaysWithIllFormedBytesReplaced) {
  auto label = MakeLabel(200, 20);
  // A lone FF byte is not valid UTF-8 and becomes U+FFFD, which is written back as three bytes, so
  // Text does not always return the bytes that were set.
  label->SetText("Gr\xC3\xBC\xC3\x9F \xFF!");
  EXPECT_EQ(label->Text16(), u"Gr\u00FC\u00DF \uFFFD!");
  EXPECT_EQ(label->Text(), "Gr\xC3\xBC\xC3\x9F \xEF\xBF\xBD!");
}

TEST_F(LabelTest, ItsLookChangesWithEveryFieldItDraws) {
  auto label = MakeLabel(200, 20);
  label->InitLabel("a");
  const auto look = [&] {
    LookKey key;
    label->AddLook(key);
    return key.Value();
  };
  std::uint64_t last = look();
  // The changes add up on one label, and each key is compared with the one just before it. No
  // colour, black and a blue of 1 must give different keys, so a colour that is set has to be told
  // apart from none.
  const std::function<void()> changes[] = {
      [&] { label->SetText("b"); },
      [&] { label->color = Color::Rgb(0, 0, 0); },
      [&] { label->color = Color::Rgb(0, 0, 1); },
      [&] { label->font = platform.MakeFont(3, 3); },
      [&] { label->align = LabelAlign::kRight; },
      [&] { label->valign = LabelVAlign::kBottom; },
      [&] { label->wrap = 1; },
  };
  for (std::size_t at = 0; at < std::size(changes); ++at) {
    changes[at]();
    const std::uint64_t now = look();
    EXPECT_NE(now, last) << "change " << at;
    last = now;
  }
}

}  // namespace
}  // namespace brindlecove
