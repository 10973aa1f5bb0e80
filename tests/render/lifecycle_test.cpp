// The platform's and the toolkit's start-up and shutdown on the real canvas, offscreen. A
// shutdown puts back what the start-up and the program changed, so the next start-up runs in
// full and draws as the first one did.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/input.h"
#include "brindlecove/platform/pads.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/vector2/vector2.h"
#include "tests/input/input_test_events.h"
#include "tests/input/pad_test_pads.h"
#include "tests/render/render_test_support.h"
#include "tests/support/recording_platform.h"

namespace brindlecove::testing {
namespace {

constexpr Uint32 kPlatformSubsystems = SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO;
constexpr Rgba kRed = {255, 0, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  void TearDown() override { EndToolkit(); }

  // What a program does first: the platform, the toolkit, the canvas.
  static void StartAll() {
    StartPlatform(0, nullptr);
    StartToolkit();
    const Result<void> opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0);
    ASSERT_TRUE(opened.ok()) << opened.reason();
    KeepGlDriverLoaded();
  }

  static Rgba PixelAt(const std::vector<std::uint8_t>& canvas, int x, int y) {
    const auto at = canvas.begin() + (static_cast<std::ptrdiff_t>(y) * kCanvasWidth + x) * 4;
    return {at[0], at[1], at[2], at[3]};
  }

  static int WhitePixels(const std::vector<std::uint8_t>& canvas) {
    int white = 0;
    for (int y = 0; y < kCanvasHeight; ++y) {
      for (int x = 0; x < kCanvasWidth; ++x) white += PixelAt(canvas, x, y) == kWhite ? 1 : 0;
    }
    return white;
  }
};

TEST_F(LifecycleTest, EndPlatformPutsBackWhatTheStartUpAndTheProgramChanged) {
  StartAll();
  SetMaskColor(255, 0, 255);
  SetCurrentFont(std::make_shared<TImageFont>());
  SetClearColor(10, 20, 30);
  PushKeyDown(SDLK_ESCAPE);
  PushMotion(5, 6);
  ASSERT_EQ(KeyHeld(kKeyEscape), 1);

  EndPlatform();
  EXPECT_FALSE(CanvasIsOpen());
  EXPECT_EQ(SDL_WasInit(kPlatformSubsystems), 0u);
  EXPECT_EQ(CurrentFont(), DefaultFont());
  EXPECT_EQ(CurrentMaskColor().r, 0);
  EXPECT_EQ(CurrentMaskColor().b, 0);
  EXPECT_EQ(KeyHeld(kKeyEscape), 0);
  EXPECT_EQ(PointerX(), 0);
  EXPECT_EXIT(ActivePlatform(), ::testing::ExitedWithCode(255), "has not been started");
  // The canvas's settings too: a canvas opened now clears to black.
  ASSERT_TRUE(TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 60, 0).ok());
  ClearCanvas();
  EXPECT_EQ(PixelAt(ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight), 0, 0),
            (Rgba{0, 0, 0, 255}));
}

TEST_F(LifecycleTest, PadsReachTheGadgetsThroughTheSeamUntilTheEnd) {
  // SDL drops a pad's presses while no window of the program has the focus, and the offscreen
  // window never gets it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  StartAll();
  EnablePads(true);
  TestPad pad;
  ASSERT_EQ(PadCount(), 1);
  pad.Press(SDL_CONTROLLER_BUTTON_B);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);

  ToolkitPlatform& platform = ActivePlatform();
  PadEvent event;
  ASSERT_TRUE(platform.NextPadEvent(event));
  EXPECT_EQ(Describe(event), Describe(pad.id(), PadButton::kEast, true));
  EXPECT_FALSE(platform.NextPadEvent(event));
  EXPECT_FLOAT_EQ(platform.PadAxisValue(PadAxis::kLeftY), 1);
  EXPECT_EQ(platform.LastInputDevice(), InputDevice::kPad);

  EndPlatform();
  EXPECT_FALSE(PadsEnabled());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  EXPECT_EQ(LastInputDevice(), InputDevice::kKeyboardAndPointer);
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(LifecycleTest, AStartAfterAnEndRunsInFull) {
  StartAll();
  EndToolkit();
  EXPECT_EQ(XAxis.x, 0.0f);

  StartPlatform(0, nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVENTS), SDL_INIT_EVENTS);
  StartToolkit();
  EXPECT_EQ(XAxis.x, 1.0f);
  EXPECT_EQ(YAxis.y, 1.0f);
  EXPECT_EQ(ActivePlatform().TextWidth(u"AB"), 16);
}

TEST_F(LifecycleTest, AStartWithoutAnEndChangesNothing) {
  StartAll();
  ToolkitPlatform& real = ActivePlatform();
  RecordingPlatform recording;
  UsePlatform(&recording);
  StartPlatform(0, nullptr);
  StartToolkit();
  StartGraphics2D();
  EXPECT_EQ(&ActivePlatform(), &recording);
  UsePlatform(&real);

  // The real platform draws on the canvas.
  const auto red = MakeImage(2, 2, Filled(4, kRed));
  real.DrawImageScaled(red.get(), 4, 4, 2, 2, 0);
  real.DrawText(u"A", 40, 0);
  const auto canvas = ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(PixelAt(canvas, 5, 5), kRed);
  EXPECT_GT(WhitePixels(canvas), 0);
  EXPECT_EQ(real.CurrentFont(), DefaultFont());
  EXPECT_EQ(real.TextHeight(), 16);
}

TEST_F(LifecycleTest, EndingUndoesOnlyWhatTheStartUpDid) {
  // The host program's own use of SDL, and its own toolkit platform.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  RecordingPlatform recording;
  UsePlatform(&recording);
  EndToolkit();
  EXPECT_EQ(&ActivePlatform(), &recording);

  StartPlatform(0, nullptr);
  EndPlatform();
  EndPlatform();
  EndToolkit();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVENTS), SDL_INIT_EVENTS);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  UsePlatform(nullptr);
}

TEST_F(LifecycleTest, ARestartedToolkitDrawsTheSamePixels) {
  // Kept across the restart, as a host keeps its pictures: their textures are made again.
  std::vector<Rgba> strip = Filled(4, kRed);
  for (const Rgba& frame : {Rgba{0, 255, 0, 255}, Rgba{255, 255, 0, 255}}) {
    const auto pixels = Filled(4, frame);
    strip.insert(strip.end(), pixels.begin(), pixels.end());
  }
  const auto picture = MakeImage(2, 2, strip, kImageFiltered);
  const auto drawFrame = [&picture] {
    StartAll();
    SetClearColor(0, 0, 255);
    ClearCanvas();
    const auto button = TButton::CreateButton(10, 10, 40, 20, picture, nullptr);
    button->InitButton(u"Go", 1, 10, TButton::kCentred);  // a push button
    button->Update(0);
    button->DrawGadget(0);
    return ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight);
  };

  const auto first = drawFrame();
  EndToolkit();
  const auto second = drawFrame();
  EXPECT_EQ(PixelAt(first, 12, 12), kRed);
  EXPECT_GT(WhitePixels(first), 0);  // the caption
  EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace brindlecove::testing
