#include <SDL.h>

#include <cstdlib>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {

ToolkitPlatform& RealToolkitPlatform();

void StartPlatform(int argc, char** argv) {
  static bool started = false;
  if (started) return;
  started = true;
  (void)argc;
  (void)argv;
  SDL_SetMainReady();
  // Video starts with the canvas, so that a missing display is reported as the canvas's failure.
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
  std::atexit(SDL_Quit);
}

void StartGraphics2D() {
  static bool started = false;
  if (started) return;
  started = true;
  UsePlatform(&RealToolkitPlatform());
}

}  // namespace brindlecove
