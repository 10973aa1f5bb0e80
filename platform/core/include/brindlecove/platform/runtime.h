// Run-time errors and the end of the program.
#pragma once

#include <string_view>

namespace brindlecove {

// Writes the text to stderr and ends the process with exit code -1.
[[noreturn]] void RaiseRuntimeError(std::string_view text);
// Ends the process with exit code 0; the canvas closes on the way out.
[[noreturn]] void EndProgram();

}  // namespace brindlecove
