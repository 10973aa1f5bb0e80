// Start-up cost of the demo's assets: each file loaded as the demo loads it, and all in a row.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"

namespace {

using brindlecove::kImageAutoFlags;

struct Asset {
  std::string name;
  std::string path;                              // relative to the data folder
  std::function<bool(const std::string&)> load;  // true when the file loaded
};

bool LoadPicture(const std::string& path) {
  return brindlecove::LoadImage(path, kImageAutoFlags) != nullptr;
}

std::function<bool(const std::string&)> LoadStrip(int cellWidth, int cellHeight, int cells) {
  return [=](const std::string& path) {
    return brindlecove::LoadImageStrip(path, cellWidth, cellHeight, 0, cells, kImageAutoFlags) !=
           nullptr;
  };
}

bool LoadFont(const std::string& path) {
  return brindlecove::LoadImageFont(path, 15, brindlecove::kFontSmooth) != nullptr;
}

// In the order in which the demo loads them.
std::vector<Asset> DemoAssets() {
  return {
      {"Cursor", "gfx/cursor.png", LoadPicture},
      {"ButtonStrip", "gfx/buttons/button2.png", LoadStrip(100, 20, 3)},
      {"SwitchStrip", "gfx/buttons/switch.png", LoadStrip(13, 13, 3)},
      {"RadioStrip", "gfx/buttons/radio.png", LoadStrip(13, 13, 3)},
      {"Slider", "gfx/buttons/slider.png", LoadPicture},
      {"Input", "gfx/input.png", LoadPicture},
      {"SliderButton", "gfx/buttons/sliderButton.png", LoadPicture},
      {"Font", "gfx/fonts/visitor.ttf", LoadFont},
  };
}

std::string FullPath(const Asset& asset) {
  return std::string(BRINDLECOVE_DATA_DIR) + "/" + asset.path;
}

// Skips with the reason when an asset is missing or does not load, so that timings are never of
// failed loads.
bool ReadyToTime(benchmark::State& state, const std::vector<Asset>& assets) {
  for (const Asset& asset : assets) {
    const std::string path = FullPath(asset);
    if (!std::filesystem::exists(path)) {
      state.SkipWithError(("missing " + path + ": the demo's assets are not in place").c_str());
      return false;
    }
    if (!asset.load(path)) {
      state.SkipWithError(("cannot load " + path).c_str());
      return false;
    }
  }
  return true;
}

void TimeLoads(benchmark::State& state, const std::vector<Asset>& assets) {
  if (!ReadyToTime(state, assets)) return;
  while (state.KeepRunning()) {
    for (const Asset& asset : assets) benchmark::DoNotOptimize(asset.load(FullPath(asset)));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(assets.size()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Asset> assets = DemoAssets();
  for (const Asset& asset : assets) {
    benchmark::RegisterBenchmark(("Load/" + asset.name).c_str(), TimeLoads,
                                 std::vector<Asset>{asset});
  }
  benchmark::RegisterBenchmark("Load/AllDemoAssets", TimeLoads, assets);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
