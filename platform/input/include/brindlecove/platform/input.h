// Polled input. Each query first processes the window's waiting events; the display is asked for
// new ones once a frame, by the first query after a frame is shown, so that every query of one
// frame answers from the same events. Attached to a host's window (host_window.h), the queries
// answer from the events the host forwards.
#pragma once

namespace brindlecove {

constexpr int kKeyEscape = 27;
constexpr int kTypedQueueCapacity = 256;

int KeyHeld(int key);           // 1 while held; virtual-key numbering
int CloseRequested();           // 1 once after a close request; reading resets it
int ButtonPresses(int button);  // 1 left, 2 right, 3 middle; presses since the last call
int PointerX();
int PointerY();
int NextTypedChar();   // oldest typed UTF-16 unit, 0 when none; Backspace 8, Enter 13
void FlushKeyboard();  // empties the typed queue and clears all key states
void HideSystemPointer();

}  // namespace brindlecove
