// One frame of a window full of captioned push buttons (the demo's skin and font), per button:
// through a null platform that draws nothing (the toolkit's own logic) and through the real
// canvas (offscreen unless SDL_VIDEODRIVER names another driver).
//   ButtonDraw        the window's Draw: what the toolkit and the platform spend putting the
//                     buttons' quads in the batch (the flush after it is not timed);
//   ButtonUpdateDraw  the window's Update and Draw: the whole frame's toolkit work, with the
//                     pointer queries and hit tests;
//   ButtonFrame       a whole unpaced frame on the real canvas: clear, Update, Draw, flush,
//                     present, with the draw calls and texture binds it took.
// Compare runs with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true; the
// pointer rests outside every button, so no input arrives during a run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// Answers like a canvas that draws nothing, with a fixed pointer and an 8 x 16 font.
class NullPlatform final : public ToolkitPlatform {
 public:
  int PointerX() override { return -1; }
  int PointerY() override { return -1; }
  int NextTypedChar() override { return 0; }
  void FlushKeyboard() override {}
  void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                       int frame) override {
    benchmark::DoNotOptimize(image);
    benchmark::DoNotOptimize(x + y + width + height + static_cast<float>(frame));
  }
  void DrawText(std::u16string_view text, float x, float y) override {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(x + y);
  }
  FontRef CurrentFont() override { return font_; }
  void SetCurrentFont(FontRef font) override { font_ = std::move(font); }
  int TextWidth(std::u16string_view text) override { return static_cast<int>(text.size()) * 8; }
  int TextHeight() override { return 16; }

 private:
  FontRef font_;
};

enum PlatformKind : int { kNull = 0, kReal = 1 };

struct Assets {
  ImageRef skin;
  FontRef font;
  ToolkitPlatform* real = nullptr;
  NullPlatform null;
};

Assets& Shared() {
  static Assets assets;
  return assets;
}

// Buttons of 100 x 20 in a grid over the canvas, piled up when there are more than it holds, each
// with a caption of its own number.
std::shared_ptr<TWindow> MakeWindow(int buttons) {
  auto window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  for (int i = 0; i < buttons; ++i) {
    const float x = static_cast<float>((i % 8) * 100);
    const float y = static_cast<float>((i / 8) % 30 * 20);
    auto button = TButton::CreateButton(x, y, 100, 20, Shared().skin, nullptr);
    button->font = Shared().font;
    const std::string number = std::to_string(i % 1000);
    button->InitButton(u"Go " + std::u16string(number.begin(), number.end()), 1, TButton::kPushCode,
                       TButton::kCentred);
    window->AddGadget(button);
  }
  return window;
}

void ReportPerButton(benchmark::State& state, int buttons) {
  state.counters["ns_per_button"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * buttons,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

ToolkitPlatform* Chosen(benchmark::State& state) {
  return state.range(0) == kNull ? static_cast<ToolkitPlatform*>(&Shared().null) : Shared().real;
}

// Waits until the frame is really drawn: a driver that draws on the CPU and is never waited for
// queues frame after frame.
void ShowDrawnFrame() {
  benchmark::DoNotOptimize(ReadCanvasPixels(0, 0, 1, 1));
  ShowFrame(0);
}

// The window's Update (when `update`) and Draw timed, the frame shown untimed, on either platform.
void QueueFrames(benchmark::State& state, bool update) {
  const int buttons = static_cast<int>(state.range(1));
  UsePlatform(Chosen(state));
  const auto window = MakeWindow(buttons);
  window->Update(0);
  while (state.KeepRunning()) {
    if (update) window->Update(0);
    window->Draw();
    state.PauseTiming();
    ShowDrawnFrame();
    state.ResumeTiming();
  }
  ReportPerButton(state, buttons);
}

void ButtonDraw(benchmark::State& state) {
  QueueFrames(state, false);
}

void ButtonUpdateDraw(benchmark::State& state) {
  QueueFrames(state, true);
}

void ButtonFrame(benchmark::State& state) {
  const int buttons = static_cast<int>(state.range(1));
  UsePlatform(Shared().real);
  const auto window = MakeWindow(buttons);
  while (state.KeepRunning()) {
    ClearCanvas();
    window->Update(0);
    window->Draw();
    ShowDrawnFrame();
  }
  const RenderStats stats = LastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["binds"] = stats.textureBinds;
  state.counters["quads"] = stats.quads;
  ReportPerButton(state, buttons);
}

double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// A fixed number of frames, fewer for the large window: the untimed part of each frame is far
// longer than the timed one.
template <int kButtons>
void PlatformCases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"real", "buttons"})->Args({kNull, kButtons})->Args({kReal, kButtons});
  bench->Iterations(kButtons < 1000 ? 300 : 20)->ComputeStatistics("min", Fastest);
}

BENCHMARK(ButtonDraw)->Apply(PlatformCases<100>);
BENCHMARK(ButtonDraw)->Apply(PlatformCases<10000>);
BENCHMARK(ButtonUpdateDraw)->Apply(PlatformCases<100>);
BENCHMARK(ButtonUpdateDraw)->Apply(PlatformCases<10000>);
BENCHMARK(ButtonFrame)
    ->ArgNames({"real", "buttons"})
    ->Args({kReal, 100})
    ->Args({kReal, 10000})
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (chdir(BRINDLECOVE_SOURCE_DIR) != 0) return 1;  // the assets are read from data/gfx
  brindlecove::StartPlatform(argc, argv);
  brindlecove::StartToolkit();
  if (const auto opened = brindlecove::TryOpenCanvas(800, 600, 0, 0, 0); !opened) {
    std::fprintf(stderr, "button_frame_bench: %s\n", opened.reason().c_str());
    return 1;
  }
  auto& shared = brindlecove::Shared();
  shared.real = &brindlecove::ActivePlatform();
  shared.skin = brindlecove::LoadImageStrip("data/gfx/buttons/button2.png", 100, 20, 0, 3,
                                            brindlecove::kImageAutoFlags);
  shared.font =
      brindlecove::LoadImageFont("data/gfx/fonts/visitor.ttf", 15, brindlecove::kFontSmooth);
  if (!shared.skin || !shared.font) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  brindlecove::UsePlatform(shared.real);
  brindlecove::EndPlatform();
  return 0;
}
