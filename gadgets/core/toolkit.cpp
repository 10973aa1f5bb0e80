#include "brindlecove/gadgets/toolkit.h"

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"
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
  // The popups, the focus and the rest of the frame context go, also with a platform of the
  // program's own that stays installed.
  if (ToolkitPlatform* platform = InstalledPlatform()) platform->DropToolkitState();
  if (started) EndVector2();
  started = false;
  EndPlatform();
}

}  // namespace brindlecove
