// The gadget toolkit's start-up and shutdown.
#pragma once

namespace brindlecove {

// Starts the 2D graphics layer, then the vector module; once, again does nothing.
void StartToolkit();
// The toolkit's shutdown: ends the vector module, then the platform (EndPlatform), so that the
// next StartPlatform and StartToolkit run again in full. Gadgets stay their owners' to release.
// With nothing started, and a second time, it changes nothing.
void EndToolkit();

}  // namespace brindlecove
