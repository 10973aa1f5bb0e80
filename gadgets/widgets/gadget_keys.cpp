/*
 * Sorts key events for the gadgets: which count as plain keys, which as a press, and which as a
 * move along a range.
 */
#include "gadgets/widgets/gadget_keys.h"

#include "brindlecove/gadgets/focus.h"

namespace brindlecove {

bool PlainKey(const KeyboardEvent& event) {
  return KeyboardFocus().Navigation() && event.key != 0 && event.modifiers == KeyModifiers::kNone;
}

bool PressKey(const KeyboardEvent& event) {
  // Repeats are refused so that holding the key down presses only once.
  return PlainKey(event) && !event.repeat && (event.key == kKeySpace || event.key == kKeyEnter);
}

// With upRaises, Up gives 1 and Down -1; without it, as in a list whose indices grow downwards, Up
// gives -1. The paging keys follow the same flag, while Left, Right, Home and End ignore it.
std::optional<KeyMove> RangeKeyMove(int key, bool upRaises) {
  const int up = upRaises ? 1 : -1;
  switch (key) {
    case kKeyLeft:
      return KeyMove{KeyReach::kStep, -1};
    case kKeyRight:
      return KeyMove{KeyReach::kStep, 1};
    case kKeyUp:
      return KeyMove{KeyReach::kStep, up};
    case kKeyDown:
      return KeyMove{KeyReach::kStep, -up};
    case kKeyPageUp:
      return KeyMove{KeyReach::kPage, up};
    case kKeyPageDown:
      return KeyMove{KeyReach::kPage, -up};
    case kKeyHome:
      return KeyMove{KeyReach::kEnd, -1};
    case kKeyEnd:
      return KeyMove{KeyReach::kEnd, 1};
    default:
      return std::nullopt;
  }
}

}  // namespace brindlecove
