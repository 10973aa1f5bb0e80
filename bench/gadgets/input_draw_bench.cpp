// Frames per second of a full 1,000-character text input drawn through the real canvas, with the
// draw calls each frame costs, and the cost of the Draw call itself. Runs offscreen unless
// SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"

namespace brindlecove {
namespace {

constexpr int kMaxChars = 1000;

ImageRef MakeBackground() {
  auto image = std::make_shared<TImage>();
  image->width = 1;
  image->height = 1;
  image->frames = 1;
  image->pixels = {40, 40, 40, 255};
  return image;
}

// Filled as typing would leave it, a row break every `rowLength` characters (0: none).
std::shared_ptr<TInput> MakeFullInput(int rowLength) {
  auto input = TInput::CreateInput(350, 330, 200, 200, MakeBackground(), nullptr);
  input->InitInput(kMaxChars, kMaxChars);
  for (int i = 0; i < kMaxChars; ++i) {
    const bool lineBreak = rowLength > 0 && i % (rowLength + 1) == rowLength;
    input->text[i] = lineBreak ? u"\n" : std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
  }
  input->currChar = kMaxChars;
  return input;
}

void FullInputDraw(benchmark::State& state) {
  const auto input = MakeFullInput(static_cast<int>(state.range(0)));
  while (state.KeepRunning()) {
    ClearCanvas();
    input->Draw();
    ShowFrame(0);
  }
  const RenderStats stats = LastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(FullInputDraw)->ArgName("rowLength")->Arg(0)->Arg(12)->UseRealTime();

// The gadget's own share: walking the buffer and queueing its quads, without the rasteriser's
// work on the batch that a software GL does on the CPU.
void FullInputDrawCall(benchmark::State& state) {
  const auto input = MakeFullInput(static_cast<int>(state.range(0)));
  while (state.KeepRunning()) {
    input->Draw();
    state.PauseTiming();
    ShowFrame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(FullInputDrawCall)->ArgName("rowLength")->Arg(0)->Arg(12);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  brindlecove::StartPlatform(argc, argv);
  brindlecove::StartToolkit();
  if (const auto opened = brindlecove::TryOpenCanvas(800, 600, 0, 0, 0); !opened) {
    std::fprintf(stderr, "input_draw_bench: %s\n", opened.reason().c_str());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  brindlecove::CloseCanvas();
  return 0;
}
