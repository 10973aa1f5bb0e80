/*
 * Starts the 2D graphics and then the vector part, once; later calls return at once.
 */
#include "brindlecove/gadgets/toolkit.h"

#include "brindlecove/platform/canvas.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

void StartToolkit() {
  static bool started = false;
  if (started) return;
  started = true;
  StartGraphics2D();
  StartVector2();
}

}  // namespace brindlecove
