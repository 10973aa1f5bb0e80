#include "brindlecove/gadgets/toolkit.h"

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {
namespace {
bool started = false;
}  // namespace

void StartToolkit() {
  if (started) return;
  started = true;
  StartGraphics2D();
  StartVector2();
}

void EndToolkit() {
  PopupLayer().Clear();
  KeyboardFocus().Forget();
  if (started) EndVector2();
  started = false;
  EndPlatform();
}

}  // namespace brindlecove
