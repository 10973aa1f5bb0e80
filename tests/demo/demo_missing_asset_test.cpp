// The demo started where one of its pictures is missing: it warns once and carries on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "demo/demo.h"
#include "tests/demo/demo_driver.h"
#include "tests/demo/injected_input.h"

namespace brindlecove::testing {
namespace {

namespace fs = std::filesystem;

constexpr Rect kButton{350, 250, 100, 50};
constexpr Rect kRadio{350, 310, 13, 13};
constexpr Rect kWindowText{0, 60, 48, 16};

// Runs the demo from a copy of the data folder that lacks one file.
class DemoMissingAssetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    demo::EndDemo();
    // The working folder goes back before the copy is deleted. Otherwise the process would stand
    // in a removed folder, and the next test would take that folder for its home.
    fs::current_path(home_);
    fs::remove_all(root_);
  }

  // Gives what the start-up wrote to stderr.
  std::string StartWithout(const std::string& missing) {
    // Clears what an earlier test or run may have left under the same name.
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::copy(home_ / "data/gfx", root_ / "data/gfx", fs::copy_options::recursive);
    fs::remove(root_ / missing);
    // Has to happen before the start, because the demo names its pictures relative to the working
    // folder.
    fs::current_path(root_);
    ::testing::internal::CaptureStderr();
    StartDemoOffscreen();
    return ::testing::internal::GetCapturedStderr();
  }

 private:
  // Read when the fixture is built, before StartWithout changes folder. The process id in root_
  // keeps test processes that run side by side out of each other's copies.
  fs::path home_ = fs::current_path();
  fs::path root_ = fs::temp_directory_path() / ("demo-without-" + std::to_string(getpid()));
};

// Counts newlines, so a last line without one is not counted.
int LinesIn(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(DemoMissingAssetTest, WithoutTheRadioPictureTheRadioIsNotDrawnButStillWorks) {
  const std::string warnings = StartWithout("data/gfx/buttons/radio.png");
  EXPECT_EQ(LinesIn(warnings), 1);
  EXPECT_NE(warnings.find("data/gfx/buttons/radio.png"), std::string::npos);

  const auto frames = RunFrames(
      {[] { PushMotion(700, 560); }, [] { PushPress(350, 310); }, [] { PushMotion(700, 560); }});
  // All 13 * 13 = 169 pixels are background, so nothing was drawn in the radio button's place.
  EXPECT_EQ(frames.at(0).CountOf(kClearColour, kRadio), kRadio.width * kRadio.height);
  EXPECT_EQ(frames.at(0).ShownFrame(*demo::buttonGfx, kButton), 0);
  // The press on the undrawn radio button still hid the push button.
  EXPECT_EQ(frames.at(2).CountOf(kClearColour, kButton), kButton.width * kButton.height);
  EXPECT_EQ(demo::button1->visible, 0);
  // The press point is inside the window too, but the radio button took the press.
  EXPECT_EQ(frames.at(1).CountOf(kWhite, kWindowText), 0);
}

TEST_F(DemoMissingAssetTest, WithoutTheCursorPictureNoCursorIsDrawnAndPressesWork) {
  const std::string warnings = StartWithout("data/gfx/cursor.png");
  EXPECT_EQ(LinesIn(warnings), 1);
  EXPECT_NE(warnings.find("data/gfx/cursor.png"), std::string::npos);

  const auto frames = RunFrames({[] { PushPress(150, 150); }});
  // A cursor at (150, 150) would have covered part of this 32 x 32 square.
  EXPECT_EQ(frames.at(0).CountOf(kClearColour, {150, 150, 32, 32}), 32 * 32);
  EXPECT_GT(frames.at(0).CountOf(kWhite, kWindowText), 20);
}

}  // namespace
}  // namespace brindlecove::testing
