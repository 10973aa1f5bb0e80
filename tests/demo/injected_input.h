// Input for the real demo, pushed into SDL's event queue as a person's mouse and keys would.
// Pointer moves and typed text come from the input tests' helpers as they are.
#pragma once

#include "tests/input/input_test_events.h"

namespace brindlecove::testing {

void PushPress(int x, int y);  // moves there, then presses and releases the left button
void PushEscape(bool down);
void PushBackspace();
void PushEnter();
void PushCloseRequest();

}  // namespace brindlecove::testing
