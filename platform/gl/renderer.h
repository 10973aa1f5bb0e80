// Batches textured quads: consecutive quads on one texture go out in one draw call. The vertices
// of all batches up to a flush are uploaded at once, so a change of texture costs only a draw call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/result.h"
#include "platform/gl/shader.h"
#include "platform/gl/texture.h"

namespace brindlecove {

struct CanvasRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class QuadRenderer {
 public:
  // Needs the canvas's GL context current.
  static Result<std::unique_ptr<QuadRenderer>> Create(int canvasWidth, int canvasHeight);
  ~QuadRenderer();
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;

  void Draw(const std::shared_ptr<GpuTexture>& texture, const CanvasRect& where,
            const TexelRect& from);
  void Flush();
  void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // Empty when the rectangle is not inside the canvas.
  std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
  // Counts since the last call.
  RenderStats TakeStats();

  // For a host's canvas, which follows its window's size; needs the renderer's program in use.
  void SetCanvasSize(int canvasWidth, int canvasHeight);
  // For a context that has gone (a host's, closed before the canvas let go of it): its GL objects
  // went with it, so the renderer leaves them alone from now on instead of deleting them.
  void ForgetGlObjects() { ownsGlObjects_ = false; }

 private:
  struct Batch {
    std::shared_ptr<GpuTexture> texture;
    std::size_t firstQuad = 0;
    std::size_t quads = 0;
  };

  QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program);
  void EnsureIndices(std::size_t quads);
  void DrawBatch(const Batch& batch) const;

  int canvasWidth_, canvasHeight_;
  QuadProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexCapacity_ = 0;  // in quads
  std::vector<float> vertices_;
  std::vector<Batch> batches_;
  std::size_t largestBatch_ = 0;
  RenderStats stats_;
  bool ownsGlObjects_ = true;
};

}  // namespace brindlecove
