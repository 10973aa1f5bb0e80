// A game pad's buttons and sticks, named by place in the standard layout that SDL's game
// controller mapping gives every pad it knows: kSouth is A on an Xbox pad and Cross on a
// PlayStation one, kEast is B or Circle.
#pragma once

namespace brindlecove {

enum class PadButton : int {
  kSouth,
  kEast,
  kWest,
  kNorth,
  kBack,
  kGuide,
  kStart,
  kLeftStick,
  kRightStick,
  kLeftShoulder,
  kRightShoulder,
  kDpadUp,
  kDpadDown,
  kDpadLeft,
  kDpadRight,
};
constexpr int kPadButtonCount = 15;

// Sticks from -1 (left, up) to 1 (right, down); triggers from 0 to 1.
enum class PadAxis : int {
  kLeftX,
  kLeftY,
  kRightX,
  kRightY,
  kLeftTrigger,
  kRightTrigger,
};
constexpr int kPadAxisCount = 6;

// A button of one pad went down or up. `pad` tells the pads apart while they stay plugged in.
struct PadEvent {
  int pad = 0;
  PadButton button = PadButton::kSouth;
  bool pressed = false;
};

// What the player used last, for prompts that show the keys or the buttons to press.
enum class InputDevice : int {
  kKeyboardAndPointer,
  kPad,
};

}  // namespace brindlecove
