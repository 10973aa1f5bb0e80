#include "platform/gl/shader.h"

#include <epoxy/gl.h>

#include <array>
#include <string>

namespace brindlecove {
namespace {

// One instance per quad; its corners come from the vertex number of a four-vertex strip.
// Positions are canvas pixels (y down), sources are texels of the page. Texture coordinates are
// clamped to the texel centres of the quad's source rectangle, so filtered frames and atlas
// neighbours never bleed into each other.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 target;
layout(location = 1) in uvec4 source;
layout(location = 2) in uint mode;
layout(location = 3) in vec4 color;
uniform vec2 canvasSize;
uniform vec2 pageSize;
out vec2 sourceCoord;
flat out vec4 bounds;
flat out uint sampling;
flat out vec4 tint;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  vec2 unit = (target.xy + corner * target.zw) / canvasSize;
  gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
  vec2 from = vec2(source.xy);
  vec2 to = from + vec2(source.zw);
  sourceCoord = mix(from, to, corner) / pageSize;
  bounds = vec4(from + 0.5, to - 0.5) / pageSize.xyxy;
  sampling = mode;
  tint = (mode & 8u) != 0u ? vec4(1.0, 1.0, 1.0, color.a) : color;
}
)";

// The tint multiplies the straight texel. Masked: below half alpha is not drawn, the rest is
// written with alpha 1, which the blending that is always on turns into a plain replace. Blended
// by alpha: the straight colour and its alpha go to the blending as they are. Unfiltered pictures
// on a filtered page fetch the texel that nearest sampling would pick: the one under the clamped
// coordinate, so never outside their source.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 sourceCoord;
flat in vec4 bounds;
flat in uint sampling;
flat in vec4 tint;
uniform sampler2D picture;
uniform vec2 pageSize;
out vec4 colour;
void main() {
  vec2 coord = clamp(sourceCoord, bounds.xy, bounds.zw);
  vec4 texel;
  if ((sampling & 2u) != 0u) {
    texel = texelFetch(picture, ivec2(floor(coord * pageSize)), 0);
  } else {
    texel = texture(picture, coord);
  }
  vec3 straight = (sampling & 1u) != 0u && texel.a > 0.0 ? texel.rgb / texel.a : texel.rgb;
  vec4 tinted = vec4(straight, texel.a) * tint;
  if ((sampling & 4u) != 0u) {
    colour = tinted;
  } else {
    if (tinted.a < 0.5) discard;
    colour = vec4(tinted.rgb, 1.0);
  }
}
)";

std::string InfoLog(GLuint object, bool isProgram) {
  std::array<char, 1024> log{};
  GLsizei length = 0;
  if (isProgram) {
    glGetProgramInfoLog(object, log.size(), &length, log.data());
  } else {
    glGetShaderInfoLog(object, log.size(), &length, log.data());
  }
  return std::string(log.data(), length);
}

Result<GLuint> Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  const std::string log = InfoLog(shader, false);
  glDeleteShader(shader);
  return Fail("shader does not compile: " + log);
}

Result<GLuint> Link(GLuint vertex, GLuint fragment) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  const std::string log = InfoLog(program, true);
  glDeleteProgram(program);
  return Fail("shader program does not link: " + log);
}

}  // namespace

Result<QuadProgram> BuildQuadProgram() {
  const Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  if (!vertex) return vertex.failure();
  const Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  const Result<GLuint> linked = fragment ? Link(*vertex, *fragment) : fragment;
  // A linked program keeps what it needs of its shaders.
  glDeleteShader(*vertex);
  if (fragment) glDeleteShader(*fragment);
  if (!linked) return linked.failure();
  return QuadProgram{*linked, glGetUniformLocation(*linked, "canvasSize"),
                     glGetUniformLocation(*linked, "pageSize")};
}

}  // namespace brindlecove
