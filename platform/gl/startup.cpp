#include <SDL.h>

#include <cstdlib>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/result.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "platform/core/display_call.h"
#include "platform/core/failure_exit.h"
#include "platform/gl/canvas_layer.h"
#include "platform/input/events.h"

namespace brindlecove {

namespace {

// Video starts with the canvas, so that a missing display is reported as the canvas's failure.
constexpr Uint32 kStartedSubsystems = SDL_INIT_EVENTS | SDL_INIT_TIMER;

bool platformStarted = false;
bool graphicsStarted = false;

Result<void> StartSdl() {
  SDL_SetMainReady();
  if (SDL_InitSubSystem(kStartedSubsystems) != 0) return Fail(SDL_GetError());
  // Once per process: a restart must not stack up exit handlers.
  static const bool quitAtExit = std::atexit([] {
                                   EndAtOnceIfExitingFromDisplayCall();
                                   SDL_Quit();
                                 }) == 0;
  (void)quitAtExit;
  return {};
}

}  // namespace

void StartPlatform(int argc, char** argv) {
  if (platformStarted) return;
  (void)argc;
  (void)argv;
  const Result<void> started = StartSdl();
  if (!started) ExitWithFailure("Cannot start the platform", started.reason());
  platformStarted = true;
}

void StartGraphics2D() {
  if (graphicsStarted) return;
  graphicsStarted = true;
  UsePlatform(&RealToolkitPlatform());
}

void EndPlatform() {
  ResetCanvasLayer();
  ResetInputState();
  SetCurrentFont(nullptr);
  const MaskColor atStartUp;
  SetMaskColor(atStartUp.r, atStartUp.g, atStartUp.b);
  if (graphicsStarted) UsePlatform(nullptr);
  graphicsStarted = false;
  // SDL counts the starts of each subsystem: this undoes only ours.
  if (platformStarted) SDL_QuitSubSystem(kStartedSubsystems);
  platformStarted = false;
}

}  // namespace brindlecove
