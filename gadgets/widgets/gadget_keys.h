// What the toolkit's gadgets make of a key while keyboard navigation is on.
#pragma once

#include <optional>

#include "brindlecove/platform/keys.h"

namespace brindlecove {

// A key held with no modifier, while navigation is on. Chords are left to the program.
bool PlainKey(const KeyboardEvent& event);
// A plain Space or Enter going down afresh: what presses a button.
bool PressKey(const KeyboardEvent& event);

// How far a key moves along a range, and which way (-1 towards the start, +1 towards the end).
enum class KeyReach { kStep, kPage, kEnd };
struct KeyMove {
  KeyReach reach;
  int direction;
};
// Arrows step, Page Up and Page Down page, Home and End go to the ends. Left always goes towards
// the start; Up and Page Up go towards the end when upRaises (a slider's value), else towards the
// start (a list, a scrolled view). Any other key: none.
std::optional<KeyMove> RangeKeyMove(int key, bool upRaises);
// Whether the key is Up or Down, which a row of choices side by side leaves alone.
constexpr bool UpOrDown(int key) {
  return key == kKeyUp || key == kKeyDown;
}

}  // namespace brindlecove
