#include "brindlecove/platform/toolkit_platform.h"

#include "brindlecove/platform/runtime.h"

namespace brindlecove {
namespace {
ToolkitPlatform* installed = nullptr;
}  // namespace

ToolkitPlatform& ActivePlatform() {
  if (installed == nullptr) RaiseRuntimeError("The 2D graphics layer has not been started.");
  return *installed;
}

void UsePlatform(ToolkitPlatform* platform) {
  installed = platform;
}

}  // namespace brindlecove
