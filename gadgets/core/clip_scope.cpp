/*
 * Limits drawing to a rectangle for as long as a scope object lives: the constructor pushes its
 * area cut down to the enclosing clip, and the destructor pops it and applies the enclosing one
 * again. Scopes must end in reverse order of creation, since the destructor pops whatever is last.
 */
#include "brindlecove/gadgets/clip_scope.h"

#include <algorithm>
#include <vector>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

GadgetRect Intersect(const GadgetRect& a, const GadgetRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Areas that miss each other get size zero, not a negative one: 0 to 10 against 20 to 30 gives
  // width 0.
  return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

void Apply(const GadgetRect& clip) {
  ActivePlatform().SetClip(clip.x, clip.y, clip.width, clip.height);
}

}  // namespace

// The seam holds one clip rectangle at a time; the enclosing ones wait in the frame context.
ClipScope::ClipScope(const GadgetRect& area) {
  std::vector<GadgetRect>& clips = FrameContext().clips_;
  clips.push_back(clips.empty() ? area : Intersect(clips.back(), area));
  Apply(clips.back());
}

ClipScope::~ClipScope() {
  std::vector<GadgetRect>& clips = FrameContext().clips_;
  clips.pop_back();
  if (clips.empty()) {
    ActivePlatform().ClearClip();
  } else {
    Apply(clips.back());
  }
}

}  // namespace brindlecove
