#include "tests/input/clipboard_owner_query.h"

#include <X11/Xlib.h>

namespace brindlecove::testing {

unsigned long ClipboardOwnerWindow() {
  // Opened once and kept: a display closed by its last client resets.
  static Display* const display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

}  // namespace brindlecove::testing
