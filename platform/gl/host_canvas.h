// The canvas inside a host program's window: the host's GL context, events and frame.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/result.h"
#include "platform/gl/gl_state.h"
#include "platform/gl/renderer.h"

namespace brindlecove {

class HostCanvas {
 public:
  // Needs the window's context current (see AttachToHostWindow). Switches polled input to
  // forwarded events.
  static Result<std::unique_ptr<HostCanvas>> Attach(SDL_Window* window, int canvasWidth,
                                                    int canvasHeight);
  // Lets go: GL objects deleted with the context current, left alone without it; input pumped
  // from SDL's queue again.
  ~HostCanvas();
  HostCanvas(const HostCanvas&) = delete;
  HostCanvas& operator=(const HostCanvas&) = delete;

  QuadRenderer& Renderer() { return *renderer_; }
  const GlBindings& Bindings() const { return bindings_; }

  void Resize(int canvasWidth, int canvasHeight);
  // The size last given, a resize included before the draw that applies it: what the gadgets
  // drawn now are shown at.
  int CanvasWidth() const { return canvasWidth_; }
  int CanvasHeight() const { return canvasHeight_; }
  void Forward(const SDL_Event& event) const;
  // Flushes the renderer with the canvas's GL state over the whole drawable and restores the
  // host's. Gives the counts of what it drew.
  RenderStats Draw();

 private:
  HostCanvas(SDL_Window* window, SDL_GLContext context, std::unique_ptr<QuadRenderer> renderer,
             int canvasWidth, int canvasHeight);
  bool ContextIsCurrent() const { return SDL_GL_GetCurrentContext() == context_; }

  SDL_Window* window_;
  SDL_GLContext context_;
  std::unique_ptr<QuadRenderer> renderer_;
  GlBindings bindings_;
  int canvasWidth_, canvasHeight_;
  bool resized_ = false;
};

// For GL work outside the draw step, such as a texture made when a picture is first drawn: while
// a host window is attached, saves the host's GL state and switches to the canvas's until it goes;
// otherwise it does nothing, and the canvas's own window keeps its state as it is.
class HostGlScope {
 public:
  HostGlScope();
  HostGlScope(const HostGlScope&) = delete;
  HostGlScope& operator=(const HostGlScope&) = delete;

 private:
  std::optional<GlStateGuard> hostState_;
};

}  // namespace brindlecove
