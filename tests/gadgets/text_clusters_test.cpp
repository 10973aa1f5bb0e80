// Editing by grapheme cluster: the boundaries' Backspace rule, the editing model at the limits and
// where edits join or part clusters, and the keys of the text field and of the editing input on
// accented letters, flags, emoji sequences and Hangul jamo.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_boundaries.h"
#include "gadgets/text/text_edit.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr KeyModifiers kNone = KeyModifiers::kNone;
constexpr KeyModifiers kShift = KeyModifiers::kShift;
constexpr KeyModifiers kCtrl = KeyModifiers::kCtrl;

const std::u16string kAcute = u"e\u0301";              // e and a combining acute
const std::u16string kFlag = u"\U0001F1E9\U0001F1EA";  // two regional indicators
const std::u16string kFamily = u"\U0001F468\u200D\U0001F469\u200D\U0001F467";  // ZWJ joined
const std::u16string kThumb = u"\U0001F44D\U0001F3FD";                         // with a skin tone
const std::u16string kJamo = u"\u1100\u1161\u11A8";  // one Hangul syllable, L V T

TEST(BackspaceStartTest, RemovesAWholeClusterOrTheLastMarkOnABase) {
  struct Case {
    const char* what;
    std::u16string text;
    std::size_t pos;
    std::size_t start;
  };
  const Case cases[] = {
      {"a letter", u"ab", 2, 1},
      {"a pair", u"a\U0001F600", 3, 1},
      {"the mark of e and an acute", u"x" + kAcute, 3, 2},
      {"the last of two marks", u"e\u0301\u0323", 3, 2},
      {"inside the text", u"x" + kAcute + u"y", 3, 2},
      {"an enclosing mark", u"a\u20DD", 2, 1},
      {"a mark on a Hangul syllable", u"\uAC00\u0301", 2, 1},
      {"a mark after a spacing vowel sign", u"\u0915\u093F\u0902", 3, 2},
      {"a spacing vowel sign goes with its consonant", u"\u0915\u093F", 2, 0},
      {"a flag", u"x" + kFlag, 5, 1},
      {"a family", kFamily, kFamily.size(), 0},
      {"a skin tone", kThumb, 4, 0},
      {"Hangul jamo", kJamo, 3, 0},
      {"an emoji with its presentation selector", u"\u2764\uFE0F", 2, 0},
      {"a keycap", u"1\uFE0F\u20E3", 3, 0},
      {"a keycap without its selector", u"#\u20E3", 2, 0},
      {"CR LF", u"a\r\n", 3, 1},
      {"at the start", u"ab", 0, 0},
      {"past the end", u"ab", 9, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BackspaceStart(c.text, c.pos), c.start) << c.what;
  }
}

// States as in the editing model's own tests: '|' at the caret, '^' at the anchor.
std::string Show(const TextEdit& edit) {
  std::u16string text = edit.Text();
  const auto [from, to] = edit.Selection();
  text.insert(to, 1, edit.Caret() == to ? u'|' : u'^');
  if (from != to) text.insert(from, 1, edit.Caret() == from ? u'|' : u'^');
  return Utf16ToUtf8(text);
}

TEST(TextEditClustersTest, LimitsCutBeforeAClusterThatWouldNotFitWhole) {
  struct Case {
    const char* what;
    EditLimits limits;
    std::u16string inserted;
    std::u16string kept;
  };
  const Case cases[] = {
      {"an accent that would lose its mark", {3, -1, 0}, u"xy" + kAcute, u"xy"},
      {"a flag cut between its indicators", {3, -1, 0}, u"a" + kFlag + kFlag, u"a" + kFlag},
      {"a family cut at a joiner", {4, -1, 0}, u"a" + kFamily, u"a"},
      {"a skin tone cut off", {2, -1, 0}, u"a" + kThumb, u"a"},
      {"jamo cut inside the syllable", {2, -1, 0}, kJamo, u""},
      {"units: a skin tone in three units", {-1, 3, 0}, kThumb, u""},
      {"units: after a whole cluster", {-1, 5, 0}, u"a" + kThumb + u"b", u"a" + kThumb},
      {"room for all of it", {4, -1, 0}, u"ab" + kAcute, u"ab" + kAcute},
      {"a break on its own is a cluster", {3, -1, 1}, u"a\r\nb", u"a\nb"},
  };
  for (const Case& c : cases) {
    TextEdit edit(c.limits);
    edit.Insert(c.inserted);
    EXPECT_EQ(edit.Text(), c.kept) << c.what;
    edit.SetText(c.inserted);
    EXPECT_EQ(edit.Text(), c.kept) << c.what << " (SetText)";
  }
}

// An insertion or a deletion can make a cluster of what were two: the caret never ends inside it.
TEST(TextEditClustersTest, EditsThatJoinClustersLeaveTheCaretOnABoundary) {
  TextEdit edit({-1, -1, -1});
  const std::u16string de = kFlag;  // D and E
  edit.SetText(u"x" + de.substr(2));
  edit.SetCaret(1, false);
  edit.Insert(de.substr(0, 2));
  EXPECT_EQ(Show(edit), "x" + Utf16ToUtf8(kFlag) + "|") << "after the flag typed into";
  edit.SetText(de.substr(0, 2) + u"y" + de.substr(2));
  edit.SetCaret(3, false);
  edit.DeleteBackward(false);
  EXPECT_EQ(Show(edit), "|" + Utf16ToUtf8(kFlag)) << "at the start of the flag joined";
  edit.SetText(u"\u0301ab");
  edit.SetCaret(0, false);
  edit.Insert(u"e");
  EXPECT_EQ(Show(edit), Utf16ToUtf8(kAcute) + "|ab") << "after a base put before a mark";
  // A word's run of letters may start inside a space and its mark.
  edit.SetText(u"ab \u0301cd");
  edit.MoveCaret(CaretMove::kWordLeft, false);
  EXPECT_EQ(edit.Caret(), 2);
  edit.SelectWordAt(5);
  EXPECT_EQ(Show(edit),
            "ab^ \xCC\x81"
            "cd|");
}

KeyboardEvent Key(int key, KeyModifiers modifiers = kNone) {
  return {key, modifiers, false, ""};
}
KeyboardEvent Typed(const char* text) {
  return {0, kNone, false, text};
}

struct ClusterCase {
  const char* name;
  std::u16string cluster;
  std::u16string afterBackspace;  // what one Backspace leaves of it
};

const ClusterCase kClusters[] = {
    {"accent", kAcute, u"e"},   {"flag", kFlag, u""}, {"family", kFamily, u""},
    {"skin tone", kThumb, u""}, {"jamo", kJamo, u""},
};

// Keys on "a", the cluster and "b", the caret at the end to begin with; a typed '|' shows where
// the caret went.
struct KeyCase {
  const char* what;
  std::vector<KeyboardEvent> keys;
  std::function<std::u16string(const ClusterCase&)> expected;
};

std::vector<KeyCase> KeyCases() {
  return {
      {"left steps over the cluster",
       {Key(kKeyLeft), Key(kKeyLeft), Typed("|")},
       [](const ClusterCase& c) { return u"a|" + c.cluster + u"b"; }},
      {"right steps over the cluster",
       {Key(kKeyHome), Key(kKeyRight), Key(kKeyRight), Typed("|")},
       [](const ClusterCase& c) { return u"a" + c.cluster + u"|b"; }},
      {"backspace",
       {Key(kKeyLeft), Key(kKeyBackspace), Typed("|")},
       [](const ClusterCase& c) { return u"a" + c.afterBackspace + u"|b"; }},
      {"backspace twice",
       {Key(kKeyLeft), Key(kKeyBackspace), Key(kKeyBackspace), Typed("|")},
       [](const ClusterCase& c) { return c.afterBackspace.empty() ? u"|b" : u"a|b"; }},
      {"delete",
       {Key(kKeyHome), Key(kKeyRight), Key(kKeyDelete), Typed("|")},
       [](const ClusterCase&) { return std::u16string(u"a|b"); }},
      {"shift+left selects it whole",
       {Key(kKeyLeft), Key(kKeyLeft, kShift), Typed("|")},
       [](const ClusterCase&) { return std::u16string(u"a|b"); }},
      {"shift+right from inside the text",
       {Key(kKeyHome), Key(kKeyRight), Key(kKeyRight, kShift), Key(KeyLetter('X'), kCtrl),
        Key(kKeyEnd), Key(KeyLetter('V'), kCtrl)},
       [](const ClusterCase& c) { return u"ab" + c.cluster; }},
      {"ctrl+backspace takes the word",
       {Key(kKeyLeft), Key(kKeyBackspace, kCtrl), Typed("|")},
       [](const ClusterCase&) { return std::u16string(u"|b"); }},
  };
}

// Runs every key case on every cluster through a gadget's TakeKey, reading its text back.
void CheckKeys(const std::function<void(std::u16string_view)>& setText,
               const std::function<void(const KeyboardEvent&)>& take,
               const std::function<std::u16string()>& text) {
  for (const ClusterCase& cluster : kClusters) {
    for (const KeyCase& c : KeyCases()) {
      SCOPED_TRACE(std::string(cluster.name) + ": " + c.what);
      setText(u"a" + cluster.cluster + u"b");
      for (const KeyboardEvent& key : c.keys) take(key);
      EXPECT_EQ(Utf16ToUtf8(text()), Utf16ToUtf8(c.expected(cluster)));
    }
  }
}

class TextFieldClustersTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    field = TTextField::CreateTextField(10, 10, 200, 24, nullptr, nullptr);
    field->font = platform.MakeFont(8, 16);
    field->InitTextField(100);
    ASSERT_TRUE(KeyboardFocus().SetFocus(field));
  }
  void TearDown() override {
    KeyboardFocus().Clear();
    PlatformTest::TearDown();
  }

  std::shared_ptr<TTextField> field;
};

TEST_F(TextFieldClustersTest, KeysMoveAndDeleteByCluster) {
  CheckKeys([this](std::u16string_view text) { field->SetText(Utf16ToUtf8(text)); },
            [this](const KeyboardEvent& key) { field->TakeKey(key); },
            [this] { return Utf8ToUtf16(field->Text()); });
}

// "ab" then alef and bet, drawn as a shaping font draws them: the Hebrew pair right to left after
// "ab", so alef stands right of bet. Left and Right follow the drawing, Home and End the storage.
TEST_F(TextFieldClustersTest, LeftAndRightMoveAsRightToLeftTextIsDrawn) {
  platform.drawnStops = [](std::u16string_view text) {
    return text == u"ab\u05d0\u05d1" ? std::vector<int>{0, 10, 40, 30, 20}
                                     : std::vector<int>(text.size() + 1, 0);
  };
  field->SetText(Utf16ToUtf8(u"ab\u05d0\u05d1"));
  field->TakeKey(Key(kKeyHome));
  std::vector<int> rightward, leftward;
  for (int i = 0; i < 5; ++i) {
    field->TakeKey(Key(kKeyRight));
    rightward.push_back(field->Caret());
  }
  for (int i = 0; i < 5; ++i) {
    field->TakeKey(Key(kKeyLeft));
    leftward.push_back(field->Caret());
  }
  EXPECT_EQ(rightward, (std::vector<int>{1, 4, 3, 2, 2}));
  EXPECT_EQ(leftward, (std::vector<int>{3, 4, 1, 0, 0}));
  field->TakeKey(Key(kKeyRight, kShift));
  EXPECT_EQ(field->SelectedText(), "a") << "Shift extends the selection the drawn way";
  // A password field shows its marks in storage order.
  field->mask = "*";
  field->TakeKey(Key(kKeyEnd));
  field->TakeKey(Key(kKeyLeft));
  EXPECT_EQ(field->Caret(), 3);
}

// Code points: "a", e, the acute, "b"; each unit 8 pixels from the text area's left at x 15.
TEST_F(TextFieldClustersTest, APressAndASelectionLandOnClusterBoundaries) {
  field->SetText(Utf16ToUtf8(u"a" + kAcute + u"b"));
  const std::pair<int, int> presses[] = {{15 + 15, 1}, {15 + 17, 3}, {15 + 20, 3}, {15 + 5, 1}};
  for (const auto& [x, caret] : presses) {
    for (int i = 0; i < 40; ++i) field->Update(0);  // too late for a second press
    platform.SetPointer(x, 22);
    field->Update(1);
    EXPECT_EQ(field->Caret(), caret) << x;
  }
  field->SetSelection(0, 2);  // the end inside the accent goes to its start
  EXPECT_EQ(field->Caret(), 1);
  EXPECT_EQ(field->SelectedText(), "a");
}

TEST_F(TextFieldClustersTest, MaxLengthTakesNoHalfCluster) {
  field->InitTextField(3);
  field->TakeKey(Typed("ab"));
  field->TakeKey(Typed(Utf16ToUtf8(kThumb).c_str()));  // an input method's two code points
  EXPECT_EQ(field->Text(), "ab");
  platform.clipboard = u"c" + kThumb;
  field->TakeKey(Key(kKeyBackspace));
  field->TakeKey(Key(KeyLetter('V'), kCtrl));
  EXPECT_EQ(field->Text(), "ac");
  platform.clipboard = kAcute + u"x";
  field->TakeKey(Key(kKeyBackspace));
  field->TakeKey(Key(KeyLetter('V'), kCtrl));
  EXPECT_EQ(Utf8ToUtf16(field->Text()), u"a" + kAcute);
}

class InputClustersTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(100, 10);
    input->editing = 1;
  }

  std::shared_ptr<TInput> input;
};

TEST_F(InputClustersTest, KeysMoveAndDeleteByCluster) {
  CheckKeys([this](std::u16string_view text) { input->SetText(Utf16ToUtf8(text)); },
            [this](const KeyboardEvent& key) { input->TakeKey(key); },
            [this] { return Utf8ToUtf16(input->Text()); });
}

// Cells are 8 pixels: "a" in column 0, e and the acute in 1 and 2, "b" in 3.
TEST_F(InputClustersTest, APressLandsOnTheNearerEndOfTheCluster) {
  const std::pair<int, std::u16string> presses[] = {{350 + 15, u"a|" + kAcute + u"b"},
                                                    {350 + 17, u"a" + kAcute + u"|b"}};
  for (const auto& [x, expected] : presses) {
    input->SetText(Utf16ToUtf8(u"a" + kAcute + u"b"));
    platform.SetPointer(x, 335);
    platform.HoldLeftButton(true);
    input->Update(1);
    platform.HoldLeftButton(false);
    input->Update(0);
    input->TakeKey(Typed("|"));
    EXPECT_EQ(Utf8ToUtf16(input->Text()), expected) << x;
  }
}

TEST_F(InputClustersTest, MaxCharsTakesNoHalfCluster) {
  input->InitInput(4, 0);
  platform.clipboard = u"a" + kThumb;
  input->TakeKey(Key(KeyLetter('V'), kCtrl));
  EXPECT_EQ(input->Text(), "a");
  EXPECT_EQ(input->currChar, 1);
}

}  // namespace
}  // namespace brindlecove
