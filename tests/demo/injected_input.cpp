#include "tests/demo/injected_input.h"

#include <SDL.h>

#include <cstring>

namespace brindlecove::testing {
namespace {

void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  Push(event);
}

void PushKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode) {
  SDL_Event event{};
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  Push(event);
}

void PushKeyStroke(SDL_Keycode key, SDL_Scancode scancode) {
  PushKey(SDL_KEYDOWN, key, scancode);
  PushKey(SDL_KEYUP, key, scancode);
}

}  // namespace

void PushPointer(int x, int y) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  Push(event);
}

void PushPress(int x, int y) {
  PushPointer(x, y);
  PushButton(SDL_MOUSEBUTTONDOWN, x, y);
  PushButton(SDL_MOUSEBUTTONUP, x, y);
}

void PushEscape(bool down) {
  PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
}

void PushBackspace() {
  PushKeyStroke(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
}

void PushEnter() {
  PushKeyStroke(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

void PushTyped(const std::string& utf8) {
  for (char c : utf8) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.text[0] = c;
    Push(event);
  }
}

void PushCloseRequest() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  Push(event);
}

}  // namespace brindlecove::testing
