#include "platform/input/virtual_pad.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecove {
namespace {

// Far beyond any valid line; what is longer is skipped up to its end rather than kept.
constexpr std::size_t kMaxLineLength = 200;

// In SDL_GameControllerButton and SDL_GameControllerAxis order.
constexpr std::array<std::string_view, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1> kButtonNames = {
    "south",      "east",         "west",          "north", "back", "guide", "start", "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "up",    "down", "left",  "right"};
constexpr std::array<std::string_view, SDL_CONTROLLER_AXIS_MAX> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

struct VirtualPad {
  int fd = -1;
  std::string pending;    // a line whose end has not arrived yet
  bool skipping = false;  // inside a line that grew too long
  // SDL sets a virtual pad's buttons and axes through a joystick opened for it.
  SDL_Joystick* joystick = nullptr;
};

VirtualPad pad;

template <std::size_t size>
std::optional<int> IndexOf(const std::array<std::string_view, size>& names, std::string_view name) {
  for (std::size_t i = 0; i < size; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

void Attach() {
  if (pad.joystick != nullptr) return;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "brindlecove virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index >= 0) pad.joystick = SDL_JoystickOpen(index);
  if (pad.joystick == nullptr) {
    std::fprintf(stderr, "Virtual pad: cannot plug it in: %s\n", SDL_GetError());
    if (index >= 0) SDL_JoystickDetachVirtual(index);
  }
}

void Detach() {
  if (pad.joystick == nullptr) return;
  // After SDL_Quit the joystick is gone already.
  if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) {
        SDL_JoystickDetachVirtual(index);
        break;
      }
    }
    SDL_JoystickClose(pad.joystick);
  }
  pad.joystick = nullptr;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  constexpr std::string_view kSpace = " \t\r";
  for (std::size_t start = line.find_first_not_of(kSpace); start != std::string_view::npos;) {
    const std::size_t end = std::min(line.find_first_of(kSpace, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpace, end);
  }
  return words;
}

std::optional<float> ValueOf(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// The raw joystick value that SDL's mapping turns into this pad value. A virtual pad's trigger
// spans the joystick axis's whole range, -32768 reading as released.
std::optional<Sint16> RawAxis(int axis, float value) {
  const bool trigger =
      axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  if (!(value >= (trigger ? 0.0F : -1.0F) && value <= 1.0F)) return std::nullopt;  // NaN too
  if (trigger) return static_cast<Sint16>(-32768 + std::lround(value * 65535.0F));
  return static_cast<Sint16>(std::lround(value * 32767.0F));
}

// False for a line it does not understand.
bool Apply(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (words.size() == 1 && command == "attach") {
    Attach();
    return true;
  }
  if (words.size() == 1 && command == "detach") {
    Detach();
    return true;
  }
  if (words.size() == 2 && (command == "press" || command == "release")) {
    const std::optional<int> button = IndexOf(kButtonNames, words[1]);
    if (!button) return false;
    if (pad.joystick != nullptr) {
      SDL_JoystickSetVirtualButton(pad.joystick, *button,
                                   command == "press" ? SDL_PRESSED : SDL_RELEASED);
    }
    return true;
  }
  if (words.size() == 3 && command == "axis") {
    const std::optional<int> axis = IndexOf(kAxisNames, words[1]);
    const std::optional<float> value = ValueOf(words[2]);
    if (!axis || !value) return false;
    const std::optional<Sint16> raw = RawAxis(*axis, *value);
    if (!raw) return false;
    if (pad.joystick != nullptr) SDL_JoystickSetVirtualAxis(pad.joystick, *axis, *raw);
    return true;
  }
  return false;
}

void ApplyLine(std::string_view line) {
  if (!Apply(line)) {
    std::fprintf(stderr, "Virtual pad: ignored the line \"%.*s\"\n", static_cast<int>(line.size()),
                 line.data());
  }
  // Turned into events line by line, so that a press and its release read together both count.
  SDL_JoystickUpdate();
}

void TakeBytes(std::string_view bytes) {
  for (const char byte : bytes) {
    if (byte == '\n') {
      if (!pad.skipping) ApplyLine(pad.pending);
      pad.skipping = false;
      pad.pending.clear();
    } else if (!pad.skipping && pad.pending.size() == kMaxLineLength) {
      std::fprintf(stderr, "Virtual pad: ignored a line longer than %zu bytes\n", kMaxLineLength);
      pad.skipping = true;
      pad.pending.clear();
    } else if (!pad.skipping) {
      pad.pending += byte;
    }
  }
}

}  // namespace

void StartVirtualPad() {
  const char* path = std::getenv("BRINDLECOVE_VIRTUAL_PAD");
  if (path == nullptr || *path == '\0' || pad.fd >= 0) return;
  // Non-blocking: a FIFO opens at once without a writer, and reads never wait for one.
  pad.fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (pad.fd < 0) {
    std::fprintf(stderr, "Virtual pad: cannot open %s: %s\n", path, std::strerror(errno));
    return;
  }
  struct stat status {};
  if (fstat(pad.fd, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISREG(status.st_mode))) {
    std::fprintf(stderr, "Virtual pad: %s is neither a FIFO nor a file\n", path);
    close(pad.fd);
    pad.fd = -1;
    return;
  }
  Attach();
}

void FeedVirtualPad() {
  if (pad.fd < 0) return;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(pad.fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // 0 is a FIFO without a writer, or the file's end: the next frame reads on from here.
    if (got <= 0) return;
    TakeBytes(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

void StopVirtualPad() {
  Detach();
  if (pad.fd >= 0) close(pad.fd);
  pad = VirtualPad{};
}

}  // namespace brindlecove
