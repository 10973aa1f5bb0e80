// Which window owns the X clipboard, asked on a connection of the test's own, so that a test
// waits for a new owner without reading the clipboard. Kept apart: Xlib's macros (None, Bool,
// Status) clash with other headers.
#pragma once

namespace brindlecove::testing {

// The CLIPBOARD selection's owner window; 0 when it has none or there is no X display.
unsigned long ClipboardOwnerWindow();

}  // namespace brindlecove::testing
