/*
 * Drives the keyboard side of the polled input with pushed SDL events: held keys, press counts,
 * shortcuts, flushing, changes of activation and the clipboard. SDL keycodes are turned into
 * Windows virtual-key codes, and the queries are asked by those codes. Events wait in SDL's queue
 * until a query or a flush deals with them, and they act in the order in which a test pushed them.
 * Two tables, one of literal codes and one of named constants, check the same mapping
 * independently.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "brindlecove/platform/input.h"
#include "platform/input/keys.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {
namespace {

struct KeyCase {
  SDL_Keycode key;
  int virtualKey;
};
// GoogleTest finds this by the argument's namespace and uses it to describe a failing parameter,
// which it would otherwise print as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << "SDL key " << c.key << " as virtual key " << c.virtualKey;
}

class VirtualKeyTest : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

// The mapping is checked directly before the events are pushed, so a failure shows whether the
// table or the event handling is at fault.
TEST_P(VirtualKeyTest, KeyIsHeldUnderItsVirtualCodeUntilReleased) {
  const KeyCase& param = GetParam();
  EXPECT_EQ(VirtualKeyOf(param.key), param.virtualKey);

  PushKeyDown(param.key);
  EXPECT_EQ(KeyHeld(param.virtualKey), 1);
  PushKeyUp(param.key);
  EXPECT_EQ(KeyHeld(param.virtualKey), 0);
}

// Both Enter keys share 13, while keypad digits have codes apart from the top row, 96 against 48
// for zero. SDL's letter codes are lower case, so SDLK_a (97) has to become 65.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(KeyCase{SDLK_ESCAPE, 27}, KeyCase{SDLK_RETURN, 13},
                      KeyCase{SDLK_KP_ENTER, 13}, KeyCase{SDLK_BACKSPACE, 8}, KeyCase{SDLK_TAB, 9},
                      KeyCase{SDLK_SPACE, 32}, KeyCase{SDLK_0, 48}, KeyCase{SDLK_9, 57},
                      KeyCase{SDLK_a, 65}, KeyCase{SDLK_m, 77}, KeyCase{SDLK_z, 90},
                      KeyCase{SDLK_LEFT, 37}, KeyCase{SDLK_UP, 38}, KeyCase{SDLK_RIGHT, 39},
                      KeyCase{SDLK_DOWN, 40}, KeyCase{SDLK_F1, 112}, KeyCase{SDLK_F12, 123},
                      KeyCase{SDLK_DELETE, 46}, KeyCase{SDLK_INSERT, 45}, KeyCase{SDLK_HOME, 36},
                      KeyCase{SDLK_END, 35}, KeyCase{SDLK_PAGEUP, 33}, KeyCase{SDLK_PAGEDOWN, 34},
                      KeyCase{SDLK_KP_0, 96}, KeyCase{SDLK_KP_1, 97}, KeyCase{SDLK_KP_9, 105},
                      KeyCase{SDLK_LSHIFT, 160}, KeyCase{SDLK_RCTRL, 163}, KeyCase{SDLK_MINUS, 189},
                      KeyCase{SDLK_QUOTE, 222}));

using KeyHeldTest = InputTest;

// Codes 16, 17 and 18 stand for Shift, Ctrl and Alt on either side. These events carry no KMOD_
// bits, so the answer has to come from the tracked sides: with left Shift (160) up and right (161)
// still down, 16 stays held.
TEST_F(KeyHeldTest, ModifierIsHeldWhileEitherSideIs) {
  PushKeyDown(SDLK_LSHIFT);
  PushKeyDown(SDLK_RSHIFT);
  PushKeyUp(SDLK_LSHIFT);
  EXPECT_EQ(KeyHeld(16), 1);
  EXPECT_EQ(KeyHeld(160), 0);
  EXPECT_EQ(KeyHeld(161), 1);
  PushKeyUp(SDLK_RSHIFT);
  EXPECT_EQ(KeyHeld(16), 0);

  PushKeyDown(SDLK_LCTRL);
  PushKeyDown(SDLK_RALT);
  EXPECT_EQ(KeyHeld(17), 1);
  EXPECT_EQ(KeyHeld(18), 1);
  EXPECT_EQ(KeyHeld(16), 0);
}

TEST_F(KeyHeldTest, UnknownKeysAndOutOfRangeQueriesReadAsNotHeld) {
  PushKeyDown(SDLK_VOLUMEUP);
  PushKeyDown(SDLK_UNKNOWN);
  PushKeyDown(SDLK_a);
  // Sweeping the whole range shows that the two keys without a virtual code did not land on some
  // other code, 0 included.
  for (int key = 0; key < kVirtualKeyCount; ++key)
    EXPECT_EQ(KeyHeld(key), key == 65 ? 1 : 0) << key;
  for (const int key : {-1, 256, 100000}) EXPECT_EQ(KeyHeld(key), 0) << key;
}

TEST_F(KeyHeldTest, FlushReleasesKeysUntilTheyArePressedAgain) {
  PushKeyDown(SDLK_ESCAPE);
  PushKeyDown(SDLK_a);
  PushText("a");
  EXPECT_EQ(KeyHeld(kKeyEscape), 1);

  FlushKeyboard();
  EXPECT_EQ(KeyHeld(kKeyEscape), 0);
  EXPECT_EQ(KeyHeld(65), 0);
  EXPECT_EQ(NextTypedChar(), 0);

  PushKeyDown(SDLK_ESCAPE, true);
  EXPECT_EQ(KeyHeld(kKeyEscape), 0) << "auto-repeat of the key held through the flush";
  PushKeyUp(SDLK_ESCAPE);
  PushKeyDown(SDLK_ESCAPE);
  EXPECT_EQ(KeyHeld(kKeyEscape), 1);
}

TEST_F(KeyHeldTest, FlushDiscardsEventsStillWaiting) {
  PushText("xy");
  PushKeyDown(SDLK_BACKSPACE);
  // No query has run yet, so the text and the key are still in SDL's queue. A flush that cleared
  // only the state already taken in would let 'x' through at the next read.
  FlushKeyboard();
  EXPECT_EQ(NextTypedChar(), 0);
  EXPECT_EQ(KeyHeld(8), 0);
}

class ActivationTest : public InputTest, public ::testing::WithParamInterface<SDL_WindowEventID> {};

// All the input is queued ahead of the window event, so the first query handles both in turn and
// the change wipes what came just before it.
TEST_P(ActivationTest, ClearsKeysButtonsWheelAndTypedCharacters) {
  PushKeyDown(SDLK_ESCAPE);
  PushKeyDown(SDLK_LSHIFT);
  PushButtonDown(SDL_BUTTON_LEFT);
  PushButtonDown(SDL_BUTTON_RIGHT);
  // A position other than 0,0 lets the check below tell a kept pointer from a reset one.
  PushButtonDown(SDL_BUTTON_MIDDLE, 40, 50);
  PushText("abc");
  PushWheel(3);
  PushWindowEvent(GetParam());

  EXPECT_EQ(KeyHeld(kKeyEscape), 0);
  EXPECT_EQ(KeyHeld(16), 0);
  for (const int button : {1, 2, 3}) {
    EXPECT_EQ(ButtonPresses(button), 0) << button;
    EXPECT_EQ(ButtonHeld(button), 0) << button;
  }
  EXPECT_EQ(NextTypedChar(), 0);
  EXPECT_EQ(WheelSteps(), 0);
  EXPECT_EQ(PointerX(), 40) << "the pointer position is not a state to clear";

  PushButtonDown(SDL_BUTTON_LEFT);
  PushText("d");
  EXPECT_EQ(ButtonPresses(1), 1) << "input after the change counts again";
  EXPECT_EQ(NextTypedChar(), 'd');
}

INSTANTIATE_TEST_SUITE_P(WindowEvents, ActivationTest,
                         ::testing::Values(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                           SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED));

TEST_F(KeyHeldTest, OtherWindowEventsKeepTheState) {
  PushKeyDown(SDLK_ESCAPE);
  PushButtonDown(SDL_BUTTON_LEFT);
  PushWindowEvent(SDL_WINDOWEVENT_MOVED);
  PushWindowEvent(SDL_WINDOWEVENT_ENTER);
  EXPECT_EQ(KeyHeld(kKeyEscape), 1);
  EXPECT_EQ(ButtonPresses(1), 1);
}

// Two presses with a repeat between them count as 2. Both bounds are probed too, since
// kVirtualKeyCount is the first code past the end.
TEST_F(KeyHeldTest, PressesCountFreshPressesOnlyAndResetOnReadingOrFlush) {
  constexpr int kV = 86;
  PushKeyDown(SDLK_v);
  PushKeyDown(SDLK_v, true);  // auto-repeat
  PushKeyUp(SDLK_v);
  PushKeyDown(SDLK_v);
  EXPECT_EQ(KeyPresses(kV), 2);
  EXPECT_EQ(KeyPresses(kV), 0);
  EXPECT_EQ(KeyPresses(-1), 0);
  EXPECT_EQ(KeyPresses(kVirtualKeyCount), 0);

  PushKeyDown(SDLK_v);
  FlushKeyboard();
  EXPECT_EQ(KeyPresses(kV), 0);
  PushKeyDown(SDLK_v);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(KeyPresses(kV), 0);
}

TEST_F(KeyHeldTest, ClipboardRoundTripsUtf16AndReplacesLoneHalves) {
  EXPECT_EQ(ClipboardText(), u"");  // no video subsystem: nothing to read
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SetClipboardText(u"a\u00e9\u20ac\U0001F600\n");
  EXPECT_EQ(ClipboardText(), u"a\u00e9\u20ac\U0001F600\n");
  // Each lone half becomes U+FFFD, EF BF BD in UTF-8. The text is read back through SDL itself, so
  // the reading side cannot hide what was written.
  SetClipboardText(u"x\xD800y\xDC00");
  char* utf8 = SDL_GetClipboardText();
  EXPECT_STREQ(utf8, "x\xEF\xBF\xBDy\xEF\xBF\xBD");
  SDL_free(utf8);
  // Reading treats bad bytes differently from writing: 0xFF is left out, not replaced.
  ASSERT_EQ(SDL_SetClipboardText("ok\xFF!"), 0);
  EXPECT_EQ(ClipboardText(), u"ok!");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Unlike KeyCase, the expected code here is the public constant or helper, so the names are tied
// to the codes that events produce.
struct NamedKey {
  SDL_Keycode sdlKey;
  int key;  // the name a program uses
};

std::vector<NamedKey> NamedKeys() {
  std::vector<NamedKey> keys{
      {SDLK_BACKSPACE, kKeyBackspace}, {SDLK_TAB, kKeyTab},           {SDLK_RETURN, kKeyEnter},
      {SDLK_KP_ENTER, kKeyEnter},      {SDLK_ESCAPE, kKeyEscape},     {SDLK_SPACE, kKeySpace},
      {SDLK_PAGEUP, kKeyPageUp},       {SDLK_PAGEDOWN, kKeyPageDown}, {SDLK_END, kKeyEnd},
      {SDLK_HOME, kKeyHome},           {SDLK_LEFT, kKeyLeft},         {SDLK_UP, kKeyUp},
      {SDLK_RIGHT, kKeyRight},         {SDLK_DOWN, kKeyDown},         {SDLK_INSERT, kKeyInsert},
      {SDLK_DELETE, kKeyDelete},       {SDLK_LSHIFT, kKeyLeftShift},  {SDLK_RSHIFT, kKeyRightShift},
      {SDLK_LCTRL, kKeyLeftCtrl},      {SDLK_RCTRL, kKeyRightCtrl},   {SDLK_LALT, kKeyLeftAlt},
      {SDLK_RALT, kKeyRightAlt},
  };
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    keys.push_back({SDLK_a + (letter - 'a'), KeyLetter(letter)});
  }
  for (int digit = 0; digit <= 9; ++digit) keys.push_back({SDLK_0 + digit, KeyDigit(digit)});
  // Listed one by one because SDL's codes jump between F12 and F13, so adding to SDLK_F1 would go
  // wrong from F13 on.
  const std::array<SDL_Keycode, 24> functionKeys{
      SDLK_F1,  SDLK_F2,  SDLK_F3,  SDLK_F4,  SDLK_F5,  SDLK_F6,  SDLK_F7,  SDLK_F8,
      SDLK_F9,  SDLK_F10, SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15, SDLK_F16,
      SDLK_F17, SDLK_F18, SDLK_F19, SDLK_F20, SDLK_F21, SDLK_F22, SDLK_F23, SDLK_F24};
  for (int number = 1; number <= 24; ++number) {
    keys.push_back({functionKeys[number - 1], KeyFunction(number)});
  }
  return keys;
}

TEST_F(KeyHeldTest, NamedKeysAreHeldWhileTheirSdlKeysAre) {
  for (const NamedKey& named : NamedKeys()) {
    SCOPED_TRACE(::testing::Message() << SDL_GetKeyName(named.sdlKey) << " as " << named.key);
    ASSERT_NE(named.key, 0);
    EXPECT_EQ(VirtualKeyOf(named.sdlKey), named.key);
    PushKeyDown(named.sdlKey);
    EXPECT_EQ(KeyHeld(named.key), 1);
    PushKeyUp(named.sdlKey);
    EXPECT_EQ(KeyHeld(named.key), 0);
  }
}

TEST_F(KeyHeldTest, EitherSideOfAModifierHoldsItsName) {
  for (const auto& [sdlKey, either] :
       {std::pair{SDLK_LSHIFT, kKeyShift}, std::pair{SDLK_RSHIFT, kKeyShift},
        std::pair{SDLK_LCTRL, kKeyCtrl}, std::pair{SDLK_RCTRL, kKeyCtrl},
        std::pair{SDLK_LALT, kKeyAlt}, std::pair{SDLK_RALT, kKeyAlt}}) {
    SCOPED_TRACE(SDL_GetKeyName(sdlKey));
    PushKeyDown(sdlKey);
    EXPECT_EQ(KeyHeld(either), 1);
    PushKeyUp(sdlKey);
    EXPECT_EQ(KeyHeld(either), 0);
  }
}

// The characters include the ASCII neighbours of both letter ranges: '@' and '[' around A to Z,
// '`' and '{' around a to z. Likewise 10 is one past the last digit, and 0 and 25 surround the
// function keys.
TEST(KeyNamesTest, CodesOutsideTheRangesAreNoKey) {
  EXPECT_EQ(KeyLetter('a'), KeyLetter('A'));
  for (const char notALetter : {'0', '@', '[', '`', '{', '\0'}) {
    EXPECT_EQ(KeyLetter(notALetter), 0) << notALetter;
  }
  for (const int notADigit : {-1, 10, 100}) EXPECT_EQ(KeyDigit(notADigit), 0) << notADigit;
  for (const int notAFunctionKey : {0, 25, -1}) {
    EXPECT_EQ(KeyFunction(notAFunctionKey), 0) << notAFunctionKey;
  }
}

// Presses of one key under each combination of modifiers, as the key events carry them.
using ShortcutTest = InputTest;

// All four events are taken in by the first query, when Ctrl is already up again. The V press
// still counts as Ctrl+V because its own event carries the Ctrl bit.
TEST_F(ShortcutTest, AQuickCtrlVCountsThoughCtrlIsUpBeforeTheQuery) {
  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL},
                   {SDL_KEYDOWN, SDLK_v},
                   {SDL_KEYUP, SDLK_LCTRL},
                   {SDL_KEYUP, SDLK_v}});
  EXPECT_EQ(KeyHeld(kKeyCtrl), 0);
  EXPECT_EQ(ShortcutPresses(KeyLetter('V'), KeyModifiers::kCtrl), 1);
  EXPECT_EQ(ShortcutPresses(KeyLetter('V'), KeyModifiers::kCtrl), 0) << "reading resets it";
}

TEST_F(ShortcutTest, EachPressCountsUnderExactlyTheModifiersItWasMadeWith) {
  struct Case {
    std::initializer_list<KeyStep> steps;  // ending with V pressed
    KeyModifiers modifiers;
  };
  const std::initializer_list<Case> cases{
      {{{SDL_KEYDOWN, SDLK_v}}, KeyModifiers::kNone},
      {{{SDL_KEYDOWN, SDLK_RCTRL}, {SDL_KEYDOWN, SDLK_v}}, KeyModifiers::kCtrl},
      {{{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_RSHIFT}, {SDL_KEYDOWN, SDLK_v}},
       KeyModifiers::kCtrl | KeyModifiers::kShift},
      {{{SDL_KEYDOWN, SDLK_LALT}, {SDL_KEYDOWN, SDLK_v}}, KeyModifiers::kAlt},
      {{{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYUP, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_v}},
       KeyModifiers::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pressed with " << static_cast<int>(c.modifiers));
    ResetInputState();
    PushKeySequence(c.steps);
    // This repeat carries no modifier bits, so if it were counted it would show up under
    // combination 0.
    PushKeyDown(SDLK_v, true);  // auto-repeat adds none
    // Three modifier bits give the values 0 to 7. The match is exact: a press with Ctrl and Shift
    // counts for their combination and not for Ctrl alone.
    for (int combination = 0; combination < 8; ++combination) {
      const auto modifiers = static_cast<KeyModifiers>(combination);
      EXPECT_EQ(ShortcutPresses(KeyLetter('V'), modifiers), modifiers == c.modifiers ? 1 : 0)
          << "asked with " << combination;
    }
    EXPECT_EQ(KeyPresses(KeyLetter('V')), 1) << "counted apart from the shortcuts";
  }
}

TEST_F(ShortcutTest, FlushFocusLossAndOutOfRangeQueriesGiveNone) {
  const int v = KeyLetter('V');
  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_v}});
  FlushKeyboard();
  EXPECT_EQ(ShortcutPresses(v, KeyModifiers::kCtrl), 0);
  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_v}});
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(ShortcutPresses(v, KeyModifiers::kCtrl), 0);

  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_v}});
  EXPECT_EQ(ShortcutPresses(-1, KeyModifiers::kCtrl), 0);
  EXPECT_EQ(ShortcutPresses(kVirtualKeyCount, KeyModifiers::kCtrl), 0);
  // 8 is one past the largest combination, 7. The last check shows that none of these refused
  // queries used up the waiting Ctrl+V.
  EXPECT_EQ(ShortcutPresses(v, static_cast<KeyModifiers>(8)), 0);
  EXPECT_EQ(ShortcutPresses(v, static_cast<KeyModifiers>(-1)), 0);
  EXPECT_EQ(ShortcutPresses(v, KeyModifiers::kCtrl), 1);
}

}  // namespace
}  // namespace brindlecove
