// Opening the canvas where no window can be shown; each case runs in a child process with its
// own environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "brindlecove/platform/canvas.h"

namespace brindlecove {
namespace {

// A display that no X server here holds: no lock file and no listening socket.
std::string DisplayWithoutServer() {
  std::ifstream listing("/proc/net/unix");
  const std::string sockets{std::istreambuf_iterator<char>(listing), {}};
  for (int number = 200;; ++number) {
    const std::string n = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X" + n + "-lock") &&
        sockets.find("/tmp/.X11-unix/X" + n + "\n") == std::string::npos) {
      return ":" + n;
    }
  }
}

struct FailureCase {
  const char* name;
  const char* videoDriver;    // null: unset
  bool displayWithoutServer;  // DISPLAY names a display where no X server runs; else unset
  const char* reasonPart;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
  *out << failure.name;
}

class OpenFailureTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  static void UseEnvironment() {
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");  // so that a probe of Wayland would add a line of its own
    if (GetParam().displayWithoutServer) {
      setenv("DISPLAY", DisplayWithoutServer().c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    if (GetParam().videoDriver != nullptr) {
      setenv("SDL_VIDEODRIVER", GetParam().videoDriver, 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }
};

TEST_P(OpenFailureTest, TryOpenGivesTheReason) {
  EXPECT_EXIT(
      {
        UseEnvironment();
        const Result<void> opened = TryOpenCanvas(320, 200, 0, 60, 0);
        if (!opened) std::fprintf(stderr, "reason: %s\n", opened.reason().c_str());
        std::exit(!opened && !CanvasIsOpen() ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), GetParam().reasonPart);
}

TEST_P(OpenFailureTest, OpenWritesOneLineAndExitsWithOne) {
  EXPECT_EXIT(
      {
        UseEnvironment();
        OpenCanvas(320, 200, 0, 60, 0);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      std::string("^Cannot open the canvas: [^\n]*") + GetParam().reasonPart + "[^\n]*\n$");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, OpenFailureTest,
    ::testing::Values(FailureCase{"NoDriver", nullptr, false, "no display"},
                      FailureCase{"EmptyDriver", "", false, "no display"},
                      FailureCase{"NoServer", nullptr, true, "cannot open the display :"},
                      FailureCase{"NoServerEmptyDriver", "", true, "cannot open the display :"},
                      FailureCase{"DriverWithoutGl", "dummy", false, "OpenGL"},
                      FailureCase{"UnknownDriver", "nosuchdriver", false, "no video driver"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brindlecove
