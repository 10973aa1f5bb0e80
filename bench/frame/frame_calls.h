// What a demo frame asks of GL beyond a clear: the canvas's shader program, an atlas page with a
// picture on it, and one instanced draw call of the demo's ten quads, in raw GL calls. A bare loop
// that makes them tells the GL driver's share of a figure from the toolkit's.
#pragma once

#include <vector>

#include "platform/gl/renderer.h"

namespace brindlecove::bench {

class FrameCalls {
 public:
  // Needs a current GL 3.3 context of 800 x 600.
  FrameCalls();
  FrameCalls(const FrameCalls&) = delete;
  FrameCalls& operator=(const FrameCalls&) = delete;
  ~FrameCalls();

  void Draw() const;

 private:
  unsigned program_ = 0, page_ = 0, vertexArray_ = 0, buffer_ = 0;
  std::vector<QuadInstance> quads_;
};

}  // namespace brindlecove::bench
