// Showing a frame ends the frame's input, with or without a canvas to show: the next query asks
// the display for new events. A stand-in pump plays the display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"
#include "platform/input/events.h"
#include "tests/input/input_test_events.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

// What the display has yet to deliver. It stands outside the fixture because the pump is a plain
// function without arguments.
std::vector<SDL_Event> atDisplay;

void DisplayPump() {
  // Each event is delivered once: the list is emptied after the push, so a second pump without new
  // events adds nothing.
  for (SDL_Event& event : atDisplay) SDL_PushEvent(&event);
  atDisplay.clear();
}

struct NoCanvas {
  const char* name;
  void (*leave)();  // how the program comes to have no canvas
};
// GoogleTest finds this by its name and prints the case's name in place of the parameter's raw
// bytes.
void PrintTo(const NoCanvas& c, std::ostream* out) {
  *out << c.name;
}

void OpenForTheTest() {
  const Result<void> opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
  // A failed assertion leaves this function alone; the caller carries on.
  ASSERT_TRUE(opened.ok()) << opened.reason();
  KeepGlDriverLoaded();
}

class NoCanvasFrameTest : public ::testing::TestWithParam<NoCanvas> {
 protected:
  void SetUp() override {
    // Started here because the case that never opens a canvas still needs SDL's event queue. SDL
    // counts these starts, so TearDown has to match it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ResetInputState();
    atDisplay.clear();
    UseEventPump(DisplayPump);
  }
  void TearDown() override {
    // The observer and the pump are set outside the fixture's own members and would otherwise
    // reach into later tests.
    SetFrameObserver(nullptr);
    CloseCanvas();
    UseEventPump(nullptr);
    ResetInputState();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
};

TEST_P(NoCanvasFrameTest, APollingLoopStillSeesNewInputEachFrame) {
  GetParam().leave();
  ASSERT_FALSE(CanvasIsOpen());
  for (int frame = 1; frame <= 3; ++frame) {
    // The position is the frame's number, so a query that still answered from the previous frame's
    // input would give 1 in frame 2.
    atDisplay.push_back(MotionEvent(frame, 0));
    EXPECT_EQ(PointerX(), frame) << "frame " << frame;
    ShowFrame(0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NoCanvasFrameTest,
    ::testing::Values(NoCanvas{"NeverOpened", [] {}},
                      NoCanvas{"FailedToOpen",
                               [] { ASSERT_FALSE(TryOpenCanvas(0, 0, 0, 60, 0).ok()); }},
                      NoCanvas{"Closed",
                               [] {
                                 OpenForTheTest();
                                 CloseCanvas();
                               }},
                      NoCanvas{"ClosedWhileShowing",
                               [] {
                                 OpenForTheTest();
                                 // The canvas goes away in the middle of ShowFrame, which has to
                                 // finish without it.
                                 SetFrameObserver([](int) { CloseCanvas(); });
                                 ShowFrame(0);
                               }}),
    [](const ::testing::TestParamInfo<NoCanvas>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brindlecove::testing
