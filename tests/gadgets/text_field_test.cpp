// The text field against the recording double. The field sits at (10, 10), 200 x 24, with a
// one-pixel border and 4 pixels of padding: its text area runs from x 15 to 205 and the text's
// top is at y 14, in a font of 8 x 16 unless a test gives units other advances.
#include "brindlecove/gadgets/text_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Left and right are the field's edges, 10 and 210, moved in by border and padding, 1 + 4. The top
// centres the 16-pixel line in the field's height: 10 + (24 - 16) / 2.
constexpr float kTextLeft = 15;
constexpr float kTextRight = 205;
constexpr float kTextTop = 14;
constexpr int kMiddle = 22;  // a y inside the field

KeyboardEvent Key(int key, KeyModifiers modifiers = KeyModifiers::kNone, bool repeat = false) {
  KeyboardEvent event;
  event.key = key;
  event.modifiers = modifiers;
  event.repeat = repeat;
  return event;
}

KeyboardEvent Typed(std::string text) {
  KeyboardEvent event;
  event.text = std::move(text);
  return event;
}

constexpr KeyModifiers kCtrl = KeyModifiers::kCtrl;
constexpr KeyModifiers kShift = KeyModifiers::kShift;
constexpr KeyModifiers kCtrlShift = KeyModifiers::kCtrl | KeyModifiers::kShift;

// Every test begins with an empty, focused field that holds at most 100 code points and counts its
// calls of OnChange.
class TextFieldTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    font = platform.MakeFont(8, 16);
    field = TTextField::CreateTextField(10, 10, 200, 24, nullptr, nullptr);
    field->font = font;
    // With blinking off the tests can look for the caret in whichever frame they draw.
    field->caretBlinkFrames = 0;
    field->InitTextField(100);
    field->OnChange = [this](TGadget&) { return ++changes; };
    // Focus comes after InitTextField, since a field that has not been through it answers false to
    // TakesFocus.
    ASSERT_TRUE(KeyboardFocus().SetFocus(field));
  }
  void TearDown() override {
    // The focus is kept outside the fixture, so it has to let go of this field before the next
    // test sets up its own.
    KeyboardFocus().Clear();
    PlatformTest::TearDown();
  }

  void Take(const std::vector<KeyboardEvent>& events) {
    for (const KeyboardEvent& event : events) field->TakeKey(event);
  }
  // One frame: update with the given presses, then draw, records of the draw alone kept.
  void Frame(int hitCount = 0) {
    field->Update(hitCount);
    platform.ClearRecords();
    field->DrawGadget(0);
  }
  // A press reaches the field as a hit count with the pointer in place. The button is not held, so
  // no drag follows unless a test also calls HoldLeftButton.
  void PressAt(int x, int y = kMiddle) {
    platform.SetPointer(x, y);
    Frame(1);
  }
  // The caret as drawn: the last one-pixel-wide rectangle a line high (the border's sides are
  // one pixel wide too, but as high as the field).
  std::optional<RectDraw> DrawnCaret() const {
    for (auto rect = platform.rects.rbegin(); rect != platform.rects.rend(); ++rect) {
      if (rect->width == 1 && rect->height == 16) return *rect;
    }
    return std::nullopt;
  }

  FontRef font;
  std::shared_ptr<TTextField> field;
  int changes = 0;
};

struct KeyCase {
  const char* name;
  const char* start;  // the text before the keys, caret at its end
  std::vector<KeyboardEvent> keys;
  const char* text;
  // The field counts caret and anchor in code points, unlike the UTF-16 units of the editing
  // model: after "a" and a pair the caret is 2, not 3.
  int caret;
  int anchor;
};

TEST_F(TextFieldTest, KeysEditTheText) {
  // Held keys go on moving and deleting, but a repeated Ctrl+A is ignored. In "hello world" a word
  // move from the end stops at 6, the start of "world", and one from the start stops at 5, the end
  // of "hello". Letters typed in a row are one undo step, so a single Ctrl+Z takes away both "c"
  // and "d".
  const std::vector<KeyCase> cases = {
      {"typing", "", {Typed("ab"), Typed("c")}, "abc", 3, 3},
      {"left and right", "abc", {Key(kKeyLeft), Key(kKeyLeft), Key(kKeyRight)}, "abc", 2, 2},
      {"home and end", "abc", {Key(kKeyHome), Typed("x"), Key(kKeyEnd)}, "xabc", 4, 4},
      {"shift extends",
       "abc",
       {Key(kKeyHome), Key(kKeyRight, kShift), Key(kKeyRight, kShift)},
       "abc",
       2,
       0},
      {"shift+home selects back", "abc", {Key(kKeyLeft), Key(kKeyHome, kShift)}, "abc", 0, 2},
      {"word left", "hello world", {Key(kKeyLeft, kCtrl)}, "hello world", 6, 6},
      {"word right from home",
       "hello world",
       {Key(kKeyHome), Key(kKeyRight, kCtrl)},
       "hello world",
       5,
       5},
      {"ctrl+shift+left selects a word",
       "hello world",
       {Key(kKeyLeft, kCtrlShift)},
       "hello world",
       6,
       11},
      {"backspace", "abc", {Key(kKeyBackspace)}, "ab", 2, 2},
      {"backspace repeats", "abcd", {Key(kKeyBackspace), Key(kKeyBackspace, {}, true)}, "ab", 2, 2},
      {"left repeats", "abc", {Key(kKeyLeft), Key(kKeyLeft, {}, true)}, "abc", 1, 1},
      {"delete", "abc", {Key(kKeyHome), Key(kKeyDelete)}, "bc", 0, 0},
      {"ctrl+backspace deletes a word", "hello world", {Key(kKeyBackspace, kCtrl)}, "hello ", 6, 6},
      {"ctrl+delete deletes a word",
       "hello world",
       {Key(kKeyHome), Key(kKeyDelete, kCtrl)},
       " world",
       0,
       0},
      {"typing replaces the selection", "abc", {Key(kKeyHome, kShift), Typed("z")}, "z", 1, 1},
      {"ctrl+a", "abc", {Key(KeyLetter('A'), kCtrl)}, "abc", 3, 0},
      {"ctrl+a repeat is ignored", "abc", {Key(KeyLetter('A'), kCtrl, true)}, "abc", 3, 3},
      {"undo typing", "ab", {Typed("c"), Typed("d"), Key(KeyLetter('Z'), kCtrl)}, "ab", 2, 2},
      {"redo with ctrl+y",
       "",
       {Typed("x"), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrl)},
       "x",
       1,
       1},
      {"redo with ctrl+shift+z",
       "",
       {Typed("x"), Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Z'), kCtrlShift)},
       "x",
       1,
       1},
      {"a pair is one step",
       "a\xF0\x9F\x98\x80"
       "b",
       {Key(kKeyLeft), Key(kKeyBackspace)},
       "ab",
       1,
       1},
      {"selecting over a pair",
       "a\xF0\x9F\x98\x80",
       {Key(kKeyLeft, kShift)},
       "a\xF0\x9F\x98\x80",
       1,
       2},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One field serves all the cases: SetText puts the caret at the end and empties the history,
    // so nothing carries over from the case before.
    field->SetText(c.start);
    Take(c.keys);
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(field->Caret(), c.caret);
    EXPECT_EQ(field->Anchor(), c.anchor);
  }
}

TEST_F(TextFieldTest, LeavesKeysItDoesNotUse) {
  field->SetText("abc");
  // Modifiers have to fit as well as the key: Left is used but Alt+Left is not, and Ctrl+A is used
  // but Ctrl+Shift+A is not. Enter is listed because no OnSubmit is set.
  const std::vector<KeyboardEvent> left = {Key(kKeyTab),
                                           Key(kKeyTab, kShift),
                                           Key(kKeyEscape),
                                           Key(kKeyUp),
                                           Key(kKeyDown),
                                           Key(kKeyEnter),
                                           Key(KeyFunction(1)),
                                           Key(kKeyLeft, KeyModifiers::kAlt),
                                           Key(KeyLetter('B'), kCtrl),
                                           Key(KeyLetter('A'), kCtrlShift)};
  for (const KeyboardEvent& event : left) {
    EXPECT_FALSE(field->TakeKey(event)) << event.key;
  }
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_EQ(field->Caret(), 3);
  // The same field does take a key it uses, so the refusals above come from the keys and not from
  // its state.
  EXPECT_TRUE(field->TakeKey(Key(kKeyLeft)));
  EXPECT_TRUE(field->TakeKey(Typed("d")));
}

TEST_F(TextFieldTest, EnterSubmitsOnlyWithOnSubmit) {
  int submits = 0;
  field->SetText("abc");
  EXPECT_FALSE(field->TakeKey(Key(kKeyEnter)));
  field->OnSubmit = [&submits](TGadget&) { return ++submits; };
  EXPECT_TRUE(field->TakeKey(Key(kKeyEnter)));
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(field->Text(), "abc");
}

TEST_F(TextFieldTest, OnChangeFollowsEveryChangeButNotSetText) {
  field->SetText("ab");
  EXPECT_EQ(changes, 0);
  // Home puts the caret at 0, where Backspace finds nothing to delete, and Ctrl+A leaves the text
  // selected for the next step.
  Take({Key(kKeyLeft), Key(kKeyHome), Key(kKeyBackspace), Key(KeyLetter('A'), kCtrl)});
  EXPECT_EQ(changes, 0);  // moving, selecting and deleting nothing change nothing
  // Replacing the two selected letters by one is a single edit and so a single call.
  Take({Typed("x")});
  EXPECT_EQ(changes, 1);
  Take({Key(KeyLetter('Z'), kCtrl), Key(KeyLetter('Y'), kCtrl), Key(kKeyDelete)});
  EXPECT_EQ(changes, 3);  // undo and redo; Delete at the end changes nothing
  EXPECT_EQ(field->Text(), "x");
}

TEST_F(TextFieldTest, KeepsToMaxLength) {
  field->InitTextField(5);
  Take({Typed("abc"), Typed("defg")});
  EXPECT_EQ(field->Text(), "abcde");
  // Three pairs are six units but three code points, which leaves room for two of the four
  // letters.
  field->SetText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80xyzw");
  EXPECT_EQ(field->Text(), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80xy");  // code points
  field->InitTextField(0);
  EXPECT_EQ(field->MaxLength(), 1);
}

TEST_F(TextFieldTest, SetTextLeavesOutControlCharactersAndRepairsUtf8) {
  // The break and the tab are dropped, and the stray byte 0xFF becomes U+FFFD, which is EF BF BD
  // in UTF-8. That makes four code points, hence caret 4.
  field->SetText("a\nb\tc\xFF");
  EXPECT_EQ(field->Text(), "abc\xEF\xBF\xBD");
  EXPECT_EQ(field->Caret(), 4);
  Take({Key(KeyLetter('Z'), kCtrl)});
  EXPECT_EQ(field->Text(), "abc\xEF\xBF\xBD");  // no history to undo
}

TEST_F(TextFieldTest, CopyCutAndPasteUseTheClipboard) {
  field->SetText("hello world");
  field->SetSelection(0, 5);
  EXPECT_EQ(field->SelectedText(), "hello");
  Take({Key(KeyLetter('C'), kCtrl)});
  EXPECT_EQ(platform.clipboard, u"hello");
  field->SetSelection(5, 11);
  Take({Key(KeyLetter('X'), kCtrl)});
  EXPECT_EQ(platform.clipboard, u" world");
  EXPECT_EQ(field->Text(), "hello");
  // The second Ctrl+V is a held key repeating and pastes nothing, or " world" would stand there
  // twice.
  Take({Key(kKeyHome), Key(KeyLetter('V'), kCtrl), Key(KeyLetter('V'), kCtrl, true)});
  EXPECT_EQ(field->Text(), " worldhello");
  Take({Key(KeyLetter('Z'), kCtrl)});
  EXPECT_EQ(field->Text(), "hello");  // the paste is one step
  // The cut, the paste and the undo count; copying and the ignored repeat do not.
  EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldTest, PasteOfAHugeTextTakesWhatFits) {
  field->SetText("abc");
  field->SetSelection(1, 2);
  platform.clipboard.resize(10'000'000, u'x');  // ten million units
  // The selected "b" goes first, leaving two code points and room for 98 of the 100. The caret
  // ends after them, at 1 + 98.
  Take({Key(KeyLetter('V'), kCtrl)});
  EXPECT_EQ(field->Text(), "a" + std::string(98, 'x') + "c");
  EXPECT_EQ(field->Caret(), 99);
}

TEST_F(TextFieldTest, MaskHidesEachCodePointAndRefusesCopying) {
  field->mask = "*";
  // A mark narrower than the 8 pixels of other characters shows which text is measured: three
  // marks give stops at 0, 5, 10 and 15.
  platform.SetAdvance(font, u'*', 5);
  field->SetText("a\xF0\x9F\x98\x80z");
  platform.clipboard = u"kept";
  Take({Key(KeyLetter('A'), kCtrl), Key(KeyLetter('C'), kCtrl), Key(KeyLetter('X'), kCtrl)});
  EXPECT_EQ(platform.clipboard, u"kept");
  EXPECT_EQ(field->Text(), "a\xF0\x9F\x98\x80z");
  Take({Key(kKeyEnd)});
  Frame();
  ASSERT_EQ(platform.texts.size(), 1u);
  EXPECT_EQ(platform.texts[0].text, u"***");
  ASSERT_TRUE(DrawnCaret());
  EXPECT_EQ(DrawnCaret()->x, kTextLeft + 15);  // measured on the masked text
  PressAt(static_cast<int>(kTextLeft) + 9);    // nearer the stop after the pair (10) than 5
  EXPECT_EQ(field->Caret(), 2);
}

TEST_F(TextFieldTest, PlaceholderShowsOnlyWhileEmptyAndUnfocused) {
  field->SetPlaceholder("Name");
  EXPECT_EQ(field->Placeholder(), "Name");
  const auto placeholderDrawn = [this] {
    Frame();
    return std::any_of(platform.texts.begin(), platform.texts.end(), [this](const TextDraw& t) {
      return t.text == u"Name" && t.color == field->placeholderColor && t.x == kTextLeft;
    });
  };
  EXPECT_FALSE(placeholderDrawn());  // focused
  KeyboardFocus().Clear();
  EXPECT_TRUE(placeholderDrawn());
  field->SetText("x");
  EXPECT_FALSE(placeholderDrawn());
}

// "Bob" with B 14, o 9 and b 7 pixels wide: stops at 0, 14, 23 and 30, not on a grid of 8.
TEST_F(TextFieldTest, PressPlacesTheCaretAtTheNearestStopOfAProportionalFont) {
  // Advances are set before the text, because the field keeps its measurements until the text or
  // font changes.
  platform.SetAdvance(font, u'B', 14);
  platform.SetAdvance(font, u'o', 9);
  platform.SetAdvance(font, u'b', 7);
  field->SetText("Bob");
  KeyboardFocus().Clear();
  // The answer changes halfway between stops, at 7, 18.5 and 26.5: 6 gives 0 but 8 gives 1, and 26
  // gives 2 but 27 gives 3. A press in the padding at -4 or far past the text takes the nearer
  // end.
  const std::vector<std::pair<int, int>> cases = {{-4, 0}, {6, 0},  {8, 1},  {12, 1},
                                                  {19, 2}, {26, 2}, {27, 3}, {150, 3}};
  for (const auto& [x, caret] : cases) {
    for (int i = 0; i < 40; ++i) Frame();  // too late for a second press
    PressAt(static_cast<int>(kTextLeft) + x);
    EXPECT_EQ(field->Caret(), caret) << x;
    EXPECT_EQ(field->Anchor(), caret) << x;
    EXPECT_TRUE(field->HasFocus());
  }
}

TEST_F(TextFieldTest, PressOutsideOrDisabledTakesNothing) {
  KeyboardFocus().Clear();
  field->SetText("abc");
  // The field is told of a hit here too and has to see for itself that x 300 lies beyond its right
  // edge at 210.
  PressAt(300);
  EXPECT_FALSE(field->HasFocus());
  field->SetEnabled(0);
  PressAt(20);
  EXPECT_FALSE(field->HasFocus());
  EXPECT_FALSE(field->TakesFocus());
  const auto uninitialised = TTextField::CreateTextField(0, 0, 50, 20, nullptr, nullptr);
  EXPECT_FALSE(uninitialised->TakesFocus());
  EXPECT_FALSE(uninitialised->TakeKey(Typed("a")));
}

TEST_F(TextFieldTest, SecondPressSoonAndNearSelectsTheWord) {
  field->SetText("hello world");
  PressAt(static_cast<int>(kTextLeft) + 60);  // inside "world"
  for (int i = 0; i < 10; ++i) Frame();
  // Ten frames later and 2 pixels away still counts as a second press. Further down, 20 pixels is
  // too far after one frame, and 40 frames is too long at the same place; both just put the caret
  // down.
  PressAt(static_cast<int>(kTextLeft) + 62);
  EXPECT_EQ(field->SelectedText(), "world");
  for (int i = 0; i < 31; ++i) Frame();
  PressAt(static_cast<int>(kTextLeft) + 10);
  Frame();
  PressAt(static_cast<int>(kTextLeft) + 30);  // soon, but far
  EXPECT_EQ(field->SelectedText(), "");
  for (int i = 0; i < 40; ++i) Frame();
  PressAt(static_cast<int>(kTextLeft) + 30);  // near, but late
  EXPECT_EQ(field->SelectedText(), "");
}

TEST_F(TextFieldTest, DragExtendsTheSelectionAndScrollsPastTheEdge) {
  field->SetText(std::string(60, 'a'));  // 480 pixels, longer than the area
  // SetText leaves the caret at the end of a text too long to show whole. Going Home and running a
  // frame brings the start into view, so the pixels pressed below match units from the start: 16
  // is stop 2 and 40 is stop 5.
  Take({Key(kKeyHome)});
  Frame();
  PressAt(static_cast<int>(kTextLeft) + 16);
  platform.HoldLeftButton(true);
  platform.SetPointer(static_cast<int>(kTextLeft) + 40, kMiddle);
  Frame();
  EXPECT_EQ(field->Anchor(), 2);
  EXPECT_EQ(field->Caret(), 5);
  platform.SetPointer(400, kMiddle);  // right of the field
  float scrolled = field->ScrollOffset();
  // With the pointer at rest outside the field, each frame scrolls a little further and takes the
  // caret along.
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_GT(field->ScrollOffset(), scrolled);
    scrolled = field->ScrollOffset();
  }
  EXPECT_LT(field->Caret(), 60);  // step by step, not at once
  platform.HoldLeftButton(false);
  Frame();
  // The pointer is still outside, but with the button released the caret must stay.
  const int caret = field->Caret();
  Frame();
  EXPECT_EQ(field->Caret(), caret);
  EXPECT_EQ(field->Anchor(), 2);
}

// 40 units of 8 pixels: 320 pixels in an area of 190.
TEST_F(TextFieldTest, ScrollingKeepsTheCaretInsideAndNoRoomAtTheRight) {
  field->SetText(std::string(40, 'm'));
  const auto caretInside = [this] {
    Frame();
    const std::optional<RectDraw> caret = DrawnCaret();
    return caret && caret->x >= kTextLeft && caret->x + 1 <= kTextRight;
  };
  EXPECT_TRUE(caretInside());
  // This refers into the records of the last draw, so it must be used before the next Frame clears
  // them.
  const TextDraw& line = platform.texts.at(0);
  EXPECT_LE(line.x, kTextLeft);
  // Flush right, the last pixel left for the caret.
  EXPECT_EQ(line.x + 8 * static_cast<float>(line.text.size()), kTextRight - 1);
  EXPECT_LT(line.text.size(), 40u);  // only what shows
  const std::vector<KeyboardEvent> moves = {Key(kKeyHome), Key(kKeyRight), Key(kKeyEnd),
                                            Key(kKeyLeft, kCtrl)};
  for (const KeyboardEvent& move : moves) {
    Take({move});
    EXPECT_TRUE(caretInside()) << move.key;
  }
  Take({Key(kKeyHome)});
  Frame();
  EXPECT_EQ(field->ScrollOffset(), 0);
  for (int i = 0; i < 30; ++i) Take({Key(kKeyRight)});
  Frame();
  // Thirty units are 240 pixels, more than the area holds. An offset of 55 puts the caret at 15 +
  // 240 - 55 = 200.
  EXPECT_EQ(DrawnCaret()->x, kTextRight - 1 - 4);  // a margin from the right edge
  Take({Key(kKeyEnd)});
  for (int i = 0; i < 20; ++i) {
    Take({Key(kKeyBackspace)});
    EXPECT_TRUE(caretInside());
    // After i + 1 deletions 39 - i units remain. While they overflow, the scroll follows the
    // shrinking text: 39 units are 312 pixels, the offset is 123 and the line ends at 204, a pixel
    // short of the edge. From 23 units down, the 184 pixels and the caret fit, and the offset is
    // 0.
    const float lineEnd = kTextLeft - field->ScrollOffset() + 8.0F * static_cast<float>(39 - i);
    EXPECT_TRUE(field->ScrollOffset() == 0 || lineEnd + 1 == kTextRight) << i;
  }
}

TEST_F(TextFieldTest, DrawsTheTextCentredAndClippedInItsFontAndColour) {
  field->textColor = Color::Rgb(1, 2, 3);
  field->SetText("ab");
  Frame();
  ASSERT_EQ(platform.texts.size(), 1u);
  const TextDraw& text = platform.texts[0];
  EXPECT_EQ(text.text, u"ab");
  EXPECT_EQ(text.x, kTextLeft);
  EXPECT_EQ(text.y, kTextTop);
  EXPECT_EQ(text.font, font);
  EXPECT_EQ(text.color, field->textColor);
  ASSERT_TRUE(text.clip);
  // From top to bottom the clip is the space inside the border, 11 to 33, but at the sides it also
  // leaves out the padding, so scrolled text cannot run into that.
  EXPECT_EQ(*text.clip, (RectDraw{kTextLeft, 11, kTextRight - kTextLeft, 22}));
  // The field's font applies only to its own drawing; whatever is drawn next finds the default
  // font again.
  EXPECT_EQ(platform.CurrentFont(), platform.DefaultFont());  // put back
}

TEST_F(TextFieldTest, SelectionIsDrawnBehindTheTextWhileFocused) {
  field->SetText("abcd");
  field->SetSelection(1, 3);
  Frame();
  const RectDraw selection{kTextLeft + 8, kTextTop, 16, 16};
  const auto at = std::find(platform.rects.begin(), platform.rects.end(), selection);
  ASSERT_NE(at, platform.rects.end());
  // Colours are recorded in step with the rectangles, so the index of one finds the other.
  EXPECT_EQ(platform.rectColors[at - platform.rects.begin()], field->selectionColor);
  KeyboardFocus().Clear();
  Frame();
  EXPECT_EQ(std::count(platform.rects.begin(), platform.rects.end(), selection), 0);
}

TEST_F(TextFieldTest, CaretBlinksAndShowsAtOnceAfterAKey) {
  // The caret is now shown for two frames and hidden for two. Seven frames stop after the first of
  // a hidden two, so only the key can bring it back in the eighth.
  field->caretBlinkFrames = 2;
  field->SetText("ab");
  std::vector<bool> shown;
  for (int i = 0; i < 7; ++i) {
    Frame();
    shown.push_back(DrawnCaret().has_value());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, false}));
  Take({Key(kKeyLeft)});  // the next frame would have hidden it
  Frame();
  EXPECT_TRUE(DrawnCaret());
  KeyboardFocus().Clear();
  Frame();
  EXPECT_FALSE(DrawnCaret());
}

TEST_F(TextFieldTest, CompositionIsDrawnUnderlinedAtTheCaret) {
  field->SetText("abcd");
  // The caret now stands between "b" and "c", and the composition splits the line there: three
  // texts are drawn, the last moved right by the 16 pixels of "xy".
  Take({Key(kKeyLeft), Key(kKeyLeft)});
  platform.composing = "xy";
  Frame();
  ASSERT_EQ(platform.texts.size(), 3u);
  EXPECT_EQ(platform.texts[0].text, u"ab");
  EXPECT_EQ(platform.texts[1].text, u"xy");
  EXPECT_EQ(platform.texts[1].x, kTextLeft + 16);
  EXPECT_EQ(platform.texts[2].text, u"cd");
  EXPECT_EQ(platform.texts[2].x, kTextLeft + 32);
  const RectDraw underline{kTextLeft + 16, kTextTop + 15, 16, 1};
  EXPECT_NE(std::find(platform.rects.begin(), platform.rects.end(), underline),
            platform.rects.end());
  EXPECT_EQ(field->Text(), "abcd");  // nothing committed
  KeyboardFocus().Clear();
  Frame();
  EXPECT_EQ(platform.texts.size(), 1u);  // shown only while focused
}

TEST_F(TextFieldTest, TellsTheInputRectWhenTheCaretMoves) {
  field->SetText("abc");
  // Two updates with the caret at rest give one report: the caret's own rectangle, after three
  // units of 8 pixels.
  field->Update(0);
  field->Update(0);
  ASSERT_EQ(platform.textInputRects.size(), 1u);
  EXPECT_EQ(platform.textInputRects[0], (RectDraw{kTextLeft + 24, kTextTop, 1, 16}));
  Take({Key(kKeyLeft)});
  field->Update(0);
  ASSERT_EQ(platform.textInputRects.size(), 2u);
  EXPECT_EQ(platform.textInputRects[1].x, kTextLeft + 16);
  KeyboardFocus().Clear();
  field->Update(0);
  EXPECT_EQ(platform.textInputRects.size(), 2u);
  KeyboardFocus().SetFocus(field);
  field->Update(0);
  EXPECT_EQ(platform.textInputRects.size(), 3u);  // told again on regaining the focus
}

TEST_F(TextFieldTest, MeasuresOnlyWhenTheTextOrFontChanges) {
  // A proportional advance set after a measurement shows only once the text changes.
  field->SetText("ab");
  // This frame measures both letters at 8 pixels, and the next one still uses that.
  Frame();
  platform.SetAdvance(font, u'a', 20);
  Frame();
  EXPECT_EQ(DrawnCaret()->x, kTextLeft + 16);
  Take({Typed("a")});
  Frame();
  EXPECT_EQ(DrawnCaret()->x, kTextLeft + 20 + 8 + 20);
  field->font = platform.MakeFont(5, 16);
  Frame();
  // The advance of 20 belonged to the old font; in the new one the three units are 5 pixels each.
  EXPECT_EQ(DrawnCaret()->x, kTextLeft + 15);
}

TEST_F(TextFieldTest, ContentSizeFitsTheFont) {
  const auto big = platform.MakeFont(8, 30);
  field->font = big;
  EXPECT_EQ(field->ContentSize().x, 200);
  // A font too tall for the field raises the height asked for, while the width stays. With the
  // 16-pixel font 18 would be enough, so the field's own 24 holds.
  EXPECT_EQ(field->ContentSize().y, 30 + 2);  // and the border
  field->font = font;
  EXPECT_EQ(field->ContentSize().y, 24);
}

}  // namespace
}  // namespace brindlecove
