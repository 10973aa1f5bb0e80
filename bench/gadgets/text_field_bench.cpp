// A focused text field holding 1,000 and 100,000 code points, its caret jumping between the two
// ends so that it scrolls, updated and drawn in every frame: through a null platform (the
// toolkit's own work) and, for the shorter text, through the real canvas (offscreen unless
// SDL_VIDEODRIVER names another driver), where the frame is shown untimed. The real canvas is
// left out for the longer text because the seam's default caret stops measure every prefix, which
// is quadratic in the length. A frame's cost should not grow with the text. Then a paste of a
// 10 MB clipboard into a field that takes 256 or 100,000 code points, followed by the frame that
// measures the new text: its cost should follow what fits, not the clipboard.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

constexpr std::size_t kClipboardUnits = 10'000'000;

// Draws nothing, in a font of 8 x 16, and converts no more of its clipboard than asked.
class FieldPlatform final : public ToolkitPlatform {
 public:
  int PointerX() override { return -100; }
  int PointerY() override { return -100; }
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
  void CaretStops(std::u16string_view text, std::vector<int>& stops) override {
    stops.resize(text.size() + 1);
    for (std::size_t at = 0; at < stops.size(); ++at) stops[at] = static_cast<int>(at) * 8;
  }
  std::u16string ClipboardTextUpTo(std::size_t maxUnits) override {
    return std::u16string(std::min(maxUnits, kClipboardUnits), u'x');
  }
};

enum PlatformKind : int { kNull = 0, kReal = 1 };

struct Platforms {
  FieldPlatform null;
  ToolkitPlatform* real = nullptr;
};

Platforms& Shared() {
  static Platforms platforms;
  return platforms;
}

KeyboardEvent Key(int key, KeyModifiers modifiers = KeyModifiers::kNone) {
  KeyboardEvent event;
  event.key = key;
  event.modifiers = modifiers;
  return event;
}

std::shared_ptr<TTextField> FocusedField(int maxLength) {
  auto field = TTextField::CreateTextField(10, 10, 300, 24, nullptr, nullptr);
  field->InitTextField(maxLength);
  KeyboardFocus().SetFocus(field);
  return field;
}

void FieldFrame(benchmark::State& state) {
  const bool real = state.range(0) == kReal;
  UsePlatform(real ? Shared().real : &Shared().null);
  const auto length = static_cast<std::size_t>(state.range(1));
  const auto field = FocusedField(static_cast<int>(length));
  field->SetText(std::string(length, 'w'));
  bool home = false;
  while (state.KeepRunning()) {
    home = !home;
    field->TakeKey(Key(home ? kKeyHome : kKeyEnd));
    field->Update(0);
    field->DrawGadget(0);
    if (real) {
      state.PauseTiming();
      benchmark::DoNotOptimize(ReadCanvasPixels(0, 0, 1, 1));
      ShowFrame(0);
      ClearCanvas();
      state.ResumeTiming();
    }
  }
  KeyboardFocus().Clear();
}

void FieldPaste(benchmark::State& state) {
  UsePlatform(&Shared().null);
  const auto field = FocusedField(static_cast<int>(state.range(0)));
  while (state.KeepRunning()) {
    field->TakeKey(Key(KeyLetter('V'), KeyModifiers::kCtrl));
    field->Update(0);
    field->DrawGadget(0);
    state.PauseTiming();
    field->SetText("");
    state.ResumeTiming();
  }
  KeyboardFocus().Clear();
}

BENCHMARK(FieldFrame)
    ->ArgNames({"real", "codepoints"})
    ->Args({kNull, 1'000})
    ->Args({kNull, 100'000})
    ->Args({kReal, 1'000});
BENCHMARK(FieldPaste)->ArgName("maxLength")->Arg(256)->Arg(100'000)->Unit(benchmark::kMicrosecond);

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
