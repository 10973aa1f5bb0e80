// Runs the real demo's frame loop for a long time without pacing, with random input, and reports
// the process's resident memory at the start, after 1,000 frames, at the end and its peak.
// Usage: demo_soak [frames [seed]]: 100,000 frames and a fresh seed when absent. Exits 1 when the
// end exceeds the figure after 1,000 frames by more than 10%. Runs on the offscreen driver unless
// SDL_VIDEODRIVER names another.
#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "bench/soak/soak_memory.h"
#include "brindlecove/platform/canvas.h"
#include "demo/demo.h"

namespace {

using brindlecove::demo::button1;
using brindlecove::demo::input1;
using brindlecove::demo::radio1;
using brindlecove::demo::switch1;

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;

void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushKeyStroke(SDL_Keycode key) {
  SDL_Event event{};
  event.key.keysym.sym = key;
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    Push(event);
  }
}

void PushEscapeDown() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_ESCAPE;
  Push(event);
}

// What a restless person does in one frame: the pointer wanders, now and then a press lands on
// a gadget or anywhere, and text, Enter and Backspace are typed (into the text input while it
// holds the keyboard).
class RandomInput {
 public:
  explicit RandomInput(std::uint32_t seed) : random_(seed) {}

  void PushFrame() {
    if (OneIn(2)) MovePointer(Between(0, kCanvasWidth - 1), Between(0, kCanvasHeight - 1));
    if (OneIn(30)) Press();
    if (OneIn(2)) Type();
    if (OneIn(60)) PushKeyStroke(SDLK_RETURN);
    if (OneIn(8)) PushKeyStroke(SDLK_BACKSPACE);
  }

 private:
  bool OneIn(int n) { return Between(1, n) == 1; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void MovePointer(int x, int y) {
    x_ = x;
    y_ = y;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
  }

  // Three presses in four land on one of the demo's gadgets, the rest anywhere.
  void Press() {
    if (!OneIn(4)) {
      const std::array<const brindlecove::TGadget*, 4> gadgets = {button1.get(), switch1.get(),
                                                                  radio1.get(), input1.get()};
      const brindlecove::TGadget& target = *gadgets[Between(0, 3)];
      MovePointer(Between(int(target.pos.x), int(target.pos.x + target.size.x) - 1),
                  Between(int(target.pos.y), int(target.pos.y + target.size.y) - 1));
    }
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.button.x = x_;
    event.button.y = y_;
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      event.type = type;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      Push(event);
    }
  }

  // Mostly printable ASCII; sometimes characters the fonts have no glyph for.
  void Type() {
    static constexpr std::array<std::string_view, 3> kOthers = {"\xc3\xa9", "\xe2\x82\xac",
                                                                "\xf0\x9f\x99\x82"};
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    const std::string_view text = OneIn(20) ? kOthers[Between(0, 2)] : std::string_view();
    if (text.empty()) {
      event.text.text[0] = static_cast<char>(Between(32, 126));
    } else {
      text.copy(event.text.text, text.size());
    }
    Push(event);
  }

  std::mt19937 random_;
  int x_ = 0, y_ = 0;
};

bool ParseSeed(int argc, char** argv, std::uint32_t& seed) {
  if (argc < 3) {
    seed = std::random_device()();
    return true;
  }
  char* end = nullptr;
  seed = static_cast<std::uint32_t>(std::strtoul(argv[2], &end, 10));
  return *end == '\0' && argc == 3;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = brindlecove::soak::FramesFromArgument(argc, argv);
  std::uint32_t seed = 0;
  if (frames == 0 || !ParseSeed(argc, argv, seed)) {
    std::fprintf(stderr, "usage: demo_soak [frames (at least 1000) [seed]]\n");
    return 2;
  }
  if (chdir(BRINDLECOVE_SOURCE_DIR) != 0) return 2;  // the demo finds data/gfx from here
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  brindlecove::demo::StartDemo(argc, argv);
  // The demo's canvas again at refresh rate 0, so that showing a frame never waits.
  if (const auto opened = brindlecove::TryOpenCanvas(kCanvasWidth, kCanvasHeight, 0, 0, 0);
      !opened) {
    std::fprintf(stderr, "Cannot open the canvas: %s\n", opened.reason().c_str());
    return 2;
  }
  std::printf("demo soak: %d unpaced frames on the %s driver, seed %u\n", frames,
              SDL_GetCurrentVideoDriver(), seed);
  RandomInput input(seed);
  brindlecove::soak::SoakMemory memory(frames);
  brindlecove::SetFrameObserver([&](int frame) {
    memory.FrameShown(frame + 1);
    if (frame + 1 < frames) {
      input.PushFrame();
    } else {
      PushEscapeDown();
    }
  });
  input.PushFrame();
  brindlecove::demo::RunFrameLoop();
  brindlecove::SetFrameObserver(nullptr);
  const brindlecove::RenderStats last = brindlecove::LastFrameStats();
  std::printf("last frame: %d draw calls, %d quads\n", last.drawCalls, last.quads);
  return memory.Report() ? 0 : 1;
}
