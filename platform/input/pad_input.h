// Where polled input (input.cpp) and the pads (pads.cpp) meet.
#pragma once

#include <SDL.h>

namespace brindlecove {

// Defined in input.cpp: what every query does first.
void ProcessWaitingInput();

// Defined in pads.cpp. Every event that polled input takes: the pads' own, and those that tell
// which device was used last.
void ProcessPadEvent(const SDL_Event& event);
// Just before SDL's queue is pumped.
void BeforePadPump();
// Pads off, as at start-up.
void ResetPads();

}  // namespace brindlecove
