/*
 * Translates SDL keycodes into virtual-key numbers by searching a table of keycode ranges, and
 * answers whether a number counts as held. Event handling stores held keys under the number
 * VirtualKeyOf returns, which for Shift, Ctrl and Alt is the left or right code. IsKeyHeld
 * therefore combines both sides when asked for 16, 17 or 18.
 */
#include "platform/input/keys.h"

namespace brindlecove {
namespace {

// Keycodes first..last map to consecutive virtual keys from firstVirtual.
struct KeyRange {
  SDL_Keycode first;
  SDL_Keycode last;
  int firstVirtual;
};

constexpr KeyRange One(SDL_Keycode key, int virtualKey) {
  return {key, key, virtualKey};
}

// SDL numbers keypad 0 after keypad 9, and F13 apart from F12, so these need rows of their own.
// Both Enter keys share 13.
constexpr std::array kKeyRanges{
    KeyRange{SDLK_a, SDLK_z, 65},
    KeyRange{SDLK_0, SDLK_9, 48},
    KeyRange{SDLK_F1, SDLK_F12, 112},
    KeyRange{SDLK_F13, SDLK_F24, 124},
    KeyRange{SDLK_KP_1, SDLK_KP_9, 97},
    One(SDLK_KP_0, 96),
    One(SDLK_BACKSPACE, 8),
    One(SDLK_TAB, 9),
    One(SDLK_RETURN, 13),
    One(SDLK_KP_ENTER, 13),
    One(SDLK_PAUSE, 19),
    One(SDLK_CAPSLOCK, 20),
    One(SDLK_ESCAPE, 27),
    One(SDLK_SPACE, 32),
    One(SDLK_PAGEUP, 33),
    One(SDLK_PAGEDOWN, 34),
    One(SDLK_END, 35),
    One(SDLK_HOME, 36),
    One(SDLK_LEFT, 37),
    One(SDLK_UP, 38),
    One(SDLK_RIGHT, 39),
    One(SDLK_DOWN, 40),
    One(SDLK_PRINTSCREEN, 44),
    One(SDLK_INSERT, 45),
    One(SDLK_DELETE, 46),
    One(SDLK_LGUI, 91),
    One(SDLK_RGUI, 92),
    One(SDLK_APPLICATION, 93),
    One(SDLK_KP_MULTIPLY, 106),
    One(SDLK_KP_PLUS, 107),
    One(SDLK_KP_MINUS, 109),
    One(SDLK_KP_PERIOD, 110),
    One(SDLK_KP_DIVIDE, 111),
    One(SDLK_NUMLOCKCLEAR, 144),
    One(SDLK_SCROLLLOCK, 145),
    One(SDLK_LSHIFT, 160),
    One(SDLK_RSHIFT, 161),
    One(SDLK_LCTRL, 162),
    One(SDLK_RCTRL, 163),
    One(SDLK_LALT, 164),
    One(SDLK_RALT, 165),
    One(SDLK_SEMICOLON, 186),
    One(SDLK_EQUALS, 187),
    One(SDLK_COMMA, 188),
    One(SDLK_MINUS, 189),
    One(SDLK_PERIOD, 190),
    One(SDLK_SLASH, 191),
    One(SDLK_BACKQUOTE, 192),
    One(SDLK_LEFTBRACKET, 219),
    One(SDLK_BACKSLASH, 220),
    One(SDLK_RIGHTBRACKET, 221),
    One(SDLK_QUOTE, 222),
};

// No row of kKeyRanges yields an either code, so key events leave that slot of KeyStates unset.
struct Modifier {
  int either;
  int left;
  int right;
};

constexpr std::array kModifiers{
    Modifier{16, 160, 161},  // Shift
    Modifier{17, 162, 163},  // Ctrl
    Modifier{18, 164, 165},  // Alt
};

}  // namespace

int VirtualKeyOf(SDL_Keycode key) {
  for (const KeyRange& range : kKeyRanges) {
    // SDLK_c lies 2 past SDLK_a, so it gives 65 + 2 = 67.
    if (key >= range.first && key <= range.last) return range.firstVirtual + (key - range.first);
  }
  return 0;
}

bool IsKeyHeld(const KeyStates& held, int key) {
  for (const Modifier& modifier : kModifiers) {
    if (modifier.either == key) return held[modifier.left] || held[modifier.right];
  }
  // A one-sided code such as 160 is read here directly; the index is unchecked, so KeyHeld tests
  // the range first.
  return held[key];
}

}  // namespace brindlecove
