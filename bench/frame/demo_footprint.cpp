// The demo against a bare SDL + OpenGL 3.3 window, side by side: peak resident memory, heap in
// use, time from main to the first frame shown, and the demo's draw calls, texture binds and quads
// per frame. A third side, "bare-draw", is the bare window making the GL calls of a demo frame
// (FrameCalls), to tell what the GL driver costs any program that draws from what the toolkit
// adds. Without arguments each side
// runs in a process of its own, alternating, `runs` times (5 unless given); every run is printed,
// then the min and median of each side and the ratios. Runs offscreen unless SDL_VIDEODRIVER
// names another driver.
#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/frame/frame_calls.h"
#include "brindlecove/platform/canvas.h"
#include "demo/demo.h"

namespace {

constexpr int kFrames = 120;

const auto kMainEntered = std::chrono::steady_clock::now();

struct Footprint {
  double peakKb = 0;
  double heapKb = 0;
  double firstFrameMs = 0;
  int maxDrawCalls = 0;
  int maxBinds = 0;
  int maxQuads = 0;
};

long StatusKb(const char* field) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, std::strlen(field)) == 0)
      kb = std::atol(line + std::strlen(field));
  }
  std::fclose(status);
  return kb;
}

double MsSinceMain() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kMainEntered)
      .count();
}

void Print(const Footprint& f) {
  std::printf("%.0f %.0f %.2f %d %d %d\n", f.peakKb, f.heapKb, f.firstFrameMs, f.maxDrawCalls,
              f.maxBinds, f.maxQuads);
}

void Finish(Footprint& f) {
  f.peakKb = static_cast<double>(StatusKb("VmHWM:"));
  f.heapKb = static_cast<double>(mallinfo2().uordblks) / 1024.0;
  Print(f);
}

// Clears (and, when `draw`, makes a demo frame's GL calls) and presents at the demo's pacing, on
// SDL's own window and context.
void RunBare(bool draw) {
  Footprint f;
  SDL_Init(0);
  {
    const brindlecove::bench::BareWindow bare;
    std::optional<brindlecove::bench::FrameCalls> calls;
    if (draw) calls.emplace();
    for (int frame = 0; frame < kFrames; ++frame) {
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) {
      }
      glClearColor(100 / 255.0f, 200 / 255.0f, 100 / 255.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      if (calls) calls->Draw();
      glFlush();
      SDL_GL_SwapWindow(bare.Window());
      if (frame == 0) f.firstFrameMs = MsSinceMain();
      SDL_Delay(16);
    }
    Finish(f);
  }
  SDL_Quit();
}

void RunDemo() {
  Footprint f;
  static char name[] = "demo";
  static char* argv[] = {name, nullptr};
  brindlecove::demo::StartDemo(1, argv);
  brindlecove::SetFrameObserver([&f](int frame) {
    if (frame == 0) f.firstFrameMs = MsSinceMain();
    const brindlecove::RenderStats stats = brindlecove::LastFrameStats();
    f.maxDrawCalls = std::max(f.maxDrawCalls, stats.drawCalls);
    f.maxBinds = std::max(f.maxBinds, stats.textureBinds);
    f.maxQuads = std::max(f.maxQuads, stats.quads);
    if (frame + 1 == kFrames) brindlecove::bench::PushEscape();
  });
  brindlecove::demo::RunFrameLoop();
  Finish(f);
}

Footprint RunChild(const char* self, const char* side) {
  const std::string command = std::string("'") + self + "' " + side;
  FILE* child = popen(command.c_str(), "r");
  Footprint f;
  if (child == nullptr) return f;
  if (std::fscanf(child, "%lf %lf %lf %d %d %d", &f.peakKb, &f.heapKb, &f.firstFrameMs,
                  &f.maxDrawCalls, &f.maxBinds, &f.maxQuads) != 6) {
    f = {};
  }
  pclose(child);
  return f;
}

struct Spread {
  double min, median;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2]};
}

void Summarise(const char* what, const std::vector<Footprint>& bare,
               const std::vector<Footprint>& drawing, const std::vector<Footprint>& demo,
               double Footprint::*field) {
  const auto spread = [field](const std::vector<Footprint>& runs) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Footprint& f : runs) values.push_back(f.*field);
    return SpreadOf(values);
  };
  const Spread b = spread(bare), w = spread(drawing), d = spread(demo);
  std::printf("%-22s min / median  bare %.1f / %.1f  bare-draw %.1f / %.1f  demo %.1f / %.1f\n",
              what, b.min, b.median, w.min, w.median, d.min, d.median);
  std::printf("%-22s demo / bare %.3f  demo / bare-draw %.3f (medians)\n", "", d.median / b.median,
              d.median / w.median);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string side = argc > 1 ? argv[1] : "";
  if (side == "bare" || side == "bare-draw") {
    RunBare(side == "bare-draw");
    return 0;
  }
  if (chdir(BRINDLECOVE_SOURCE_DIR) != 0) return 1;  // the demo finds data/gfx from here
  if (side == "demo") {
    RunDemo();
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<Footprint> bare, drawing, demo;
  std::printf(
      "side       peak RSS kB, heap kB, main to first frame ms, max per frame: draw calls, "
      "binds, quads\n");
  for (int run = 0; run < runs; ++run) {
    for (auto [name, runsOfSide] :
         {std::pair{"bare", &bare}, std::pair{"bare-draw", &drawing}, std::pair{"demo", &demo}}) {
      runsOfSide->push_back(RunChild(argv[0], name));
      std::printf("%-10s ", name);
      Print(runsOfSide->back());
    }
  }
  Summarise("peak RSS (kB)", bare, drawing, demo, &Footprint::peakKb);
  Summarise("heap in use (kB)", bare, drawing, demo, &Footprint::heapKb);
  Summarise("main to 1st frame (ms)", bare, drawing, demo, &Footprint::firstFrameMs);
  return 0;
}
