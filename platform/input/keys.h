// Windows virtual-key numbering for SDL keys, the numbering that key queries use.
#pragma once

#include <SDL.h>

#include <array>

namespace brindlecove {

constexpr int kVirtualKeyCount = 256;
using KeyStates = std::array<bool, kVirtualKeyCount>;

// 0 for keys without a virtual-key code. Shift, Ctrl and Alt get their left or right code.
int VirtualKeyOf(SDL_Keycode key);
// key must lie in [0, kVirtualKeyCount). Shift 16, Ctrl 17 and Alt 18 are held while either
// side is.
bool IsKeyHeld(const KeyStates& held, int key);

}  // namespace brindlecove
