// How a failing layout test shows a box.
#pragma once

#include <ostream>

#include "brindlecove/gadgets/layout.h"

namespace brindlecove {

inline void PrintTo(const LayoutBox& box, std::ostream* out) {
  *out << "{" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << "}";
}

}  // namespace brindlecove
