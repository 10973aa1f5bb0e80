#include "platform/gl/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace brindlecove {
namespace {

// Per vertex: position (2), texture coordinate (2), the bounds it is clamped to (4).
constexpr std::size_t kFloatsPerVertex = 8;
constexpr std::size_t kFloatsPerQuad = kFloatsPerVertex * 4;

void SetAttribute(GLuint index, GLint size, std::size_t offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        // GL takes offsets into the bound buffer as pointers.
                        // NOLINTNEXTLINE(performance-no-int-to-ptr)
                        reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

}  // namespace

Result<std::unique_ptr<QuadRenderer>> QuadRenderer::Create(int canvasWidth, int canvasHeight) {
  const Result<QuadProgram> program = BuildQuadProgram();
  if (!program) return program.failure();
  return std::unique_ptr<QuadRenderer>(new QuadRenderer(canvasWidth, canvasHeight, *program));
}

QuadRenderer::QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight), program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  SetAttribute(0, 2, 0);
  SetAttribute(1, 2, 2);
  SetAttribute(2, 4, 4);

  glUseProgram(program_.program);
  SetCanvasSize(canvasWidth, canvasHeight);
  glViewport(0, 0, canvasWidth, canvasHeight);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
}

QuadRenderer::~QuadRenderer() {
  if (!ownsGlObjects_) return;
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_.program);
}

void QuadRenderer::Draw(const std::shared_ptr<GpuTexture>& texture, const CanvasRect& where,
                        const TexelRect& from) {
  if (batches_.empty() || batches_.back().texture != texture) {
    if (!batches_.empty()) largestBatch_ = std::max(largestBatch_, batches_.back().quads);
    batches_.push_back({texture, vertices_.size() / kFloatsPerQuad, 0});
  }
  batches_.back().quads += 1;
  const float x0 = where.x, y0 = where.y;
  const float x1 = where.x + where.width, y1 = where.y + where.height;
  // Texture coordinates, and the texel centres of the source rectangle that they are clamped to.
  const float scaleX = 1.0f / static_cast<float>(texture->Width());
  const float scaleY = 1.0f / static_cast<float>(texture->Height());
  const float u0 = static_cast<float>(from.x) * scaleX;
  const float v0 = static_cast<float>(from.y) * scaleY;
  const float u1 = static_cast<float>(from.x + from.width) * scaleX;
  const float v1 = static_cast<float>(from.y + from.height) * scaleY;
  const float b0 = u0 + 0.5f * scaleX, b1 = v0 + 0.5f * scaleY;
  const float b2 = u1 - 0.5f * scaleX, b3 = v1 - 0.5f * scaleY;
  vertices_.insert(vertices_.end(), {x0, y0, u0, v0, b0, b1, b2, b3,  //
                                     x1, y0, u1, v0, b0, b1, b2, b3,  //
                                     x1, y1, u1, v1, b0, b1, b2, b3,  //
                                     x0, y1, u0, v1, b0, b1, b2, b3});
}

void QuadRenderer::EnsureIndices(std::size_t quads) {
  if (quads <= indexCapacity_) return;
  indexCapacity_ = std::max(quads, indexCapacity_ * 2);
  std::vector<GLuint> indices;
  indices.reserve(indexCapacity_ * 6);
  for (GLuint first = 0; first < indexCapacity_ * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
}

void QuadRenderer::DrawBatch(const Batch& batch) const {
  glBindTexture(GL_TEXTURE_2D, batch.texture->Id());
  glUniform1i(program_.premultiplied, batch.texture->Premultiplied() ? 1 : 0);
  glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                           nullptr, static_cast<GLint>(batch.firstQuad * 4));
}

void QuadRenderer::Flush() {
  if (batches_.empty()) return;
  EnsureIndices(std::max(largestBatch_, batches_.back().quads));
  // A fresh store each time lets the driver keep drawing from the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  for (const Batch& batch : batches_) DrawBatch(batch);
  stats_.drawCalls += static_cast<int>(batches_.size());
  stats_.quads += static_cast<int>(vertices_.size() / kFloatsPerQuad);
  vertices_.clear();
  batches_.clear();
  largestBatch_ = 0;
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
