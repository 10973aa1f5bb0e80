// A list box of 100, 10,000 and 1,000,000 items, scrolled to another place, updated and drawn in
// every frame, with the pointer over its rows: through a null platform (the toolkit's own work)
// and through the real canvas (offscreen unless SDL_VIDEODRIVER names another driver), where the
// frame is shown untimed. A frame's cost should not grow with the number of items. Then the cost
// of filling a list with a million items, one AddItem each or one SetItems.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

constexpr int kPointerX = 100;
constexpr int kPointerY = 300;

// Draws nothing; the pointer rests over the list's rows, with an 8 x 16 font.
class RowsPlatform final : public ToolkitPlatform {
 public:
  int PointerX() override { return kPointerX; }
  int PointerY() override { return kPointerY; }
  int NextTypedChar() override { return 0; }
  void FlushKeyboard() override {}
  void DrawImageScaled(const TImage* image, float x, float y, float, float, int) override {
    benchmark::DoNotOptimize(image);
    benchmark::DoNotOptimize(x + y);
  }
  void DrawText(std::u16string_view text, float x, float y) override {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(x + y);
  }
  FontRef CurrentFont() override { return nullptr; }
  void SetCurrentFont(FontRef /*font*/) override {}
  int TextWidth(std::u16string_view text) override { return static_cast<int>(text.size()) * 8; }
  int TextHeight() override { return 16; }
};

enum PlatformKind : int { kNull = 0, kReal = 1 };

struct Platforms {
  RowsPlatform null;
  ToolkitPlatform* real = nullptr;
};

Platforms& Shared() {
  static Platforms platforms;
  return platforms;
}

std::vector<std::string> Texts(std::size_t count) {
  std::vector<std::string> texts;
  texts.reserve(count);
  for (std::size_t i = 0; i < count; ++i) texts.push_back("Item number " + std::to_string(i));
  return texts;
}

// Updated and drawn per frame, scrolled each time by a stride that lands on rows far apart.
void ListFrame(benchmark::State& state) {
  const bool real = state.range(0) == kReal;
  UsePlatform(real ? Shared().real : &Shared().null);
  const auto window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  const auto list = TListBox::CreateListBox(10, 10, 300, 580, nullptr, window);
  window->AddGadget(list);
  list->InitListBox();
  list->SetItems(Texts(static_cast<std::size_t>(state.range(1))));
  const float range = list->ScrollBar()->Content() - list->ScrollBar()->View();
  float offset = 0;
  while (state.KeepRunning()) {
    offset = offset + 7919 > range ? offset + 7919 - range : offset + 7919;
    list->SetScrollOffset(offset);
    window->Update(0);
    window->Draw();
    if (real) {
      state.PauseTiming();
      benchmark::DoNotOptimize(ReadCanvasPixels(0, 0, 1, 1));
      ShowFrame(0);
      ClearCanvas();
      state.ResumeTiming();
    }
  }
  state.counters["rows_drawn"] = static_cast<double>(list->VisibleRows());
}

void ListAddItems(benchmark::State& state) {
  UsePlatform(&Shared().null);
  const std::vector<std::string> texts = Texts(static_cast<std::size_t>(state.range(0)));
  while (state.KeepRunning()) {
    const auto list = TListBox::CreateListBox(10, 10, 300, 580, nullptr, nullptr);
    list->InitListBox();
    for (const std::string& text : texts) list->AddItem(text);
    benchmark::DoNotOptimize(list->ItemCount());
    state.PauseTiming();  // not the release of a million strings
    list->ClearItems();
    state.ResumeTiming();
  }
}

void ListSetItems(benchmark::State& state) {
  UsePlatform(&Shared().null);
  const std::vector<std::string> texts = Texts(static_cast<std::size_t>(state.range(0)));
  const auto list = TListBox::CreateListBox(10, 10, 300, 580, nullptr, nullptr);
  list->InitListBox();
  while (state.KeepRunning()) {
    list->SetItems(texts);
    benchmark::DoNotOptimize(list->ItemCount());
    state.PauseTiming();
    list->ClearItems();
    state.ResumeTiming();
  }
}

BENCHMARK(ListFrame)
    ->ArgNames({"real", "items"})
    ->ArgsProduct({{kNull, kReal}, {100, 10'000, 1'000'000}});
BENCHMARK(ListAddItems)->ArgName("items")->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ListSetItems)->ArgName("items")->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlecove

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  brindlecove::StartPlatform(0, nullptr);
  brindlecove::StartToolkit();
  brindlecove::Shared().real = &brindlecove::ActivePlatform();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  brindlecove::UsePlatform(brindlecove::Shared().real);
  brindlecove::EndToolkit();
  return 0;
}
