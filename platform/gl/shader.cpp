#include "platform/gl/shader.h"

#include <epoxy/gl.h>

#include <array>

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

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  error = "shader does not compile: " + InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

QuadProgram BuildQuadProgram(std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  QuadProgram built;
  if (fragment != 0) {
    built.program = glCreateProgram();
    glAttachShader(built.program, vertex);
    glAttachShader(built.program, fragment);
    glLinkProgram(built.program);
    GLint ok = GL_FALSE;
    glGetProgramiv(built.program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      error = "shader program does not link: " + InfoLog(built.program, true);
      glDeleteProgram(built.program);
      built.program = 0;
    }
  }
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (built.program == 0) return built;
  built.canvasSize = glGetUniformLocation(built.program, "canvasSize");
  built.premultiplied = glGetUniformLocation(built.program, "premultiplied");
  return built;
}

}  // namespace brindlecove
