/*
 * Passes the host program's calls to one attached canvas: attaching installs it, detaching removes
 * it, and the resize, event and draw calls look it up afresh, doing nothing when there is none.
 */
#include "brindlecove/platform/host_window.h"

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/host_canvas.h"

namespace brindlecove {

Result<void> AttachToHostWindow(SDL_Window* window, int canvasWidth, int canvasHeight) {
  // Its GL objects belong to its own context, which is not the one current now.
  if (CanvasIsOpen()) return Fail("the toolkit's own canvas is open (close it first)");
  // The old canvas must go before the new one is made: its destructor puts input back on SDL's
  // queue, which would undo the switch that Attach makes.
  DetachFromHostWindow();
  Result<std::unique_ptr<HostCanvas>> host = HostCanvas::Attach(window, canvasWidth, canvasHeight);
  if (!host) return host.failure();
  SetHostCanvas(std::move(*host));
  SetCurrentFont(nullptr);
  return {};
}

void ResizeHostCanvas(int canvasWidth, int canvasHeight) {
  if (HostCanvas* host = AttachedHostCanvas()) host->Resize(canvasWidth, canvasHeight);
}

void ForwardHostEvent(const SDL_Event& event) {
  if (const HostCanvas* host = AttachedHostCanvas()) host->Forward(event);
}

void DrawHostCanvas() {
  HostCanvas* host = AttachedHostCanvas();
  if (host == nullptr) return;
  RealToolkitPlatform().EndFrame();
  EndHostFrame(host->Draw());
}

void DetachFromHostWindow() {
  SetHostCanvas(nullptr);
}

}  // namespace brindlecove
