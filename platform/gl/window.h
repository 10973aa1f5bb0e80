// The SDL window with its OpenGL 3.3 core context.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace brindlecove {

// Why no window can be shown, or nothing when a display is there. Without DISPLAY and
// WAYLAND_DISPLAY SDL would fall back to an invisible offscreen window, which a person could
// neither see nor close; that driver is only taken when SDL_VIDEODRIVER asks for it.
std::optional<std::string> NoDisplayReason();

class GlWindow {
 public:
  // Opens the window with its context current; on failure `reason` says why and gives null.
  static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height,
                                        bool fullScreen, std::string& reason);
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
