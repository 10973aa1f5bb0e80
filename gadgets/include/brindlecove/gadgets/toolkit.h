// The gadget toolkit's start-up and shutdown.
#pragma once

#include "brindlecove/gadgets/toolkit_export.h"

namespace brindlecove {

// Starts the 2D graphics layer, then the vector module; once, again does nothing.
BRINDLECOVE_TOOLKIT_EXPORT void StartToolkit();
// The toolkit's shutdown: ends the vector module, then the platform (EndPlatform), so that the
// next StartPlatform and StartToolkit run again in full. Gadgets stay their owners' to release.
// With nothing started, and a second time, it changes nothing.
BRINDLECOVE_TOOLKIT_EXPORT void EndToolkit();

}  // namespace brindlecove
