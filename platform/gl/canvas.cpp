#include "brindlecove/platform/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "brindlecove/platform/font.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "platform/core/display_call.h"
#include "platform/core/failure_exit.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/frame_pacer.h"
#include "platform/gl/host_canvas.h"
#include "platform/gl/renderer.h"
#include "platform/gl/text_runs.h"
#include "platform/gl/texture_budget.h"
#include "platform/gl/window.h"
#include "platform/input/events.h"

namespace brindlecove {
namespace {

struct OpenCanvasState {
  std::unique_ptr<GlWindow> window;
  std::unique_ptr<QuadRenderer> renderer;
  FramePacer pacer;
  int frameNumber = 0;
  bool resizable = false;
  bool highDensity = false;
  ViewSize shown;  // the canvas's size in the frame last shown
};

constexpr int kIdleWaitMs = 16;

struct CanvasLayer {
  std::string title = "Gadget Toolkit Demo";
  bool idleFrames = false;
  std::uint8_t clearRed = 0, clearGreen = 0, clearBlue = 0;
  std::function<void(int)> observer;
  ViewSize minimumSize;
  RenderStats lastStats;
  SteadyFrameClock clock;
  std::unique_ptr<OpenCanvasState> canvas;
  std::unique_ptr<HostCanvas> host;  // never together with canvas
  TextRuns textRuns;                 // of whichever of the two is there
};

CanvasLayer& Layer() {
  static CanvasLayer layer;
  return layer;
}

std::uint8_t ColorChannel(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void CloseAtExit() {
  static const bool arranged = [] {
    return std::atexit([] {
             EndAtOnceIfExitingFromDisplayCall();
             CloseCanvas();
           }) == 0;
  }();
  (void)arranged;
}

// The view a program reads in this frame. A resizable canvas takes waiting events first, as the
// pointer queries do, so that its size and the pointer come from the same events.
const CanvasView& SeenView(const OpenCanvasState& canvas) {
  return *(canvas.resizable ? TrackedViewNow() : TrackedView()).View();
}

// The renderer draws by the view that the events taken so far give, into the drawable as it is.
void DrawByView(OpenCanvasState& canvas) {
  if (canvas.highDensity) TrackedView().SetDensity(canvas.window->Density());
  canvas.renderer->SetView(*TrackedView().View(), canvas.window->DrawableHeight());
}

// The toolkit's own canvas's renderer: clearing and reading pixels are for that canvas alone.
QuadRenderer* OwnCanvasRenderer() {
  const auto& canvas = Layer().canvas;
  return canvas ? canvas->renderer.get() : nullptr;
}

void PresentFrame(int sync) {
  CanvasLayer& layer = Layer();
  if (!layer.canvas) return;
  DrawByView(*layer.canvas);
  layer.canvas->renderer->Flush();
  layer.lastStats = layer.canvas->renderer->TakeStats();
  if (layer.observer) layer.observer(layer.canvas->frameNumber);
  // The observer may have closed the canvas.
  if (!layer.canvas) return;
  OpenCanvasState& canvas = *layer.canvas;
  canvas.frameNumber += 1;
  canvas.shown = TrackedView().View()->canvas;
  layer.textRuns.EndFrame();
  canvas.renderer->Flush();
  canvas.renderer->EndFrame();
  const bool idle = layer.idleFrames && !canvas.renderer->LastFrameChanged();
  if (sync != 0) canvas.pacer.WaitForNextFrame();
  if (!idle) {
    const DisplayCallScope displayCall;  // the copy asks the window's size of the display
    canvas.renderer->CopyToWindow();
    canvas.window->Present();
  } else if (sync == 0) {
    // Unpaced, a loop of idle frames would spin: it waits for input, or a frame's time.
    const DisplayCallScope displayCall;
    SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
  }
}

}  // namespace

QuadRenderer* CanvasRenderer() {
  const CanvasLayer& layer = Layer();
  return layer.host ? &layer.host->Renderer() : OwnCanvasRenderer();
}

HostCanvas* AttachedHostCanvas() {
  return Layer().host.get();
}

void SetHostCanvas(std::unique_ptr<HostCanvas> host) {
  Layer().host = std::move(host);
  // Kept quads point into atlas pages of the context that went.
  Layer().textRuns = TextRuns{};
}

void EndHostFrame(const RenderStats& stats) {
  Layer().lastStats = stats;
  Layer().textRuns.EndFrame();
}

Result<void> TryOpenCanvas(int width, int height, int depth, int hertz, int flags) {
  CloseCanvas();
  if (width <= 0 || height <= 0) return Fail("the canvas size must be positive");
  CanvasLayer& layer = Layer();
  const WindowOptions options{depth != 0, (flags & kCanvasResizable) != 0,
                              (flags & kCanvasHighDensity) != 0};
  Result<std::unique_ptr<GlWindow>> window = GlWindow::Open(layer.title, width, height, options);
  if (!window) return window.failure();
  if (layer.minimumSize.width > 0) {
    (*window)->SetMinimumSize(layer.minimumSize.width, layer.minimumSize.height);
  }
  const float density = options.highDensity ? (*window)->Density() : 1;
  BeginTextureContext();
  FitImageBudgetToTextures();
  Result<std::unique_ptr<QuadRenderer>> renderer =
      QuadRenderer::Create(width, height, QuadRenderer::FrameTarget::kKeptImage);
  if (!renderer) {
    EndTextureContext();
    return renderer.failure();
  }
  layer.canvas.reset(new OpenCanvasState{std::move(*window),
                                         std::move(*renderer),
                                         FramePacer(hertz, layer.clock),
                                         0,
                                         options.resizable,
                                         options.highDensity,
                                         {width, height}});
  TrackedView().Begin({width, height}, options.resizable, density);
  SetCurrentFont(nullptr);
  CloseAtExit();
  PumpInputEvents();
  return {};
}

void OpenCanvas(int width, int height, int depth, int hertz, int flags) {
  const Result<void> opened = TryOpenCanvas(width, height, depth, hertz, flags);
  if (!opened) ExitWithFailure("Cannot open the canvas", opened.reason());
}

void CloseCanvas() {
  SetHostCanvas(nullptr);
  auto& canvas = Layer().canvas;
  if (!canvas) return;
  // GL objects go while their context is still current.
  canvas->renderer.reset();
  EndTextureContext();
  canvas.reset();
  TrackedView().End();
}

void ResetCanvasLayer() {
  CloseCanvas();
  Layer() = CanvasLayer{};
  TrackedView().SetLogicalSize({});
}

TextRuns* CanvasTextRuns() {
  CanvasLayer& layer = Layer();
  return layer.canvas || layer.host ? &layer.textRuns : nullptr;
}

bool CanvasIsOpen() {
  return Layer().canvas != nullptr;
}

int CanvasWidth() {
  const CanvasLayer& layer = Layer();
  if (layer.host) return layer.host->CanvasWidth();
  return layer.canvas ? SeenView(*layer.canvas).canvas.width : 0;
}

int CanvasHeight() {
  const CanvasLayer& layer = Layer();
  if (layer.host) return layer.host->CanvasHeight();
  return layer.canvas ? SeenView(*layer.canvas).canvas.height : 0;
}

bool CanvasResized() {
  const auto& canvas = Layer().canvas;
  return canvas && SeenView(*canvas).canvas != canvas->shown;
}

float CanvasScale() {
  const auto& canvas = Layer().canvas;
  return canvas ? SeenView(*canvas).scale : 1;
}

void SetCanvasMinimumSize(int width, int height) {
  CanvasLayer& layer = Layer();
  layer.minimumSize = {std::max(width, 0), std::max(height, 0)};
  if (layer.canvas) layer.canvas->window->SetMinimumSize(width, height);
}

void SetLogicalSize(int width, int height) {
  const bool none = width <= 0 || height <= 0;
  TrackedView().SetLogicalSize(none ? ViewSize{} : ViewSize{width, height});
}

void SetClearColor(int r, int g, int b) {
  CanvasLayer& layer = Layer();
  layer.clearRed = ColorChannel(r);
  layer.clearGreen = ColorChannel(g);
  layer.clearBlue = ColorChannel(b);
}

void ClearCanvas() {
  const CanvasLayer& layer = Layer();
  if (QuadRenderer* renderer = OwnCanvasRenderer()) {
    renderer->Clear(layer.clearRed, layer.clearGreen, layer.clearBlue);
  }
}

void ShowFrame(int sync) {
  RealToolkitPlatform().EndFrame();
  PresentFrame(sync);
  // Even with no canvas to show, so that a loop that keeps polling gets new input.
  EndInputFrame();
}

void SetWindowTitle(const std::string& title) {
  CanvasLayer& layer = Layer();
  // Through UTF-16 and back, so that what reaches the window system is well-formed.
  layer.title = Utf16ToUtf8(Utf8ToUtf16(title));
  if (layer.canvas) layer.canvas->window->SetTitle(layer.title);
}

std::vector<std::uint8_t> ReadCanvasPixels(int x, int y, int width, int height) {
  const auto& canvas = Layer().canvas;
  if (!canvas) return {};
  DrawByView(*canvas);
  return canvas->renderer->ReadPixels(x, y, width, height);
}

RenderStats LastFrameStats() {
  return Layer().lastStats;
}

bool LastFrameChanged() {
  const QuadRenderer* renderer = CanvasRenderer();
  return renderer == nullptr || renderer->LastFrameChanged();
}

void SetIdleFrames(bool skip) {
  Layer().idleFrames = skip;
}

void SetFrameObserver(std::function<void(int frame)> observer) {
  Layer().observer = std::move(observer);
}

}  // namespace brindlecove
