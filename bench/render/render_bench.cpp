// Sprites per second: the canvas's batched renderer against SDL's own 2D renderer (its OpenGL
// driver) on the same video driver, with the same masked, scaled sprites over three pictures.
// Runs offscreen unless SDL_VIDEODRIVER says otherwise. Compare the two side by side with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true: each case then runs N
// times, the cases interleaved, and the min and median of each are printed.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/image.h"

namespace brindlecove {
namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
constexpr int kSide = 32;
constexpr int kPictures = 3;

enum Order : int { kRuns = 0, kAlternating = 1 };

struct Sprite {
  float x, y, width, height;
  int picture;
};

// Random places and sizes; pictures either in runs of 100 or changing with every sprite.
std::vector<Sprite> MakeSprites(int count, Order order) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-16, kCanvasWidth - 16);
  std::uniform_real_distribution<float> y(-16, kCanvasHeight - 16);
  std::uniform_real_distribution<float> side(16, 64);
  std::vector<Sprite> sprites;
  for (int i = 0; i < count; ++i) {
    const int picture = order == kRuns ? (i / 100) % kPictures : i % kPictures;
    sprites.push_back({x(random), y(random), side(random), side(random), picture});
  }
  return sprites;
}

// A disc on a transparent square, straight RGBA8.
std::vector<std::uint8_t> DiscPixels(int picture) {
  std::vector<std::uint8_t> pixels;
  const int radius = kSide / 2;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - radius, dy = y - radius;
      const bool inside = dx * dx + dy * dy < radius * radius;
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(picture == 0 ? 255 : x * 8),
                                   static_cast<std::uint8_t>(picture == 1 ? 255 : y * 8),
                                   static_cast<std::uint8_t>(picture == 2 ? 255 : 64),
                                   static_cast<std::uint8_t>(inside ? 255 : 0)});
    }
  }
  return pixels;
}

double ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Sprites per second of wall time, and the CPU time per sprite of the thread that draws (a
// software GL's rasteriser threads are not in it), since `cpuStartNs`.
void ReportSprites(benchmark::State& state, int count, double cpuStartNs) {
  const double sprites = static_cast<double>(state.iterations()) * count;
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["sprites_per_s"] = benchmark::Counter(sprites, benchmark::Counter::kIsRate);
  state.counters["cpu_ns_per_sprite"] = (ThreadCpuNs() - cpuStartNs) / sprites;
}

double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

void CanvasSprites(benchmark::State& state) {
  const auto sprites = MakeSprites(static_cast<int>(state.range(0)), Order(state.range(1)));
  if (const auto opened = TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 0, 0); !opened) {
    state.SkipWithError(opened.reason().c_str());
    return;
  }
  std::array<TImage, kPictures> pictures;
  for (int i = 0; i < kPictures; ++i) {
    pictures[i] = TImage{kSide, kSide, 1, kImageMasked | kImageFiltered, DiscPixels(i), nullptr};
  }
  const auto drawFrame = [&] {
    ClearCanvas();
    for (const Sprite& s : sprites) {
      DrawImageScaled(&pictures[s.picture], s.x, s.y, s.width, s.height, 0);
    }
    // Reading a pixel waits until the frame is really drawn.
    benchmark::DoNotOptimize(ReadCanvasPixels(0, 0, 1, 1));
    ShowFrame(0);
  };
  drawFrame();  // the driver compiles its shaders on first use
  const double cpuStart = ThreadCpuNs();
  while (state.KeepRunning()) drawFrame();
  state.counters["draw_calls"] = LastFrameStats().drawCalls;
  state.counters["binds"] = LastFrameStats().textureBinds;
  ReportSprites(state, static_cast<int>(sprites.size()), cpuStart);
  CloseCanvas();
}

struct SdlRendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
template <typename T>
using SdlPtr = std::unique_ptr<T, SdlRendererDeleter>;

void SdlRendererSprites(benchmark::State& state) {
  const auto sprites = MakeSprites(static_cast<int>(state.range(0)), Order(state.range(1)));
  SDL_GL_ResetAttributes();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SdlPtr<SDL_Window> window(SDL_CreateWindow("Renderer comparison", 0, 0, kCanvasWidth,
                                             kCanvasHeight, SDL_WINDOW_OPENGL));
  SdlPtr<SDL_Renderer> renderer(
      window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::vector<SdlPtr<SDL_Texture>> textures;
  for (int i = 0; i < kPictures; ++i) {
    textures.emplace_back(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ABGR8888,
                                            SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    SDL_UpdateTexture(textures.back().get(), nullptr, DiscPixels(i).data(), kSide * 4);
    SDL_SetTextureBlendMode(textures.back().get(), SDL_BLENDMODE_BLEND);
  }
  std::array<std::uint8_t, 4> pixel{};
  const SDL_Rect corner{0, 0, 1, 1};
  const auto drawFrame = [&] {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const Sprite& s : sprites) {
      const SDL_FRect where{s.x, s.y, s.width, s.height};
      SDL_RenderCopyF(renderer.get(), textures[s.picture].get(), nullptr, &where);
    }
    SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_ABGR8888, pixel.data(), 4);
    benchmark::DoNotOptimize(pixel);
    SDL_RenderPresent(renderer.get());
  };
  drawFrame();
  const double cpuStart = ThreadCpuNs();
  while (state.KeepRunning()) drawFrame();
  ReportSprites(state, static_cast<int>(sprites.size()), cpuStart);
}

void SpriteCases(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"sprites", "alternating"});
  for (int count : {1000, 10000}) {
    for (int order : {kRuns, kAlternating}) bench->Args({count, order});
  }
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest);
}

BENCHMARK(CanvasSprites)->Apply(SpriteCases);
BENCHMARK(SdlRendererSprites)->Apply(SpriteCases);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_Init(SDL_INIT_VIDEO);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
