#include "platform/gl/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace brindlecove {
namespace {

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string SdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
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

}  // namespace

std::optional<std::string> NoDisplayReason() {
  if (EnvironmentSet("SDL_VIDEODRIVER") || EnvironmentSet("DISPLAY") ||
      EnvironmentSet("WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height,
                                         bool fullScreen, std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    reason = SdlError("no video driver");
    return nullptr;
  }
  AskForCoreContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | (fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (window == nullptr) {
    reason = SdlError("no OpenGL window");
  } else if (context == nullptr) {
    reason = SdlError("no OpenGL 3.3 core context");
  } else if (epoxy_gl_version() < 33) {
    reason = "no OpenGL 3.3 core context (the driver offers " +
             std::to_string(epoxy_gl_version() / 10) + "." +
             std::to_string(epoxy_gl_version() % 10) + ")";
  } else {
    // Fails under some X servers; frames are paced in software anyway.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context));
  }
  if (context != nullptr) SDL_GL_DeleteContext(context);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return nullptr;
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void GlWindow::Present() {
  // A pbuffer's swap (the offscreen driver's) flushes nothing, and a driver never flushed keeps
  // every frame's commands.
  glFlush();
  SDL_GL_SwapWindow(window_);
}

}  // namespace brindlecove
