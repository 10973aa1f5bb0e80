// The SDL window with its OpenGL 3.3 core context.
#pragma once

#include <memory>
#include <string>

#include "brindlecove/platform/result.h"

struct SDL_Window;

namespace brindlecove {

// Fails unless the context current on this thread offers OpenGL 3.3 or later.
Result<void> RequireOpenGl33();

class GlWindow {
 public:
  // Opens the window with its context current. Unless SDL_VIDEODRIVER names a driver, only a
  // display that the environment names will do (see window.cpp).
  static Result<std::unique_ptr<GlWindow>> Open(const std::string& title, int width, int height,
                                                bool fullScreen);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void SetTitle(const std::string& title);
  void Present();

 private:
  GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace brindlecove
