// When the display server goes away, Xlib ends the process from inside the call that found the
// connection broken. Exit handlers that then close the window or quit SDL would wait on the dead
// connection for ever, spinning; calls that can reach the display mark themselves, and the exit
// handlers end the process at once instead when the exit came from inside one.
#pragma once

#include "brindlecove/platform/core_export.h"

namespace brindlecove {

class BRINDLECOVE_PLATFORM_CORE_EXPORT DisplayCallScope {
 public:
  DisplayCallScope();
  ~DisplayCallScope();
  DisplayCallScope(const DisplayCallScope&) = delete;
  DisplayCallScope& operator=(const DisplayCallScope&) = delete;
};

// For exit handlers: ends the process with exit code 1, running nothing more, when the exit
// began inside a display call.
BRINDLECOVE_PLATFORM_CORE_EXPORT void EndAtOnceIfExitingFromDisplayCall();

}  // namespace brindlecove
