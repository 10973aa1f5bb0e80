/*
 * Runs the text editing model through tables of cases, with no gadget involved. A case is usually
 * loaded from a string that marks caret and anchor, put through an operation, and written back in
 * the same notation, so text and selection are compared together. The history tests instead play
 * scripts in which one character stands for one operation. After many edits the model's own
 * counters are checked against a fresh count. Positions are UTF-16 units, though the marked
 * strings are UTF-8.
 */
#include "gadgets/text/text_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/utf8.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

// States are written as UTF-8 text with '|' at the caret and '^' at the anchor when it differs.
void Load(TextEdit& edit, std::string_view marked) {
  // A mark's position is the UTF-16 length of the text gathered before it: in "a\U0001F600|b" that
  // is five bytes but three units, so the caret is 3. Neither mark can be used as text in a case.
  std::string plain;
  int caret = 0;
  int anchor = -1;
  for (char c : marked) {
    if (c == '|' || c == '^') {
      (c == '|' ? caret : anchor) = static_cast<int>(Utf8ToUtf16(plain).size());
    } else {
      plain += c;
    }
  }
  // The text goes in first because positions are clamped to it. Extending to the caret then leaves
  // the anchor behind; without a '^' both calls use one position and nothing is selected.
  edit.SetText(Utf8ToUtf16(plain));
  edit.SetCaret(anchor < 0 ? caret : anchor, false);
  edit.SetCaret(caret, true);
}

std::string Show(const TextEdit& edit) {
  std::u16string text = edit.Text();
  const auto [from, to] = edit.Selection();
  // The later mark goes in first so that the earlier index still holds. With nothing selected,
  // this '|' is the only mark.
  text.insert(to, 1, edit.Caret() == to ? u'|' : u'^');
  if (from != to) text.insert(from, 1, edit.Caret() == from ? u'|' : u'^');
  return Utf16ToUtf8(text);
}

// The counters kept as edits go must match a count from scratch.
void ExpectCounters(const TextEdit& edit) {
  const std::u16string& text = edit.Text();
  // A pair has one low surrogate, so leaving those out counts code points: "a\U0001F600" has three
  // units, one of them low, hence two. Insertion turns lone surrogates into U+FFFD, so none upset
  // the count.
  EXPECT_EQ(
      edit.CodePoints(),
      static_cast<int>(text.size() - std::count_if(text.begin(), text.end(), IsLowSurrogate)));
  EXPECT_EQ(edit.Breaks(), static_cast<int>(std::count(text.begin(), text.end(), u'\n')));
}

// A negative number lifts a limit. The three are, in order, code points, UTF-16 units and line
// breaks.
EditLimits Unlimited() {
  return {-1, -1, -1};
}

struct MoveCase {
  const char* start;
  CaretMove move;
  bool extend;
  const char* expected;
};

TEST(TextEditTest, CaretMoves) {
  // A plain Left or Right collapses a selection to that side without a further step: "a^bc|"
  // becomes "a|bc". Word left passes spaces and punctuation to reach a word's start, so "foo,
  // |bar" becomes "|foo, bar"; word right stops at a word's end. Underscores, accented letters and
  // emoji belong to words, while a no-break space parts them.
  const MoveCase cases[] = {
      {"ab|c", CaretMove::kLeft, false, "a|bc"},
      {"|abc", CaretMove::kLeft, false, "|abc"},
      {"abc|", CaretMove::kRight, false, "abc|"},
      {"a\U0001F600|b", CaretMove::kLeft, false, "a|\U0001F600b"},
      {"a|\U0001F600b", CaretMove::kRight, false, "a\U0001F600|b"},
      {"a|\U0001F600b", CaretMove::kRight, true, "a^\U0001F600|b"},
      {"a^bc|", CaretMove::kLeft, false, "a|bc"},
      {"a|bc^", CaretMove::kRight, false, "abc|"},
      {"a^bc|", CaretMove::kLeft, true, "a^b|c"},
      {"a^bc|", CaretMove::kHome, false, "|abc"},
      {"ab|c", CaretMove::kHome, true, "|ab^c"},
      {"ab|c", CaretMove::kEnd, false, "abc|"},
      {"foo bar|", CaretMove::kWordLeft, false, "foo |bar"},
      {"foo bar |", CaretMove::kWordLeft, false, "foo |bar "},
      {"foo, |bar", CaretMove::kWordLeft, false, "|foo, bar"},
      {"foo b|ar", CaretMove::kWordLeft, false, "foo |bar"},
      {"|foo bar", CaretMove::kWordRight, false, "foo| bar"},
      {"foo| bar", CaretMove::kWordRight, false, "foo bar|"},
      {"foo b|ar", CaretMove::kWordRight, true, "foo b^ar|"},
      {"x a_b1|", CaretMove::kWordLeft, false, "x |a_b1"},
      {"na\u00efve \u00e9|", CaretMove::kWordLeft, false, "na\u00efve |\u00e9"},
      {"|\u65e5\u672c x", CaretMove::kWordRight, false, "\u65e5\u672c| x"},
      {"a \U0001F600\U0001F600|", CaretMove::kWordLeft, false, "a |\U0001F600\U0001F600"},
      {"x\u00a0y|", CaretMove::kWordLeft, false, "x\u00a0|y"},
      {"a\u3000|b", CaretMove::kWordRight, false, "a\u3000b|"},
  };
  for (const MoveCase& c : cases) {
    TextEdit edit(Unlimited());
    Load(edit, c.start);
    edit.MoveCaret(c.move, c.extend);
    EXPECT_EQ(Show(edit), c.expected) << c.start << " move " << static_cast<int>(c.move);
  }
}

TEST(TextEditTest, SetCaretClampsAndStaysOffTheMiddleOfAPair) {
  TextEdit edit;
  edit.SetText(u"a\U0001F600b");
  // The pair fills units 1 and 2 of four, so position 2 would split it and falls back to 1.
  // Positions out of range go to the nearer end.
  const int cases[][2] = {{-5, 0}, {2, 1}, {3, 3}, {99, 4}};
  for (const auto& [pos, expected] : cases) {
    edit.SetCaret(pos, false);
    EXPECT_EQ(edit.Caret(), expected) << pos;
    EXPECT_EQ(edit.Anchor(), expected) << pos;
  }
  edit.SetCaret(0, false);
  edit.SetCaret(2, true);
  EXPECT_EQ(Show(edit), "^a|\U0001F600b");
  EXPECT_EQ(edit.SelectedText(), u"a");
}

TEST(TextEditTest, SelectAllAndSelectWordAt) {
  struct Case {
    const char* text;
    int pos;
    const char* expected;
  };
  // The run of like characters around the position is taken: letters with underscores, or spaces,
  // but a lone sign such as the "+" of "+=". At the end of the text the run before it counts. In
  // "x \U0001F600y" position 3 is inside the pair, yet the selection starts at 2.
  const Case cases[] = {
      {"foo bar", 1, "^foo| bar"},
      {"foo bar", 0, "^foo| bar"},
      {"foo   bar", 4, "foo^   |bar"},
      {"foo bar", 3, "foo^ |bar"},
      {"a+=b", 1, "a^+|=b"},
      {"foo", 3, "^foo|"},
      {"x \U0001F600y", 3, "x ^\U0001F600y|"},
      {"", 0, "|"},
      {"a__b-c", 2, "^a__b|-c"},
  };
  for (const Case& c : cases) {
    TextEdit edit(Unlimited());
    edit.SetText(Utf8ToUtf16(c.text));
    edit.SelectWordAt(c.pos);
    EXPECT_EQ(Show(edit), c.expected) << c.text << " at " << c.pos;
  }
  TextEdit edit;
  edit.SetText(u"abc");
  edit.SelectAll();
  EXPECT_EQ(Show(edit), "^abc|");
}

struct InsertCase {
  const char* start;
  EditLimits limits;
  std::u16string inserted;
  const char* expected;
};

// Incoming text is normalised as well: CR LF and a lone CR each become one "\n", other control
// characters vanish and lone surrogates turn into U+FFFD. If nothing survives, the selection stays
// instead of being deleted.
TEST(TextEditTest, InsertKeepsToLimitsAndFiltersText) {
  // Limits apply to what remains once the selection is gone: with three code points allowed,
  // "a^bc|" keeps one and has room for "xy". A pair that would pass the unit limit is left out
  // whole. Breaks over their limit are dropped but the text after them goes on, so "a\nb\nc" with
  // one break gives "a\nbc".
  const InsertCase cases[] = {
      {"ab|", {5, -1, 0}, u"cdefg", "abcde|"},
      {"ab|", {2, -1, 0}, u"c", "ab|"},
      {"ab|", {-1, 3, 0}, u"\U0001F600", "ab|"},
      {"a|", {-1, 3, 0}, u"\U0001F600x", "a\U0001F600|"},
      {"ab|", {3, -1, 0}, u"\U0001F600\U0001F600", "ab\U0001F600|"},
      {"a^bc|", {3, -1, 0}, u"xyz", "axy|"},
      {"a|b", {-1, -1, -1}, u"xyz", "axyz|b"},
      {"|", {-1, -1, 0}, u"a\nb", "ab|"},
      {"|", {-1, -1, 1}, u"a\nb\nc", "a\nbc|"},
      {"x\n^y|", {-1, -1, 1}, u"\nz", "x\nz|"},
      {"|", {-1, -1, -1}, u"a\r\nb\rc\n\r", "a\nb\nc\n\n|"},
      {"|",
       {-1, -1, -1},
       u"a\tb\x01"
       u"c\x7f\x85",
       "abc|"},
      {"|", {-1, -1, -1}, std::u16string{u'a', 0xD800, u'b', 0xDC00}, "a\ufffdb\ufffd|"},
      {"|", {-1, -1, -1}, std::u16string{0xDBFF}, "\ufffd|"},
      {"a^b|", {-1, -1, -1}, u"\x01", "a^b|"},
  };
  for (const InsertCase& c : cases) {
    TextEdit edit(c.limits);
    Load(edit, c.start);
    edit.Insert(c.inserted);
    EXPECT_EQ(Show(edit), c.expected) << c.start << " + " << Utf16ToUtf8(c.inserted);
    ExpectCounters(edit);
  }
}

TEST(TextEditTest, InsertAnswersWhatChanged) {
  TextEdit edit(Unlimited());
  Load(edit, "a^bc|d");
  // Both counts are UTF-16 units: "bc" goes, and one code point comes in as two.
  const EditChange change = edit.Insert(u"\U0001F600");
  EXPECT_TRUE(change.changed);
  EXPECT_EQ(change.at, 1);
  EXPECT_EQ(change.removed, 2);
  EXPECT_EQ(change.inserted, 2);
  EXPECT_FALSE(edit.Insert(u"").changed);
}

TEST(TextEditTest, SetTextKeepsToLimitsAndForgetsHistory) {
  TextEdit edit({4, -1, 0});
  edit.Insert(u"x");
  edit.SetText(u"ab\ncdefg");
  EXPECT_EQ(Show(edit), "abcd|");
  EXPECT_FALSE(edit.CanUndo());
  ExpectCounters(edit);
  edit.SetLimits({2, -1, 0});
  EXPECT_EQ(Show(edit), "abcd|");  // text beyond new limits stays
  EXPECT_FALSE(edit.Insert(u"e").changed);
}

struct DeleteCase {
  const char* start;
  enum { kBackward, kForward, kSelection } op;
  bool word;
  const char* expected;
};

TEST(TextEditTest, Deletions) {
  // A selection is what goes, in either direction and even when a word is asked for: "a^bc|d"
  // loses just "bc". Otherwise word deletions reach as far as the word moves do, so "foo bar |"
  // loses "bar ".
  const DeleteCase cases[] = {
      {"ab|c", DeleteCase::kBackward, false, "a|c"},
      {"|ab", DeleteCase::kBackward, false, "|ab"},
      {"ab|", DeleteCase::kForward, false, "ab|"},
      {"a\U0001F600|b", DeleteCase::kBackward, false, "a|b"},
      {"a|\U0001F600b", DeleteCase::kForward, false, "a|b"},
      {"a\n|b", DeleteCase::kBackward, false, "a|b"},
      {"a^bc|d", DeleteCase::kBackward, true, "a|d"},
      {"a|bc^d", DeleteCase::kForward, false, "a|d"},
      {"foo bar|", DeleteCase::kBackward, true, "foo |"},
      {"foo bar |", DeleteCase::kBackward, true, "foo |"},
      {"foo b|ar", DeleteCase::kBackward, true, "foo |ar"},
      {"foo| bar", DeleteCase::kForward, true, "foo|"},
      {"fo|o bar", DeleteCase::kForward, true, "fo| bar"},
      {"a^bc|d", DeleteCase::kSelection, false, "a|d"},
      {"ab|c", DeleteCase::kSelection, false, "ab|c"},
  };
  for (const DeleteCase& c : cases) {
    TextEdit edit(Unlimited());
    Load(edit, c.start);
    const std::u16string before = edit.Text();
    const EditChange change = c.op == DeleteCase::kBackward  ? edit.DeleteBackward(c.word)
                              : c.op == DeleteCase::kForward ? edit.DeleteForward(c.word)
                                                             : edit.DeleteSelection();
    EXPECT_EQ(Show(edit), c.expected) << c.start << " op " << c.op << " word " << c.word;
    EXPECT_EQ(change.changed, edit.Text() != before) << c.start;
    EXPECT_EQ(change.removed, static_cast<int>(before.size() - edit.Text().size())) << c.start;
    ExpectCounters(edit);
  }
}

// Plays a script: L/R/H move the caret, A selects all, E ends the undo group, < and > are
// Backspace and Delete, W is Ctrl+Backspace, P pastes "XY", X cuts; anything else is typed.
void Play(TextEdit& edit, std::string_view script) {
  // Decoding the script first makes an emoji one typed step instead of two halves.
  ForEachCodePoint(Utf8ToUtf16(script), [&edit](char32_t code) {
    switch (code) {
      case 'L':
        return edit.MoveCaret(CaretMove::kLeft, false);
      case 'R':
        return edit.MoveCaret(CaretMove::kRight, false);
      case 'H':
        return edit.MoveCaret(CaretMove::kHome, false);
      case 'A':
        return edit.SelectAll();
      case 'E':
        return edit.EndUndoGroup();
      case '<':
        // The deletions answer an EditChange, so they are called as statements: every return in
        // the lambda has to yield void.
        edit.DeleteBackward(false);
        return;
      case '>':
        edit.DeleteForward(false);
        return;
      case 'W':
        edit.DeleteBackward(true);
        return;
      case 'P':
        edit.Insert(u"XY");
        return;
      case 'X':
        edit.DeleteSelection();
        return;
      default: {
        std::u16string unit;
        AppendUtf16(unit, code);
        edit.Insert(unit);
      }
    }
  });
}

TEST(TextEditTest, UndoGroupsAsAPersonTypes) {
  struct Case {
    const char* script;
    std::vector<const char*> undone;  // the state after each undo, back to the empty start
  };
  // Typing joins into one step until a space begins the next, which takes in the word after it:
  // "ab cd" first goes back to "ab". A caret move, an ended group or a change between typing and
  // deleting also starts a step. Deletions in a row join, even by word, so one undo of "ab cdWW"
  // brings back "ab cd".
  const Case cases[] = {
      {"ab cd", {"ab|", "|"}},
      {"ab  cd ef", {"ab  cd|", "ab|", "|"}},
      {"abc<<", {"abc|", "|"}},
      {"abcE<<<", {"abc|", "|"}},
      {"a\U0001F600bE<<<", {"a\U0001F600b|", "|"}},
      {"abcLx", {"ab|c", "|"}},
      {"abEcd", {"ab|", "|"}},
      {"aPb", {"aXY|", "a|", "|"}},
      {"aPP", {"aXY|", "a|", "|"}},
      {"abc<<x", {"a|", "abc|", "|"}},
      {"abcH>>", {"|abc", "|"}},
      {"abcH>><", {"|abc", "|"}},
      {"abcAX", {"^abc|", "|"}},
      {"abcAx", {"^abc|", "|"}},
      {"abcAxy", {"^abc|", "|"}},
      {"ab cdWW", {"ab cd|", "ab|", "|"}},
  };
  for (const Case& c : cases) {
    TextEdit edit(Unlimited());
    Play(edit, c.script);
    const std::string done = Show(edit);
    for (const char* expected : c.undone) {
      ASSERT_TRUE(edit.CanUndo()) << c.script;
      edit.Undo();
      EXPECT_EQ(Show(edit), expected) << c.script;
      ExpectCounters(edit);
    }
    // The list has to account for every step, and redoing them all must restore the state saved
    // before the first undo.
    EXPECT_FALSE(edit.CanUndo()) << c.script;
    while (edit.CanRedo()) edit.Redo();
    EXPECT_EQ(Show(edit), done) << c.script;
    ExpectCounters(edit);
  }
}

TEST(TextEditTest, UndoRestoresTheSelectionAndRedoRepeatsTheEdit) {
  TextEdit edit(Unlimited());
  Load(edit, "foo ^bar| baz");
  edit.Insert(u"x");
  EXPECT_EQ(Show(edit), "foo x| baz");
  // The answer describes the undo itself: at 4 the one unit "x" went and the three of "bar" came
  // back.
  const EditChange undone = edit.Undo();
  EXPECT_EQ(Show(edit), "foo ^bar| baz");
  EXPECT_EQ(undone.at, 4);
  EXPECT_EQ(undone.removed, 1);
  EXPECT_EQ(undone.inserted, 3);
  edit.Redo();
  EXPECT_EQ(Show(edit), "foo x| baz");
  EXPECT_FALSE(edit.CanRedo());
  // Redo comes back to the selection the undo left behind, not to the one after the edit.
  edit.SetCaret(0, true);
  edit.Undo();
  edit.Redo();
  EXPECT_EQ(Show(edit), "|foo x^ baz");
  EXPECT_FALSE(edit.Redo().changed);
}

TEST(TextEditTest, AnEditAfterUndoDropsTheRedoSteps) {
  TextEdit edit(Unlimited());
  Play(edit, "abEcd");
  edit.Undo();
  EXPECT_TRUE(edit.CanRedo());
  Play(edit, "x");
  EXPECT_FALSE(edit.CanRedo());
  EXPECT_EQ(Show(edit), "abx|");
  edit.Undo();
  EXPECT_EQ(Show(edit), "ab|");
}

TEST(TextEditTest, HistoryDropsTheOldestStepsFirst) {
  TextEdit edit(Unlimited());
  // Ending the group after each letter keeps the 300 insertions from merging into one step.
  for (int i = 0; i < 300; ++i) Play(edit, "aE");
  int undos = 0;
  for (; edit.CanUndo(); ++undos) edit.Undo();
  EXPECT_EQ(undos, static_cast<int>(EditHistory::kMaxSteps));
  EXPECT_EQ(edit.Text(), std::u16string(300 - EditHistory::kMaxSteps, u'a'));

  // Three pastes of a million units each hold more text than the history keeps.
  const std::u16string chunk(std::size_t{1} << 20, u'z');
  edit.SetText(u"");
  for (int i = 0; i < 3; ++i) edit.Insert(chunk);
  edit.Undo();
  edit.Undo();
  // The first paste's step was dropped to make room, so its text stays after two undos.
  EXPECT_FALSE(edit.CanUndo());
  EXPECT_EQ(edit.Text().size(), chunk.size());
}

TEST(TextEditTest, HugePasteIntoSmallFieldKeepsWhatFits) {
  TextEdit edit({8, -1, 0});
  const std::u16string huge(std::size_t{10} << 20, u'q');
  edit.Insert(huge);
  EXPECT_EQ(edit.Text(), u"qqqqqqqq");
  edit.Undo();
  EXPECT_EQ(Show(edit), "|");
}

TEST(TextEditTest, Boundaries) {
  const std::u16string text = u"a\U0001F600";
  // Each row is a position, the boundary before it and the one after. Positions outside the text
  // act as its ends. From 1 the next boundary is 3, past both halves of the pair.
  const int cases[][3] = {{-1, 0, 1}, {0, 0, 1}, {1, 0, 3}, {3, 1, 3}, {9, 1, 3}};
  for (const auto& [pos, previous, next] : cases) {
    EXPECT_EQ(PreviousBoundary(text, pos), previous) << pos;
    EXPECT_EQ(NextBoundary(text, pos), next) << pos;
  }
}

}  // namespace
}  // namespace brindlecove
