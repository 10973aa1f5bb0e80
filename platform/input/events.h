// The input module's side of the SDL event pump, for the canvas and for tests.
#pragma once

#include <SDL.h>

#include "brindlecove/platform/input_export.h"

namespace brindlecove {

// Exported for the canvas library, though not installed.
// Drains SDL's event queue into the input state. The only place that polls events: the canvas
// calls it instead of polling, so no event is lost to the other side.
BRINDLECOVE_INPUT_EXPORT void PumpInputEvents();
void ProcessInputEvent(const SDL_Event& event);
// Back to the state at start-up: nothing held, pressed, typed or requested, pointer at (0, 0).
BRINDLECOVE_INPUT_EXPORT void ResetInputState();

}  // namespace brindlecove
