/*
 * Opens a plain SDL window with a GL context, issues a fixed instanced draw in it, and queues a
 * synthetic key press. The FrameCalls constructor does the GL set-up once and leaves its program,
 * texture, vertex array and buffer bound; Draw relies on those bindings and only uploads and
 * draws. A BareWindow must therefore exist first and outlive the FrameCalls.
 */
#include "bench/frame/frame_calls.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "platform/gl/shader.h"
#include "platform/gl/texture.h"

namespace brindlecove::bench {
namespace {

const void* Offset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

BareWindow::BareWindow() {
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  // The attributes apply to what is created afterwards, so they are set before the window and
  // context.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  window_ = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
  context_ = SDL_GL_CreateContext(window_);
  // With interval 0 a swap does not wait for the display's refresh, which leaves the pacing to the
  // caller's loop.
  SDL_GL_SetSwapInterval(0);
}

BareWindow::~BareWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

FrameCalls::FrameCalls() {
  const auto program = BuildQuadProgram();
  program_ = program ? program->program : 0;
  glUseProgram(program_);
  glUniform2f(glGetUniformLocation(program_, "canvasSize"), 800, 600);
  glUniform2f(glGetUniformLocation(program_, "pageSize"), kAtlasPageSide, kAtlasPageSide);
  glGenTextures(1, &page_);
  glBindTexture(GL_TEXTURE_2D, page_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasPageSide, kAtlasPageSide, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // The page has no mipmaps and GL's default minifying filter needs them; without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const std::vector<std::uint8_t> picture(std::size_t{100} * 60 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 100, 60, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  constexpr GLsizei kStride = sizeof(QuadInstance);
  for (GLuint attribute = 0; attribute < 4; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // Divisor 1 steps the attributes once per instance, so the four corners of a strip share one
    // QuadInstance.
    glVertexAttribDivisor(attribute, 1);
  }
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(QuadInstance, x)));
  glVertexAttribIPointer(1, 4, GL_UNSIGNED_SHORT, kStride, Offset(offsetof(QuadInstance, sourceX)));
  glVertexAttribIPointer(2, 1, GL_UNSIGNED_INT, kStride, Offset(offsetof(QuadInstance, mode)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        Offset(offsetof(QuadInstance, color)));
  // The quads overlap in a diagonal: the last, i = 9, starts at 360, 270.
  for (int i = 0; i < 10; ++i) {
    quads_.push_back({40.0f * i, 30.0f * i, 100, 50, 0, 0, 100, 20, kQuadPremultiplied, {}});
  }
}

FrameCalls::~FrameCalls() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &page_);
  glDeleteProgram(program_);
}

void FrameCalls::Draw() const {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(QuadInstance)),
               quads_.data(), GL_STREAM_DRAW);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads_.size()));
}

void PushEscape() {
  SDL_Event escape{};
  // SDL_Event is a union whose members all begin with the type, so this also sets escape.type.
  escape.key.type = SDL_KEYDOWN;
  escape.key.state = SDL_PRESSED;
  escape.key.keysym.sym = SDLK_ESCAPE;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&escape);
}

}  // namespace brindlecove::bench
