// The editing keymap that the text field and the editing input share. The parity table runs each
// key sequence against a field and an input holding the same one-line text, one key a frame
// through the keyboard focus as a window hands them on; both must end alike, and as expected.
#include "gadgets/text/edit_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/platform/utf8.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr KeyModifiers kNone = KeyModifiers::kNone;
constexpr KeyModifiers kShift = KeyModifiers::kShift;
constexpr KeyModifiers kCtrl = KeyModifiers::kCtrl;
constexpr KeyModifiers kAlt = KeyModifiers::kAlt;
constexpr KeyModifiers kCtrlShift = kCtrl | kShift;
constexpr KeyModifiers kCtrlAlt = kCtrl | kAlt;

KeyboardEvent Key(int key, KeyModifiers modifiers = kNone) {
  return {key, modifiers, false, {}};
}
// An auto-repeat of a key held down.
KeyboardEvent Held(int key, KeyModifiers modifiers = kNone) {
  return {key, modifiers, true, {}};
}
KeyboardEvent Typed(const char* text) {
  return {0, kNone, false, text};
}

// Positions in code points; the table's texts are ASCII, so units too.
struct Outcome {
  std::string text;
  int caret = 0;
  int anchor = 0;
  std::string clipboard;
  std::string taken;  // per key: '+' taken by the toolkit, '-' left to the program
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << '"' << outcome.text << "\" caret " << outcome.caret << " anchor " << outcome.anchor
       << " clipboard \"" << outcome.clipboard << "\" taken " << outcome.taken;
}

struct ParityCase {
  const char* name;
  const char* start;      // the text, caret at its end
  const char* clipboard;  // before the keys
  std::vector<KeyboardEvent> keys;
  Outcome expected;
};

class EditKeysTest : public PlatformTest {
 protected:
  void TearDown() override {
    KeyboardFocus().Clear();
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

  // A field 200 wide and an input whose one row holds 25 cells of 8 x 16, both roomy enough.
  Outcome InField(const ParityCase& c) {
    auto field = TTextField::CreateTextField(10, 10, 200, 24, nullptr, nullptr);
    field->InitTextField(100);
    field->SetText(c.start);
    Outcome outcome;
    outcome.taken = Feed(field, c);
    outcome.text = field->Text();
    outcome.caret = field->Caret();
    outcome.anchor = field->Anchor();
    outcome.clipboard = Utf16ToUtf8(platform.clipboard);
    return outcome;
  }

  Outcome InInput(const ParityCase& c) {
    auto input = TInput::CreateInput(350, 330, 200, 200, MakeImage(), nullptr);
    input->InitInput(100, 10);
    input->editing = 1;
    input->caretBlinkFrames = 30;
    input->SetText(c.start);
    Outcome outcome;
    outcome.taken = Feed(input, c);
    outcome.text = input->Text();
    ReadCaretAsDrawn(*input, outcome);
    outcome.clipboard = Utf16ToUtf8(platform.clipboard);
    return outcome;
  }

 private:
  std::string Feed(const std::shared_ptr<TGadget>& gadget, const ParityCase& c) {
    platform.clipboard = Utf8ToUtf16(c.clipboard);
    EXPECT_TRUE(KeyboardFocus().SetFocus(gadget));
    std::string taken;
    for (const KeyboardEvent& key : c.keys) {
      if (key.key == 0) {
        platform.StageText(key.text);
      } else {
        platform.StageKey(key.key, key.modifiers, key.repeat);
      }
      FrameContext().BeginFrame();  // hands the frame's keys to the focus
      gadget->Update(0);
      taken += KeyboardFocus().TookKey() ? '+' : '-';
      platform.EndFrame();
    }
    return taken;
  }

  // The input shows its caret and selection only by drawing them: the selection a cell-wide
  // rectangle behind each selected unit, the caret one pixel wide.
  void ReadCaretAsDrawn(TInput& input, Outcome& outcome) {
    platform.ClearRecords();
    input.Draw();
    std::optional<int> caret;
    int from = 1000;
    int to = -1;
    for (const RectDraw& rect : platform.rects) {
      const int cell = static_cast<int>(rect.x - 350) / 8;
      if (rect.width == 1) caret = cell;
      if (rect.width == 8) {
        from = std::min(from, cell);
        to = std::max(to, cell + 1);
      }
    }
    ASSERT_TRUE(caret.has_value());
    outcome.caret = *caret;
    outcome.anchor = to < 0 ? *caret : (*caret == from ? to : from);
  }
};

TEST_F(EditKeysTest, FieldAndInputTakeTheSameKeysAlike) {
  const KeyboardEvent left = Key(kKeyLeft);
  const std::vector<ParityCase> cases = {
      {"typing", "", "", {Typed("a"), Typed("b")}, {"ab", 2, 2, "", "++"}},
      {"arrows", "abc", "", {left, left, Key(kKeyRight)}, {"abc", 2, 2, "", "+++"}},
      {"shift+arrows select",
       "abc",
       "",
       {left, Key(kKeyLeft, kShift), Key(kKeyLeft, kShift)},
       {"abc", 0, 2, "", "+++"}},
      {"left collapses a selection to its start",
       "abc",
       "",
       {Key(kKeyLeft, kShift), Key(kKeyLeft, kShift), left},
       {"abc", 1, 1, "", "+++"}},
      {"ctrl+arrows by words",
       "hello world",
       "",
       {Key(kKeyLeft, kCtrl), Key(kKeyLeft, kCtrl), Key(kKeyRight, kCtrl)},
       {"hello world", 5, 5, "", "+++"}},
      {"ctrl+shift+left selects a word",
       "hello world",
       "",
       {Key(kKeyLeft, kCtrlShift)},
       {"hello world", 6, 11, "", "+"}},
      {"home and end of the line",
       "abc",
       "",
       {Key(kKeyHome), Typed("x"), Key(kKeyEnd)},
       {"xabc", 4, 4, "", "+++"}},
      {"shift+home selects back",
       "abc",
       "",
       {left, Key(kKeyHome, kShift)},
       {"abc", 0, 2, "", "++"}},
      {"ctrl+home and ctrl+shift+end",
       "abc",
       "",
       {Key(kKeyHome, kCtrl), Key(kKeyEnd, kCtrlShift)},
       {"abc", 3, 0, "", "++"}},
      {"backspace and delete",
       "abcde",
       "",
       {Key(kKeyBackspace), Key(kKeyBackspace, kShift), Key(kKeyHome), Key(kKeyDelete)},
       {"bc", 0, 0, "", "++++"}},
      {"a held backspace repeats",
       "abcd",
       "",
       {Key(kKeyBackspace), Held(kKeyBackspace)},
       {"ab", 2, 2, "", "++"}},
      {"ctrl+backspace deletes a word",
       "foo bar",
       "",
       {Key(kKeyBackspace, kCtrl)},
       {"foo ", 4, 4, "", "+"}},
      {"ctrl+delete deletes a word",
       "foo bar",
       "",
       {Key(kKeyHome), Key(kKeyDelete, kCtrl)},
       {" bar", 0, 0, "", "++"}},
      {"ctrl+a, then typing replaces everything",
       "abc",
       "",
       {Key(KeyLetter('A'), kCtrl), Typed("z")},
       {"z", 1, 1, "", "++"}},
      {"ctrl+c copies the selection",
       "hello world",
       "",
       {Key(kKeyLeft, kCtrlShift), Key(KeyLetter('C'), kCtrl)},
       {"hello world", 6, 11, "world", "++"}},
      {"ctrl+x and ctrl+v move text",
       "abc",
       "",
       {Key(kKeyLeft, kShift), Key(kKeyLeft, kShift), Key(KeyLetter('X'), kCtrl), Key(kKeyHome),
        Key(KeyLetter('V'), kCtrl)},
       {"bca", 2, 2, "bc", "+++++"}},
      {"copy and cut without a selection leave the clipboard",
       "abc",
       "Q",
       {Key(KeyLetter('C'), kCtrl), Key(KeyLetter('X'), kCtrl)},
       {"abc", 3, 3, "Q", "++"}},
      {"ctrl+z and ctrl+y",
       "abc",
       "",
       {Key(kKeyBackspace), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrl)},
       {"ab", 2, 2, "", "+++"}},
      {"ctrl+shift+z redoes",
       "",
       "",
       {Typed("x"), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Z'), kCtrlShift)},
       {"x", 1, 1, "", "+++"}},
      {"ctrl+shift+y is left",
       "",
       "",
       {Typed("x"), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrlShift)},
       {"", 0, 0, "", "++-"}},
      {"ctrl+shift with another letter is left",
       "abc",
       "Q",
       {Key(KeyLetter('A'), kCtrlShift), Key(KeyLetter('V'), kCtrlShift),
        Key(KeyLetter('X'), kCtrlShift)},
       {"abc", 3, 3, "Q", "---"}},
      {"a held ctrl+a's repeat is taken and does nothing",
       "abc",
       "",
       {Held(KeyLetter('A'), kCtrl)},
       {"abc", 3, 3, "", "+"}},
      {"a held ctrl+v pastes once",
       "ab",
       "Q",
       {Key(KeyLetter('V'), kCtrl), Held(KeyLetter('V'), kCtrl), Held(KeyLetter('V'), kCtrl)},
       {"abQ", 3, 3, "Q", "+++"}},
      {"a held ctrl+z undoes once",
       "abc",
       "",
       {Key(kKeyBackspace), left, Key(kKeyBackspace), Key(KeyLetter('Z'), kCtrl),
        Held(KeyLetter('Z'), kCtrl)},
       {"ab", 1, 1, "", "+++++"}},
      {"a held ctrl+y redoes once",
       "abc",
       "",
       {Key(kKeyBackspace), left, Key(kKeyBackspace), Key(KeyLetter('Z'), kCtrl),
        Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrl), Held(KeyLetter('Y'), kCtrl)},
       {"ab", 1, 1, "", "+++++++"}},
      {"a held ctrl+x cuts once",
       "abcd",
       "",
       {Key(kKeyLeft, kShift), Key(KeyLetter('X'), kCtrl), Key(kKeyLeft, kShift),
        Held(KeyLetter('X'), kCtrl)},
       {"abc", 2, 3, "d", "++++"}},
      {"a held ctrl+c copies once",
       "abcd",
       "",
       {Key(kKeyLeft, kShift), Key(KeyLetter('C'), kCtrl), Key(kKeyLeft, kShift),
        Held(KeyLetter('C'), kCtrl)},
       {"abcd", 2, 4, "d", "++++"}},
      {"keys held with alt are left",
       "abc",
       "Q",
       {Key(kKeyLeft, kAlt), Key(kKeyLeft, kAlt | kShift), Key(kKeyHome, kAlt), Key(kKeyUp, kAlt),
        Key(kKeyBackspace, kAlt), Key(kKeyDelete, kAlt), Key(kKeyEnter, kAlt),
        Key(KeyLetter('V'), kCtrlAlt), Key(KeyLetter('A'), kCtrlAlt),
        Key(KeyLetter('X'), kCtrlAlt | kShift)},
       {"abc", 3, 3, "Q", "----------"}},
      {"a one-character paste is its own undo step",
       "x",
       "c",
       {Typed("a"), Typed("b"), Key(KeyLetter('V'), kCtrl), Key(KeyLetter('Z'), kCtrl)},
       {"xab", 3, 3, "c", "++++"}},
      {"typing after a paste is a step of its own",
       "x",
       "c",
       {Key(KeyLetter('V'), kCtrl), Typed("d"), Key(KeyLetter('Z'), kCtrl)},
       {"xc", 2, 2, "c", "+++"}},
      {"keys that do not edit are left",
       "abc",
       "",
       {Key(kKeyTab), Key(kKeyTab, kShift), Key(kKeyEscape), Key(KeyFunction(1)),
        Key(KeyLetter('A')), Key(KeyLetter('B'), kCtrl)},
       {"abc", 3, 3, "", "------"}},
  };
  for (const ParityCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome field = InField(c);
    KeyboardFocus().Clear();
    const Outcome input = InInput(c);
    EXPECT_EQ(field, input);
    EXPECT_EQ(field, c.expected);
  }
}

// The part of the keymap that one line cannot show: the moves the input makes by rows, and
// which repeats count as a held shortcut.
TEST_F(EditKeysTest, KeysReadAsCommands) {
  struct Case {
    KeyboardEvent event;
    EditAction action;
    bool extend;
  };
  const Case cases[] = {
      {Key(kKeyHome), EditAction::kLineStart, false},
      {Key(kKeyEnd, kShift), EditAction::kLineEnd, true},
      {Key(kKeyHome, kCtrlShift), EditAction::kTextStart, true},
      {Key(kKeyUp, kShift), EditAction::kUp, true},
      {Key(kKeyDown, kCtrl), EditAction::kDown, false},
      {Key(kKeyEnter, kShift), EditAction::kEnter, false},
      {Held(kKeyLeft, kCtrl), EditAction::kWordLeft, false},
      {Held(kKeyDelete, kCtrl), EditAction::kDeleteWordForward, false},
      {Held(KeyLetter('Z'), kCtrlShift), EditAction::kRepeatedShortcut, false},
      {Held(KeyLetter('Y'), kCtrlShift), EditAction::kNone, false},
      {Held(KeyLetter('Q'), kCtrl), EditAction::kNone, false},
      {Key(kKeyEnter, kAlt), EditAction::kNone, false},
  };
  for (const Case& c : cases) {
    const EditCommand command = EditCommandFor(c.event);
    EXPECT_EQ(command.action, c.action)
        << c.event.key << " " << static_cast<int>(c.event.modifiers);
    EXPECT_EQ(command.extend, c.extend) << c.event.key;
  }
  const KeyboardEvent typed{0, kCtrlAlt, false, "h\xC3\xA9"};
  const EditCommand insert = EditCommandFor(typed);
  EXPECT_EQ(insert.action, EditAction::kInsert);
  EXPECT_EQ(insert.text, u"h\u00E9");
}

}  // namespace
}  // namespace brindlecove
