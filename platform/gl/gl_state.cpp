/*
 * Copies a fixed set of GL state into a plain struct and applies such a struct back to the
 * context. ReadGlState and WriteGlState cover the same fields, so writing what was read restores
 * them; CanvasGlState builds a third kind of value, the canvas's own, without touching GL. A
 * caller saves the host's state first, writes the canvas's, draws, and then writes the saved one.
 * Two tables drive the capability and unpack loops, and their order is the order of the arrays in
 * GlState.
 */
#include "platform/gl/gl_state.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace brindlecove {
namespace {

// The position here is the index into GlState::enabled, so reading and writing must walk the same
// table. A new entry needs kGlCapabilityCount raised with it.
constexpr auto kCapabilities = std::to_array<GLenum>(
    {GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_FRAMEBUFFER_SRGB,
     GL_PRIMITIVE_RESTART, GL_RASTERIZER_DISCARD, GL_COLOR_LOGIC_OP});
static_assert(kCapabilities.size() == kGlCapabilityCount);
static_assert(kCapabilities[0] == GL_BLEND);  // CanvasGlState turns it on by index

struct UnpackParameter {
  GLenum name;
  GLint canvasValue;  // GL's own default
};
constexpr std::array kUnpackParameters{
    UnpackParameter{GL_UNPACK_ALIGNMENT, 4},    UnpackParameter{GL_UNPACK_ROW_LENGTH, 0},
    UnpackParameter{GL_UNPACK_SKIP_ROWS, 0},    UnpackParameter{GL_UNPACK_SKIP_PIXELS, 0},
    UnpackParameter{GL_UNPACK_IMAGE_HEIGHT, 0}, UnpackParameter{GL_UNPACK_SKIP_IMAGES, 0},
    UnpackParameter{GL_UNPACK_SWAP_BYTES, 0},   UnpackParameter{GL_UNPACK_LSB_FIRST, 0},
};
static_assert(kUnpackParameters.size() == kGlUnpackParameterCount);

GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLuint Name(GLenum binding) {
  return static_cast<GLuint>(Integer(binding));
}

}  // namespace

GlState ReadGlState() {
  GlState state;
  state.bound = {Name(GL_CURRENT_PROGRAM), Name(GL_VERTEX_ARRAY_BINDING),
                 Name(GL_ARRAY_BUFFER_BINDING)};
  state.activeTexture = Integer(GL_ACTIVE_TEXTURE);
  // Texture and sampler bindings are queried for the active unit, so unit 0 is made active for the
  // two reads and the unit found before is then put back.
  glActiveTexture(GL_TEXTURE0);
  state.unitZeroTexture = Name(GL_TEXTURE_BINDING_2D);
  state.unitZeroSampler = Name(GL_SAMPLER_BINDING);
  glActiveTexture(static_cast<GLenum>(state.activeTexture));
  state.unpackBuffer = Name(GL_PIXEL_UNPACK_BUFFER_BINDING);
  glGetIntegerv(GL_VIEWPORT, state.viewport.data());
  // The query may write two values, so it needs room for both even though one is kept.
  std::array<GLint, 2> polygonModes{};  // front and back, the same in a core context
  glGetIntegerv(GL_POLYGON_MODE, polygonModes.data());
  state.polygonMode = polygonModes[0];
  std::array<GLboolean, 4> mask{};
  glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
  for (std::size_t i = 0; i < mask.size(); ++i) state.colorMask[i] = mask[i] == GL_TRUE;
  for (std::size_t i = 0; i < kCapabilities.size(); ++i) {
    state.enabled[i] = glIsEnabled(kCapabilities[i]) == GL_TRUE;
  }
  state.blendFunction = {Integer(GL_BLEND_SRC_RGB), Integer(GL_BLEND_DST_RGB),
                         Integer(GL_BLEND_SRC_ALPHA), Integer(GL_BLEND_DST_ALPHA)};
  state.blendEquation = {Integer(GL_BLEND_EQUATION_RGB), Integer(GL_BLEND_EQUATION_ALPHA)};
  for (std::size_t i = 0; i < kUnpackParameters.size(); ++i) {
    state.unpack[i] = Integer(kUnpackParameters[i].name);
  }
  return state;
}

void WriteGlState(const GlState& state) {
  glUseProgram(state.bound.program);
  glBindVertexArray(state.bound.vertexArray);
  // The array buffer binding is not part of the vertex array object, so it is restored on its own.
  glBindBuffer(GL_ARRAY_BUFFER, state.bound.vertexBuffer);
  // Binding a texture acts on the active unit. Unit 0 is therefore selected first and the saved
  // unit last; the other way round, the texture could land on the wrong unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state.unitZeroTexture);
  glBindSampler(0, state.unitZeroSampler);
  glActiveTexture(static_cast<GLenum>(state.activeTexture));
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, state.unpackBuffer);
  glViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
  glPolygonMode(GL_FRONT_AND_BACK, static_cast<GLenum>(state.polygonMode));
  glColorMask(state.colorMask[0], state.colorMask[1], state.colorMask[2], state.colorMask[3]);
  for (std::size_t i = 0; i < kCapabilities.size(); ++i) {
    if (state.enabled[i]) {
      glEnable(kCapabilities[i]);
    } else {
      glDisable(kCapabilities[i]);
    }
  }
  const auto [sourceColor, destinationColor, sourceAlpha, destinationAlpha] = state.blendFunction;
  glBlendFuncSeparate(static_cast<GLenum>(sourceColor), static_cast<GLenum>(destinationColor),
                      static_cast<GLenum>(sourceAlpha), static_cast<GLenum>(destinationAlpha));
  glBlendEquationSeparate(static_cast<GLenum>(state.blendEquation[0]),
                          static_cast<GLenum>(state.blendEquation[1]));
  for (std::size_t i = 0; i < kUnpackParameters.size(); ++i) {
    glPixelStorei(kUnpackParameters[i].name, state.unpack[i]);
  }
}

GlState CanvasGlState(const GlBindings& bindings, const std::array<int, 4>& viewport) {
  // Fields not set below stay zero or false: no texture or sampler on unit 0, no unpack buffer,
  // and the capabilities after the first switched off. A bound unpack buffer would make GL take
  // upload pointers as offsets into it.
  GlState state;
  state.bound = bindings;
  state.activeTexture = GL_TEXTURE0;
  state.viewport = viewport;
  state.polygonMode = GL_FILL;
  state.colorMask = {true, true, true, true};
  state.enabled[0] = true;  // GL_BLEND
  // Alpha has its own source factor of one, so that an opaque target stays opaque:
  // half-transparent over alpha 1 gives 0.5 + 1 * 0.5 = 1, where a source alpha factor would give
  // 0.25 + 0.5 = 0.75.
  state.blendFunction = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
  state.blendEquation = {GL_FUNC_ADD, GL_FUNC_ADD};
  for (std::size_t i = 0; i < kUnpackParameters.size(); ++i) {
    state.unpack[i] = kUnpackParameters[i].canvasValue;
  }
  return state;
}

}  // namespace brindlecove
