// What the frame benchmarks share: a bare SDL window with its GL context, a demo frame's GL calls
// made in raw GL, and the Escape that ends the demo's frame loop.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/gl/renderer.h"

namespace brindlecove::bench {

// An 800 x 600 window with a current OpenGL 3.3 core context, as the canvas opens it, on SDL's
// video subsystem (started and quit with it).
class BareWindow {
 public:
  BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  ~BareWindow();

  SDL_Window* Window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// What a demo frame asks of GL beyond a clear: the canvas's shader program, an atlas page with a
// picture on it, and one instanced draw call of the demo's ten quads. A bare loop that makes them
// tells the GL driver's share of a figure from the toolkit's.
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

// Queues an Escape key press, which ends the demo's frame loop before its next frame.
void PushEscape();

}  // namespace brindlecove::bench
