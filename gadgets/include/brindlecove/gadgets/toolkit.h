// The gadget toolkit's start-up.
#pragma once

namespace brindlecove {

// Starts the 2D graphics layer, then the vector module; once, again does nothing.
void StartToolkit();

}  // namespace brindlecove
