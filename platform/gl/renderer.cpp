#include "platform/gl/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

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

}  // namespace

std::optional<QuadInstance> ClipQuad(const QuadInstance& quad, const ClipRect& clip) {
  QuadInstance cut = quad;
  if (!CutAxis(cut.x, cut.width, cut.sourceX, cut.sourceWidth, clip.x, clip.x + clip.width) ||
      !CutAxis(cut.y, cut.height, cut.sourceY, cut.sourceHeight, clip.y, clip.y + clip.height)) {
    return std::nullopt;
  }
  return cut;
}

Result<std::unique_ptr<QuadRenderer>> QuadRenderer::Create(int canvasWidth, int canvasHeight) {
  const Result<QuadProgram> program = BuildQuadProgram();
  if (!program) return program.failure();
  return std::unique_ptr<QuadRenderer>(new QuadRenderer(canvasWidth, canvasHeight, *program));
}

QuadRenderer::QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight), program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }

  glUseProgram(program_.program);
  SetCanvasSize(canvasWidth, canvasHeight);
  glViewport(0, 0, canvasWidth, canvasHeight);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
}

QuadRenderer::~QuadRenderer() {
  if (!ownsGlObjects_) return;
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_.program);
}

void QuadRenderer::StartBatch(const std::shared_ptr<TexturePage>& page) {
  batches_.push_back({page, quads_.size(), 0});
}

void QuadRenderer::DrawClipped(const std::shared_ptr<TexturePage>& page, const QuadInstance& quad) {
  const std::optional<QuadInstance> cut = ClipQuad(quad, *clip_);
  if (!cut) return;
  UseBatchFor(page);
  batches_.back().quads += 1;
  quads_.push_back(*cut);
}

void QuadRenderer::DrawMoved(const std::shared_ptr<TexturePage>& page,
                             std::span<const QuadInstance> quads, float x, float y) {
  if (quads.empty()) return;
  if (clip_) {
    for (QuadInstance quad : quads) {
      quad.x += x;
      quad.y += y;
      DrawClipped(page, quad);
    }
    return;
  }
  UseBatchFor(page);
  batches_.back().quads += quads.size();
  const auto first = static_cast<std::ptrdiff_t>(quads_.size());
  quads_.insert(quads_.end(), quads.begin(), quads.end());
  for (auto quad = quads_.begin() + first; quad != quads_.end(); ++quad) {
    quad->x += x;
    quad->y += y;
  }
}

void QuadRenderer::DrawBatch(const Batch& batch) const {
  const TexturePage& page = *batch.page;
  glBindTexture(GL_TEXTURE_2D, page.Id());
  glUniform2f(program_.pageSize, static_cast<float>(page.Width()),
              static_cast<float>(page.Height()));
  PointAttributes(batch.firstQuad);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.quads));
}

void QuadRenderer::Flush() {
  if (!batches_.empty()) {
    // A fresh store each time lets the driver keep drawing from the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(QuadInstance)),
                 quads_.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches_) DrawBatch(batch);
    stats_.drawCalls += static_cast<int>(batches_.size());
    stats_.textureBinds += static_cast<int>(batches_.size());
    stats_.quads += static_cast<int>(quads_.size());
    quads_.clear();
    batches_.clear();
  }
  // Nothing queued samples released space any more.
  ReclaimReleasedTextureSpace();
}

void QuadRenderer::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Flush();
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> QuadRenderer::ReadPixels(int x, int y, int width, int height) {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > canvasWidth_ - x ||
      height > canvasHeight_ - y) {
    return {};
  }
  Flush();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * height);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, canvasHeight_ - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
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

RenderStats QuadRenderer::TakeStats() {
  const RenderStats taken = stats_;
  stats_ = {};
  return taken;
}

}  // namespace brindlecove
