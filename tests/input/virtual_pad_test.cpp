// The virtual pad that end-to-end tests of whole programs drive through a FIFO or a file.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/pads.h"
#include "platform/input/events.h"
#include "tests/input/input_test_events.h"
#include "tests/input/pad_test_pads.h"

namespace brindlecove {
namespace {

// Drives the pad by text lines and checks what the input layer makes of them. The fixture gives
// each test a fresh temporary folder and names a path in it through an environment variable, but
// creates nothing there. A test puts a plain file or a FIFO at that path, then calls
// EnablePads(true), which plugs the pad in. Lines already waiting take effect within that call,
// later ones at the next EndInputFrame. Button changes then come out of TakePadEvents, axes out of
// PadAxisValue.
class VirtualPadTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    std::string pattern = ::testing::TempDir() + "virtual_pad_XXXXXX";
    // mkdtemp writes the real name over the six X's in place, so `pattern` is the folder's path
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/pad";
    setenv("BRINDLECOVE_VIRTUAL_PAD", path_.c_str(), 1);
  }
  void TearDown() override {
    ResetInputState();
    unsetenv("BRINDLECOVE_VIRTUAL_PAD");
    if (writer_ >= 0) close(writer_);
    unlink(path_.c_str());
    // rmdir removes only an empty folder, so the file or FIFO has to be unlinked first.
    rmdir(folder_.c_str());
  }

  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call. Appending keeps the earlier lines, and with them the place the pad has read up to.
  void AppendToFile(std::string_view text) { std::ofstream(path_, std::ios::app) << text; }
  void OpenWriter() {
    // With O_NONBLOCK, opening a FIFO that has no reader fails at once instead of hanging the
    // test, so EnablePads(true) must come first.
    writer_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer_, 0) << "a FIFO opens for writing only once its reader has it open";
  }
  void Write(std::string_view text) const {
    ASSERT_EQ(write(writer_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void CloseWriter() {
    close(writer_);
    // Keeps TearDown from closing the same descriptor twice.
    writer_ = -1;
  }
  // The pad's id: the one pad open.
  static SDL_JoystickID PadId() {
    EXPECT_EQ(PadCount(), 1);
    // The 0 is a device index; the instance id it yields changes when the pad is plugged in again.
    return SDL_JoystickGetDeviceInstanceID(0);
  }

  std::string folder_;
  std::string path_;
  int writer_ = -1;
};

TEST_F(VirtualPadTest, LinesOfAFileDriveThePad) {
  AppendToFile("press south\nrelease south\naxis leftx -0.5\naxis righttrigger 1\npress up\n");
  EnablePads(true);
  const SDL_JoystickID pad = PadId();
  // The press and the release came in one read, and both count.
  EXPECT_EQ(TakePadEvents(), (std::vector<std::string>{Describe(pad, PadButton::kSouth, true),
                                                       Describe(pad, PadButton::kSouth, false),
                                                       Describe(pad, PadButton::kDpadUp, true)}));
  EXPECT_EQ(PadButtonHeld(PadButton::kDpadUp), 1);
  // SDL holds an axis as a 16-bit integer, in steps of about 1/32767 or 0.00003, so a half is met
  // only to within the tolerance.
  EXPECT_NEAR(PadAxisValue(PadAxis::kLeftX), -0.5, 1e-4);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kRightTrigger), 1);
  EXPECT_FLOAT_EQ(PadAxisValue(PadAxis::kLeftTrigger), 0);

  // What is added later is read from where the last frame stopped.
  AppendToFile("axis lefttrigger 0.5\nrelease up\n");
  EndInputFrame();
  // A second reading from the top would bring the south press back here. Axis lines change values
  // but queue no event.
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{Describe(pad, PadButton::kDpadUp, false)});
  EXPECT_NEAR(PadAxisValue(PadAxis::kLeftTrigger), 0.5, 1e-4);
}

TEST_F(VirtualPadTest, EveryButtonNameComesAsItsButton) {
  // The order is that of PadButton's values, since the expected events are built by counting from
  // 0: "south" must be 0 and "right" 14. A new button needs its name at the matching place.
  const std::vector<std::string_view> names = {
      "south",      "east",         "west",          "north", "back", "guide", "start", "leftstick",
      "rightstick", "leftshoulder", "rightshoulder", "up",    "down", "left",  "right"};
  std::string lines;
  for (const std::string_view name : names) lines.append("press ").append(name).append("\n");
  AppendToFile(lines);
  EnablePads(true);
  const SDL_JoystickID pad = PadId();
  std::vector<std::string> expected;
  expected.reserve(kPadButtonCount);
  for (int button = 0; button < kPadButtonCount; ++button) {
    expected.push_back(Describe(pad, static_cast<PadButton>(button), true));
  }
  EXPECT_EQ(TakePadEvents(), expected);
}

TEST_F(VirtualPadTest, AFifoIsReadAsWritersComeAndGo) {
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  EnablePads(true);
  // No writer yet: nothing waits, nothing blocks.
  const SDL_JoystickID pad = PadId();
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});

  OpenWriter();
  Write("press no");
  EndInputFrame();
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{}) << "half a line waits for its end";
  Write("rth\nrelease north\n");
  EndInputFrame();
  EXPECT_EQ(TakePadEvents(), (std::vector<std::string>{Describe(pad, PadButton::kNorth, true),
                                                       Describe(pad, PadButton::kNorth, false)}));

  // The last writer's leaving gives the reader an end of file. The pad must keep the FIFO open all
  // the same, or the next OpenWriter would fail.
  CloseWriter();
  EndInputFrame();
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});
  OpenWriter();
  Write("press east\n");
  EndInputFrame();
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{Describe(pad, PadButton::kEast, true)});

  Write("detach\n");
  EndInputFrame();
  EXPECT_EQ(PadCount(), 0);
  // East was never released by a line; unplugging releases it. That event stays queued under the
  // old id until the last check takes it.
  EXPECT_EQ(PadButtonHeld(PadButton::kEast), 0);
  // The press comes while no pad is plugged in and is dropped, so only the later west press shows.
  Write("press west\nattach\n");
  EndInputFrame();
  EXPECT_EQ(PadCount(), 1);
  const SDL_JoystickID again = SDL_JoystickGetDeviceInstanceID(0);
  EXPECT_NE(again, pad) << "plugged in anew";
  Write("press west\n");
  EndInputFrame();
  EXPECT_EQ(TakePadEvents(), (std::vector<std::string>{Describe(pad, PadButton::kEast, false),
                                                       Describe(again, PadButton::kWest, true)}));
}

TEST_F(VirtualPadTest, LinesItDoesNotUnderstandAreIgnoredOneMessageEach) {
  // Covers unknown names and verbs, missing and surplus words, a capital letter, values out of
  // range (a trigger takes nothing below 0), trailing characters and an overlong line.
  const std::vector<std::string> malformed = {
      "press nothing",   "press",           "press south now",       "wiggle south",
      "axis leftx 2",    "axis leftx -1.5", "axis lefttrigger -0.5", "axis leftx abc",
      "axis leftx 0.5x", "axis south 0.5",  "Press south",           std::string(5000, 'a')};
  // Good lines before and after the malformed ones show that reading goes on past them.
  std::string lines = "axis rightx 0.25\n";
  for (const std::string& line : malformed) lines += line + "\n";
  lines += "\n  press   west  \r\n";  // a blank line and spaces are no fault
  AppendToFile(lines);

  ::testing::internal::CaptureStderr();
  // The lines are read in this call, so the capture has to start before it.
  EnablePads(true);
  const SDL_JoystickID pad = PadId();
  const std::vector<std::string> events = TakePadEvents();
  const std::string messages = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(events, std::vector<std::string>{Describe(pad, PadButton::kWest, true)});
  EXPECT_NEAR(PadAxisValue(PadAxis::kRightX), 0.25, 1e-4);
  int lineCount = 0;
  for (const char c : messages) lineCount += c == '\n' ? 1 : 0;
  EXPECT_EQ(lineCount, static_cast<int>(malformed.size())) << messages;
  EXPECT_EQ(messages.find(std::string(300, 'a')), std::string::npos) << "long lines are not echoed";
}

TEST_F(VirtualPadTest, NothingIsPluggedInWhilePadsAreOff) {
  AppendToFile("press south\n");
  EXPECT_EQ(PadCount(), 0);
  EXPECT_EQ(TakePadEvents(), std::vector<std::string>{});
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);

  EnablePads(true);
  EXPECT_EQ(PadCount(), 1);
  EnablePads(false);
  // Asks SDL itself, so the device must be gone there and not just from PadCount.
  EXPECT_EQ(SDL_NumJoysticks(), 0) << "pulled out as pads go off";
}

}  // namespace
}  // namespace brindlecove
