// Opening the canvas where no window can be shown; each case runs in a child process with its
// own environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "brindlecove/platform/canvas.h"

namespace brindlecove {
namespace {

struct FailureCase {
  const char* name;
  const char* videoDriver;  // null: unset
  const char* reasonPart;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
  *out << failure.name;
}

class OpenFailureTest : public ::testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  static void UseEnvironment() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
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
        const auto reason = TryOpenCanvas(320, 200, 0, 60, 0);
        if (reason) std::fprintf(stderr, "reason: %s\n", reason->c_str());
        std::exit(reason && !CanvasIsOpen() ? 0 : 3);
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

INSTANTIATE_TEST_SUITE_P(Environments, OpenFailureTest,
                         ::testing::Values(FailureCase{"NoDriver", nullptr, "no display"},
                                           FailureCase{"EmptyDriver", "", "no display"},
                                           FailureCase{"DriverWithoutGl", "dummy", "OpenGL"},
                                           FailureCase{"UnknownDriver", "nosuchdriver",
                                                       "no video driver"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brindlecove
