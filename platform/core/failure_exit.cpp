/*
 * Prints a failure and leaves through std::exit, so exit handlers still run, but destructors of
 * the callers' local objects do not.
 */
#include "platform/core/failure_exit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brindlecove {

void ExitWithFailure(std::string_view heading, std::string_view reason) {
  std::string line(reason);
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(heading.size()), heading.data(),
               line.c_str());
  std::exit(1);
}

}  // namespace brindlecove
