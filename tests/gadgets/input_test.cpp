/*
 * Drives a text input frame by frame on a platform that queues keys and records draws, and checks
 * what it stores, when it has focus and where its characters land. InitInput sizes and empties the
 * buffer, a click gives focus, and Update then moves keys from the queue into text, with currChar
 * and currLine counting what is used. The order matters: the click that gives focus flushes the
 * queue, so a test types its keys after it. Typing limits and cell positions run as tables.
 */
#include "brindlecove/gadgets/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// The cases type keys as they arrive from the platform: Backspace as \b (8), Enter as \r (13).

class InputTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
  }

  // The point lies inside the input, whose corner is (350, 330). A click toggles focus, so a
  // second call takes it away again.
  void ClickOnInput() { Frame(352, 340, 1); }
  void ClickElsewhere() { Frame(0, 0, 1); }
  void Frame(int x, int y, int hitCount) {
    platform.SetPointer(x, y);
    input->Update(hitCount);
  }

  // Types the keys and runs one frame for each.
  void TypeKeys(std::u16string_view keys) {
    // The keys are queued together, then each UTF-16 unit gets a frame without a click. A
    // surrogate pair is taken whole in one frame, so the loop may end with frames that find the
    // queue empty.
    platform.Type(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) Frame(0, 0, 0);
  }

  std::u16string Stored() const {
    std::u16string stored;
    for (int i = 0; i < input->currChar; ++i) stored += input->text[i];
    return stored;
  }

  std::shared_ptr<TInput> input;
};

// One row of the typing table. The size of stored, in UTF-16 units, is also the expected currChar,
// so an emoji counts as two. currLine is the number of breaks charged to the limit, which can
// differ from the breaks in stored.
struct TypingCase {
  const char* name;
  int maxChars;
  int maxLines;
  std::u16string keys;
  std::u16string stored;
  int currLine;
  std::uint8_t backspaceFreesLines = 0;
};
void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.name << " (" << c.maxChars << " chars, " << c.maxLines << " lines, "
       << (c.backspaceFreesLines != 0 ? "Backspace frees lines)" : "lines kept)");
}

class InputTypingTest : public InputTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputTypingTest, KeysFillTheBufferWithinItsLimits) {
  const TypingCase& c = GetParam();
  input->InitInput(c.maxChars, c.maxLines);
  input->backspaceFreesLines = c.backspaceFreesLines;
  ClickOnInput();
  TypeKeys(c.keys);
  EXPECT_EQ(Stored(), c.stored);
  EXPECT_EQ(input->currChar, static_cast<int>(c.stored.size()));
  EXPECT_EQ(input->currLine, c.currLine);
  // The buffer has one element more than maxChars, and elements from currChar on must be empty, so
  // Backspace has to clear what it removes. With "abe" stored and maxChars 3, element 3 is the
  // empty one.
  ASSERT_EQ(input->text.size(), static_cast<std::size_t>(c.maxChars) + 1);
  for (std::size_t i = 0; i < input->text.size(); ++i) {
    EXPECT_EQ(input->text[i].size(), static_cast<int>(i) < input->currChar ? 1U : 0U) << i;
  }
}

// Enter is charged to maxLines, a typed line feed is not. Take the keys a, Enter, Backspace, b,
// Enter, c with a limit of 1: Backspace removes the break but not its charge, so the second Enter
// is dropped and abc remains. With backspaceFreesLines at 1 the charge is returned and the second
// Enter is stored. Keys with a lone surrogate before b are split into two literals, because the
// hex escape would otherwise take the b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputTypingTest,
    ::testing::Values(
        TypingCase{"EnterStartsARow", 10, 2, u"ab\rc", u"ab\nc", 1},
        TypingCase{"FullBufferDropsCharsAndEnter", 3, 5, u"abcd\re", u"abc", 0},
        TypingCase{"BackspaceMakesRoomForOne", 3, 5, u"abcd\bef", u"abe", 0},
        TypingCase{"BackspaceOnEmptyDoesNothing", 5, 1, u"\b\ba", u"a", 0},
        TypingCase{"LineLimitDropsEnterOnly", 10, 1, u"a\rb\rc", u"a\nbc", 1},
        TypingCase{"BackspaceOverABreakKeepsItsLine", 10, 1, u"a\r\bb\rc", u"abc", 1},
        TypingCase{"EnterInsertsAtMostMaxLinesOverTheInputsLife", 10, 2, u"\r\b\r\b\r\b\r", u"", 2},
        TypingCase{"FreeingBackspaceOverABreakGivesTheEnterBack", 10, 1, u"a\r\bb\rc", u"ab\nc", 1,
                   1},
        TypingCase{"FreeingEnterInsertsAtMostMaxLinesAtOnce", 10, 2, u"\r\b\r\b\r\r\r", u"\n\n", 2,
                   1},
        TypingCase{"TypedLineFeedIsStoredUncounted", 10, 1, u"a\nb\r", u"a\nb\n", 1},
        TypingCase{"TypedLineFeedNeedsNoLineLeft", 10, 0, u"a\nb", u"a\nb", 0},
        TypingCase{"BackspaceGivesBackNoLineEvenAfterATypedLineFeed", 10, 1, u"\r\n\b\b\r\n\r",
                   u"\n", 1},
        TypingCase{"FreeingBackspaceGivesBackOnlyEnterLines", 10, 1, u"\r\n\b\b\r\n\r", u"\n\n", 1,
                   1},
        TypingCase{"PairTakesTwoElements", 10, 0, u"a\U0001F600b", u"a\U0001F600b", 0},
        TypingCase{"BackspaceRemovesAPairWhole", 10, 0, u"a\U0001F600\b", u"a", 0},
        TypingCase{"PairThatDoesNotFitIsRefusedWhole", 2, 0, u"a\U0001F600b", u"ab", 0},
        TypingCase{"PairFillsTheLastTwoPlaces", 3, 0, u"a\U0001F600b", u"a\U0001F600", 0},
        TypingCase{"LoneLowIsRefused", 10, 0,
                   u"a\xDE00"
                   u"b",
                   u"ab", 0},
        TypingCase{"LoneHighIsRefusedAndTheNextKeyTaken", 10, 0,
                   u"a\xD83D"
                   u"b\b",
                   u"a", 0},
        TypingCase{"LoneHighBeforeAPairKeepsThePair", 10, 0, u"\xD83D\U0001F600", u"\U0001F600",
                   0}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(InputTest, EnterInsertsNoMoreBreaksThanTheLimitHowEverTypedBreaksComeAndGo) {
  constexpr int kLines = 3;
  input->InitInput(100, kLines);
  ClickOnInput();
  // Backspace removes the line feed typed just before it. Rounds 1 to 3 thus leave one charged
  // break each; from round 4 on Enter is dropped and a round adds nothing.
  for (int round = 0; round < 10; ++round) TypeKeys(u"\r\n\b");
  EXPECT_EQ(Stored(), u"\n\n\n");
  EXPECT_EQ(input->currLine, kLines);
}

TEST_F(InputTest, BeforeInitInputEverythingIsDropped) {
  ClickOnInput();
  TypeKeys(u"a\r\b");
  EXPECT_EQ(input->currChar, 0);
  EXPECT_EQ(input->currLine, 0);
  EXPECT_TRUE(input->text.empty());
  input->DrawGadget(0);
  EXPECT_EQ(platform.images.size(), 1U);
  EXPECT_TRUE(platform.texts.empty());
}

TEST_F(InputTest, InitInputAgainStartsAnEmptyBuffer) {
  input->InitInput(10, 2);
  ClickOnInput();
  TypeKeys(u"ab\rc");
  input->InitInput(4, 1);
  EXPECT_EQ(input->currChar, 0);
  EXPECT_EQ(input->currLine, 0);
  EXPECT_EQ(input->text, std::vector<std::u16string>(5));
  // Focus survives InitInput, so no second click is needed. The line count is 0 again, so Enter
  // fits the limit of 1; with x, y and z it fills the four places, and w is dropped.
  TypeKeys(u"\rxyzw");
  EXPECT_EQ(Stored(), u"\nxyz");
}

TEST_F(InputTest, NegativeLimitsCountAsZero) {
  input->InitInput(-3, -1);
  EXPECT_EQ(input->maxChars, 0);
  EXPECT_EQ(input->maxLines, 0);
  EXPECT_EQ(input->text.size(), 1U);
  ClickOnInput();
  TypeKeys(u"a\r\b");
  EXPECT_EQ(input->currChar, 0);
}

TEST_F(InputTest, OneCharacterIsTakenPerFrameAndAPairWhole) {
  input->InitInput(10, 1);
  ClickOnInput();
  platform.Type(u"a\U0001F600c");
  Frame(0, 0, 0);
  EXPECT_EQ(Stored(), u"a");
  EXPECT_EQ(platform.QueuedChars(), 3U);
  Frame(0, 0, 0);
  EXPECT_EQ(Stored(), u"a\U0001F600");
  EXPECT_EQ(platform.QueuedChars(), 1U);
  // So no click that flushes the keys can come between the halves.
  ClickElsewhere();
  EXPECT_EQ(Stored(), u"a\U0001F600");
}

TEST_F(InputTest, TheClickThatGivesFocusDiscardsWhatWasTypedBefore) {
  input->InitInput(10, 1);
  platform.Type(u"xy");
  Frame(0, 0, 0);
  EXPECT_EQ(platform.QueuedChars(), 2U);  // without focus nothing is taken
  ClickOnInput();
  EXPECT_EQ(input->switch_, 1);
  EXPECT_EQ(platform.flushes, 1);
  EXPECT_EQ(input->currChar, 0);
  TypeKeys(u"z");
  EXPECT_EQ(Stored(), u"z");
}

TEST_F(InputTest, ASecondClickOnTheInputRemovesFocusWithoutFlush) {
  input->InitInput(10, 1);
  ClickOnInput();
  platform.Type(u"q");
  // The click that removes focus takes no key in its own frame: q stays queued, and the one flush
  // counted is from gaining focus.
  ClickOnInput();
  EXPECT_EQ(input->switch_, 0);
  EXPECT_EQ(platform.flushes, 1);
  EXPECT_EQ(platform.QueuedChars(), 1U);
  EXPECT_EQ(input->currChar, 0);
}

TEST_F(InputTest, AClickElsewhereRemovesFocusAndFlushes) {
  input->InitInput(10, 1);
  ClickOnInput();
  TypeKeys(u"a");
  platform.Type(u"bc");
  ClickElsewhere();
  EXPECT_EQ(input->switch_, 0);
  EXPECT_EQ(platform.flushes, 2);
  EXPECT_EQ(platform.QueuedChars(), 0U);
  EXPECT_EQ(Stored(), u"a");
  platform.Type(u"d");
  Frame(0, 0, 0);
  EXPECT_EQ(Stored(), u"a");
}

TEST_F(InputTest, ADisabledOrHiddenInputTakesNothing) {
  // Both setters switch the input off with 0, so one loop covers them. Each round needs a new,
  // focused input, and the flush count is reset because gaining focus has already added to it.
  for (auto hide : {&TGadget::SetEnabled, &TGadget::SetVisible}) {
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(10, 1);
    ClickOnInput();
    platform.flushes = 0;
    platform.Type(u"ab");
    ((*input).*hide)(0);
    Frame(400, 400, 0);
    ClickElsewhere();
    EXPECT_EQ(platform.QueuedChars(), 2U);
    EXPECT_EQ(platform.flushes, 0);
    // Focus is still held: an input that is switched off does not react to the click elsewhere.
    EXPECT_EQ(input->switch_, 1);
    EXPECT_EQ(input->state, 2);
    EXPECT_EQ(input->currChar, 0);
    platform.FlushKeyboard();
  }
}

struct Cell {
  std::size_t index;  // of the drawn text
  float x;
  float y;
};

// drawn counts the characters sent to the platform. Breaks are not among them: a, b, Enter, c,
// line feed, d give 4. cells lists just the positions worth checking.
struct GridCase {
  const char* name;
  float width;
  std::uint8_t autoBreak;
  std::u16string keys;
  std::size_t drawn;
  std::vector<Cell> cells;
};
void PrintTo(const GridCase& c, std::ostream* out) {
  *out << c.name << " (" << c.width << " px wide, autoBreak " << int{c.autoBreak} << ")";
}

class InputGridTest : public InputTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(InputGridTest, CharactersLieOnTheCellGrid) {
  const GridCase& c = GetParam();
  input->Resize(c.width, 200);
  input->autoBreak = c.autoBreak;
  // The limits are far above what the cases type, so the layout alone decides. At a width of 200 a
  // row holds 200 / 8 = 25 cells: index 24 lies at 350 + 24 * 8 = 542, and index 25 starts a row
  // at 330 + 16 = 346. A width of 5 holds no cell, so even the first character moves down a row.
  input->InitInput(1000, 100);
  ClickOnInput();
  TypeKeys(c.keys);
  input->DrawGadget(0);

  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_FLOAT_EQ(platform.images[0].width, c.width);
  EXPECT_EQ(platform.images[0].frame, 0);
  ASSERT_EQ(platform.texts.size(), c.drawn);
  for (const Cell& cell : c.cells) {
    EXPECT_FLOAT_EQ(platform.texts[cell.index].x, cell.x) << cell.index;
    EXPECT_FLOAT_EQ(platform.texts[cell.index].y, cell.y) << cell.index;
  }
}

// The default font's cells are 8 x 16; the input sits at (350, 330).
INSTANTIATE_TEST_SUITE_P(
    Layouts, InputGridTest,
    ::testing::Values(
        GridCase{"TwentyFiveFitARow",
                 200,
                 1,
                 std::u16string(26, u'm'),
                 26,
                 {{0, 350, 330}, {24, 542, 330}, {25, 350, 346}}},
        GridCase{"NarrowerThanACell", 5, 1, u"ab", 2, {{0, 350, 346}, {1, 350, 362}}},
        GridCase{
            "NoAutoBreakRunsPastTheEdge", 200, 0, std::u16string(26, u'm'), 26, {{25, 550, 330}}},
        GridCase{"LineBreaksStartRows",
                 200,
                 1,
                 u"ab\rc\nd",
                 4,
                 {{1, 358, 330}, {2, 350, 346}, {3, 350, 362}}},
        GridCase{"BackspacedBreakContinuesTheRow", 200, 1, u"ab\r\bc", 3, {{2, 366, 330}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST_F(InputTest, AnInputFontSetsTheCellAndTheCurrentFontIsRestored) {
  const FontRef own = platform.MakeFont(10, 20);
  input->SetFont(own);
  input->SetFont(nullptr);
  EXPECT_EQ(input->font, own);
  input->InitInput(10, 1);
  EXPECT_EQ(input->fontX, 10);
  EXPECT_EQ(input->fontY, 20);
  EXPECT_EQ(platform.CurrentFont(), platform.DefaultFont());

  ClickOnInput();
  TypeKeys(u"a\rb");
  input->Draw();
  ASSERT_EQ(platform.texts.size(), 2U);
  EXPECT_EQ(platform.texts[1].font, own);
  // The second row starts one cell of the input's own font below the top: 330 + 20 = 350.
  EXPECT_FLOAT_EQ(platform.texts[1].y, 350);
  EXPECT_EQ(platform.CurrentFont(), platform.DefaultFont());
}

TEST_F(InputTest, WithoutAFontTheCellIsMeasuredInTheCurrentFont) {
  platform.SetCurrentFont(platform.MakeFont(6, 12));
  input->InitInput(10, 1);
  EXPECT_EQ(input->fontX, 6);
  EXPECT_EQ(input->fontY, 12);
}

}  // namespace
}  // namespace brindlecove
