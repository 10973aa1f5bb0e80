// Attaching to a host's window and letting go of it: what attaching refuses, a restart with the
// window closed and opened again in between, and an end after the host's context has gone.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/platform/input.h"
#include "tests/input/input_test_events.h"
#include "tests/render/host_program.h"

namespace brindlecove::testing {
namespace {

using HostLifecycleTest = HostWindowTest;

TEST_F(HostLifecycleTest, AttachingRefusesWhatItCannotDrawInto) {
  // The reason is a piece of the refusal's text, not the whole of it.
  struct Case {
    const char* what;
    std::function<Result<void>()> attach;
    const char* reason;
  };
  SDL_Window* window = host->window;
  const std::vector<Case> cases = {
      {"no window", [] { return AttachToHostWindow(nullptr, 8, 8); }, "no window"},
      {"no size", [=] { return AttachToHostWindow(window, 0, 8); }, "must be positive"},
      {"no context current",
       [=] {
         // Leaves no context current; the loop makes the host's current again after each case.
         SDL_GL_MakeCurrent(window, nullptr);
         return AttachToHostWindow(window, 8, 8);
       },
       "not current"},
      {"another window's context current",
       [=] {
         // Has to live until the attach has returned, since its context is the one that must be
         // current during the call.
         const HostWindow other(8, 8);  // current once made
         return AttachToHostWindow(window, 8, 8);
       },
       "not current"},
      {"the toolkit's own canvas open",
       [=] {
         // The canvas is closed again before returning, so the check that nothing is attached
         // starts without one. The result is held in a variable meanwhile.
         EXPECT_TRUE(TryOpenCanvas(8, 8, 0, 60, 0).ok());
         Result<void> attached = AttachToHostWindow(window, 8, 8);
         CloseCanvas();
         return attached;
       },
       "own canvas is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result<void> attached = c.attach();
    ASSERT_FALSE(attached.ok());
    EXPECT_NE(attached.reason().find(c.reason), std::string::npos) << attached.reason();
    // Some cases change the current context, and the next one counts on the host's.
    SDL_GL_MakeCurrent(host->window, host->context);
    ForwardHostEvent(MotionEvent(3, 4));
    EXPECT_EQ(PointerX(), 0) << "nothing attached";
  }
}

TEST_F(HostLifecycleTest, ARestartWithTheWindowClosedAndOpenedAgainDrawsTheSamePixels) {
  // Kept across the restarts, as a host keeps its pictures: their textures are made again.
  const auto picture = MakeImage(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}, kImageFiltered);
  std::vector<std::vector<Rgba>> frames;
  // The middle round skips the detach, so EndToolkit has to let go of the window by itself.
  for (const bool detachFirst : {true, false, true}) {
    Attach();
    glClearColor(0, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto button = TButton::CreateButton(2, 2, 40, 20, picture, nullptr);
    button->InitButton(u"Go", 0, TButton::kPushCode, TButton::kCentred);
    button->Update(0);
    button->Draw();
    DrawHostCanvas();
    frames.push_back(ReadHostPixels(kWidth, kHeight));

    if (detachFirst) DetachFromHostWindow();
    EndToolkit();  // lets go of the window itself otherwise
    // The new window is made before the assignment destroys the old one, so for a moment both
    // exist.
    host = std::make_unique<HostWindow>(kWidth, kHeight);
    ASSERT_NE(host->context, nullptr) << SDL_GetError();
    StartToolkit();
  }
  // Neither the green background nor the red and blue picture holds white, so white pixels can
  // only come from the text.
  EXPECT_GT(std::count(frames[0].begin(), frames[0].end(), Rgba{255, 255, 255, 255}), 0)
      << "the caption";
  // Row 5, column 3 is just inside the button's left edge, where the picture's red texel lies.
  EXPECT_EQ(frames[0][5 * kWidth + 3], (Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(frames[1] == frames[0]);
  EXPECT_TRUE(frames[2] == frames[0]);
}

TEST_F(HostLifecycleTest, AnEndAfterTheHostsContextHasGoneLeavesTheCurrentContextAlone) {
  Attach();
  DrawImageScaled(MakeImage(1, 1, {kClear}).get(), 0, 0, 4, 4, 0);
  DrawHostCanvas();
  // The order matters: the context goes first and another becomes current, so EndToolkit runs with
  // the canvas's own objects already lost.
  SDL_GL_DeleteContext(host->context);
  host->context = nullptr;
  // Current now, with objects of the same names as the canvas's in the context that went.
  const HostWindow other(8, 8);
  const HostQuad quad;

  EndToolkit();

  // OpenGL answers false for a deleted name, so these three checks show whether the end deleted
  // objects by number in the wrong context.
  EXPECT_TRUE(glIsVertexArray(quad.vertexArray));
  EXPECT_TRUE(glIsBuffer(quad.vertexBuffer));
  EXPECT_TRUE(glIsBuffer(quad.indexBuffer));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(HostLifecycleTest, OpeningTheToolkitsOwnCanvasLetsGoOfTheHostWindow) {
  Attach();
  // Opening is allowed while attached, whereas attaching is refused while the toolkit's own canvas
  // is open.
  const Result<void> opened = TryOpenCanvas(8, 8, 0, 60, 0);
  ASSERT_TRUE(opened.ok()) << opened.reason();
  // The two events carry different positions: 3 would mean that forwarding still works, 5 that
  // SDL's queue is read again.
  ForwardHostEvent(MotionEvent(3, 4));
  PushMotion(5, 6);
  EXPECT_EQ(PointerX(), 5) << "input from SDL's queue, as the canvas's own";
  CloseCanvas();
}

TEST_F(HostLifecycleTest, DrawingWithAnotherContextCurrentIsARunTimeError) {
  Attach();
  // The block runs in a child process, which has to end with code 255 and this text on its error
  // output; the test program itself goes on.
  EXPECT_EXIT(
      {
        const HostWindow other(8, 8);
        DrawHostCanvas();
      },
      ::testing::ExitedWithCode(255), "context is not current");
}

}  // namespace
}  // namespace brindlecove::testing
