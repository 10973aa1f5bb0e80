#include "brindlecove/platform/toolkit_platform.h"

#include <utility>

#include "brindlecove/platform/runtime.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {
ToolkitPlatform* installed = nullptr;
std::uint64_t generation = 0;
}  // namespace

ToolkitPlatform& ActivePlatform() {
  if (installed == nullptr) RaiseRuntimeError("The 2D graphics layer has not been started.");
  return *installed;
}

ToolkitPlatform* InstalledPlatform() {
  return installed;
}

void UsePlatform(ToolkitPlatform* platform) {
  ToolkitPlatform* previous = std::exchange(installed, platform);
  ++generation;
  // Dropped once the new platform is in, so that a gadget that asks something as it goes reaches
  // that one, or none.
  if (previous != nullptr) previous->DropToolkitState();
  if (platform != nullptr) platform->DropToolkitState();
}

std::uint64_t PlatformGeneration() {
  return generation;
}

ToolkitPlatform::~ToolkitPlatform() {
  if (installed == this) installed = nullptr;
  DropToolkitState();
}

void ToolkitPlatform::DropToolkitState() {
  // Taken out first: what goes with it may ask for the state again.
  const std::shared_ptr<void> dropped = std::exchange(toolkitState_, nullptr);
}

void ToolkitPlatform::SetFrameEndHook(std::function<void()> hook) {
  frameEndHook_ = std::move(hook);
}

void ToolkitPlatform::EndFrame() {
  // Through a copy: the hook may replace itself.
  if (const std::function<void()> hook = frameEndHook_) hook();
}

std::u16string ToolkitPlatform::ClipboardTextUpTo(std::size_t maxUnits) {
  std::u16string text = ClipboardText();
  if (text.size() <= maxUnits) return text;
  const bool splitsPair = maxUnits > 0 && IsHighSurrogate(text[maxUnits - 1]);
  text.resize(splitsPair ? maxUnits - 1 : maxUnits);
  return text;
}

// Measures each prefix: right for any platform, though quadratic in the text's length.
void ToolkitPlatform::CaretStops(std::u16string_view text, std::vector<int>& stops) {
  stops.assign(text.size() + 1, 0);
  for (std::size_t at = 1; at <= text.size(); ++at) {
    const bool insidePair =
        at < text.size() && IsLowSurrogate(text[at]) && IsHighSurrogate(text[at - 1]);
    stops[at] = insidePair ? stops[at - 1] : TextWidth(text.substr(0, at));
  }
}

}  // namespace brindlecove
