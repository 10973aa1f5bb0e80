// Times 600 frames of the demo's real frame loop against a bare SDL loop that only clears and
// presents at the same pacing, and against the same bare loop making a demo frame's GL calls
// (FrameCalls), side by side. Reports the mean and worst frame period, frames per 1000 ms and the
// CPU time per frame. `frame_loop_bench N` alternates the three N times and ends with the min and
// median of each figure and the ratios of the medians. Run it with SDL_VIDEODRIVER=offscreen or
// on a display.
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "bench/frame/frame_calls.h"
#include "brindlecove/platform/canvas.h"
#include "demo/demo.h"
#include "platform/gl/frame_pacer.h"

namespace {

constexpr int kFrames = 600;
// Mesa compiles its shader variants during the first frames; those are start-up, not pacing.
constexpr int kWarmUpFrames = 60;

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The whole process, and the loop's own thread without the rasteriser threads of a software GL.
struct CpuTime {
  double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
};

double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Collects the moment of each frame after the warm-up; the first one only starts the clocks.
class FrameTimes {
 public:
  void Mark() {
    if (++seen_ <= kWarmUpFrames) return;
    if (marks_.empty()) cpuStart_ = CpuTime();
    marks_.push_back(WallMs());
    if (Done()) cpuEnd_ = CpuTime();
  }
  bool Done() const { return int(marks_.size()) > kFrames; }

  void Report(const char* name) const {
    const double total = marks_.back() - marks_.front();
    std::printf(
        "%-10s mean %6.3f ms  worst %6.3f ms (%d over 20 ms)  frames per 1000 ms %6.2f  "
        "cpu/frame %6.3f ms (loop thread %6.3f ms)\n",
        name, total / kFrames, WorstMs(), LateFrames(), 1000.0 * kFrames / total, CpuPerFrameMs(),
        ThreadCpuPerFrameMs());
  }
  double WorstMs() const {
    const auto periods = Periods();
    return *std::max_element(periods.begin(), periods.end());
  }
  int LateFrames() const {
    const auto periods = Periods();
    return int(std::count_if(periods.begin(), periods.end(), [](double p) { return p > 20; }));
  }
  double CpuPerFrameMs() const { return (cpuEnd_.process - cpuStart_.process) * 1000.0 / kFrames; }
  double ThreadCpuPerFrameMs() const {
    return (cpuEnd_.thread - cpuStart_.thread) * 1000.0 / kFrames;
  }

 private:
  std::vector<double> Periods() const {
    std::vector<double> periods(kFrames);
    std::adjacent_difference(marks_.begin() + 1, marks_.end(), periods.begin());
    periods[0] = marks_[1] - marks_[0];
    return periods;
  }

  int seen_ = 0;
  std::vector<double> marks_;
  CpuTime cpuStart_, cpuEnd_;
};

FrameTimes RunBareLoop(bool draw) {
  const brindlecove::bench::BareWindow bare;
  brindlecove::SteadyFrameClock clock;
  brindlecove::FramePacer pacer(60, clock);
  FrameTimes times;
  std::optional<brindlecove::bench::FrameCalls> calls;
  if (draw) calls.emplace();
  while (!times.Done()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    glClearColor(100 / 255.0f, 200 / 255.0f, 100 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (calls) calls->Draw();
    times.Mark();
    pacer.WaitForNextFrame();
    glFlush();
    SDL_GL_SwapWindow(bare.Window());
  }
  return times;
}

FrameTimes RunDemoLoop() {
  static char name[] = "demo";
  static char* argv[] = {name, nullptr};
  brindlecove::demo::StartDemo(1, argv);
  FrameTimes times;
  brindlecove::SetFrameObserver([&](int) {
    times.Mark();
    if (times.Done()) brindlecove::bench::PushEscape();
  });
  brindlecove::demo::RunFrameLoop();
  brindlecove::demo::EndDemo();
  return times;
}

struct Runs {
  std::vector<FrameTimes> bare, drawing, demo;
};

struct Spread {
  double min, median;
};

template <typename Figure>
Spread SpreadOf(const std::vector<FrameTimes>& runs, Figure figure) {
  std::vector<double> values;
  values.reserve(runs.size());
  for (const FrameTimes& times : runs) values.push_back(figure(times));
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2]};
}

template <typename Figure>
void Summarise(const char* what, const Runs& runs, Figure figure) {
  const Spread bare = SpreadOf(runs.bare, figure);
  const Spread drawing = SpreadOf(runs.drawing, figure);
  const Spread demo = SpreadOf(runs.demo, figure);
  std::printf(
      "%-24s min / median  bare %7.3f / %7.3f  bare-draw %7.3f / %7.3f  demo %7.3f / %7.3f  "
      "demo/bare %.2f  demo/bare-draw %.2f\n",
      what, bare.min, bare.median, drawing.min, drawing.median, demo.min, demo.median,
      demo.median / bare.median, demo.median / drawing.median);
}

}  // namespace

int main(int argc, char** argv) {
  if (chdir(BRINDLECOVE_SOURCE_DIR) != 0) return 1;  // the demo finds data/gfx from here
  const int alternations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  // Held across the runs: under Xvfb, SDL's x11 driver once refused to start again after the
  // demo's shutdown had quit it.
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  std::printf("%d frames at 60 per second after %d frames of warm-up\n", kFrames, kWarmUpFrames);
  Runs runs;
  for (int run = 0; run < alternations; ++run) {
    runs.bare.push_back(RunBareLoop(false));
    runs.bare.back().Report("bare SDL");
    runs.drawing.push_back(RunBareLoop(true));
    runs.drawing.back().Report("bare draw");
    runs.demo.push_back(RunDemoLoop());
    runs.demo.back().Report("demo loop");
  }
  Summarise("worst frame (ms)", runs, [](const FrameTimes& t) { return t.WorstMs(); });
  Summarise("frames over 20 ms", runs, [](const FrameTimes& t) { return double(t.LateFrames()); });
  Summarise("cpu/frame (ms)", runs, [](const FrameTimes& t) { return t.CpuPerFrameMs(); });
  Summarise("loop thread cpu/frame", runs,
            [](const FrameTimes& t) { return t.ThreadCpuPerFrameMs(); });
  return 0;
}
