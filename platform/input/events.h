// The input module's side of the SDL event queue, for the canvas and for tests.
#pragma once

#include <SDL.h>

#include "brindlecove/platform/input_export.h"
#include "platform/input/canvas_view.h"

namespace brindlecove {

// Exported for the canvas library, though not installed.
// Where the queries' events come from.
enum class InputSource {
  // The toolkit's own canvas: the queries take what SDL's queue holds, and the first query of a
  // frame pumps the queue first (a round trip to the display server).
  kPumped,
  // A host program's window: the host forwards each event (ProcessInputEvent), and the queries
  // leave SDL's queue alone.
  kForwarded,
};
BRINDLECOVE_INPUT_EXPORT void UseInputSource(InputSource source);

// Pumps SDL's queue and takes every event it then holds into the input state.
BRINDLECOVE_INPUT_EXPORT void PumpInputEvents();
// The frame has been shown: the next query pumps again. A frame in which no query pumped is
// pumped here, so that a window whose program reads no input still answers its display.
BRINDLECOVE_INPUT_EXPORT void EndInputFrame();
BRINDLECOVE_INPUT_EXPORT void ProcessInputEvent(const SDL_Event& event);
// Back to the state at start-up: nothing held, pressed, typed or requested, pointer at (0, 0),
// events pumped from SDL's queue. The canvas's view stays.
BRINDLECOVE_INPUT_EXPORT void ResetInputState();

// The own canvas's view as the events taken so far have it; the canvas sets it up and draws by it.
BRINDLECOVE_INPUT_EXPORT ViewTracker& TrackedView();
// The same after taking the events waiting, as every query does first: the size and the pointer
// a program reads in one frame come from the same events.
BRINDLECOVE_INPUT_EXPORT const ViewTracker& TrackedViewNow();

// Wheel steps since the last call, counted apart from WheelSteps(): the toolkit's own.
BRINDLECOVE_INPUT_EXPORT int TakeToolkitWheelSteps();

// What fills SDL's queue from the display; null puts SDL_PumpEvents back. Lets a test say which
// events reach the queue at each pump.
using EventPump = void (*)();
BRINDLECOVE_INPUT_EXPORT void UseEventPump(EventPump pump);

}  // namespace brindlecove
