// Room kept free inside edges: a container's around its layout, a theme's part around its content.
#pragma once

namespace brindlecove {

// In pixels (canvas units).
struct LayoutPadding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static LayoutPadding All(float room) { return {room, room, room, room}; }
  bool operator==(const LayoutPadding&) const = default;
};

}  // namespace brindlecove
