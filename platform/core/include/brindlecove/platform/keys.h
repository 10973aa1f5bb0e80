// Key codes for the key queries (input.h, toolkit_platform.h), in virtual-key numbering, and the
// modifier keys that a shortcut is pressed with.
#pragma once

#include <string>

namespace brindlecove {

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;  // either Enter, the main one or the keypad's
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;

// Held while either side is; a press is counted on the side's own code below.
constexpr int kKeyShift = 16;
constexpr int kKeyCtrl = 17;
constexpr int kKeyAlt = 18;
constexpr int kKeyLeftShift = 160;
constexpr int kKeyRightShift = 161;
constexpr int kKeyLeftCtrl = 162;
constexpr int kKeyRightCtrl = 163;
constexpr int kKeyLeftAlt = 164;
constexpr int kKeyRightAlt = 165;

// Anything outside the ranges gives 0, a code that no key has: it is never held nor pressed.
// 'A' to 'Z', either case: the letter's key.
constexpr int KeyLetter(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a' + 'A';
  return letter >= 'A' && letter <= 'Z' ? letter : 0;
}
// 0 to 9: the digit's key on the main keyboard (not the keypad).
constexpr int KeyDigit(int digit) {
  return digit >= 0 && digit <= 9 ? '0' + digit : 0;
}
// 1 to 24: F1 to F24.
constexpr int KeyFunction(int number) {
  return number >= 1 && number <= 24 ? 111 + number : 0;
}

// Which of Shift, Ctrl and Alt (either side of each) were held as a key went down; combined with
// |. Other modifiers, such as Caps Lock, Num Lock or the system key, are not told apart.
enum class KeyModifiers : int {
  kNone = 0,
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
};
constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<int>(a) | static_cast<int>(b));
}

// One thing the keyboard did, in the order it happened: a key went down (a fresh press or the
// auto-repeat of a held one), or text was typed, as an input method committed it.
struct KeyboardEvent {
  int key = 0;  // the virtual key; 0 for typed text
  KeyModifiers modifiers = KeyModifiers::kNone;
  bool repeat = false;  // an auto-repeat of a key held down
  std::string text;     // the typed text in UTF-8; empty for a key
};

}  // namespace brindlecove
