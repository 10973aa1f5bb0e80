// Times 600 frames of the demo's real frame loop against a bare SDL loop that only clears and
// presents at the same pacing, in one run. Reports the mean and worst frame period, frames per
// 1000 ms and the CPU time per frame. Run it with SDL_VIDEODRIVER=offscreen or on a display.
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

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
    std::vector<double> periods(kFrames);
    std::adjacent_difference(marks_.begin() + 1, marks_.end(), periods.begin());
    periods[0] = marks_[1] - marks_[0];
    const double total = marks_.back() - marks_.front();
    const double worst = *std::max_element(periods.begin(), periods.end());
    const auto late =
        std::count_if(periods.begin(), periods.end(), [](double p) { return p > 20; });
    std::printf(
        "%-10s mean %6.3f ms  worst %6.3f ms (%d over 20 ms)  frames per 1000 ms %6.2f  "
        "cpu/frame %6.3f ms (loop thread %6.3f ms)\n",
        name, total / kFrames, worst, int(late), 1000.0 * kFrames / total, CpuPerFrameMs(),
        ThreadCpuPerFrameMs());
  }
  double CpuPerFrameMs() const { return (cpuEnd_.process - cpuStart_.process) * 1000.0 / kFrames; }
  double ThreadCpuPerFrameMs() const {
    return (cpuEnd_.thread - cpuStart_.thread) * 1000.0 / kFrames;
  }

 private:
  int seen_ = 0;
  std::vector<double> marks_;
  CpuTime cpuStart_, cpuEnd_;
};

FrameTimes RunBareLoop() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_OPENGL);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  SDL_GL_SetSwapInterval(0);
  brindlecove::SteadyFrameClock clock;
  brindlecove::FramePacer pacer(60, clock);
  FrameTimes times;
  while (!times.Done()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    glClearColor(100 / 255.0f, 200 / 255.0f, 100 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    times.Mark();
    pacer.WaitForNextFrame();
    SDL_GL_SwapWindow(window);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  return times;
}

FrameTimes RunDemoLoop() {
  static char name[] = "demo";
  static char* argv[] = {name, nullptr};
  brindlecove::demo::StartDemo(1, argv);
  FrameTimes times;
  brindlecove::SetFrameObserver([&](int) {
    times.Mark();
    if (!times.Done()) return;
    SDL_Event escape{};
    escape.key.type = SDL_KEYDOWN;
    escape.key.state = SDL_PRESSED;
    escape.key.keysym.sym = SDLK_ESCAPE;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&escape);
  });
  brindlecove::demo::RunFrameLoop();
  return times;
}

}  // namespace

int main() {
  if (chdir(BRINDLECOVE_SOURCE_DIR) != 0) return 1;  // the demo finds data/gfx from here
  const FrameTimes bare = RunBareLoop();
  const FrameTimes demo = RunDemoLoop();
  std::printf("%d frames at 60 per second after %d frames of warm-up\n", kFrames, kWarmUpFrames);
  bare.Report("bare SDL");
  demo.Report("demo loop");
  std::printf("cpu ratio demo / bare: %.2f (loop thread %.2f)\n",
              demo.CpuPerFrameMs() / bare.CpuPerFrameMs(),
              demo.ThreadCpuPerFrameMs() / bare.ThreadCpuPerFrameMs());
  return 0;
}
