// Batches textured quads: consecutive quads on one texture page go out in one instanced draw
// call. Each quad is one compact instance; the instances of a flush lie in one buffer, so a change
// of page costs only a draw call. The buffer is kept between flushes: a flush that draws what the
// one before drew uploads only the quads that differ, none on an unchanged frame. Gadgets keep
// their quads in slots (kept_slots.h), so an unchanged gadget is not built again either.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/result.h"
#include "platform/gl/frame_image.h"
#include "platform/gl/kept_slots.h"
#include "platform/gl/shader.h"
#include "platform/gl/texture.h"
#include "platform/input/canvas_view.h"

namespace brindlecove {

// The part of `quad` inside `clip`, its source cut in the same proportion and rounded to whole
// texels (exact for pictures drawn at their own size on whole pixels, as glyphs are); nothing
// when no area is left.
// Exported for the tests, though not installed.
BRINDLECOVE_GL_EXPORT std::optional<QuadInstance> ClipQuad(const QuadInstance& quad,
                                                           const ClipRect& clip);

class QuadRenderer {
 public:
  // Where frames are drawn: the current framebuffer (a host's window), or, for a frame that
  // costs more to draw than a copy of the canvas, an image that the renderer keeps and copies to
  // its own window (CopyToWindow), which spares drawing such a frame again while it stays the same.
  enum class FrameTarget { kCurrent, kKeptImage };
  // Needs the canvas's GL context current.
  static Result<std::unique_ptr<QuadRenderer>> Create(int canvasWidth, int canvasHeight,
                                                      FrameTarget target);
  ~QuadRenderer();
  QuadRenderer(const QuadRenderer&) = delete;
  QuadRenderer& operator=(const QuadRenderer&) = delete;

  // The quad in the drawing colour and blending, whatever `quad` says of them.
  void Draw(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad) {
    if (clip_) {
      DrawClipped(page, Painted(quad));
      return;
    }
    Grow(page, 1)[0] = Painted(quad);
  }
  // Quads made for the origin, moved to (x, y).
  void DrawMoved(const std::shared_ptr<TexturePage>& page, std::span<const QuadInstance> quads,
                 float x, float y);
  // What was kept under the claim, drawn again; false when it cannot be (see ToolkitPlatform).
  bool DrawKept(KeptDrawing& kept);
  void BeginKeeping(KeptDrawing& kept);
  void EndKeeping();
  void Flush();
  // After the frame's last flush: forgets what the frame did not draw, and notes whether the
  // frame showed anything that the one before did not.
  void EndFrame();
  bool LastFrameChanged() const { return lastFrameChanged_; }
  // After EndFrame, before the window's buffers are swapped: the frame that ended, when it was
  // drawn into the kept image.
  void CopyToWindow() const;
  // Quads drawn from now on are cut to the rectangle, on the CPU, so that they still batch.
  void SetClip(const ClipRect& clip) { clip_ = clip; }
  void ClearClip() { clip_.reset(); }
  // What quads are drawn with from now on; a kept drawing made with another is not shown.
  void SetColor(Color color) { paint_.color = color; }
  Color CurrentColor() const { return paint_.color; }
  void SetBlendMode(BlendMode blend) { paint_.blend = blend; }
  BlendMode CurrentBlendMode() const { return paint_.blend; }
  void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
  // In the drawable's pixels; empty when the rectangle is not inside the drawable.
  std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
  // Counts since the last call.
  RenderStats TakeStats();

  // For a host's canvas, which follows its window's size; needs the renderer's program in use.
  void SetCanvasSize(int canvasWidth, int canvasHeight);
  // For the toolkit's own canvas, whose window may change its size and density: draws the canvas
  // into the view's picture, placed from the top of a window framebuffer `windowHeight` pixels
  // high, so that it stays where the pointer finds it while the window is resized. Applies to the
  // quads flushed from now on.
  void SetView(const CanvasView& view, int windowHeight);
  // For a context that has gone (a host's, closed before the canvas let go of it): its GL objects
  // went with it, so the renderer leaves them alone from now on instead of deleting them.
  void ForgetGlObjects() { ownsGlObjects_ = false; }

 private:
  static constexpr std::uint32_t kImmediate = UINT32_MAX;
  // A run of quads in drawing order: from the frame's own list or from a kept slot.
  struct Piece {
    std::uint32_t source = kImmediate;  // a slot's index, or kImmediate
    std::uint32_t version = 0;          // the slot's, when drawn
    const TexturePage* page = nullptr;  // held by its list
    std::size_t first = 0;              // in its list
    std::size_t count = 0;
    bool SameRun(const Piece& other) const {
      return source == other.source && page == other.page && count == other.count;
    }
  };

  QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program);
  // Room for more quads in the list being drawn into: a slot's while keeping, else the frame's.
  std::span<QuadInstance> Grow(const std::shared_ptr<TexturePage>& page, std::size_t count);
  void DrawClipped(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad);
  QuadInstance Painted(QuadInstance quad) const {
    quad.color = paint_.color;
    quad.mode &= ~std::uint32_t{kQuadBlendAlpha};
    if (paint_.blend == BlendMode::kAlpha) quad.mode |= kQuadBlendAlpha;
    return quad;
  }
  void ShowKept(std::uint32_t index, KeptSlot& slot);
  std::span<const QuadInstance> QuadsOf(const Piece& piece);
  void Upload();
  void UploadChangedPieces();
  void DrawPieces();
  void DrawOrReuse(bool sameQuads);
  void ChooseTarget();
  void ApplyViewport() const;
  void ClearIfAsked();

  int canvasWidth_, canvasHeight_;
  CanvasView view_;
  int windowHeight_;
  QuadProgram program_;
  unsigned vertexArray_ = 0;
  unsigned instanceBuffer_ = 0;
  QuadList immediate_;
  std::vector<Piece> pieces_;
  KeptSlots kept_;
  std::optional<std::uint32_t> keeping_;  // the slot being kept into
  int keepingDepth_ = 0;
  // What the buffer holds: the pieces of the last flush and a copy of their quads.
  std::vector<Piece> uploadedPieces_;
  std::vector<QuadInstance> uploaded_;
  std::uint64_t flush_ = 1;
  std::uint64_t frame_ = 1;
  bool frameChanged_ = true;
  bool lastFrameChanged_ = true;
  std::size_t quadsThisFrame_ = 0, quadsLastFrame_ = 0;
  std::array<std::uint8_t, 3> clearColour_{};
  // Frames drawn into the kept image: a frame of one clear and then one flush is not drawn again.
  std::unique_ptr<FrameImage> image_;
  bool drawingToImage_ = false;
  bool frameInImage_ = false;                 // the frame last ended was drawn into the image
  double flushCost_ = 0, costThisFrame_ = 0;  // see DrawingCost
  std::optional<std::array<std::uint8_t, 3>> pendingClear_;
  int clearsThisFrame_ = 0, flushesThisFrame_ = 0;
  bool clearedBeforeFlushes_ = false;
  bool lastFrameIsOneClearedFlush_ = false;
  std::optional<std::array<std::uint8_t, 3>> lastFrameClear_;
  RenderStats stats_;
  std::optional<ClipRect> clip_;
  Paint paint_;
  bool ownsGlObjects_ = true;
};

}  // namespace brindlecove
