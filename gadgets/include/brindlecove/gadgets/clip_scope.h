// Clipping that nests: a panel inside a clipping panel shows only what lies inside both.
#pragma once

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"

namespace brindlecove {

// For its lifetime, drawing shows only what lies inside the rectangle and inside every clip that
// an enclosing ClipScope set; then the enclosing clip (or none) is back. Scopes end in the reverse
// order they began, as they do on the stack.
class BRINDLECOVE_GADGETS_EXPORT ClipScope {
 public:
  explicit ClipScope(const GadgetRect& area);
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope();
};

}  // namespace brindlecove
