// What the polled-input queries of one frame cost: a frame of N pointer queries after each shown
// frame, as N gadgets ask in their Update. The frame's own show is left out of the timing. Runs
// offscreen unless SDL_VIDEODRIVER names another driver (x11 under Xvfb: a pump is a round trip
// to the server there).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"

namespace brindlecove {
namespace {

void QueriesPerFrame(benchmark::State& state) {
  const auto queries = state.range(0);
  while (state.KeepRunning()) {
    state.PauseTiming();
    ShowFrame(0);
    state.ResumeTiming();
    for (auto i = queries; i > 0; --i) benchmark::DoNotOptimize(PointerX());
  }
  state.counters["perQuery"] =
      benchmark::Counter(static_cast<double>(state.iterations() * queries),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(QueriesPerFrame)->ArgName("queries")->Arg(1)->Arg(16)->Arg(64);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  brindlecove::StartPlatform(argc, argv);
  if (const auto opened = brindlecove::TryOpenCanvas(64, 64, 0, 0, 0); !opened) {
    std::fprintf(stderr, "input_query_bench: %s\n", opened.reason().c_str());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  brindlecove::EndPlatform();
  return 0;
}
