// Pushes window events the way SDL delivers them, and starts every test from a clean state.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/input/events.h"

namespace brindlecove {

inline void PushEvent(SDL_Event event) {
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// modifiers: SDL's KMOD_ bits held once the event has happened.
inline void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false,
                    Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  PushEvent(event);
}

// KMOD_ bit of a modifier key; KMOD_NONE for the other keys.
inline Uint16 ModifierBit(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
      return KMOD_LSHIFT;
    case SDLK_RSHIFT:
      return KMOD_RSHIFT;
    case SDLK_LCTRL:
      return KMOD_LCTRL;
    case SDLK_RCTRL:
      return KMOD_RCTRL;
    case SDLK_LALT:
      return KMOD_LALT;
    case SDLK_RALT:
      return KMOD_RALT;
    default:
      return KMOD_NONE;
  }
}

struct KeyStep {
  Uint32 type;  // SDL_KEYDOWN or SDL_KEYUP
  SDL_Keycode key;
};

// Key events as SDL gives them, each carrying the modifiers held once it has happened, starting
// with none held.
inline void PushKeySequence(std::initializer_list<KeyStep> steps) {
  Uint16 held = KMOD_NONE;
  for (const KeyStep& step : steps) {
    const Uint16 bit = ModifierBit(step.key);
    held = step.type == SDL_KEYDOWN ? held | bit : held & ~bit;
    PushKey(step.type, step.key, false, held);
  }
}

inline void PushKeyDown(SDL_Keycode key, bool repeat = false) {
  PushKey(SDL_KEYDOWN, key, repeat);
}
inline void PushKeyUp(SDL_Keycode key) {
  PushKey(SDL_KEYUP, key);
}

inline void PushText(std::string_view utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  const std::size_t length = std::min(utf8.size(), sizeof event.text.text - 1);
  std::copy_n(utf8.begin(), length, event.text.text);
  PushEvent(event);
}

inline SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return event;
}

inline void PushButton(Uint32 type, Uint8 button, int x, int y) {
  PushEvent(ButtonEvent(type, button, x, y));
}

inline void PushButtonDown(Uint8 button, int x = 0, int y = 0) {
  PushButton(SDL_MOUSEBUTTONDOWN, button, x, y);
}

inline SDL_Event MotionEvent(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

inline void PushMotion(int x, int y) {
  PushEvent(MotionEvent(x, y));
}

inline void PushWheel(int steps) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = steps;
  PushEvent(event);
}

inline void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  PushEvent(event);
}

class InputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Without a window SDL leaves text events switched off and would drop pushed ones.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetInputState();
  }
};

}  // namespace brindlecove
