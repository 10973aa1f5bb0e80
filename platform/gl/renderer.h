// Batches textured quads: consecutive quads on one texture page go out in one instanced draw
// call. Each quad is one compact instance; the instances of all batches up to a flush are uploaded
// at once, so a change of page costs only a draw call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/result.h"
#include "platform/gl/shader.h"
#include "platform/gl/texture.h"

namespace brindlecove {

struct QuadInstance {
  float x = 0, y = 0, width = 0, height = 0;                                  // canvas pixels
  std::uint16_t sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // page texels
  std::uint32_t mode = 0;                                                     // QuadMode bits
};

struct ClipRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The part of `quad` inside `clip`, its source cut in the same proportion and rounded to whole
// texels (exact for pictures drawn at their own size on whole pixels, as glyphs are); nothing
// when no area is left.
// Exported for the tests, though not installed.
BRINDLECOVE_GL_EXPORT std::optional<QuadInstance> ClipQuad(const QuadInstance& quad,
                                                           const ClipRect& clip);

class QuadRenderer {
 public:
  // Needs the canvas's GL context current.
  static Result<std::unique_ptr<QuadRenderer>> Create(int canvasWidth, int canvasHeight);
  ~QuadRenderer();
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;

  void Draw(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad) {
    if (clip_) {
      DrawClipped(page, quad);
      return;
    }
    UseBatchFor(page);
    batches_.back().quads += 1;
    quads_.push_back(quad);
  }
  // Quads made for the origin, moved to (x, y).
  void DrawMoved(const std::shared_ptr<TexturePage>& page, std::span<const QuadInstance> quads,
                 float x, float y);
  void Flush();
  // Quads drawn from now on are cut to the rectangle, on the CPU, so that they still batch.
  void SetClip(const ClipRect& clip) { clip_ = clip; }
  void ClearClip() { clip_.reset(); }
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
    std::shared_ptr<TexturePage> page;
    std::size_t firstQuad = 0;
    std::size_t quads = 0;
  };

  QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program);
  void UseBatchFor(const std::shared_ptr<TexturePage>& page) {
    if (batches_.empty() || batches_.back().page != page) StartBatch(page);
  }
  void StartBatch(const std::shared_ptr<TexturePage>& page);
  void DrawBatch(const Batch& batch) const;
  void DrawClipped(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad);

  int canvasWidth_, canvasHeight_;
  QuadProgram program_;
  unsigned vertexArray_ = 0;
  unsigned instanceBuffer_ = 0;
  std::vector<QuadInstance> quads_;
  std::vector<Batch> batches_;
  RenderStats stats_;
  std::optional<ClipRect> clip_;
  bool ownsGlObjects_ = true;
};

}  // namespace brindlecove
