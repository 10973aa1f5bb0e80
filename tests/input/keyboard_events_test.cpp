/*
 * Checks the keyboard side of the input layer by pushing SDL events and reading back what they
 * turn into: queued KeyboardEvent values, the text being composed, and clipboard text. Small
 * helpers build the SDL events and the expected values, and equality and printing for
 * KeyboardEvent let whole vectors be compared and shown on a mismatch. Reading takes events off
 * the queue, so a test pushes first and then drains. A parameterised fixture at the end runs one
 * scenario over several ways of clearing the keyboard state.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/platform/input.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {

// Sits outside the unnamed namespace so that argument-dependent lookup finds it when std::vector
// compares its elements.
inline bool operator==(const KeyboardEvent& a, const KeyboardEvent& b) {
  return a.key == b.key && a.modifiers == b.modifiers && a.repeat == b.repeat && a.text == b.text;
}
inline void PrintTo(const KeyboardEvent& event, std::ostream* out) {
  *out << "{key " << event.key << ", modifiers " << static_cast<int>(event.modifiers)
       << (event.repeat ? ", repeat" : "") << ", \"" << event.text << "\"}";
}

namespace {

std::vector<KeyboardEvent> DrainKeyboard() {
  std::vector<KeyboardEvent> events;
  // The loop ends when NextKeyboardEvent returns false. One event object is refilled on each pass,
  // so push_back has to copy it.
  for (KeyboardEvent event; NextKeyboardEvent(event);) events.push_back(event);
  return events;
}

KeyboardEvent Key(int key, KeyModifiers modifiers = KeyModifiers::kNone, bool repeat = false) {
  return {key, modifiers, repeat, {}};
}
// A text event is told from a key event by key 0 and a non-empty text.
KeyboardEvent Text(std::string utf8) {
  return {0, KeyModifiers::kNone, false, std::move(utf8)};
}

void PushEditing(std::string_view utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING;
  // One byte is left over in the zeroed event, so the text stays terminated even when it is cut to
  // fit.
  std::memcpy(event.edit.text, utf8.data(), std::min(utf8.size(), sizeof event.edit.text - 1));
  PushEvent(event);
}

// As SDL sends a composition too long for the plain event: the taker frees the text.
void PushLongEditing(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING_EXT;
  // Allocated by SDL because SDL_free is what releases the text of such an event.
  event.editExt.text = SDL_strdup(utf8.c_str());
  PushEvent(event);
}

class KeyboardEventsTest : public InputTest {
 protected:
  // Static functions are not virtual, so this one hides the base's and has to call it. Enabling
  // both types keeps the tests independent of the state SDL starts them in.
  static void SetUpTestSuite() {
    InputTest::SetUpTestSuite();
    SDL_EventState(SDL_TEXTEDITING, SDL_ENABLE);
    SDL_EventState(SDL_TEXTEDITING_EXT, SDL_ENABLE);
  }
};

// Ten pushes give seven events: the key release, the key without a virtual key and the wholly
// invalid text add nothing.
TEST_F(KeyboardEventsTest, KeysAndTextComeInTheOrderTheyHappened) {
  PushKey(SDL_KEYDOWN, SDLK_LEFT, false, KMOD_LSHIFT);
  PushKey(SDL_KEYDOWN, SDLK_LEFT, true, KMOD_LSHIFT);
  PushKey(SDL_KEYUP, SDLK_LEFT, false, KMOD_LSHIFT);
  PushText("\xC3\xA9");
  PushKey(SDL_KEYDOWN, SDLK_AUDIOPLAY);  // no virtual key
  // Right Ctrl and left Alt come out as plain kCtrl and kAlt; the side is not kept.
  PushKey(SDL_KEYDOWN, SDLK_v, false, KMOD_RCTRL | KMOD_LALT);
  PushText(
      "a\xFF"
      "b\xE2\x82");  // invalid bytes dropped
  PushText("\xFF");  // nothing valid: no event
  PushText("\xF0\x9F\x98\x80");
  PushKey(SDL_KEYDOWN, SDLK_RETURN, true);

  const std::vector<KeyboardEvent> expected{
      Key(kKeyLeft, KeyModifiers::kShift),
      Key(kKeyLeft, KeyModifiers::kShift, true),
      Text("\xC3\xA9"),
      Key(KeyLetter('V'), KeyModifiers::kCtrl | KeyModifiers::kAlt),
      Text("ab"),
      Text("\xF0\x9F\x98\x80"),
      Key(kKeyEnter, KeyModifiers::kNone, true),
  };
  EXPECT_EQ(DrainKeyboard(), expected);
  KeyboardEvent none = Text("left alone");
  EXPECT_FALSE(NextKeyboardEvent(none));
}

TEST_F(KeyboardEventsTest, TheOlderQueriesAnswerAsBefore) {
  PushKey(SDL_KEYDOWN, SDLK_v, false, KMOD_LCTRL);
  PushKey(SDL_KEYDOWN, SDLK_v, true, KMOD_LCTRL);
  PushText("\xC3\xA9");
  ASSERT_EQ(DrainKeyboard().size(), 3U);
  // Reading the events takes nothing from the counts, the held keys or the typed units.
  EXPECT_EQ(KeyPresses(KeyLetter('V')), 1);
  // Two key downs were pushed, but the repeat adds nothing to the count.
  EXPECT_EQ(ShortcutPresses(KeyLetter('V'), KeyModifiers::kCtrl), 1);
  EXPECT_EQ(KeyHeld(KeyLetter('V')), 1);
  EXPECT_EQ(NextTypedChar(), 0xE9);
}

TEST_F(KeyboardEventsTest, AFullQueueDropsItsOldest) {
  // The numbers 0 to kPushed - 1 are pushed, ten more than fit, so 0 to 9 fall out and "10" is the
  // oldest left.
  constexpr std::size_t kPushed = kKeyboardQueueCapacity + 10;
  for (std::size_t i = 0; i < kPushed; ++i) PushText(std::to_string(i));
  const std::vector<KeyboardEvent> events = DrainKeyboard();
  ASSERT_EQ(events.size(), kKeyboardQueueCapacity);
  EXPECT_EQ(events.front().text, "10");
  EXPECT_EQ(events.back().text, std::to_string(kPushed - 1));
}

TEST_F(KeyboardEventsTest, CompositionShowsUntilCommitted) {
  EXPECT_EQ(ComposingText(), "");
  PushEditing("\xE3\x81\x8B");
  EXPECT_EQ(ComposingText(), "\xE3\x81\x8B");
  EXPECT_EQ(ComposingText(), "\xE3\x81\x8B");  // reading leaves it
  const std::string longer(40, 'k');           // beyond the plain event's buffer
  PushLongEditing(longer + "\xE2\x82");        // a cut-off sequence is dropped
  EXPECT_EQ(ComposingText(), longer);
  PushEditing("");  // the method gave up composing
  EXPECT_EQ(ComposingText(), "");
  PushEditing("ka");
  PushText("\xE3\x81\x8B");
  EXPECT_EQ(ComposingText(), "");
  // The committed text is the one event queued; the edits before it changed the composition
  // without entering the queue.
  EXPECT_EQ(DrainKeyboard(), std::vector<KeyboardEvent>{Text("\xE3\x81\x8B")});
}

struct Clearing {
  const char* name;
  void (*clear)();
};
// Lets a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const Clearing& clearing, std::ostream* out) {
  *out << clearing.name;
}

class KeyboardClearingTest : public KeyboardEventsTest,
                             public ::testing::WithParamInterface<Clearing> {};

TEST_P(KeyboardClearingTest, DropsTheQueueAndTheComposition) {
  PushKey(SDL_KEYDOWN, SDLK_a);
  PushText("a");
  PushEditing("ka");
  // Without a composition in place first, the empty result after clearing would prove nothing.
  ASSERT_EQ(ComposingText(), "ka");
  GetParam().clear();
  EXPECT_EQ(DrainKeyboard(), std::vector<KeyboardEvent>{});
  EXPECT_EQ(ComposingText(), "");
  // What comes after is kept.
  PushText("b");
  EXPECT_EQ(DrainKeyboard(), std::vector<KeyboardEvent>{Text("b")});
}

INSTANTIATE_TEST_SUITE_P(
    Clearings, KeyboardClearingTest,
    ::testing::Values(Clearing{"Flush", [] { FlushKeyboard(); }},
                      Clearing{"FocusLost", [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
                      Clearing{"FocusGained",
                               [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }},
                      Clearing{"Hidden", [] { PushWindowEvent(SDL_WINDOWEVENT_HIDDEN); }},
                      Clearing{"Minimized", [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Limits count UTF-16 units: a, b and é take one each, the emoji two and z one, six in all. A
// limit of 4 therefore stops at three units, since the pair would need a fifth.
TEST_F(KeyboardEventsTest, ClipboardTextUpToConvertsNoFurtherThanAsked) {
  EXPECT_EQ(ClipboardTextUpTo(8), u"");  // no video subsystem: nothing to read
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(SDL_SetClipboardText("ab\xFF\xC3\xA9\xF0\x9F\x98\x80z"), 0);
  struct Case {
    std::size_t maxUnits;
    std::u16string text;
  };
  const Case cases[] = {
      {0, u""},
      {1, u"a"},
      {3, u"ab\u00e9"},  // the invalid byte takes no unit
      {4, u"ab\u00e9"},  // a surrogate pair is not split
      {5, u"ab\u00e9\U0001F600"},
      {6, u"ab\u00e9\U0001F600z"},
      {1000, u"ab\u00e9\U0001F600z"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(ClipboardTextUpTo(test.maxUnits), test.text) << test.maxUnits;
  EXPECT_EQ(ClipboardText(), u"ab\u00e9\U0001F600z");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace brindlecove
