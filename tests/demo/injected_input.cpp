/*
 * Queues mouse, key and quit events for SDL through the shared push helpers. A click or keystroke
 * is a down event followed by its up event, while Escape goes one way at a time and so can be
 * held.
 */
#include "tests/demo/injected_input.h"

#include <SDL.h>

namespace brindlecove::testing {

void PushPress(int x, int y) {
  PushMotion(x, y);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
}

void PushEscape(bool down) {
  PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE);
}

void PushBackspace() {
  PushKeyDown(SDLK_BACKSPACE);
  PushKeyUp(SDLK_BACKSPACE);
}

void PushEnter() {
  PushKeyDown(SDLK_RETURN);
  PushKeyUp(SDLK_RETURN);
}

void PushCloseRequest() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  PushEvent(event);
}

}  // namespace brindlecove::testing
