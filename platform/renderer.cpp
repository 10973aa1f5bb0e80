/*
 * Gathers textured quads on the CPU and draws them with OpenGL in batches that share one texture.
 * Draw only appends vertices; Flush uploads and draws them, and it runs when the texture changes
 * and before Clear and ReadPixels, so results follow call order. The constructor binds the vertex
 * array, buffers, program and texture unit once, and Flush counts on those bindings still being in
 * place. The destructor draws nothing, so quads still waiting then are lost.
 */
#include "platform/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace brindlecove {
namespace {

// Per vertex: position (2), texel (2), texel bounds (4).
constexpr std::size_t kFloatsPerVertex = 8;
constexpr std::size_t kFloatsPerQuad = kFloatsPerVertex * 4;

// Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer must be bound
// first. Offsets are given in floats: 4 becomes byte 16 of a 32-byte vertex.
void SetAttribute(GLuint index, GLint size, std::size_t offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
}

}  // namespace

std::unique_ptr<QuadRenderer> QuadRenderer::Create(int canvasWidth, int canvasHeight,
                                                   std::string& error) {
  const QuadProgram program = BuildQuadProgram(error);
  if (program.program == 0) return nullptr;
  return std::unique_ptr<QuadRenderer>(new QuadRenderer(canvasWidth, canvasHeight, program));
}

QuadRenderer::QuadRenderer(int canvasWidth, int canvasHeight, QuadProgram program)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight), program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // This binding is stored in the vertex array, which therefore has to be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  SetAttribute(0, 2, 0);
  SetAttribute(1, 2, 2);
  SetAttribute(2, 4, 4);

  glUseProgram(program_.program);
  // Uniforms go to the program in use, hence glUseProgram first.
  glUniform2f(program_.canvasSize, static_cast<float>(canvasWidth),
              static_cast<float>(canvasHeight));
  glViewport(0, 0, canvasWidth, canvasHeight);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
}

QuadRenderer::~QuadRenderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_.program);
}

void QuadRenderer::Draw(const std::shared_ptr<GpuTexture>& texture, const CanvasRect& where,
                        const TexelRect& from) {
  // The old batch must be drawn before batchTexture_ changes, since Flush reads it. Holding the
  // shared pointer keeps the texture alive until its quads are drawn.
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const float x0 = where.x, y0 = where.y;
  const float x1 = where.x + where.width, y1 = where.y + where.height;
  const float u0 = static_cast<float>(from.x), v0 = static_cast<float>(from.y);
  const float u1 = u0 + static_cast<float>(from.width);
  const float v1 = v0 + static_cast<float>(from.height);
  // Centres of the outermost texels: x 16 and width 8 give 16.5 to 23.5. All four corners carry
  // the same bounds, so interpolation leaves them constant over the quad.
  const float b0 = u0 + 0.5f, b1 = v0 + 0.5f, b2 = u1 - 0.5f, b3 = v1 - 0.5f;
  vertices_.insert(vertices_.end(), {x0, y0, u0, v0, b0, b1, b2, b3,  //
                                     x1, y0, u1, v0, b0, b1, b2, b3,  //
                                     x1, y1, u1, v1, b0, b1, b2, b3,  //
                                     x0, y1, u0, v1, b0, b1, b2, b3});
}

// The indices depend only on the quad count, so they are uploaded again only on growth, which at
// least doubles: 101 quads at capacity 100 make 200. The second quad gets 4, 5, 6, 4, 6, 7,
// relying on Draw listing corners in order around the quad.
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

void QuadRenderer::Flush() {
  // Also covers the first Draw, when no texture has been set yet.
  if (vertices_.empty()) return;
  const std::size_t quads = vertices_.size() / kFloatsPerQuad;
  EnsureIndices(quads);
  // A fresh store each time lets the driver keep drawing from the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D, batchTexture_->Id());
  glUniform2f(program_.textureSize, static_cast<float>(batchTexture_->Width()),
              static_cast<float>(batchTexture_->Height()));
  glUniform1i(program_.premultiplied, batchTexture_->Premultiplied() ? 1 : 0);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  stats_.drawCalls += 1;
  stats_.quads += static_cast<int>(quads);
  vertices_.clear();
}

void QuadRenderer::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Quads drawn earlier would otherwise land on top of the cleared canvas.
  Flush();
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> QuadRenderer::ReadPixels(int x, int y, int width, int height) {
  // Subtracting from the canvas size avoids the overflow that x + width could cause. A rectangle
  // not wholly inside gives an empty result.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > canvasWidth_ - x ||
      height > canvasHeight_ - y) {
    return {};
  }
  Flush();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * height);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom: with canvas height 100, y 10 and height 20, reading starts at
  // 70. The loop below then reverses the rows.
  glReadPixels(x, canvasHeight_ - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)),
                rowBytes, topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
  }
  return topDown;
}

// Counts since the previous call; quads still waiting for a Flush appear in a later one.
RenderStats QuadRenderer::TakeStats() {
  const RenderStats taken = stats_;
  stats_ = {};
  return taken;
}

}  // namespace brindlecove
