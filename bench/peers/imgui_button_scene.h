// The push-button benchmark's scene drawn by Dear ImGui (Debian's build, with its SDL2 and
// OpenGL 3 backends), to measure the toolkit against: captioned buttons of 100 x 20 on an 8 x 30
// grid, piled up beyond it, in one ImGui window over the whole drawable with no decoration,
// padding or background. ImGui gets an SDL window and GL 3.3 core context of its own and never
// touches the canvas's.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brindlecove::peers {

// What ImGui handed its renderer for the last frame built.
struct ImGuiFrameCounts {
  int vertices = 0;
  int indices = 0;
  int drawCalls = 0;
};

struct ImGuiSceneSetup {
  int width = 800;
  int height = 600;
  std::string fontFile;  // a TrueType file; empty for ImGui's default font
  float fontPixels = 0;
};

class ImGuiButtonScene {
 public:
  // Opens the window and starts ImGui in it; null with the reason in `failure` when SDL, GL or
  // ImGui refuse. Whichever GL context was current stays current.
  static std::unique_ptr<ImGuiButtonScene> Open(const ImGuiSceneSetup& setup, std::string& failure);
  ~ImGuiButtonScene();
  ImGuiButtonScene(const ImGuiButtonScene&) = delete;
  ImGuiButtonScene& operator=(const ImGuiButtonScene&) = delete;

  // Makes the scene's context current for as long as it lives, then brings back whichever was.
  class Current {
   public:
    explicit Current(const ImGuiButtonScene& scene);
    ~Current();
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

   private:
    void* window_;
    void* context_;
  };

  // The captions ("Go " and the number modulo 1000), made once: ImGui takes them every frame.
  void SetButtons(int buttons);
  // ImGui's frame from NewFrame to Render: the geometry, with the pointer outside the window.
  void Build();
  // Hands pending SDL events to ImGui, as a program's frame loop does.
  void PollEvents();
  void Clear();
  // Draws what Build made, waits until it is drawn (a pixel read back) and swaps.
  void RenderAndPresent();
  ImGuiFrameCounts Counts() const;
  // Width and height of a caption in the font ImGui uses.
  std::pair<float, float> TextSize(const std::string& text) const;

 private:
  struct Parts;
  explicit ImGuiButtonScene(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
  std::vector<std::string> captions_;
};

}  // namespace brindlecove::peers
