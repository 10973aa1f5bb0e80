// What the keyboard focus keeps of the pads between frames.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/focus.h"

namespace brindlecove {

struct PadNavigation {
  std::array<bool, 4> dpadHeld{};         // by NavDirection
  std::optional<NavDirection> stick;      // where the left stick is pushed, past the dead zone
  std::optional<NavDirection> repeating;  // the held direction whose repeats are timed
  double heldSince = 0;                   // frame seconds
  double nextRepeat = 0;
  // Per tab page, what had the focus in it as the shoulder buttons left it.
  std::vector<std::pair<std::weak_ptr<TGadget>, std::weak_ptr<TGadget>>> pageFocus;
};

}  // namespace brindlecove
