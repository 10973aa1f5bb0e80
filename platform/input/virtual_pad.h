// A pad driven by lines of text, for tests of whole programs; pads.h describes the lines.
#pragma once

namespace brindlecove {

// Opens what BRINDLECOVE_VIRTUAL_PAD names, if anything, and plugs the pad in. The game
// controller subsystem must be running.
void StartVirtualPad();
// Applies every complete line waiting there; never waits for more.
void FeedVirtualPad();
// Pulls the pad out and closes the file.
void StopVirtualPad();

}  // namespace brindlecove
