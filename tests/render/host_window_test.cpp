// Gadgets drawn into a host program's own window and frame, offscreen: the host's GL state comes
// back as it left it, whatever it left bound, and the canvas maps onto the window's drawable.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/host_window.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "tests/render/host_program.h"

namespace brindlecove::testing {
namespace {

// These tests draw gadgets into a window and GL context owned by a host, then check the pixels and
// the GL state that result. The usual path is to attach, let the host paint its frame, issue
// toolkit drawing calls, call DrawHostCanvas and read the bound framebuffer back. One test takes a
// state report before and after that path, with settings in force that would ruin the drawing, and
// compares the frame with one computed on the CPU. The others cover how the canvas maps to the
// drawable, its reported size, and calls that must leave the host's frame alone. The tests share
// the window and the sizes from the fixture, whose TearDown ends the toolkit before the context
// goes.
constexpr Rgba kHostClear = {20, 30, 40, 255};
constexpr Rgba kHostGreen = {0, 200, 0, 255};
constexpr Rgba kHostBlue = {0, 0, 200, 255};
// Row by row from the top: red and green, then yellow and cyan. Four different colours make a
// flipped or mirrored picture fail the comparison.
const std::vector<Rgba> kChecker = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}};

// Every piece of GL state a host may have set, by name, as GL reports it.
using StateReport = std::map<std::string, std::vector<GLint>>;

// Needs a current context. Two reports can be compared with ==, which checks names and values
// together, so a setting added here is covered by the before-and-after check without further work.
StateReport ReadState() {
  StateReport report;
  const auto read = [&report](const char* name, GLenum what, int count) {
    // The count must be no less than the number of values GL writes for that query, since
    // glGetIntegerv is not told the size of the vector and would write past its end.
    std::vector<GLint> values(count);
    glGetIntegerv(what, values.data());
    report[name] = values;
  };
  read("program", GL_CURRENT_PROGRAM, 1);
  read("vertex array", GL_VERTEX_ARRAY_BINDING, 1);
  read("array buffer", GL_ARRAY_BUFFER_BINDING, 1);
  read("element buffer", GL_ELEMENT_ARRAY_BUFFER_BINDING, 1);
  read("draw framebuffer", GL_DRAW_FRAMEBUFFER_BINDING, 1);
  read("read framebuffer", GL_READ_FRAMEBUFFER_BINDING, 1);
  read("viewport", GL_VIEWPORT, 4);
  read("scissor box", GL_SCISSOR_BOX, 4);
  read("blend function", GL_BLEND_SRC_RGB, 1);
  read("polygon mode", GL_POLYGON_MODE, 2);
  read("colour mask", GL_COLOR_WRITEMASK, 4);
  read("clear colour", GL_COLOR_CLEAR_VALUE, 4);
  read("pixel unpack buffer", GL_PIXEL_UNPACK_BUFFER_BINDING, 1);
  read("unpack alignment", GL_UNPACK_ALIGNMENT, 1);
  read("unpack row length", GL_UNPACK_ROW_LENGTH, 1);
  read("unpack skip pixels", GL_UNPACK_SKIP_PIXELS, 1);
  read("unpack skip rows", GL_UNPACK_SKIP_ROWS, 1);
  read("primitive restart index", GL_PRIMITIVE_RESTART_INDEX, 1);
  read("active texture", GL_ACTIVE_TEXTURE, 1);
  // Texture and sampler queries answer for the active unit, so the loop has to switch units. The
  // host's unit is kept first and put back afterwards, or taking a report would itself change the
  // state being compared. Units 0 and 3 are the ones SetHostileState binds textures to.
  const GLint active = report["active texture"][0];
  for (const int unit : {0, 3}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    read(("texture of unit " + std::to_string(unit)).c_str(), GL_TEXTURE_BINDING_2D, 1);
    read(("sampler of unit " + std::to_string(unit)).c_str(), GL_SAMPLER_BINDING, 1);
  }
  glActiveTexture(static_cast<GLenum>(active));
  const std::map<std::string, GLenum> capabilities = {
      {"blending", GL_BLEND},
      {"scissor test", GL_SCISSOR_TEST},
      {"depth test", GL_DEPTH_TEST},
      {"stencil test", GL_STENCIL_TEST},
      {"face culling", GL_CULL_FACE},
      {"sRGB writes", GL_FRAMEBUFFER_SRGB},
      {"logic op", GL_COLOR_LOGIC_OP},
      {"primitive restart", GL_PRIMITIVE_RESTART},
      {"rasterizer discard", GL_RASTERIZER_DISCARD}};
  for (const auto& [name, capability] : capabilities) report[name] = {glIsEnabled(capability)};
  return report;
}

// GL objects of the host's that stay bound while the gadgets draw.
struct HostObjects {
  // Needs a current context, as does the destructor. The test holds this object as a local, so it
  // is destroyed before TearDown deletes the context.
  HostObjects(int width, int height) {
    glGenTextures(2, textures.data());
    for (const GLuint texture : textures) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenBuffers(1, &unpackBuffer);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, unpackBuffer);
    glBufferData(GL_PIXEL_UNPACK_BUFFER, 1 << 16, nullptr, GL_STATIC_DRAW);
    // Unbound before the next glTexImage2D: with an unpack buffer bound, the null pointer there
    // would mean offset 0 in that buffer, not storage without initial data.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    // Without a depth and stencil attachment both tests pass whatever their functions are, so
    // GL_NEVER in SetHostileState would have no effect in this framebuffer.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  ~HostObjects() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteTextures(1, &target);
    glDeleteBuffers(1, &unpackBuffer);
    glDeleteSamplers(1, &sampler);
    glDeleteTextures(2, textures.data());
  }

  // Everything that would stop or spoil the canvas's quads, or its pictures' uploads, if the
  // canvas drew with it: the state a host may well leave behind after its own frame.
  void SetHostileState(const HostQuad& quad) const {
    quad.Bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glBindSampler(0, sampler);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    // While this buffer is bound, an upload's pointer is taken as an offset into it, so a
    // picture's pixels would not be read from memory.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, unpackBuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With these three values an RGBA upload would start 1 * 7 + 1 = 8 pixels, or 32 bytes, into
    // its data and step 7 pixels from row to row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glViewport(5, 6, 7, 8);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NEVER);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, 0, 0xFF);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glEnable(GL_FRAMEBUFFER_SRGB);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_CLEAR);
    glEnable(GL_PRIMITIVE_RESTART);
    // Index 0 then ends the primitive instead of naming a vertex, which breaks an indexed quad
    // that uses its first corner, such as 0, 1, 2, 0, 2, 3.
    glPrimitiveRestartIndex(0);
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    // Discards glClear as well as primitives, so the host's scene has to be painted before this
    // state is set.
    glEnable(GL_RASTERIZER_DISCARD);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
  }

  std::array<GLuint, 2> textures{};
  GLuint sampler = 0, unpackBuffer = 0, target = 0, depthStencil = 0, framebuffer = 0;
};

// DrawHostScene and DrawGadgets paint what ExpectedFrame computes, so a position, size or colour
// changed in one must be changed in the other.
class HostDrawTest : public HostWindowTest {
 protected:
  static constexpr std::size_t kPixelCount = std::size_t{kWidth} * kHeight;

  // The host's frame: its clear and its own quad over the left half.
  static void DrawHostScene(const HostQuad& quad) {
    glClearColor(kHostClear[0] / 255.0f, kHostClear[1] / 255.0f, kHostClear[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // In device coordinates x from -1 to 0 is columns 0 to 23 of 48, the same half that
    // ExpectedFrame fills with green.
    quad.Draw(-1, -1, 0, 1, kHostGreen);
  }

  // A button of four colours stretched 4 times at (4, 4) and a letter, in a fresh picture.
  static void DrawGadgets() {
    const auto button = TButton::CreateButton(4, 4, 8, 8, MakeImage(2, 2, kChecker), nullptr);
    button->InitButton(u"", 0, TButton::kPushCode, TButton::kCentred);
    button->Update(0);
    button->Draw();
    DrawText(u"W", 30, 8);
    DrawHostCanvas();
  }

  // The scene with the gadgets over it, worked out from the pictures themselves.
  static std::vector<Rgba> ExpectedFrame() {
    std::vector<Rgba> frame(kPixelCount, kHostClear);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth / 2; ++x) frame[y * kWidth + x] = kHostGreen;
    }
    for (int y = 0; y < 8; ++y) {
      // Each picture pixel covers a 4 x 4 block. For x = 5 and y = 2 the index is 0 * 2 + 1 = 1,
      // so frame pixel (9, 6) is green.
      for (int x = 0; x < 8; ++x) frame[(4 + y) * kWidth + 4 + x] = kChecker[y / 4 * 2 + x / 4];
    }
    const TImageFont& font = *DefaultFont();
    const Glyph& glyph = *font.Find(U'W');
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const std::size_t texel =
            (static_cast<std::size_t>(glyph.atlasY + y) * font.atlasWidth + glyph.atlasX + x) * 4;
        // Coverage is taken as all or nothing: texels with alpha under 128 leave the background
        // and the rest become solid white. A font with soft edges would blend on the canvas and no
        // longer match.
        if (font.atlasPixels[texel + 3] < 128) continue;
        frame[(8 + glyph.offsetY + y) * kWidth + 30 + glyph.offsetX + x] = {255, 255, 255, 255};
      }
    }
    return frame;
  }
};

TEST_F(HostDrawTest, TheHostsStateComesBackAndTheGadgetsDrawWhateverItLeftBound) {
  Attach();
  const HostQuad quad;
  const HostObjects objects(kWidth, kHeight);
  // The window's own framebuffer gets a colour used nowhere else in the test, so that a quad
  // landing there by mistake shows up at the end.
  glClearColor(kHostBlue[0] / 255.0f, kHostBlue[1] / 255.0f, kHostBlue[2] / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, objects.framebuffer);
  DrawHostScene(quad);
  objects.SetHostileState(quad);
  // Proves that the setup raised no error, so one found after DrawGadgets comes from the toolkit's
  // calls.
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const StateReport before = ReadState();

  DrawGadgets();  // makes the picture's texture and the font's under that state

  EXPECT_EQ(ReadState(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Reads the host's framebuffer through the binding that DrawGadgets should have left in place.
  EXPECT_EQ(ReadHostPixels(kWidth, kHeight), ExpectedFrame());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EXPECT_EQ(ReadHostPixels(kWidth, kHeight), std::vector<Rgba>(kPixelCount, kHostBlue))
      << "drawn only into the framebuffer the host had bound";
}

TEST_F(HostDrawTest, TheCanvasIsStretchedOverTheWholeDrawable) {
  struct Case {
    int canvasWidth, canvasHeight;
    int scale;  // drawable pixels per canvas pixel, in halves
  };
  const auto red = MakeImage(1, 1, {{255, 0, 0, 255}});
  Attach();
  // The order matters: the last case has a width of 0, so its resize is ignored and the doubled
  // canvas of the case before, with scale 1, stays in force.
  for (const Case& c : {Case{kWidth, kHeight, 2}, Case{kWidth / 2, kHeight / 2, 4},
                        Case{kWidth * 2, kHeight * 2, 1}, Case{0, kHeight, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.canvasWidth << " x " << c.canvasHeight);
    ResizeHostCanvas(c.canvasWidth, c.canvasHeight);  // a size that is not positive is ignored
    // Clearing on each pass keeps the square of the previous case out of the count.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawImageScaled(red.get(), 4, 4, 4, 4, 0);
    DrawHostCanvas();
    const auto pixels = ReadHostPixels(kWidth, kHeight);
    // The square sits at (4, 4) and is 4 wide on the canvas. With the half-size canvas the scale
    // is 4, so it starts at 4 * 4 / 2 = 8 and covers 8 x 8 = 64 drawable pixels; with the doubled
    // one it starts at 2 and covers 4.
    const int first = 4 * c.scale / 2, side = 4 * c.scale / 2;
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), Rgba{255, 0, 0, 255}), side * side);
    EXPECT_EQ(pixels[first * kWidth + first], (Rgba{255, 0, 0, 255}));
  }
}

// What tooltips are kept inside: the size the gadgets of this frame are drawn at.
TEST_F(HostDrawTest, TheCanvasSizeIsTheHostCanvasAndFollowsAResizeAtOnce) {
  ToolkitPlatform& platform = ActivePlatform();
  // Checks on each call that the platform interface and the free functions agree, then returns the
  // size for the caller to compare.
  const auto size = [&platform] {
    EXPECT_EQ(platform.CanvasWidth(), CanvasWidth());
    EXPECT_EQ(platform.CanvasHeight(), CanvasHeight());
    return std::pair{CanvasWidth(), CanvasHeight()};
  };
  // Twice as wide as the window, so that reporting the drawable's size by mistake would fail.
  Attach(kWidth * 2, kHeight);
  EXPECT_EQ(size(), std::pair(kWidth * 2, kHeight));
  ResizeHostCanvas(30, 20);
  EXPECT_EQ(size(), std::pair(30, 20));
  DrawHostCanvas();
  ResizeHostCanvas(0, 20);
  EXPECT_EQ(size(), std::pair(30, 20));
  DetachFromHostWindow();
  EXPECT_EQ(size(), std::pair(0, 0));
}

TEST_F(HostDrawTest, TheToolkitNeitherClearsNorShowsNorReadsTheHostsFrame) {
  Attach();
  int observed = 0;
  SetFrameObserver([&observed](int) { ++observed; });
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto red = MakeImage(1, 1, {{255, 0, 0, 255}});
  DrawImageScaled(red.get(), 0, 0, 1, 1, 0);
  // Both calls come between the gadget's drawing and DrawHostCanvas. The red pixel and the count
  // of one quad below show that neither drops what is waiting to be drawn, and the blue pixel
  // beside it that the host's clear survives.
  ClearCanvas();
  ShowFrame(0);
  EXPECT_TRUE(ReadCanvasPixels(0, 0, 1, 1).empty());
  DrawHostCanvas();

  const auto pixels = ReadHostPixels(kWidth, kHeight);
  EXPECT_EQ(pixels[0], (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixels[1], (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(observed, 0);
  EXPECT_EQ(LastFrameStats().quads, 1);
  // The observer holds a reference to the local counter, so it must be removed before the test
  // returns; TearDown still runs toolkit code after that.
  SetFrameObserver(nullptr);
}

}  // namespace
}  // namespace brindlecove::testing
