#include "platform/gl/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/display_call.h"

namespace brindlecove {
namespace {

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string SdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

Result<void> InitVideo(const std::string& failure) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return {};
  return Fail(SdlError(failure));
}

struct NamedDisplays {
  std::string drivers;  // SDL's names, in SDL's own order of preference
  std::string names;    // as the environment gives them
};

NamedDisplays DisplaysInEnvironment() {
  NamedDisplays named;
  const auto add = [&named](const char* variable, const char* driver) {
    const char* display = Environment(variable);
    if (display == nullptr) return;
    named.drivers += (named.drivers.empty() ? "" : ",") + std::string(driver);
    named.names += (named.names.empty() ? "" : " or ") + std::string(display);
  };
  add("DISPLAY", "x11");
  add("WAYLAND_DISPLAY", "wayland");
  return named;
}

// Where no display answers, SDL falls back by itself to an invisible offscreen window that a
// person could neither see nor close. So unless SDL_VIDEODRIVER names a driver, only the
// windowing drivers of the displays that the environment names are tried; probing the others
// would also let their libraries write to stderr.
Result<void> StartVideo() {
  if (Environment("SDL_VIDEODRIVER") != nullptr) return InitVideo("no video driver");
  const NamedDisplays displays = DisplaysInEnvironment();
  if (displays.drivers.empty()) {
    return Fail("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, displays.drivers.c_str(), SDL_HINT_OVERRIDE);
  Result<void> started = InitVideo("cannot open the display " + displays.names);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

void AskForCoreContext() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// A composition longer than SDL's 32-byte event buffer then comes whole (SDL_TEXTEDITING_EXT)
// instead of cut off. SDL keeps sending the composition, which a text field draws in place
// itself; the system's list of choices stays on too (only Windows' input methods would hide
// it), since the toolkit draws none. The environment still overrides either.
void AskForWholeCompositions() {
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

Result<void> CheckDrawable(SDL_Window* window, SDL_GLContext context) {
  if (window == nullptr) return Fail(SdlError("no OpenGL window"));
  if (context == nullptr) return Fail(SdlError("no OpenGL 3.3 core context"));
  return RequireOpenGl33();
}

}  // namespace

Result<void> RequireOpenGl33() {
  const int version = epoxy_gl_version();
  if (version >= 33) return {};
  return Fail("no OpenGL 3.3 core context (the driver offers " + std::to_string(version / 10) +
              "." + std::to_string(version % 10) + ")");
}

Result<std::unique_ptr<GlWindow>> GlWindow::Open(const std::string& title, int width, int height,
                                                 const WindowOptions& options) {
  AskForWholeCompositions();
  const Result<void> video = StartVideo();
  if (!video) return video.failure();
  AskForCoreContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | (options.fullScreen ? SDL_WINDOW_FULLSCREEN : 0) |
                       (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                       (options.highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  const Result<void> drawable = CheckDrawable(window, context);
  if (drawable) {
    // Fails under some X servers; frames are paced in software anyway.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
  }
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return drawable.failure();
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void GlWindow::SetMinimumSize(int width, int height) {
  SDL_SetWindowMinimumSize(window_, std::max(width, 1), std::max(height, 1));
}

float GlWindow::Density() const {
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  if (windowWidth <= 0 || drawableWidth <= 0) return 1;
  return static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
}

int GlWindow::DrawableHeight() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return height;
}

void GlWindow::Present() {
  // A pbuffer's swap (the offscreen driver's) flushes nothing, and a driver never flushed keeps
  // every frame's commands.
  const DisplayCallScope displayCall;
  glFlush();
  SDL_GL_SwapWindow(window_);
}

}  // namespace brindlecove
