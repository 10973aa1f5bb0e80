// The multi-line input's editing option, against the recording platform: cells are 8 x 16 and
// the input sits at (350, 330), 200 x 200, so a row holds 25 cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/input.h"
#include "brindlecove/platform/utf8.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr KeyModifiers kShift = KeyModifiers::kShift;
constexpr KeyModifiers kCtrl = KeyModifiers::kCtrl;
constexpr KeyModifiers kNone = KeyModifiers::kNone;

// Leaves the text empty, so only the key code and the modifiers can act; Typed does the reverse,
// with key 0 and the characters as UTF-8.
KeyboardEvent Key(int key, KeyModifiers modifiers = kNone) {
  return {key, modifiers, false, ""};
}
KeyboardEvent Typed(const char* text) {
  return {0, kNone, false, text};
}

class InputEditingTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(1000, 100);
    input->editing = 1;
  }
  void Keys(const std::vector<KeyboardEvent>& events) {
    for (const KeyboardEvent& event : events) input->TakeKey(event);
  }
  // The caret's cell, from where it is drawn.
  std::pair<int, int> CaretCell() {
    // The caret is drawn only with a blink period and the focus. The records are cleared before
    // Draw so that the last rectangle belongs to this draw, whatever selection cells come before
    // it.
    input->caretBlinkFrames = 30;
    input->FocusChanged(true);
    platform.ClearRecords();
    input->Draw();
    const RectDraw& caret = platform.rects.back();
    // The caret's left edge lies on a cell boundary: x 398 gives 48 / 8, column 6.
    return {static_cast<int>(caret.x - 350) / 8, static_cast<int>(caret.y - 330) / 16};
  }

  std::shared_ptr<TInput> input;
};

TEST_F(InputEditingTest, EditsAsATextFieldDoes) {
  struct Case {
    const char* start;
    std::vector<KeyboardEvent> events;
    const char* expected;
  };
  // SetText leaves the caret at the end, so two Lefts in "abc" put the X after the a. Home stops
  // at the start of the row and with Ctrl at the start of the text. The word deletions keep the
  // space next to the word. The cut takes "bc", which then goes in before the a. The emoji is a
  // surrogate pair that Left crosses in one step, so Backspace removes the a.
  const Case cases[] = {
      {"abc", {Key(kKeyLeft), Key(kKeyLeft), Typed("X")}, "aXbc"},
      {"abc", {Key(kKeyHome), Typed("X")}, "Xabc"},
      {"ab\ncd", {Key(kKeyHome), Typed("X")}, "ab\nXcd"},
      {"ab\ncd", {Key(kKeyHome, kCtrl), Typed("X")}, "Xab\ncd"},
      {"ab\ncd", {Key(kKeyUp), Key(kKeyEnd), Typed("X")}, "abX\ncd"},
      {"foo bar", {Key(kKeyBackspace, kCtrl)}, "foo "},
      {"foo bar", {Key(kKeyLeft, kCtrl), Key(kKeyEnd, kShift), Key(kKeyDelete)}, "foo "},
      {"foo bar", {Key(kKeyHome), Key(kKeyDelete, kCtrl)}, " bar"},
      {"abc", {Key(KeyLetter('A'), kCtrl), Typed("z")}, "z"},
      {"abc", {Key(kKeyBackspace), Key(KeyLetter('Z'), kCtrl)}, "abc"},
      {"abc", {Key(kKeyBackspace), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrl)}, "ab"},
      {"abc",
       {Key(kKeyLeft, kShift), Key(kKeyLeft, kShift), Key(KeyLetter('X'), kCtrl), Key(kKeyHome),
        Key(KeyLetter('V'), kCtrl)},
       "bca"},
      {"ab", {Key(kKeyLeft), Key(kKeyEnter)}, "a\nb"},
      {"a\xF0\x9F\x98\x80", {Key(kKeyLeft), Key(kKeyBackspace)}, "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    input->SetText(c.start);
    Keys(c.events);
    EXPECT_EQ(input->Text(), c.expected) << c.start;
    // currChar counts UTF-16 units: 2 for the emoji that remains in the last case, not its 4
    // bytes.
    EXPECT_EQ(input->currChar, static_cast<int>(Utf8ToUtf16(c.expected).size())) << c.start;
  }
}

TEST_F(InputEditingTest, CopyPutsTheSelectionOnTheClipboard) {
  input->SetText("hello world");
  Keys({Key(kKeyLeft, kCtrl | kShift), Key(KeyLetter('C'), kCtrl)});
  EXPECT_EQ(platform.clipboard, u"world");
  EXPECT_EQ(input->Text(), "hello world");
}

TEST_F(InputEditingTest, UpAndDownKeepTheColumn) {
  input->SetText("abcdef\nab\nabcdef");
  EXPECT_EQ(CaretCell(), std::make_pair(6, 2));
  Keys({Key(kKeyUp)});
  EXPECT_EQ(CaretCell(), std::make_pair(2, 1));  // the short row's end, before its break
  // The column aimed for is still 6, although the caret stopped at 2 on the short row.
  Keys({Key(kKeyUp)});
  EXPECT_EQ(CaretCell(), std::make_pair(6, 0));
  // There is no row above the first, so Up goes to the start of the text.
  Keys({Key(kKeyUp)});
  EXPECT_EQ(CaretCell(), std::make_pair(0, 0));
  // Two presses reach the last row; the third has no row below and ends at the end of the text.
  Keys({Key(kKeyDown), Key(kKeyDown), Key(kKeyDown)});
  EXPECT_EQ(CaretCell(), std::make_pair(6, 2));
  // A wrapped row: 30 characters fill the 25 cells of the first row and 5 of the second.
  input->SetText(std::string(30, 'x'));
  Keys({Key(kKeyUp)});
  EXPECT_EQ(CaretCell(), std::make_pair(5, 0));
}

TEST_F(InputEditingTest, LimitsAndCountersFollowTheEdits) {
  input->InitInput(6, 1);
  // One break is allowed, so the second Enter is refused. "ab", the break and "cd" use five of the
  // six places, which leaves room for only the e of "efg".
  Keys({Typed("ab"), Key(kKeyEnter), Typed("cd"), Key(kKeyEnter), Typed("efg")});
  EXPECT_EQ(input->Text(), "ab\ncde");
  EXPECT_EQ(input->currChar, 6);
  EXPECT_EQ(input->currLine, 1);
  // The buffer has one slot more than the six characters allowed.
  EXPECT_EQ(input->text.size(), 7U);
  Keys({Key(kKeyBackspace), Key(kKeyBackspace), Key(kKeyBackspace), Key(kKeyBackspace)});
  EXPECT_EQ(input->Text(), "ab");
  EXPECT_EQ(input->currLine, 0);
  // Deleting also empties the slots behind the new end.
  EXPECT_EQ(input->text[2], u"");
  // The CR LF pair counts as one break and uses up the line limit. The next break is skipped
  // without ending the paste, so 2 and 3 fill the last two of the six places.
  platform.clipboard = u"1\r\n2\n3456789";
  Keys({Key(KeyLetter('V'), kCtrl)});
  EXPECT_EQ(input->Text(), "ab1\n23");
  EXPECT_EQ(input->currLine, 1);
}

TEST_F(InputEditingTest, APressPlacesTheCaretAndADragSelects) {
  input->SetText("abcd\nefgh");
  platform.HoldLeftButton(true);
  platform.SetPointer(350 + 8 + 2, 335);  // on the left part of the second cell
  input->Update(1);
  EXPECT_EQ(input->switch_, 1);
  platform.SetPointer(350 + 2 * 8 + 6, 330 + 16 + 4);  // right part of the 3rd cell, second row
  // The drag goes on while the button is held, even without a hit. Offset 22 is 6 into the third
  // cell and rounds up to column 3, so the caret lands before the h.
  input->Update(0);
  platform.HoldLeftButton(false);
  input->Update(0);
  platform.ClearRecords();
  input->Draw();
  // Selected: "bcd\nefg", seven cells behind the text.
  EXPECT_EQ(platform.rects.size(), 7U);
  Keys({Typed("X")});
  EXPECT_EQ(input->Text(), "aXh");
}

TEST_F(InputEditingTest, FocusAndKeysOnlyWhileEditing) {
  EXPECT_TRUE(input->TakesFocus());
  input->FocusChanged(true);
  EXPECT_EQ(input->switch_, 1);
  input->FocusChanged(false);
  EXPECT_EQ(input->switch_, 0);
  input->editing = 0;
  EXPECT_FALSE(input->TakesFocus());
  input->SetText("ab");
  EXPECT_FALSE(input->TakeKey(Typed("c")));
  EXPECT_FALSE(input->TakeKey(Key(kKeyBackspace)));
  EXPECT_EQ(input->Text(), "ab");
  input->editing = 1;
  EXPECT_TRUE(input->TakeKey(Key(kKeyBackspace)));
  // A key that editing has no use for is reported as not taken, even while editing is on.
  EXPECT_FALSE(input->TakeKey(Key(KeyFunction(5))));
  EXPECT_EQ(input->Text(), "a");
}

}  // namespace
}  // namespace brindlecove
