/*
 * Draws the canvas into a window and GL context that belong to a host program. Attach checks the
 * context and makes the renderer, Forward passes the host's events on in canvas coordinates, and
 * Draw flushes the collected quads into the host's frame. Work on GL is bracketed by a guard that
 * saves the host's state first and restores it afterwards. HostGlScope gives the same bracket to
 * GL work outside Draw.
 */
#include "platform/gl/host_canvas.h"

#include <epoxy/gl.h>

#include <cmath>

#include "brindlecove/platform/runtime.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/texture.h"
#include "platform/gl/window.h"
#include "platform/input/events.h"

namespace brindlecove {
namespace {

// The window an event belongs to; 0 for events of no window in particular.
Uint32 EventWindowId(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_TEXTINPUT:
      return event.text.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    default:
      return 0;
  }
}

// In a window 640 wide with a canvas of 320, position 101 becomes 50. Rounding down keeps -1 at
// -1, outside the canvas, where truncation would move it to 0, inside. A window size of zero
// leaves the position as it is instead of dividing by it.
Sint32 ToCanvas(Sint32 windowUnits, int canvasSize, int windowSize) {
  if (windowSize <= 0 || canvasSize == windowSize) return windowUnits;
  return static_cast<Sint32>(
      std::floor(static_cast<double>(windowUnits) * canvasSize / windowSize));
}

}  // namespace

Result<std::unique_ptr<HostCanvas>> HostCanvas::Attach(SDL_Window* window, int canvasWidth,
                                                       int canvasHeight) {
  if (window == nullptr) return Fail("no window");
  if (canvasWidth <= 0 || canvasHeight <= 0) return Fail("the canvas size must be positive");
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  if (context == nullptr || SDL_GL_GetCurrentWindow() != window) {
    return Fail("the window's OpenGL context is not current on this thread");
  }
  if (const Result<void> version = RequireOpenGl33(); !version) return version.failure();

  // Placed after the checks that can fail without changing GL, and before the renderer is made, so
  // that the host's bindings come back on success and failure alike.
  const GlStateGuard keepHostState;
  BeginTextureContext();
  Result<std::unique_ptr<QuadRenderer>> renderer =
      QuadRenderer::Create(canvasWidth, canvasHeight, QuadRenderer::FrameTarget::kCurrent);
  if (!renderer) {
    EndTextureContext();
    return renderer.failure();
  }
  // The constructor runs while the guard is still alive, so it can read the renderer's bindings
  // before the host's are put back.
  return std::unique_ptr<HostCanvas>(
      new HostCanvas(window, context, std::move(*renderer), canvasWidth, canvasHeight));
}

HostCanvas::HostCanvas(SDL_Window* window, SDL_GLContext context,
                       std::unique_ptr<QuadRenderer> renderer, int canvasWidth, int canvasHeight)
    : window_(window),
      context_(context),
      renderer_(std::move(renderer)),
      // A new renderer leaves its program, vertex array and buffer bound: the ones it draws with.
      bindings_(ReadGlState().bound),
      canvasWidth_(canvasWidth),
      canvasHeight_(canvasHeight) {
  UseInputSource(InputSource::kForwarded);
}

HostCanvas::~HostCanvas() {
  UseInputSource(InputSource::kPumped);
  // Without its context current, deleting by name could hit another context's objects.
  const bool contextIsCurrent = ContextIsCurrent();
  if (!contextIsCurrent) renderer_->ForgetGlObjects();
  // The renderer goes before the texture context ends, and both follow the same answer about
  // whether GL objects may be deleted.
  renderer_.reset();
  EndTextureContext(contextIsCurrent);
}

void HostCanvas::Resize(int canvasWidth, int canvasHeight) {
  if (canvasWidth <= 0 || canvasHeight <= 0) return;
  canvasWidth_ = canvasWidth;
  canvasHeight_ = canvasHeight;
  // The renderer is told in Draw, once the canvas's GL state is in place. Forward uses the new
  // size at once.
  resized_ = true;
}

void HostCanvas::Forward(const SDL_Event& event) const {
  const Uint32 windowId = EventWindowId(event);
  // Events with window id 0 pass, so those of no particular window reach the input layer too.
  if (windowId != 0 && windowId != SDL_GetWindowID(window_)) return;
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // The host's event is const, so the positions are changed in a copy.
  SDL_Event mapped = event;
  if (event.type == SDL_MOUSEMOTION) {
    mapped.motion.x = ToCanvas(event.motion.x, canvasWidth_, windowWidth);
    mapped.motion.y = ToCanvas(event.motion.y, canvasHeight_, windowHeight);
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    mapped.button.x = ToCanvas(event.button.x, canvasWidth_, windowWidth);
    mapped.button.y = ToCanvas(event.button.y, canvasHeight_, windowHeight);
  }
  ProcessInputEvent(mapped);
}

RenderStats HostCanvas::Draw() {
  if (!ContextIsCurrent()) {
    RaiseRuntimeError("DrawHostCanvas: the host window's OpenGL context is not current.");
  }
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  // The guard must come before the write below, or it would save the canvas's state as the host's.
  const GlStateGuard keepHostState;
  WriteGlState(CanvasGlState(bindings_, {0, 0, drawableWidth, drawableHeight}));
  if (resized_) renderer_->SetCanvasSize(canvasWidth_, canvasHeight_);
  resized_ = false;
  renderer_->Flush();
  renderer_->EndFrame();
  return renderer_->TakeStats();
}

HostGlScope::HostGlScope() {
  const HostCanvas* host = AttachedHostCanvas();
  // With no host attached hostState_ stays empty, so the scope neither changes nor restores
  // anything.
  if (host == nullptr) return;
  hostState_.emplace();
  // The host's own viewport is kept here, unlike in Draw, which sets it to the whole drawable.
  WriteGlState(CanvasGlState(host->Bindings(), hostState_->Saved().viewport));
}

}  // namespace brindlecove
