// The GL state that the canvas sets or depends on, read and written as a whole, so that drawing
// inside a host program's frame leaves the host's own state as it found it.
#pragma once

#include <array>

namespace brindlecove {

// What is bound for drawing: a program, a vertex array and the vertex buffer.
struct GlBindings {
  unsigned program = 0;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
};

constexpr int kGlCapabilityCount = 9;
constexpr int kGlUnpackParameterCount = 8;

struct GlState {
  GlBindings bound;
  int activeTexture = 0;
  unsigned unitZeroTexture = 0;  // the 2D texture of unit 0
  unsigned unitZeroSampler = 0;
  unsigned unpackBuffer = 0;
  std::array<int, 4> viewport{};
  int polygonMode = 0;
  std::array<bool, 4> colorMask{};
  std::array<bool, kGlCapabilityCount> enabled{};  // blending, scissor, depth test, ...
  std::array<int, 4> blendFunction{};  // source and destination factors: colour, then alpha
  std::array<int, 2> blendEquation{};  // colour, alpha
  std::array<int, kGlUnpackParameterCount> unpack{};
};

// Both need a current context; reading changes nothing.
GlState ReadGlState();
void WriteGlState(const GlState& state);

// The state the canvas draws and uploads pictures with: its own objects bound, unit 0 active with
// no sampler object, blending on by source alpha (masked quads write alpha 1), every other
// capability that would alter its pixels off (scissor, depth, stencil, culling, sRGB writes...),
// all colour channels written, filled polygons, and pixels unpacked from client memory as they
// lie.
GlState CanvasGlState(const GlBindings& bindings, const std::array<int, 4>& viewport);

// Reads the whole state when made and writes it back when it goes.
class GlStateGuard {
 public:
  GlStateGuard() : saved_(ReadGlState()) {}
  ~GlStateGuard() { WriteGlState(saved_); }
  GlStateGuard(const GlStateGuard&) = delete;
  GlStateGuard& operator=(const GlStateGuard&) = delete;

  const GlState& Saved() const { return saved_; }

 private:
  GlState saved_;
};

}  // namespace brindlecove
