// A host program's side of the embedding tests: its own window and OpenGL context, made with SDL
// as any program makes them, a solid-colour shader of its own, and pixel read-back from whatever
// framebuffer is bound.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/host_window.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {

// With depth and stencil buffers, so that a host's depth or stencil test would stop our quads.
class HostWindow {
 public:
  HostWindow(int width, int height) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window = SDL_CreateWindow("host", 0, 0, width, height, SDL_WINDOW_OPENGL);
    context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  }
  ~HostWindow() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

// The host's own drawing: one solid-colour quad in normalised device coordinates.
class HostQuad {
 public:
  HostQuad() {
    program = glCreateProgram();
    Attach(GL_VERTEX_SHADER, R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })");
    Attach(GL_FRAGMENT_SHADER, R"(#version 330 core
uniform vec4 colour;
out vec4 fragment;
void main() { fragment = colour; })");
    glLinkProgram(program);
    colour = glGetUniformLocation(program, "colour");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const std::array<GLuint, 6> indices{0, 1, 2, 0, 2, 3};
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  ~HostQuad() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
  }
  HostQuad(const HostQuad&) = delete;
  HostQuad& operator=(const HostQuad&) = delete;

  // Binds its program, vertex array and buffers, as a host does before it draws.
  void Bind() const {
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  }

  void Draw(float left, float bottom, float right, float top, Rgba rgba) const {
    Bind();
    const std::array<float, 8> corners{left, bottom, right, bottom, right, top, left, top};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    glUniform4f(colour, rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  }

  GLuint program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  GLint colour = -1;

 private:
  void Attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
};

// The pixels of the framebuffer bound for reading (the back buffer of the default one), top row
// first, as the canvas's own read-back gives them.
inline std::vector<Rgba> ReadHostPixels(int width, int height) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  std::vector<Rgba> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t from = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
      pixels[static_cast<std::size_t>(y) * width + x] = {bytes[from], bytes[from + 1],
                                                         bytes[from + 2], bytes[from + 3]};
    }
  }
  return pixels;
}

// A host program with its window open and the toolkit started, not yet attached.
class HostWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 48;
  static constexpr int kHeight = 32;

  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    host = std::make_unique<HostWindow>(kWidth, kHeight);
    ASSERT_NE(host->context, nullptr) << SDL_GetError();
    KeepGlDriverLoaded();
    StartToolkit();
  }
  void TearDown() override {
    EndToolkit();
    host.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Attach(int canvasWidth = kWidth, int canvasHeight = kHeight) const {
    const Result<void> attached = AttachToHostWindow(host->window, canvasWidth, canvasHeight);
    ASSERT_TRUE(attached.ok()) << attached.reason();
  }

  std::unique_ptr<HostWindow> host;
};

}  // namespace brindlecove::testing
