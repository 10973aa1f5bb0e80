#include "platform/gl/shader.h"

#include <epoxy/gl.h>

#include <array>
#include <string>

namespace brindlecove {
namespace {

// Positions in canvas pixels (y down). Texture coordinates are clamped to the texel centres of
// the quad's source rectangle, so filtered frames never bleed into their neighbours.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoord;
layout(location = 2) in vec4 textureBounds;
uniform vec2 canvasSize;
out vec2 sourceCoord;
flat out vec4 bounds;
void main() {
  vec2 unit = position / canvasSize;
  gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
  sourceCoord = textureCoord;
  bounds = textureBounds;
}
)";

// Masked blending: below half alpha is not drawn, the rest is drawn opaque.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 sourceCoord;
flat in vec4 bounds;
uniform sampler2D picture;
uniform bool premultiplied;
out vec4 colour;
void main() {
  vec4 texel = texture(picture, clamp(sourceCoord, bounds.xy, bounds.zw));
  if (texel.a < 0.5) discard;
  colour = vec4(premultiplied ? texel.rgb / texel.a : texel.rgb, 1.0);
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
                     glGetUniformLocation(*linked, "premultiplied")};
}

}  // namespace brindlecove
