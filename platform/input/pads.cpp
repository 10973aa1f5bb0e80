// Pads through SDL's game controller API, opened only once the program turns them on.
#include "brindlecove/platform/pads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "platform/input/pad_input.h"
#include "platform/input/virtual_pad.h"

namespace brindlecove {
namespace {

static_assert(kPadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(kPadAxisCount == SDL_CONTROLLER_AXIS_MAX);

struct OpenPad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  std::array<bool, kPadButtonCount> held{};
};

struct PadState {
  bool enabled = false;
  bool startedSubsystem = false;
  std::vector<OpenPad> pads;
  std::deque<PadEvent> events;
  InputDevice lastDevice = InputDevice::kKeyboardAndPointer;
};

PadState state;

OpenPad* FindPad(SDL_JoystickID id) {
  const auto found = std::find_if(state.pads.begin(), state.pads.end(),
                                  [id](const OpenPad& pad) { return pad.id == id; });
  return found != state.pads.end() ? &*found : nullptr;
}

float Scaled(Sint16 value) {
  // SDL's range is one step longer below zero.
  return std::max(static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
}

// SDL announces the pads present as its subsystem starts, and the platform opens them as it
// turns pads on: whichever comes second finds the pad open already.
void OpenPadAt(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) == SDL_FALSE) return;
  if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;  // pulled out again since it was announced
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  state.pads.push_back(OpenPad{controller, id, {}});
}

void ClosePad(const OpenPad& pad) {
  // After SDL_Quit, SDL has freed it already.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 &&
      SDL_GameControllerFromInstanceID(pad.id) == pad.controller) {
    SDL_GameControllerClose(pad.controller);
  }
}

// The newest kPadQueueCapacity are kept.
void Queue(const PadEvent& event) {
  if (state.events.size() == kPadQueueCapacity) state.events.pop_front();
  state.events.push_back(event);
}

void OnPadRemoved(SDL_JoystickID id) {
  const auto found = std::find_if(state.pads.begin(), state.pads.end(),
                                  [id](const OpenPad& pad) { return pad.id == id; });
  if (found == state.pads.end()) return;
  // Its held buttons are let go in the queue too, so that a reader that repeats a held button
  // stops.
  for (int button = 0; button < kPadButtonCount; ++button) {
    if (found->held[button]) Queue(PadEvent{id, static_cast<PadButton>(button), false});
  }
  ClosePad(*found);
  state.pads.erase(found);
}

void OnPadButton(const SDL_ControllerButtonEvent& event, bool pressed) {
  OpenPad* pad = FindPad(event.which);
  // Buttons beyond the standard layout (paddles, touchpad) have no PadButton.
  if (pad == nullptr || event.button >= kPadButtonCount) return;
  // SDL 2.26 sends each pad event twice once its game controller subsystem has been stopped and
  // started again while its joystick subsystem ran on (it watches joystick events anew each
  // time). Nor does a release count whose press came before the pad was opened.
  if (pad->held[event.button] == pressed) return;
  pad->held[event.button] = pressed;
  Queue(PadEvent{event.which, static_cast<PadButton>(event.button), pressed});
  if (pressed) state.lastDevice = InputDevice::kPad;
}

void OnPadAxis(const SDL_ControllerAxisEvent& event) {
  if (FindPad(event.which) != nullptr && std::abs(Scaled(event.value)) > 0.5F) {
    state.lastDevice = InputDevice::kPad;
  }
}

void TurnPadsOff() {
  StopVirtualPad();
  for (const OpenPad& pad : state.pads) ClosePad(pad);
  // SDL counts the starts of each subsystem: this undoes only ours.
  if (state.startedSubsystem && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  state = PadState{};
}

}  // namespace

void ProcessPadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
      state.lastDevice = InputDevice::kKeyboardAndPointer;
      return;
    default:
      break;
  }
  // A program that leaves pads off sees SDL's pad events handled as before: not at all.
  if (!state.enabled) return;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenPadAt(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      OnPadRemoved(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      OnPadButton(event.cbutton, true);
      break;
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(event.cbutton, false);
      break;
    case SDL_CONTROLLERAXISMOTION:
      OnPadAxis(event.caxis);
      break;
    default:
      break;
  }
}

void BeforePadPump() {
  if (state.enabled) FeedVirtualPad();
}

void ResetPads() {
  TurnPadsOff();
}

void EnablePads(bool on) {
  if (on == state.enabled) return;
  if (!on) {
    TurnPadsOff();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "Cannot start game pads: %s\n", SDL_GetError());
    return;
  }
  state.startedSubsystem = true;
  state.enabled = true;
  StartVirtualPad();
  for (int index = 0; index < SDL_NumJoysticks(); ++index) OpenPadAt(index);
}

bool PadsEnabled() {
  return state.enabled;
}

int PadCount() {
  ProcessWaitingInput();
  return static_cast<int>(state.pads.size());
}

bool NextPadEvent(PadEvent& event) {
  ProcessWaitingInput();
  if (state.events.empty()) return false;
  event = state.events.front();
  state.events.pop_front();
  return true;
}

int PadButtonHeld(PadButton button) {
  ProcessWaitingInput();
  const int index = static_cast<int>(button);
  if (index < 0 || index >= kPadButtonCount) return 0;
  return std::any_of(state.pads.begin(), state.pads.end(),
                     [index](const OpenPad& pad) { return pad.held[index]; })
             ? 1
             : 0;
}

float PadAxisValue(PadAxis axis) {
  ProcessWaitingInput();
  const int index = static_cast<int>(axis);
  // After a program's own SDL_Quit the pads are freed already.
  if (index < 0 || index >= kPadAxisCount || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return 0;
  float furthest = 0;
  for (const OpenPad& pad : state.pads) {
    const float value = Scaled(
        SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(index)));
    if (std::abs(value) > std::abs(furthest)) furthest = value;
  }
  return furthest;
}

InputDevice LastInputDevice() {
  ProcessWaitingInput();
  return state.lastDevice;
}

}  // namespace brindlecove
