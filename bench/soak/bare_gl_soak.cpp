// The GL calls of one demo frame without any of the toolkit: a clear, one vertex upload, six
// textured draw calls of ten quads in all, and a buffer swap, unpaced, on SDL's window and GL
// context. Tells whether memory that grows over a long run is the driver's or ours.
// Usage: bare_gl_soak [frames [flush]]; "flush" calls glFlush before each swap.
#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/soak/soak_memory.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Positions arrive in canvas pixels with the origin at the top left. Halves of the 800 x 600
// canvas turn them into clip space, so (0, 0) becomes (-1, 1) and (800, 600) becomes (1, -1). A
// change to kWidth or kHeight needs the same change here.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoord;
out vec2 sourceCoord;
void main() {
  gl_Position = vec4(position.x / 400.0 - 1.0, 1.0 - position.y / 300.0, 0.0, 1.0);
  sourceCoord = textureCoord;
}
)";

// Texels are either dropped or written opaque, so the loop needs no blending state. The sampler is
// never set and keeps its default, texture unit 0, the unit DrawFrame binds to.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 sourceCoord;
uniform sampler2D picture;
out vec4 colour;
void main() {
  vec4 texel = texture(picture, sourceCoord);
  if (texel.a < 0.5) discard;
  colour = vec4(texel.rgb, 1.0);
}
)";

// Compile status is not read here: a shader that failed to compile makes the link fail, which
// UseProgram reports.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Leaves the program current for the whole run, so DrawFrame never selects one.
bool UseProgram() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glUseProgram(program);
  return linked == GL_TRUE;
}

// A checkerboard with transparent squares, so the fragment shader discards some texels.
GLuint MakeTexture(int side) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Squares are 4 texels wide: at (0, 0) the sum is 0, giving a transparent texel, and at (4,
      // 0) it is 1, giving an opaque one.
      const std::uint8_t on = ((x / 4 + y / 4) % 2) != 0 ? 255 : 0;
      pixels.insert(pixels.end(), {on, 128, std::uint8_t(255 - on), on});
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

// Vertex and index buffers laid out as the demo's renderer lays them out.
void MakeQuadBuffers(int quads) {
  // All three objects stay bound after the return, and DrawFrame relies on that for its upload and
  // its draws.
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glEnableVertexAttribArray(0);
  // Each vertex is four floats, x, y, u, v, so the stride is 16 bytes and the texture coordinate
  // starts at byte 8. The call also records the bound vertex buffer in the vertex array.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        // GL takes offsets into the bound buffer as pointers.
                        // NOLINTNEXTLINE(performance-no-int-to-ptr)
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  // Two triangles share the diagonal of each quad: quad 0 uses 0, 1, 2, 0, 2, 3 and quad 1 the
  // same pattern from 4. The indices never change, so they are uploaded once.
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < GLuint(quads) * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

struct Batch {
  // An index into the textures array given to DrawFrame, not a GL name.
  int texture;
  int quads;
};
// The demo's idle frame: button, caption, switch, radio, text field and cursor.
constexpr std::array<Batch, 6> kBatches = {{{0, 1}, {1, 5}, {2, 1}, {0, 1}, {2, 1}, {1, 1}}};
// Summed at compile time, 1 + 5 + 1 + 1 + 1 + 1 = 10, so the index buffer always covers the
// batches.
constexpr int kQuads = [] {
  int quads = 0;
  for (const Batch& batch : kBatches) quads += batch.quads;
  return quads;
}();

std::vector<float> FrameVertices(int frame) {
  std::vector<float> vertices;
  int quad = 0;
  for (const Batch& batch : kBatches) {
    for (int i = 0; i < batch.quads; ++i, ++quad) {
      // The quad number runs on across batches, which keeps the vertices in draw order. The shift
      // of 0 to 6 pixels makes the data differ from one frame to the next; the last quad reaches
      // at most x = 694, inside the canvas.
      const float x = float(100 + 60 * quad + frame % 7), y = 100, w = 48, h = 48;
      vertices.insert(vertices.end(),
                      {x, y, 0, 0, x + w, y, 1, 0, x + w, y + h, 1, 1, x, y + h, 0, 1});
    }
  }
  return vertices;
}

void DrawFrame(int frame, const std::array<GLuint, 3>& textures) {
  glClearColor(100 / 255.0f, 200 / 255.0f, 100 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<float> vertices = FrameVertices(frame);
  // Gives the buffer new storage every frame, 10 quads of 16 floats or 640 bytes, as a streaming
  // renderer would.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
               GL_STREAM_DRAW);
  int firstQuad = 0;
  for (const Batch& batch : kBatches) {
    glBindTexture(GL_TEXTURE_2D, textures[batch.texture]);
    // Every batch reads the indices from the start and moves the base vertex instead: the second
    // batch draws 30 indices from vertex 4, the third 6 from vertex 24.
    glDrawElementsBaseVertex(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_INT, nullptr,
                             firstQuad * 4);
    firstQuad += batch.quads;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = brindlecove::soak::FramesFromArgument(argc, argv);
  const bool flush = argc > 2 && std::string_view(argv[2]) == "flush";
  // Exit code 2 means a bad argument or a failed set-up; 1 is kept for memory that grew.
  if (frames == 0 || (argc > 2 && !flush)) {
    std::fprintf(stderr, "usage: bare_gl_soak [frames (at least 1000) [flush]]\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_Init(SDL_INIT_VIDEO);
  // The context attributes count only if set before the window and context are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "no OpenGL 3.3 window: %s\n", SDL_GetError());
    return 2;
  }
  SDL_GL_SetSwapInterval(0);
  if (!UseProgram()) {
    std::fprintf(stderr, "the shaders do not build\n");
    return 2;
  }
  MakeQuadBuffers(kQuads);
  const std::array<GLuint, 3> textures = {MakeTexture(64), MakeTexture(256), MakeTexture(16)};

  std::printf("bare GL loop on the %s driver, %d frames, %s\n", SDL_GetCurrentVideoDriver(), frames,
              flush ? "glFlush before each swap" : "no flush");
  // Built after the context, buffers and textures, so the start figure already includes them.
  brindlecove::soak::SoakMemory memory(frames);
  for (int frame = 1; frame <= frames; ++frame) {
    SDL_Event event;
    // Emptied every frame so that waiting events cannot add to the memory being measured.
    while (SDL_PollEvent(&event) != 0) {
    }
    DrawFrame(frame, textures);
    if (flush) glFlush();
    SDL_GL_SwapWindow(window);
    memory.FrameShown(frame);
  }
  const bool flat = memory.Report();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return flat ? 0 : 1;
}
