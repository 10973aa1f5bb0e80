// The SDL window with its OpenGL 3.3 core context.
#pragma once

#include <memory>
#include <string>

#include "brindlecove/platform/result.h"

struct SDL_Window;

namespace brindlecove {

// Fails unless the context current on this thread offers OpenGL 3.3 or later.
Result<void> RequireOpenGl33();

struct WindowOptions {
  bool fullScreen = false;
  bool resizable = false;
  bool highDensity = false;  // the drawable may have more pixels than the window has units
};

class GlWindow {
 public:
  // Opens the window with its context current. Unless SDL_VIDEODRIVER names a driver, only a
  // display that the environment names will do (see window.cpp).
  static Result<std::unique_ptr<GlWindow>> Open(const std::string& title, int width, int height,
                                                const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void SetTitle(const std::string& title);
  // In window units; SDL keeps it at least 1 x 1.
  void SetMinimumSize(int width, int height);
  // Drawable pixels per window unit, both read now.
  float Density() const;
  // The drawable's height in pixels now, which may run ahead of the size events tell.
  int DrawableHeight() const;
  void Present();

 private:
  GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

  SDL_Window* window_;
  void* context_;
};

}  // namespace brindlecove
