#include "brindlecove/platform/toolkit_platform.h"

#include <utility>

#include "brindlecove/platform/runtime.h"

namespace brindlecove {
namespace {
ToolkitPlatform* installed = nullptr;
std::uint64_t generation = 0;
}  // namespace

ToolkitPlatform& ActivePlatform() {
  if (installed == nullptr) RaiseRuntimeError("The 2D graphics layer has not been started.");
  return *installed;
}

void UsePlatform(ToolkitPlatform* platform) {
  installed = platform;
  ++generation;
}

std::uint64_t PlatformGeneration() {
  return generation;
}

void ToolkitPlatform::SetFrameEndHook(std::function<void()> hook) {
  frameEndHook_ = std::move(hook);
}

void ToolkitPlatform::EndFrame() {
  // Through a copy: the hook may replace itself.
  if (const std::function<void()> hook = frameEndHook_) hook();
}

}  // namespace brindlecove
