// Game pads through SDL's game controller mapping, opt-in: until EnablePads(true) the platform
// neither starts SDL's game controller subsystem nor reads pad events, and every query below
// answers as with no pad. Each query first processes the window's waiting events, as the
// queries of input.h do. A program may still open and read pads through SDL itself: SDL counts
// the opens and the starts of its subsystems.
//
// For tests of whole programs: with pads on and BRINDLECOVE_VIRTUAL_PAD naming a FIFO or a file,
// one virtual pad (SDL's virtual joystick) is plugged in and driven by the lines written there,
// read each time the platform pumps SDL's events (not in a host's window, whose program pumps
// them): `press NAME`, `release NAME` (south, east, west, north, back, guide, start, leftstick,
// rightstick, leftshoulder, rightshoulder, up, down, left, right), `axis NAME VALUE` (leftx,
// lefty, rightx, righty from -1 to 1; lefttrigger, righttrigger from 0 to 1), `detach` and
// `attach`. Other lines are ignored with a message on stderr. SDL drops pad presses while none of
// the program's windows has the focus, as with the offscreen driver: set
// SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 there.
#pragma once

#include <cstddef>

#include "brindlecove/platform/input_export.h"
#include "brindlecove/platform/pad.h"

namespace brindlecove {

constexpr std::size_t kPadQueueCapacity = 256;

// On: starts SDL's game controller subsystem and opens every pad plugged in now or later,
// closing each as it is pulled out. Off (as at start-up): closes them, stops the subsystem
// again and empties the queue.
BRINDLECOVE_INPUT_EXPORT void EnablePads(bool on);
BRINDLECOVE_INPUT_EXPORT bool PadsEnabled();
// The pads open now.
BRINDLECOVE_INPUT_EXPORT int PadCount();
// The oldest button of any pad that went down or up and was not read yet; false when none is
// waiting. The newest kPadQueueCapacity are kept. The window's focus does not drop them: pads
// report to the program whichever window is active.
BRINDLECOVE_INPUT_EXPORT bool NextPadEvent(PadEvent& event);
// 1 while any pad holds the button. A pad pulled out holds nothing: the queue gets a release of
// each button it held.
BRINDLECOVE_INPUT_EXPORT int PadButtonHeld(PadButton button);
// The axis of whichever pad pushes it furthest: a stick from -1 to 1, a trigger from 0 to 1.
BRINDLECOVE_INPUT_EXPORT float PadAxisValue(PadAxis axis);
// kPad after a pad's button went down or a stick or trigger passed half way; kKeyboardAndPointer
// at start-up and after a key went down, text was typed, or the mouse moved, clicked or wheeled.
BRINDLECOVE_INPUT_EXPORT InputDevice LastInputDevice();

}  // namespace brindlecove
