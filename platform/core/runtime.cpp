/*
 * Ends the process, either with a message flushed to stderr and status -1 or with status 0.
 */
#include "brindlecove/platform/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace brindlecove {

void RaiseRuntimeError(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(-1);
}

void EndProgram() {
  std::exit(0);
}

}  // namespace brindlecove
