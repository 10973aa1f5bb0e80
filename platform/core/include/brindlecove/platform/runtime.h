// Run-time errors and the end of the program.
#pragma once

#include <string_view>

#include "brindlecove/platform/core_export.h"

namespace brindlecove {

// Writes the text to stderr and ends the process with exit code -1.
[[noreturn]] BRINDLECOVE_PLATFORM_CORE_EXPORT void RaiseRuntimeError(std::string_view text);
// Ends the process with exit code 0; the canvas closes on the way out.
[[noreturn]] BRINDLECOVE_PLATFORM_CORE_EXPORT void EndProgram();

}  // namespace brindlecove
