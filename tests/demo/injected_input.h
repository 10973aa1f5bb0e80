// Input for the real demo, pushed into SDL's event queue as a person's mouse and keys would.
#pragma once

#include <string>

namespace brindlecove::testing {

void PushPointer(int x, int y);
void PushPress(int x, int y);  // moves there, then presses and releases the left button
void PushEscape(bool down);
void PushBackspace();
void PushEnter();
void PushTyped(const std::string& utf8);
void PushCloseRequest();

}  // namespace brindlecove::testing
