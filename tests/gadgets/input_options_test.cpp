// The text input's options, against the recording platform. The default font's cells are 8 x 16
// and the input sits at (350, 330), 200 x 200, as in the demo.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/input.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr int kKeyV = KeyLetter('V');
constexpr int kKeyC = KeyLetter('C');

class InputOptionsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(1000, 100);
  }

  // Runs one frame. A press made before the call is seen by Update, and EndFrame comes after it to
  // close the frame. The defaults put the pointer outside the input and report no hit.
  void Frame(int x = 0, int y = 0, int hitCount = 0) {
    platform.SetPointer(x, y);
    input->Update(hitCount);
    platform.EndFrame();
  }
  // The point lies inside the input, and the hit count of 1 makes the frame a click on it.
  void Focus() { Frame(352, 340, 1); }
  void TypeKeys(std::u16string_view keys) {
    platform.Type(keys);
    // One frame for each UTF-16 unit queued, so a surrogate pair takes two. Tests that count blink
    // frames depend on this.
    for (std::size_t i = 0; i < keys.size(); ++i) Frame();
  }
  void Redraw() {
    // Dropping the earlier records makes the counts and indexes in the tests refer to this one
    // draw.
    platform.ClearRecords();
    input->DrawGadget(0);
  }
  std::u16string Stored() const {
    std::u16string stored;
    // Reads only up to currChar, which marks the end of the text; the buffer itself is larger.
    for (int i = 0; i < input->currChar; ++i) stored += input->text[i];
    return stored;
  }

  std::shared_ptr<TInput> input;
};

TEST_F(InputOptionsTest, WithoutOptionsNothingNewIsAskedOrDrawn) {
  platform.clipboard = u"pasted";
  Focus();
  // Enter arrives as a carriage return and is stored as a line feed.
  TypeKeys(u"ab\rc");
  platform.PressWithCtrl(kKeyV);
  platform.PressWithCtrl(kKeyC);
  Frame();
  Redraw();
  EXPECT_EQ(Stored(), u"ab\nc");
  EXPECT_EQ(platform.clipboard, u"pasted");
  EXPECT_EQ(platform.optionQueries, 0);
  // Neither a caret nor a focus outline is drawn, although the input has the focus.
  EXPECT_TRUE(platform.rects.empty());
  EXPECT_TRUE(platform.clips.empty());
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_EQ(platform.images[0].frame, 0);
}

TEST_F(InputOptionsTest, BackspaceGivesPastedAndEnteredLinesBackOnlyWithTheOption) {
  struct Case {
    std::uint8_t backspaceFreesLines;
    std::u16string stored;
    int currLine;
  };
  // The paste and the Enter bring currLine to its limit of 2, and the three backspaces leave just
  // "a". Without the option currLine stays at 2, so the second paste ends at its leading break,
  // before the b, and the last Enter is refused. With it currLine falls to 0, and the pasted break
  // and the Enter both fit, ending at 2 again.
  for (const auto& [freesLines, stored, currLine] : {Case{0, u"a", 2}, Case{1, u"a\nb\n", 2}}) {
    // A new input for each case, since the count of used lines would otherwise carry over.
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(20, 2);
    input->clipboard = 1;
    input->backspaceFreesLines = freesLines;
    Focus();
    platform.clipboard = u"a\nb";
    platform.PressWithCtrl(kKeyV);
    Frame();
    TypeKeys(u"\r\b\b\b");  // the Enter break, then b and the pasted break
    platform.clipboard = u"\nb";
    platform.PressWithCtrl(kKeyV);
    Frame();
    TypeKeys(u"\r");
    EXPECT_EQ(Stored(), stored) << static_cast<int>(freesLines);
    EXPECT_EQ(input->currLine, currLine) << static_cast<int>(freesLines);
  }
}

TEST_F(InputOptionsTest, CaretBlinksInFramesWhileFocusedAndRestartsOnEachChange) {
  input->caretBlinkFrames = 2;
  const auto caretShown = [this] {
    Redraw();
    return !platform.rects.empty();
  };
  EXPECT_FALSE(caretShown());  // no focus yet
  Focus();
  // The caret is looked at before each frame, starting from the one that gave the focus: two
  // frames shown, two hidden, two shown.
  std::vector<bool> shown;
  for (int frame = 0; frame < 6; ++frame) {
    shown.push_back(caretShown());
    Frame();
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true}));

  // The loop ended at the start of a hidden stretch, so one more frame is still inside it. Without
  // the typed x the next frame would begin a shown stretch by itself; the assertion makes sure the
  // caret was hidden before the key.
  Frame();  // hidden again
  ASSERT_FALSE(caretShown());
  TypeKeys(u"x");
  EXPECT_TRUE(caretShown());
  Frame(0, 0, 1);  // a click elsewhere takes the focus, and the caret with it
  EXPECT_FALSE(caretShown());
}

// The name labels the test, and x and y are the top left corner of the caret in pixels.
struct CaretCase {
  const char* name;
  std::u16string keys;
  float x, y;
};
// Lets GoogleTest print the case by name in place of its raw bytes. It is found by the argument's
// namespace, so it has to stay in the same one as the struct.
void PrintTo(const CaretCase& c, std::ostream* out) {
  *out << c.name;
}

class InputCaretTest : public InputOptionsTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(InputCaretTest, CaretStandsInTheCellOfTheNextCharacter) {
  // At 30 frames a stretch, the caret is still in its first shown one when the test draws.
  input->caretBlinkFrames = 30;
  Focus();
  TypeKeys(GetParam().keys);
  Redraw();
  ASSERT_EQ(platform.rects.size(), 1U);
  EXPECT_EQ(platform.rects[0], (RectDraw{GetParam().x, GetParam().y, 1, 16}));
}

// Two characters put the caret at 350 + 2 * 8 = 366. A full row of 25 * 8 = 200 pixels sends it to
// the start of the next row, at 330 + 16 = 346, before any character is there.
INSTANTIATE_TEST_SUITE_P(
    Cells, InputCaretTest,
    ::testing::Values(CaretCase{"Empty", u"", 350, 330}, CaretCase{"AfterTwo", u"ab", 366, 330},
                      CaretCase{"AfterEnter", u"ab\r", 350, 346},
                      CaretCase{"AfterAFullRow", std::u16string(25, u'm'), 350, 346},
                      CaretCase{"AfterBackspace", u"ab\b", 358, 330}),
    [](const ::testing::TestParamInfo<CaretCase>& info) { return info.param.name; });

TEST_F(InputOptionsTest, FocusMarkIsTheNextFrameOrElseAnOutline) {
  struct Case {
    int frames;
    bool focused;
    int frameDrawn;
    std::vector<RectDraw> outline;
  };
  // The top and bottom edges run the full width. The side edges start one pixel lower and are 198
  // high, so they end at 529, where the bottom edge begins, and no corner is drawn twice.
  const std::vector<RectDraw> outline = {
      {350, 330, 200, 1}, {350, 529, 200, 1}, {350, 331, 1, 198}, {549, 331, 1, 198}};
  // An image with a second frame shows the focus by that frame and gets no outline. With a single
  // frame the picture stays the same and the outline is added.
  const Case cases[] = {
      {2, true, 1, {}}, {2, false, 0, {}}, {1, true, 0, outline}, {1, false, 0, {}}};
  for (const Case& c : cases) {
    // Only the frame count matters to the choice, so a bare image with that field set is enough.
    auto strip = std::make_shared<TImage>();
    strip->frames = c.frames;
    input = TInput::CreateInput(350, 330, 200, 200, strip, nullptr);
    input->focusMark = 1;
    if (c.focused) Focus();
    Redraw();
    ASSERT_EQ(platform.images.size(), 1U);
    EXPECT_EQ(platform.images[0].frame, c.frameDrawn) << c.frames << " frames";
    EXPECT_EQ(platform.rects, c.outline) << c.frames << " frames, focused " << c.focused;
  }
}

TEST_F(InputOptionsTest, ClipKeepsTextInsideAndScrollsToTheRowBeingTyped) {
  input->clip = 1;
  input->caretBlinkFrames = 30;
  Focus();
  // 200 pixels hold 12 whole rows of 16: the 13th break puts the caret on row 13.
  TypeKeys(u"top" + std::u16string(13, u'\r') + u"end");
  Redraw();
  const RectDraw field{350, 330, 200, 200};
  // The clip is set once to the field and then lifted, so that it does not reach what is drawn
  // afterwards.
  ASSERT_EQ(platform.clips, (std::vector<std::optional<RectDraw>>{field, std::nullopt}));
  // Three letters of "top" and three of "end": breaks draw nothing, and a row scrolled out of view
  // is still sent to the platform, where the clip hides it.
  ASSERT_EQ(platform.texts.size(), 6U);
  for (const TextDraw& text : platform.texts) EXPECT_EQ(text.clip, field);
  // The caret's row 13 has to appear as row 11, the last whole one, so everything moves up by two
  // rows.
  EXPECT_FLOAT_EQ(platform.texts[0].y, 330 - 2 * 16);   // "t", scrolled out
  EXPECT_FLOAT_EQ(platform.texts[3].y, 330 + 11 * 16);  // "e", on the last whole row
  ASSERT_EQ(platform.rects.size(), 1U);
  EXPECT_FLOAT_EQ(platform.rects[0].y, 330 + 11 * 16);

  // The backspaces take "end" and ten of the breaks. Three breaks remain, and a caret on row 3
  // fits within the twelve whole rows, so the scroll offset returns to zero.
  TypeKeys(std::u16string(13, u'\b'));  // back to row 0: nothing is scrolled
  Redraw();
  EXPECT_FLOAT_EQ(platform.texts[0].y, 330);
}

TEST_F(InputOptionsTest, PaddingInsetsTheGridItsWrapAndItsClip) {
  input->padding = 4;
  input->clip = 1;
  Focus();
  TypeKeys(std::u16string(25, u'm'));  // 192 inner pixels hold 24 cells
  Redraw();
  ASSERT_EQ(platform.texts.size(), 25U);
  EXPECT_FLOAT_EQ(platform.texts[0].x, 354);
  EXPECT_FLOAT_EQ(platform.texts[0].y, 334);
  // The 24th cell is the last of the first row; the 25th character wraps to the padded left edge,
  // one row down at 334 + 16.
  EXPECT_FLOAT_EQ(platform.texts[23].x, 354 + 23 * 8);
  EXPECT_FLOAT_EQ(platform.texts[24].x, 354);
  EXPECT_FLOAT_EQ(platform.texts[24].y, 350);
  EXPECT_EQ(platform.clips.front(), (RectDraw{354, 334, 192, 192}));
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_FLOAT_EQ(platform.images[0].width, 200);  // the background still fills the input
}

struct WrapCase {
  const char* name;
  std::u16string keys;
  std::vector<std::string> rows;  // what each row shows, '_' for a space
};
void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.name;
}

class InputWordWrapTest : public InputOptionsTest, public ::testing::WithParamInterface<WrapCase> {
 protected:
  // The drawn characters as rows of a character grid, from their positions.
  std::vector<std::string> DrawnRows() const {
    std::vector<std::string> rows;
    for (const TextDraw& text : platform.texts) {
      // Undoes the placement of the cells: y 346 is row 1 and x 366 is column 2.
      const auto row = static_cast<std::size_t>((text.y - 330) / 16);
      const auto col = static_cast<std::size_t>((text.x - 350) / 8);
      if (rows.size() <= row) rows.resize(row + 1);
      // Cells that nothing was drawn in are filled with a dot, so a character placed too far to
      // the right shows up as a gap in the comparison.
      if (rows[row].size() <= col) rows[row].resize(col + 1, '.');
      rows[row][col] = text.text == u" " ? '_' : static_cast<char>(text.text[0]);
    }
    return rows;
  }
};

TEST_P(InputWordWrapTest, AWordThatWouldCrossTheEdgeMovesToTheNextRow) {
  input->Resize(80, 200);  // ten cells a row
  input->wordWrap = 1;
  Focus();
  TypeKeys(GetParam().keys);
  Redraw();
  EXPECT_EQ(DrawnRows(), GetParam().rows);
}

// "hello " leaves four cells of ten and "world" needs five, so it moves down. A word longer than a
// row is cut at the edge, but only after it has moved to a row of its own: "bcdefghijk", then
// "lm". A space that finds the row full goes to the first cell of the next. After a break the
// count starts again: "cd efghij " fills ten cells and "kl" moves.
INSTANTIATE_TEST_SUITE_P(
    Words, InputWordWrapTest,
    ::testing::Values(WrapCase{"MovesTheWord", u"hello world", {"hello_", "world"}},
                      WrapCase{"LastOfSeveralSpaces", u"aa bb cc dd", {"aa_bb_cc_", "dd"}},
                      WrapCase{"LongWordBreaksAtTheEdge", u"abcdefghijklm", {"abcdefghij", "klm"}},
                      WrapCase{"WordAfterALongWord", u"a bcdefghijklm", {"a_", "bcdefghijk", "lm"}},
                      WrapCase{"SpaceAtTheEdgeStartsTheRow", u"abcdefghij k", {"abcdefghij", "_k"}},
                      WrapCase{
                          "BreakStartsAFreshRow", u"ab\rcd efghij kl", {"ab", "cd_efghij_", "kl"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST_F(InputOptionsTest, WordWrapNeedsAutoBreak) {
  input->Resize(80, 200);
  input->wordWrap = 1;
  input->autoBreak = 0;
  Focus();
  TypeKeys(u"hello world");
  Redraw();
  ASSERT_EQ(platform.texts.size(), 11U);
  // The eleventh character stays on the first row, starting right at the edge of the 80 pixels.
  EXPECT_FLOAT_EQ(platform.texts[10].x, 350 + 10 * 8);
  EXPECT_FLOAT_EQ(platform.texts[10].y, 330);
}

// The limits and the typed text set the scene; stored and currLine are what is expected after the
// paste.
struct PasteCase {
  const char* name;
  int maxChars, maxLines;
  std::u16string typed;
  std::u16string clipboard;
  std::u16string stored;
  int currLine;
};
void PrintTo(const PasteCase& c, std::ostream* out) {
  *out << c.name;
}

class InputPasteTest : public InputOptionsTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(InputPasteTest, CtrlVInsertsWhatFitsWhole) {
  const PasteCase& c = GetParam();
  // The option is set before InitInput here and after it in other tests; it has to work in either
  // order.
  input->clipboard = 1;
  input->InitInput(c.maxChars, c.maxLines);
  Focus();
  TypeKeys(c.typed);
  platform.clipboard = c.clipboard;
  platform.PressWithCtrl(kKeyV);
  Frame();
  EXPECT_EQ(Stored(), c.stored);
  EXPECT_EQ(input->currChar, static_cast<int>(c.stored.size()));
  EXPECT_EQ(input->currLine, c.currLine);
}

// A break or a pair that does not fit ends the paste. With one break typed and a limit of two,
// "a\nb\nc" stops before its second break. With two places, the emoji after the a needs two and
// finds one, so the b is not taken either, though it would fit. Lone surrogates and control
// characters are skipped and the paste goes on. That literal is split because a hex escape would
// take in the b and c after it as digits.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, InputPasteTest,
    ::testing::Values(
        PasteCase{"AfterTypedText", 20, 2, u"ab", u"cd", u"abcd", 0},
        PasteCase{"AsMuchAsFits", 5, 2, u"ab", u"cdefg", u"abcde", 0},
        PasteCase{"EachKindOfBreakIsOne", 20, 5, u"", u"a\r\nb\rc\nd", u"a\nb\nc\nd", 3},
        PasteCase{"BreaksCountAgainstTheLineLimit", 20, 2, u"\r", u"a\nb\nc", u"\na\nb", 2},
        PasteCase{"BreakNeedsARoomToo", 2, 5, u"", u"a\nb", u"a\n", 1},
        PasteCase{"PairGoesInWhole", 10, 0, u"", u"a\U0001F600b", u"a\U0001F600b", 0},
        PasteCase{"PairThatDoesNotFitEndsThePaste", 2, 0, u"", u"a\U0001F600b", u"a", 0},
        PasteCase{"LoneHalvesAndControlsAreLeftOut", 20, 0, u"",
                  u"a\xDC00"
                  u"b\t\x7F\xD800"
                  u"c",
                  u"abc", 0},
        PasteCase{"EmptyClipboard", 20, 0, u"ab", u"", u"ab", 0},
        PasteCase{"IntoAFullBuffer", 2, 0, u"ab", u"c", u"ab", 0}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

TEST_F(InputOptionsTest, PasteAndCopyNeedCtrlTheOptionAndTheFocus) {
  platform.clipboard = u"xy";
  input->clipboard = 1;
  Focus();
  platform.PressKey(kKeyV);
  // Ctrl is down by the time of the frame, but the press itself was made without it, so it is no
  // paste.
  platform.HoldKey(kKeyCtrl, true);  // held only after V went down
  Frame();
  EXPECT_EQ(input->currChar, 0);

  Frame(0, 0, 1);  // the focus goes
  platform.PressWithCtrl(kKeyV);
  Frame();
  EXPECT_EQ(input->currChar, 0);

  input->clipboard = 0;
  Focus();
  platform.PressWithCtrl(kKeyV);
  Frame();
  EXPECT_EQ(input->currChar, 0);
  input->clipboard = 1;
  platform.PressWithCtrl(kKeyV);
  Frame();
  // A single "xy" shows that the presses ignored earlier were dropped and not kept until the
  // option came on.
  EXPECT_EQ(Stored(), u"xy");
}

// The modifiers that count are those held as the key went down, whatever is held by the frame.
TEST_F(InputOptionsTest, OnlyAPressMadeWithCtrlAloneIsAShortcut) {
  struct Case {
    KeyModifiers modifiers;
    bool ctrlHeldAtTheFrame;
    bool shortcut;
  };
  // The first two cases differ only in whether Ctrl is still held at the frame, and both count. In
  // the third Ctrl is held at the frame but was not when the key went down. Shift or Alt added to
  // Ctrl rules the shortcut out.
  for (const Case& c :
       {Case{KeyModifiers::kCtrl, false, true}, Case{KeyModifiers::kCtrl, true, true},
        Case{KeyModifiers::kNone, true, false},
        Case{KeyModifiers::kCtrl | KeyModifiers::kShift, true, false},
        Case{KeyModifiers::kCtrl | KeyModifiers::kAlt, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "modifiers " << static_cast<int>(c.modifiers)
                                      << ", Ctrl held at the frame " << c.ctrlHeldAtTheFrame);
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(1000, 100);
    input->clipboard = 1;
    Focus();
    TypeKeys(u"a");
    // Set to something other than the typed text, so that a copy can be told from no copy. A
    // shortcut copies "a" over it and then pastes that, giving "aa"; otherwise both the clipboard
    // and the text stay as they were.
    platform.clipboard = u"xy";
    platform.PressKey(kKeyC, c.modifiers);
    platform.HoldKey(kKeyCtrl, c.ctrlHeldAtTheFrame);
    Frame();
    EXPECT_EQ(platform.clipboard, c.shortcut ? u"a" : u"xy");
    platform.PressKey(kKeyV, c.modifiers);
    Frame();
    EXPECT_EQ(Stored(), c.shortcut ? u"aa" : u"a");
  }
}

TEST_F(InputOptionsTest, CtrlCCopiesTheWholeTextBreaksIncluded) {
  input->clipboard = 1;
  Focus();
  TypeKeys(u"ab\rc\U0001F600");
  platform.PressWithCtrl(kKeyC);
  Frame();
  // The typed carriage return is copied as the line feed it is stored as, and the pair keeps both
  // halves.
  EXPECT_EQ(platform.clipboard, u"ab\nc\U0001F600");
  EXPECT_EQ(Stored(), u"ab\nc\U0001F600");
}

}  // namespace
}  // namespace brindlecove
