// Frames of text: 2,000 distinct CJK characters drawn the first time (each glyph rasterised and
// put on a page) and steadily after, against the same count of Latin ones, through one font chain
// (DejaVu Sans, then Noto Sans CJK) with and without shaping. Main-thread CPU per frame; runs
// offscreen unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"

namespace brindlecove {
namespace {

constexpr int kLines = 100;
constexpr int kPerLine = 20;
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

enum Script : int { kLatin = 0, kCjkScript = 1 };

// 2,000 characters in 100 lines: CJK ones all distinct, Latin ones from a-z, A-Z and digits.
std::vector<std::u16string> Lines(Script script) {
  std::vector<std::u16string> lines;
  constexpr std::u16string_view kLatinSet =
      u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int line = 0; line < kLines; ++line) {
    std::u16string text;
    for (int i = 0; i < kPerLine; ++i) {
      const int n = line * kPerLine + i;
      text += script == kCjkScript ? static_cast<char16_t>(0x4E00 + n * 7)
                                   : kLatinSet[static_cast<std::size_t>(n) % kLatinSet.size()];
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

FontRef Chain(int style) {
  FontRef font = LoadImageFontWithFallbacks({kDejaVu, kCjk}, 16, style);
  if (font == nullptr) std::abort();
  return font;
}

void DrawFrame(const std::vector<std::u16string>& lines) {
  ClearCanvas();
  for (int line = 0; line < kLines; ++line) {
    const int row = line / 2;  // two lines a row
    DrawText(lines[static_cast<std::size_t>(line)], static_cast<float>((line % 2) * 400),
             static_cast<float>(row * 12));
  }
  ShowFrame(0);
}

int Style(const benchmark::State& state) {
  return kFontSmooth | (state.range(1) != 0 ? kFontShaping : 0);
}

// The same lines every frame, after a first frame outside the timing.
void SteadyTextFrame(benchmark::State& state) {
  const auto lines = Lines(static_cast<Script>(state.range(0)));
  SetCurrentFont(Chain(Style(state)));
  DrawFrame(lines);
  while (state.KeepRunning()) DrawFrame(lines);
  SetCurrentFont(nullptr);
}

// A font chain loaded afresh (not timed) for each frame: every glyph is made in it.
void FirstTextFrame(benchmark::State& state) {
  const auto lines = Lines(static_cast<Script>(state.range(0)));
  while (state.KeepRunning()) {
    state.PauseTiming();
    SetCurrentFont(Chain(Style(state)));
    state.ResumeTiming();
    DrawFrame(lines);
  }
  SetCurrentFont(nullptr);
}

void Cases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"cjk", "shaping"})->Unit(benchmark::kMicrosecond);
  for (const int script : {kLatin, kCjkScript}) {
    for (const int shaping : {0, 1}) bench->Args({script, shaping});
  }
}

BENCHMARK(SteadyTextFrame)->Apply(Cases);
BENCHMARK(FirstTextFrame)->Apply(Cases)->Iterations(20);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (const auto opened = brindlecove::TryOpenCanvas(800, 600, 0, 0, 0); !opened) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  brindlecove::CloseCanvas();
  return 0;
}
