// Where the platform's public edge gives up: a failure becomes one line on stderr.
#pragma once

#include <string_view>

#include "brindlecove/platform/core_export.h"

namespace brindlecove {

// Exported for the other platform libraries, though not installed. Writes "heading: reason" as one
// line (line breaks in the reason, such as a driver's log, become spaces) to stderr and ends the
// process with exit code 1.
[[noreturn]] BRINDLECOVE_PLATFORM_CORE_EXPORT void ExitWithFailure(std::string_view heading,
                                                                   std::string_view reason);

}  // namespace brindlecove
