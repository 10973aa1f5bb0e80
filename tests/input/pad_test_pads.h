// Pads plugged in through SDL's virtual joystick, as a program's own code would drive them, and
// the pad events read back in a form that prints.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "brindlecove/platform/pads.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {

inline std::string PadButtonName(PadButton button) {
  constexpr std::array<const char*, kPadButtonCount> kNames = {
      "south",         "east",    "west",      "north",      "back",
      "guide",         "start",   "leftstick", "rightstick", "leftshoulder",
      "rightshoulder", "dpad-up", "dpad-down", "dpad-left",  "dpad-right"};
  const int index = static_cast<int>(button);
  return index >= 0 && index < kPadButtonCount ? kNames[index] : "button " + std::to_string(index);
}

inline std::string Describe(const PadEvent& event) {
  return std::to_string(event.pad) + " " + PadButtonName(event.button) +
         (event.pressed ? " down" : " up");
}

inline std::string Describe(SDL_JoystickID pad, PadButton button, bool pressed) {
  return Describe(PadEvent{pad, button, pressed});
}

// Every pad event waiting, oldest first.
inline std::vector<std::string> TakePadEvents() {
  std::vector<std::string> events;
  PadEvent event;
  while (NextPadEvent(event)) events.push_back(Describe(event));
  return events;
}

// One virtual pad, plugged in as it is made. It starts SDL's joystick subsystem for itself, as a
// program that reads joysticks would.
class TestPad {
 public:
  TestPad() {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    id_ = SDL_JoystickInstanceID(joystick_);
  }
  TestPad(const TestPad&) = delete;
  TestPad& operator=(const TestPad&) = delete;
  ~TestPad() {
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  SDL_JoystickID id() const { return id_; }

  void Press(SDL_GameControllerButton button) { SetButton(button, SDL_PRESSED); }
  void Release(SDL_GameControllerButton button) { SetButton(button, SDL_RELEASED); }
  // raw as SDL's joystick axis; a virtual pad's trigger reads 0 at -32768.
  void SetAxis(SDL_GameControllerAxis axis, Sint16 raw) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, axis, raw), 0) << SDL_GetError();
    SDL_JoystickUpdate();
  }

  void Unplug() {
    if (joystick_ == nullptr) return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
    }
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }

 private:
  void SetButton(SDL_GameControllerButton button, Uint8 value) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, button, value), 0) << SDL_GetError();
    SDL_JoystickUpdate();
  }

  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace brindlecove
