#include "platform/core/display_call.h"

#include <cstdlib>

namespace brindlecove {
namespace {

int displayCallDepth = 0;

}  // namespace

DisplayCallScope::DisplayCallScope() {
  ++displayCallDepth;
}

DisplayCallScope::~DisplayCallScope() {
  --displayCallDepth;
}

void EndAtOnceIfExitingFromDisplayCall() {
  // Xlib has printed its line and asked for exit code 1.
  if (displayCallDepth > 0) std::_Exit(1);
}

}  // namespace brindlecove
