// One frame of a window full of captioned push buttons (the demo's skin and font), per button:
// through a null platform that draws nothing (the toolkit's own logic) and through the real
// canvas (offscreen unless SDL_VIDEODRIVER names another driver).
//   ButtonDraw        the window's Draw: what the toolkit and the platform spend putting the
//                     buttons' quads in the batch (the clear before it and the flush after it
//                     are not timed);
//   ButtonUpdateDraw  the window's Update and Draw: the whole frame's toolkit work, with the
//                     pointer queries and hit tests;
//   ButtonFrame       a whole unpaced frame on the real canvas: clear, Update, Draw, flush,
//                     present, with the draw calls, texture binds and page faults it took;
//   ButtonFrameAllChanged  the same with every button moved in each frame: none is kept.
// Compare runs with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true; the
// pointer rests outside every button, so no input arrives during a run.
//
// Where libimgui-dev is installed, Dear ImGui draws the same scene as a peer, in a window and GL
// 3.3 core context of its own beside the canvas (the two live in one process, each drawing the
// same pixels as alone: ImGui's benchmarks make its context current and give the canvas's back),
// with the demo's font file at the size whose captions measure as ours do (20 px in ImGui for our
// 15: "Go 999" is 68 x 20 px in both):
//   ImGuiButtonUpdateDraw  NewFrame to Render, ImGui's geometry (drawing and showing it untimed);
//   ImGuiButtonFrame       events, clear, NewFrame to Render, RenderDrawData, a pixel read back
//                          and the swap, with the vertices, draw calls and page faults it took.
// A summary at the end sets each beside ours on the real canvas (ButtonUpdateDraw, ButtonFrame),
// medians when repeated, with the ratio ours / ImGui.
// Both share the process's heap, so the same trimming: glibc's default gives memory back at every
// frame's end and takes page faults to regrow it, which at 10,000 buttons costs ImGui's frame
// thousands of faults and several times its CPU time. The summary names the setting; to run
// with trimming off:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=268435456
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/toolkit_platform.h"
#ifdef BRINDLECOVE_IMGUI_PEER
#include "imgui_button_scene.h"
#endif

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

constexpr const char* kFontFile = "data/gfx/fonts/visitor.ttf";  // the demo's, at 15

struct Assets {
  ImageRef skin;
  FontRef font;
  ToolkitPlatform* real = nullptr;
  NullPlatform null;
#ifdef BRINDLECOVE_IMGUI_PEER
  std::unique_ptr<peers::ImGuiButtonScene> imgui;
#endif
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
    ClearCanvas();  // as a program's frame begins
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

long MinorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Runs `frame` as the timed loop and counts the page faults it took per frame.
template <typename Frame>
void CountFaultsOf(benchmark::State& state, Frame frame) {
  const long faultsBefore = MinorPageFaults();
  while (state.KeepRunning()) frame();
  state.counters["page_faults"] = benchmark::Counter(
      static_cast<double>(MinorPageFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

// Whole frames; with `allChange`, every button moves by a pixel and back in turn, so that each is
// drawn afresh every frame.
void WholeFrames(benchmark::State& state, bool allChange) {
  const int buttons = static_cast<int>(state.range(1));
  UsePlatform(Shared().real);
  const auto window = MakeWindow(buttons);
  float shift = 1;
  CountFaultsOf(state, [&window, &shift, allChange] {
    ClearCanvas();
    if (allChange) {
      for (std::size_t i = 0; i < window->gadgets->Count(); ++i)
        window->gadgets->At(i)->Move(shift, 0);
      shift = -shift;
    }
    window->Update(0);
    window->Draw();
    ShowDrawnFrame();
  });
  const RenderStats stats = LastFrameStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["binds"] = stats.textureBinds;
  state.counters["quads"] = stats.quads;
  state.counters["uploaded"] = stats.quadsUploaded;
  ReportPerButton(state, buttons);
}

void ButtonFrame(benchmark::State& state) {
  WholeFrames(state, false);
}

void ButtonFrameAllChanged(benchmark::State& state) {
  WholeFrames(state, true);
}

#ifdef BRINDLECOVE_IMGUI_PEER
// Runs `frames` on the scene with the benchmark's buttons, its context current, and reports what
// the last frame drew; marks the run failed where ImGui did not start.
template <typename Frames>
void OnImGuiScene(benchmark::State& state, Frames frames) {
  peers::ImGuiButtonScene* const scene = Shared().imgui.get();
  if (scene == nullptr) {
    state.SkipWithError("Dear ImGui did not start");
    return;
  }
  const int buttons = static_cast<int>(state.range(0));
  const peers::ImGuiButtonScene::Current current(*scene);
  scene->SetButtons(buttons);
  frames(*scene);
  const peers::ImGuiFrameCounts counts = scene->Counts();
  state.counters["draw_calls"] = counts.drawCalls;
  state.counters["vertices"] = counts.vertices;
  ReportPerButton(state, buttons);
}

void ImGuiButtonUpdateDraw(benchmark::State& state) {
  OnImGuiScene(state, [&state](peers::ImGuiButtonScene& scene) {
    while (state.KeepRunning()) {
      scene.Build();
      state.PauseTiming();
      scene.RenderAndPresent();
      state.ResumeTiming();
    }
  });
}

void ImGuiButtonFrame(benchmark::State& state) {
  OnImGuiScene(state, [&state](peers::ImGuiButtonScene& scene) {
    CountFaultsOf(state, [&scene] {
      scene.PollEvents();
      scene.Clear();
      scene.Build();
      scene.RenderAndPresent();
    });
  });
}
#endif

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
BENCHMARK(ButtonFrameAllChanged)
    ->ArgNames({"real", "buttons"})
    ->Args({kReal, 10000})
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);
#ifdef BRINDLECOVE_IMGUI_PEER
// As many frames as ours.
template <int kButtons>
void ImGuiCases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"buttons"})->Arg(kButtons)->Iterations(kButtons < 1000 ? 300 : 20);
  bench->ComputeStatistics("min", Fastest);
}

BENCHMARK(ImGuiButtonUpdateDraw)->Apply(ImGuiCases<100>);
BENCHMARK(ImGuiButtonUpdateDraw)->Apply(ImGuiCases<10000>);
BENCHMARK(ImGuiButtonFrame)
    ->ArgNames({"buttons"})
    ->Arg(100)
    ->Arg(10000)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);

// ImGui sizes a font by its ascent and descent, FreeType by its em: at this size the demo's font
// gives ImGui's captions the width and height of ours at 15.
constexpr float kImGuiFontPixels = 20;

void OpenImGuiScene() {
  std::string failure;
  Shared().imgui = peers::ImGuiButtonScene::Open({800, 600, kFontFile, kImGuiFontPixels}, failure);
  if (!Shared().imgui)
    std::fprintf(stderr, "button_frame_bench: Dear ImGui: %s\n", failure.c_str());
}

void PrintCaptionSizes() {
  ToolkitPlatform& ours = *Shared().real;
  const FontRef before = ours.CurrentFont();
  ours.SetCurrentFont(Shared().font);
  const int width = ours.TextWidth(u"Go 999");
  const int height = ours.TextHeight();
  ours.SetCurrentFont(before);
  const peers::ImGuiButtonScene::Current current(*Shared().imgui);
  const auto [imguiWidth, imguiHeight] = Shared().imgui->TextSize("Go 999");
  std::printf("Caption \"Go 999\" (%s): ours %d x %d px, ImGui %.0f x %.0f px at %.0f px\n",
              kFontFile, width, height, imguiWidth, imguiHeight, kImGuiFontPixels);
}

// Keeps each run's real time per frame for the summary, as the console shows them.
class FrameTimes final : public benchmark::ConsoleReporter {
 public:
  FrameTimes() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) Keep(run);
    ConsoleReporter::ReportRuns(runs);
  }

  // The median over the repetitions of "Name/arg:value/...", in seconds of the main thread's CPU
  // time: the driver's own threads draw while the toolkit waits.
  std::optional<double> Median(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto found = times_.find(name);
    if (found == times_.end()) return std::nullopt;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t half = times.size() / 2;
    return times.size() % 2 != 0 ? times[half] : (times[half - 1] + times[half]) / 2;
  }

 private:
  void Keep(const Run& run) {
    if (run.error_occurred) return;
    const std::string name = run.run_name.function_name + "/" + run.run_name.args;
    const double seconds =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (run.run_type == Run::RT_Iteration) times_[name].push_back(seconds);
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
      medians_[name] = seconds;
    }
  }

  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

struct SideBySide {
  const char* figure;
  const char* ours;
  const char* imgui;
};

void PrintSummary(const FrameTimes& times) {
  constexpr SideBySide kFigures[] = {
      {"geometry", "ButtonUpdateDraw/real:1", "ImGuiButtonUpdateDraw"},
      {"frame", "ButtonFrame/real:1", "ImGuiButtonFrame"},
  };
  std::printf(
      "\nOurs beside Dear ImGui on the real canvas, main-thread CPU time per frame, "
      "median:\n");
  std::printf("  geometry: ButtonUpdateDraw beside ImGui's NewFrame..Render\n");
  std::printf("  frame:    ButtonFrame beside ImGui's events, clear, build, render, swap\n");
  std::printf("%-9s %8s %12s %12s %11s\n", "figure", "buttons", "ours us", "ImGui us",
              "ours/ImGui");
  for (const SideBySide& figure : kFigures) {
    for (const int buttons : {100, 10000}) {
      const std::string arg = "/buttons:" + std::to_string(buttons);
      const std::optional<double> ours = times.Median(figure.ours + arg);
      const std::optional<double> imgui = times.Median(figure.imgui + arg);
      if (!ours || !imgui) continue;
      std::printf("%-9s %8d %12.1f %12.1f %11.2f\n", figure.figure, buttons, *ours * 1e6,
                  *imgui * 1e6, *ours / *imgui);
    }
  }
}
#endif

// Trimming is the process's, so ours and ImGui's runs share it.
void PrintHeapTrimming() {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (tunables != nullptr) {
    std::printf("Heap trimming, ours and ImGui alike: GLIBC_TUNABLES=%s\n", tunables);
  } else {
    std::printf("Heap trimming, ours and ImGui alike: glibc's defaults (GLIBC_TUNABLES unset)\n");
  }
}

void RunBenchmarks() {
#ifdef BRINDLECOVE_IMGUI_PEER
  OpenImGuiScene();
  FrameTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  if (Shared().imgui) {
    PrintSummary(times);
    PrintCaptionSizes();
  }
  Shared().imgui.reset();
#else
  benchmark::RunSpecifiedBenchmarks();
#endif
  PrintHeapTrimming();
}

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
  shared.font = brindlecove::LoadImageFont(brindlecove::kFontFile, 15, brindlecove::kFontSmooth);
  if (!shared.skin || !shared.font) return 1;
  benchmark::Initialize(&argc, argv);
  brindlecove::RunBenchmarks();
  benchmark::Shutdown();
  brindlecove::UsePlatform(shared.real);
  brindlecove::EndPlatform();
  return 0;
}
