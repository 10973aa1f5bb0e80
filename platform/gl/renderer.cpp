#include "platform/gl/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace brindlecove {
namespace {

constexpr GLsizei kStride = sizeof(QuadInstance);

// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const void*>(bytes);
}

// The attributes of the instances from `firstQuad` on.
void PointAttributes(std::size_t firstQuad) {
  const std::size_t base = firstQuad * sizeof(QuadInstance);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride,
                        BufferOffset(base + offsetof(QuadInstance, x)));
  glVertexAttribIPointer(1, 4, GL_UNSIGNED_SHORT, kStride,
                         BufferOffset(base + offsetof(QuadInstance, sourceX)));
  glVertexAttribIPointer(2, 1, GL_UNSIGNED_INT, kStride,
                         BufferOffset(base + offsetof(QuadInstance, mode)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        BufferOffset(base + offsetof(QuadInstance, color)));
}

// The source texel at `canvasOffset` pixels into a quad edge `extent` pixels long.
float SourceAt(float canvasOffset, float extent, std::uint16_t sourceExtent) {
  return canvasOffset * static_cast<float>(sourceExtent) / extent;
}

// Cuts one axis: [start, start + extent) to [low, high), source [from, from + sourceExtent).
bool CutAxis(float& start, float& extent, std::uint16_t& from, std::uint16_t& sourceExtent,
             float low, float high) {
  const float cutStart = std::max(start, low);
  const float cutEnd = std::min(start + extent, high);
  if (cutEnd <= cutStart) return false;
  if (cutStart == start && cutEnd == start + extent) return true;
  if (sourceExtent > 0) {
    // A sliver of a stretched picture still shows the texel under it.
    const long first = std::min(std::lround(SourceAt(cutStart - start, extent, sourceExtent)),
                                static_cast<long>(sourceExtent) - 1);
    const long last =
        std::max(std::lround(SourceAt(cutEnd - start, extent, sourceExtent)), first + 1);
    from = static_cast<std::uint16_t>(from + first);
    sourceExtent = static_cast<std::uint16_t>(last - first);
  }
  start = cutStart;
  extent = cutEnd - cutStart;
  return true;
}

// What drawing the quads costs the GPU, in pixels: their area, and for each as much again as a
// quad's corners cost.
double DrawingCost(std::span<const QuadInstance> quads) {
  constexpr double kPixelsPerQuad = 512;
  double cost = 0;
  for (const QuadInstance& quad : quads) cost += quad.width * quad.height + kPixelsPerQuad;
  return cost;
}

}  // namespace

std::optional<QuadInstance> ClipQuad(const QuadInstance& quad, const ClipRect& clip) {
  QuadInstance cut = quad;
  if (!CutAxis(cut.x, cut.width, cut.sourceX, cut.sourceWidth, clip.x, clip.x + clip.width) ||
      !CutAxis(cut.y, cut.height, cut.sourceY, cut.sourceHeight, clip.y, clip.y + clip.height)) {
    return std::nullopt;
  }
  return cut;
}

Result<std::unique_ptr<QuadRenderer>> QuadRenderer::Create(int canvasWidth, int canvasHeight,
                                                           FrameTarget target) {
  const Result<QuadProgram> program = BuildQuadProgram();
  if (!program) return program.failure();
  std::unique_ptr<QuadRenderer> renderer(new QuadRenderer(canvasWidth, canvasHeight, *program));
  if (target == FrameTarget::kKeptImage) {
    renderer->image_ = FrameImage::Create(canvasWidth, canvasHeight);
  }
  return renderer;
}

QuadRenderer::QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program)
    : canvasWidth_(canvasWidth),
      canvasHeight_(canvasHeight),
      view_(FitCanvasView({canvasWidth, canvasHeight}, 1, {})),
      windowHeight_(canvasHeight),
      program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint attribute = 0; attribute < 4; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }

  glUseProgram(program_.program);
  SetCanvasSize(canvasWidth, canvasHeight);
  glViewport(0, 0, canvasWidth, canvasHeight);
  // Always on: masked quads write alpha 1 and so replace what lies under them.
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
}

QuadRenderer::~QuadRenderer() {
  if (!ownsGlObjects_) return;
  image_.reset();
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_.program);
}

std::span<QuadInstance> QuadRenderer::Grow(const std::shared_ptr<TexturePage>& page,
                                           std::size_t count) {
  if (keeping_) return kept_[*keeping_].list.Grow(page, count);
  const std::span<QuadInstance> room = immediate_.Grow(page, count);
  Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
  if (last != nullptr && last->source == kImmediate && last->page == page.get()) {
    last->count += count;
  } else {
    pieces_.push_back({kImmediate, 0, page.get(), immediate_.quads.size() - count, count});
  }
  return room;
}

void QuadRenderer::DrawClipped(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad) {
  const std::optional<QuadInstance> cut = ClipQuad(quad, *clip_);
  if (cut) Grow(page, 1)[0] = *cut;
}

void QuadRenderer::DrawMoved(const std::shared_ptr<TexturePage>& page,
                             std::span<const QuadInstance> quads, float x, float y) {
  if (quads.empty()) return;
  if (clip_) {
    for (QuadInstance quad : quads) {
      quad.x += x;
      quad.y += y;
      DrawClipped(page, Painted(quad));
    }
    return;
  }
  const std::span<QuadInstance> room = Grow(page, quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i) {
    room[i] = Painted(quads[i]);
    room[i].x += x;
    room[i].y += y;
  }
}

bool QuadRenderer::DrawKept(KeptDrawing& kept) {
  KeptSlot* slot = keeping_ ? nullptr : kept_.Find(kept);
  if (slot == nullptr || slot->placementsReleased != PlacementsReleased() ||
      slot->clipBefore != clip_ || slot->paintBefore != paint_) {
    return false;
  }
  ShowKept(kept.slot, *slot);
  return true;
}

void QuadRenderer::BeginKeeping(KeptDrawing& kept) {
  if (keepingDepth_++ > 0) return;
  KeptSlot& slot = kept_.Claim(kept, flush_);
  slot.placementsReleased = PlacementsReleased();
  slot.clipBefore = clip_;
  slot.paintBefore = paint_;
  keeping_ = kept.slot;
}

void QuadRenderer::EndKeeping() {
  if (keepingDepth_ == 0 || --keepingDepth_ > 0) return;
  const std::uint32_t index = *keeping_;
  keeping_.reset();
  KeptSlot& slot = kept_[index];
  slot.clipAfter = clip_;
  slot.paintAfter = paint_;
  slot.version += 1;
  ShowKept(index, slot);
}

// The slot's quads join the frame where the gadget's Draw would have put them, and the clip and
// paint are left as that Draw left them.
void QuadRenderer::ShowKept(std::uint32_t index, KeptSlot& slot) {
  kept_.MarkDrawn(slot, frame_);
  slot.drawnInFlush = flush_;
  std::size_t first = 0;
  for (const QuadList::Run& run : slot.list.runs) {
    pieces_.push_back({index, slot.version, run.page.get(), first, run.count});
    first += run.count;
  }
  clip_ = slot.clipAfter;
  paint_ = slot.paintAfter;
}

std::span<const QuadInstance> QuadRenderer::QuadsOf(const Piece& piece) {
  const std::vector<QuadInstance>& list =
      piece.source == kImmediate ? immediate_.quads : kept_[piece.source].list.quads;
  return {list.data() + piece.first, piece.count};
}

// The buffer gets all the flush's quads afresh: the pieces are not those it holds.
void QuadRenderer::Upload() {
  uploaded_.clear();
  for (const Piece& piece : pieces_) {
    const std::span<const QuadInstance> quads = QuadsOf(piece);
    uploaded_.insert(uploaded_.end(), quads.begin(), quads.end());
  }
  // A fresh store lets the driver keep drawing from the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploaded_.size() * sizeof(QuadInstance)),
               uploaded_.data(), GL_DYNAMIC_DRAW);
  stats_.quadsUploaded += static_cast<int>(uploaded_.size());
}

// The same pieces as the buffer holds: only quads that differ go up, in spans that join
// neighbouring changes.
void QuadRenderer::UploadChangedPieces() {
  constexpr std::size_t kNone = SIZE_MAX;
  std::size_t spanStart = kNone;
  std::size_t at = 0;
  const auto send = [this, &spanStart, &at] {
    if (spanStart == kNone) return;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(spanStart * sizeof(QuadInstance)),
                    static_cast<GLsizeiptr>((at - spanStart) * sizeof(QuadInstance)),
                    uploaded_.data() + spanStart);
    stats_.quadsUploaded += static_cast<int>(at - spanStart);
    spanStart = kNone;
  };
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    const bool sameKept = piece.source != kImmediate && piece.version == uploadedPieces_[i].version;
    const std::span<const QuadInstance> quads = QuadsOf(piece);
    QuadInstance* held = uploaded_.data() + at;
    if (!sameKept && std::memcmp(held, quads.data(), quads.size_bytes()) != 0) {
      std::memcpy(held, quads.data(), quads.size_bytes());
      if (spanStart == kNone) spanStart = at;
    } else {
      send();
    }
    at += piece.count;
  }
  send();
}

void QuadRenderer::DrawPieces() {
  std::size_t first = 0;
  std::size_t i = 0;
  while (i < pieces_.size()) {
    const TexturePage& page = *pieces_[i].page;
    std::size_t count = 0;
    for (; i < pieces_.size() && pieces_[i].page == &page; ++i) count += pieces_[i].count;
    glBindTexture(GL_TEXTURE_2D, page.Id());
    glUniform2f(program_.pageSize, static_cast<float>(page.Width()),
                static_cast<float>(page.Height()));
    PointAttributes(first);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    first += count;
    stats_.drawCalls += 1;
    stats_.textureBinds += 1;
  }
}

void QuadRenderer::Flush() {
  if (!pieces_.empty()) {
    const bool samePieces =
        std::equal(pieces_.begin(), pieces_.end(), uploadedPieces_.begin(), uploadedPieces_.end(),
                   [](const Piece& a, const Piece& b) { return a.SameRun(b); });
    const int uploadedBefore = stats_.quadsUploaded;
    if (samePieces) {
      UploadChangedPieces();
    } else {
      Upload();
    }
    const bool sameQuads = samePieces && stats_.quadsUploaded == uploadedBefore;
    if (!sameQuads) {
      frameChanged_ = true;
      flushCost_ = DrawingCost(uploaded_);
    }
    costThisFrame_ += flushCost_;
    DrawOrReuse(sameQuads);
    stats_.quads += static_cast<int>(uploaded_.size());
    quadsThisFrame_ += uploaded_.size();
    uploadedPieces_.swap(pieces_);
    pieces_.clear();
    immediate_.Clear();
    flush_ += 1;
  }
  // Nothing queued samples released space any more.
  ReclaimReleasedTextureSpace();
}

// The kept image already shows a frame that was cleared to the same colour and then drew the
// same quads in one flush: it is not drawn again.
void QuadRenderer::DrawOrReuse(bool sameQuads) {
  const bool clearedFirst = clearsThisFrame_ == 1 && flushesThisFrame_ == 0;
  flushesThisFrame_ += 1;
  clearedBeforeFlushes_ = clearedFirst;
  if (drawingToImage_ && sameQuads && clearedFirst && lastFrameIsOneClearedFlush_ &&
      pendingClear_ && pendingClear_ == lastFrameClear_) {
    pendingClear_.reset();
    return;
  }
  ClearIfAsked();
  DrawPieces();
}

void QuadRenderer::ClearIfAsked() {
  if (!pendingClear_) return;
  const auto [r, g, b] = *pendingClear_;
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  pendingClear_.reset();
}

void QuadRenderer::EndFrame() {
  ClearIfAsked();
  lastFrameChanged_ = frameChanged_ || quadsThisFrame_ != quadsLastFrame_;
  lastFrameIsOneClearedFlush_ =
      clearedBeforeFlushes_ && clearsThisFrame_ == 1 && flushesThisFrame_ == 1;
  lastFrameClear_ = clearColour_;
  frameInImage_ = drawingToImage_;
  ChooseTarget();
  frameChanged_ = false;
  quadsLastFrame_ = quadsThisFrame_;
  quadsThisFrame_ = 0;
  clearsThisFrame_ = flushesThisFrame_ = 0;
  clearedBeforeFlushes_ = false;
  kept_.Sweep(frame_);
  frame_ += 1;
}

// A frame that costs more to draw than copying the canvas is drawn into the kept image, so that
// it need not be drawn again while it stays the same; a cheaper one straight to the window.
void QuadRenderer::ChooseTarget() {
  const double canvasPixels = static_cast<double>(canvasWidth_) * canvasHeight_;
  const bool toImage = image_ != nullptr && costThisFrame_ >= canvasPixels;
  costThisFrame_ = 0;
  // Drawn to the window, the frame is not in the image.
  if (!drawingToImage_) lastFrameIsOneClearedFlush_ = false;
  if (toImage == drawingToImage_) return;
  drawingToImage_ = toImage;
  image_->Use(toImage);
  ApplyViewport();
}

// Both targets hold the picture at the same distance from their top.
void QuadRenderer::ApplyViewport() const {
  const int targetHeight = drawingToImage_ ? view_.drawable.height : windowHeight_;
  glViewport(view_.pictureX, targetHeight - view_.pictureY - view_.picture.height,
             view_.picture.width, view_.picture.height);
}

// The frame just ended, whichever target the next one has.
void QuadRenderer::CopyToWindow() const {
  if (!frameInImage_) return;
  image_->CopyToWindow(windowHeight_);
  image_->Use(drawingToImage_);
}

void QuadRenderer::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Flush();
  const std::array<std::uint8_t, 3> colour{r, g, b};
  if (colour != clearColour_) frameChanged_ = true;
  clearColour_ = colour;
  // Left for the next flush, which may find the frame already drawn.
  pendingClear_ = colour;
  clearsThisFrame_ += 1;
}

std::vector<std::uint8_t> QuadRenderer::ReadPixels(int x, int y, int width, int height) {
  const ViewSize drawable = view_.drawable;
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > drawable.width - x ||
      height > drawable.height - y) {
    return {};
  }
  Flush();
  ClearIfAsked();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const int targetHeight = drawingToImage_ ? drawable.height : windowHeight_;
  glReadPixels(x, targetHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)),
                rowBytes, topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
  }
  return topDown;
}

void QuadRenderer::SetCanvasSize(int canvasWidth, int canvasHeight) {
  canvasWidth_ = canvasWidth;
  canvasHeight_ = canvasHeight;
  glUniform2f(program_.canvasSize, static_cast<float>(canvasWidth),
              static_cast<float>(canvasHeight));
}

void QuadRenderer::SetView(const CanvasView& view, int windowHeight) {
  if (view == view_ && windowHeight == windowHeight_) return;
  const bool newDrawable = view.drawable != view_.drawable;
  view_ = view;
  windowHeight_ = windowHeight;
  SetCanvasSize(view.canvas.width, view.canvas.height);
  frameChanged_ = true;
  lastFrameIsOneClearedFlush_ = false;
  if (newDrawable && image_ != nullptr) {
    // The kept picture is of the old size: the frame goes to the window, and the next decides.
    image_.reset();
    image_ = FrameImage::Create(view.drawable.width, view.drawable.height);
    drawingToImage_ = frameInImage_ = false;
  }
  ApplyViewport();
}

RenderStats QuadRenderer::TakeStats() {
  const RenderStats taken = stats_;
  stats_ = {};
  return taken;
}

}  // namespace brindlecove
