// A program that owns its SDL2 window, its OpenGL context and its loop, with a panel of gadgets
// over its own scene in the same frame. F5 closes the window and opens a new one, as a program
// does to change its display mode: the toolkit is shut down with the old window and started
// again for the new one. Run it from the repository root, where it finds the demo's pictures in
// data/gfx, or give it the folder of the pictures.
#include <SDL.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/platform/host_window.h>

#include <cstdio>
#include <optional>
#include <string>

#include "panel.h"
#include "scene.h"

namespace {

enum class Ending { kQuit, kReopen, kFailed };

// Hands every event to the gadgets too; an ending once the window's life is over.
std::optional<Ending> HandleEvents() {
  std::optional<Ending> ending;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) ending = Ending::kQuit;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) ending = Ending::kQuit;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5) ending = Ending::kReopen;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      brindlecove::ResizeHostCanvas(event.window.data1, event.window.data2);
    }
    brindlecove::ForwardHostEvent(event);
  }
  return ending;
}

Ending RunFrames(SDL_Window* window, Scene& scene, Panel& panel, bool vsync) {
  Uint64 last = SDL_GetTicks64();
  for (;;) {
    if (const std::optional<Ending> ending = HandleEvents()) return *ending;
    const Uint64 now = SDL_GetTicks64();
    scene.Advance(static_cast<float>(now - last) / 1000.0f);
    last = now;

    int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    scene.Draw(width, height, pixelsWide, pixelsHigh);
    panel.Frame();
    brindlecove::DrawHostCanvas();  // over the scene, before the swap
    SDL_GL_SwapWindow(window);
    if (!vsync) SDL_Delay(16);
  }
}

// The toolkit's part of one window's life, with the window's context current.
Ending RunWithGadgets(SDL_Window* window, const std::string& gfx, bool vsync) {
  Scene scene;
  brindlecove::StartToolkit();
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const brindlecove::Result<void> attached = brindlecove::AttachToHostWindow(window, width, height);
  if (!attached) {
    std::fprintf(stderr, "embed: cannot draw gadgets: %s\n", attached.reason().c_str());
    return Ending::kFailed;
  }
  Ending ending;
  {
    Panel panel(scene, gfx);
    ending = RunFrames(window, scene, panel, vsync);
  }
  brindlecove::EndToolkit();  // lets go of the window while its context is current
  return ending;
}

Ending RunWindow(const std::string& gfx) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_Window* window =
      SDL_CreateWindow("brindlecove embedded", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                       480, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  Ending ending = Ending::kFailed;
  if (context == nullptr) {
    std::fprintf(stderr, "embed: %s\n", SDL_GetError());
  } else {
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    ending = RunWithGadgets(window, gfx, vsync);
    SDL_GL_DeleteContext(context);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  return ending;
}

}  // namespace

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "embed: %s\n", SDL_GetError());
    return 1;
  }
  const std::string gfx = argc > 1 ? argv[1] : "data/gfx";
  Ending ending = Ending::kReopen;
  while (ending == Ending::kReopen) ending = RunWindow(gfx);
  SDL_Quit();
  return ending == Ending::kQuit ? 0 : 1;
}
