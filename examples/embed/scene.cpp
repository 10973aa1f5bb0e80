/*
 * Draws one plain square that swings from side to side over a cleared background. The constructor
 * builds the shader program and a unit square once. After that a frame changes uniforms and leaves
 * the buffer alone. Advance moves phase_ on and NextColour steps colour_; Draw turns both into a
 * place and a colour. The GL calls need a current context, in the constructor and destructor as
 * well as in Draw.
 */
#include "scene.h"

#include <array>
#include <cmath>

namespace {

constexpr float kSide = 80.0f;  // window units
constexpr float kTop = 320.0f;

// One square per draw: the unit square, placed and sized by the uniform (x, y, side) in window
// units with y down.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;
uniform vec3 square;
uniform vec2 window;
void main() {
  vec2 at = (square.xy + corner * square.z) / window;
  gl_Position = vec4(at.x * 2.0 - 1.0, 1.0 - at.y * 2.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform vec3 colour;
out vec4 fragment;
void main() { fragment = vec4(colour, 1.0); })";

constexpr std::array<std::array<float, 3>, 3> kColours = {{
    {1.0f, 140 / 255.0f, 0.0f},                 // orange
    {0.0f, 160 / 255.0f, 160 / 255.0f},         // teal
    {150 / 255.0f, 80 / 255.0f, 220 / 255.0f},  // violet
}};

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program still holds the attached shader, so this marks it for deletion and GL frees it
  // along with the program.
  glDeleteShader(shader);
}

}  // namespace

Scene::Scene() {
  program_ = glCreateProgram();
  AttachShader(program_, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program_);
  windowUniform_ = glGetUniformLocation(program_, "window");
  squareUniform_ = glGetUniformLocation(program_, "square");
  colourUniform_ = glGetUniformLocation(program_, "colour");

  // The corners go round the edge, so the fan in Draw makes two triangles, 0-1-2 and 0-2-3, that
  // fill the square.
  const std::array<float, 8> corners = {0, 0, 1, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The null pointer means offset 0 in the buffer bound to GL_ARRAY_BUFFER, so the buffer must be
  // bound before this call.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

Scene::~Scene() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void Scene::Advance(float seconds) {
  if (!paused) phase_ += seconds;
}

void Scene::Draw(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) const {
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(24 / 255.0f, 28 / 255.0f, 40 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  const float travel = static_cast<float>(windowWidth) - kSide;
  // The sine is mapped from -1..1 to 0..1. A window 640 wide gives a travel of 560, so x starts at
  // 280 and swings between 0 and 560, once in about 6.28 seconds.
  const float x = std::round(travel * (0.5f + 0.5f * std::sin(phase_)));
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glUniform2f(windowUniform_, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  glUniform3f(squareUniform_, x, kTop, kSide);
  const auto& colour = kColours[colour_];
  glUniform3f(colourUniform_, colour[0], colour[1], colour[2]);
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void Scene::NextColour() {
  colour_ = (colour_ + 1) % static_cast<int>(kColours.size());
}
