// A program that owns its SDL2 window, its OpenGL context and its loop, with a panel of gadgets
// over its own scene in the same frame. Run it from the repository root, where it finds the
// demo's pictures in data/gfx, or give it the folder of the pictures.
#include <SDL.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/platform/host_window.h>

#include <cstdio>
#include <string>

#include "panel.h"
#include "scene.h"

namespace {

SDL_Window* OpenWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  return SDL_CreateWindow("brindlecove embedded", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          640, 480,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Hands every event to the gadgets too; false once the program should end.
bool HandleEvents() {
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) running = false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      brindlecove::ResizeHostCanvas(event.window.data1, event.window.data2);
    }
    brindlecove::ForwardHostEvent(event);
  }
  return running;
}

void RunFrames(SDL_Window* window, Scene& scene, Panel& panel, bool vsync) {
  Uint64 last = SDL_GetTicks64();
  while (HandleEvents()) {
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

int Run(SDL_Window* window, const std::string& gfx, bool vsync) {
  Scene scene;
  brindlecove::StartToolkit();
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const brindlecove::Result<void> attached = brindlecove::AttachToHostWindow(window, width, height);
  if (!attached) {
    std::fprintf(stderr, "embed: cannot draw gadgets: %s\n", attached.reason().c_str());
    return 1;
  }
  {
    Panel panel(scene, gfx);
    RunFrames(window, scene, panel, vsync);
  }
  brindlecove::EndToolkit();  // lets go of the window while its context is current
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "embed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = OpenWindow();
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  int status = 1;
  if (context == nullptr) {
    std::fprintf(stderr, "embed: %s\n", SDL_GetError());
  } else {
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    status = Run(window, argc > 1 ? argv[1] : "data/gfx", vsync);
    SDL_GL_DeleteContext(context);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
