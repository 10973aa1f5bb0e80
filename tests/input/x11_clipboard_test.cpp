// The clipboard under a real X server, owned by other programs: xclip, which sends a large text in
// pieces (INCR), and an owner that misbehaves on purpose. Skipped without an X display or xclip.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"
#include "brindlecove/platform/utf8.h"
#include "tests/input/clipboard_owner_query.h"
#include "tests/support/gl_driver.h"

namespace brindlecove::testing {
namespace {

using namespace std::chrono_literals;

// Exactly `bytes` bytes of UTF-8 mixing characters of one to four bytes, each line numbered so
// that a piece lost, repeated or out of order shows; ASCII pads the end.
std::string Pattern(std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  for (int line = 0;; ++line) {
    const std::string next = std::to_string(line) + " grüße → 漢字 😀\n";
    if (text.size() + next.size() > bytes) break;
    text += next;
  }
  text.append(bytes - text.size(), 'x');
  return text;
}

::testing::AssertionResult SameText(const std::u16string& got, const std::u16string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  const auto [at, unused] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  return ::testing::AssertionFailure()
         << got.size() << " units read, " << want.size()
         << " expected; the first difference at unit " << (at - got.begin());
}

// A child process, ended (SIGTERM) when this goes. With watch, its stdout comes through a pipe.
class Child {
 public:
  explicit Child(const std::vector<std::string>& command, bool watch = false) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (watch && pipe(pipeEnds) == 0) {
      posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    out_ = pipeEnds[0];
  }
  ~Child() {
    if (out_ >= 0) close(out_);
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return pid_ > 0; }
  // The first line it writes, waiting up to 10 s.
  std::string FirstLine() {
    std::string line;
    pollfd out{out_, POLLIN, 0};
    char byte = 0;
    while (poll(&out, 1, 10'000) == 1 && read(out_, &byte, 1) == 1 && byte != '\n') line += byte;
    return line;
  }
  bool Running() {
    ended_ = ended_ || pid_ <= 0 || waitpid(pid_, nullptr, WNOHANG) != 0;
    return !ended_;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
};

// At most that many units, never half a surrogate pair.
std::u16string Prefix(const std::u16string& text, std::size_t units) {
  if (units >= text.size()) return text;
  const bool splitsPair = units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF;
  return text.substr(0, splitsPair ? units - 1 : units);
}

bool XclipInstalled() {
  return std::system("command -v xclip >/dev/null 2>&1") == 0;
}

// One window on the X display for the whole run: Xvfb resets when its last client leaves and
// refuses connections meanwhile, so the window is opened once, trying for a while.
class X11Display : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      missing = "no X display (the test run starts Xvfb)";
      return;
    }
    Result<void> opened = Fail("not tried");
    for (int attempt = 0; attempt < 50 && !opened.ok(); ++attempt) {
      if (attempt > 0) std::this_thread::sleep_for(100ms);
      opened = TryOpenCanvas(64, 48, 0, 60, 0);
    }
    KeepGlDriverLoaded();
    ASSERT_TRUE(opened.ok()) << "no window on the X display " << std::getenv("DISPLAY") << ": "
                             << opened.reason();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
  }
  void TearDown() override { CloseCanvas(); }

  static inline std::string missing;  // why the tests are skipped
};

class X11ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!X11Display::missing.empty()) GTEST_SKIP() << X11Display::missing;
    ASSERT_TRUE(CanvasIsOpen());
    dir_ =
        std::filesystem::temp_directory_path() / ("x11_clipboard_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Reads the clipboard once xclip owns the text as the given target, having taken it from us.
  std::u16string ReadFromXclip(const std::string& text, std::size_t maxUnits, bool& failed,
                               const std::string& target = "UTF8_STRING") {
    SetClipboardText(u"marker");
    EXPECT_EQ(ClipboardText(), u"marker");  // on the server as well, before xclip asks for it
    const unsigned long ours = ClipboardOwnerWindow();
    const std::filesystem::path file = dir_ / "clipboard";
    std::ofstream(file, std::ios::binary) << text;
    xclip_ = std::make_unique<Child>(std::vector<std::string>{
        "xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i", file.string()});
    EXPECT_TRUE(xclip_->Started());
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (ClipboardOwnerWindow() == ours || ClipboardOwnerWindow() == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "xclip did not take the clipboard within 10 s";
        return {};
      }
      std::this_thread::sleep_for(10ms);
    }
    std::u16string read = ClipboardTextUpTo(maxUnits);
    failed = ClipboardReadFailed();
    return read;
  }

  // The helper owner in that mode, once it owns the clipboard.
  void OwnWithHelper(const char* mode) {
    helper_ =
        std::make_unique<Child>(std::vector<std::string>{BRINDLECOVE_CLIPBOARD_OWNER, mode}, true);
    ASSERT_EQ(helper_->FirstLine(), "owning");
  }

  std::filesystem::path dir_;
  std::unique_ptr<Child> xclip_;
  std::unique_ptr<Child> helper_;
};

struct Size {
  const char* name;
  std::size_t bytes;
};
void PrintTo(const Size& size, std::ostream* out) {
  *out << size.name;
}

class X11ClipboardSizeTest : public X11ClipboardTest, public ::testing::WithParamInterface<Size> {};

// SDL's own reading stops at 1,048,575 bytes: xclip sends more in pieces.
TEST_P(X11ClipboardSizeTest, AnotherProgramsTextArrivesWhole) {
  if (!XclipInstalled()) GTEST_SKIP() << "xclip is not installed";
  const std::string text = Pattern(GetParam().bytes);
  bool failed = true;
  const std::u16string read = ReadFromXclip(text, std::u16string::npos, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(SameText(read, Utf8ToUtf16(text)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, X11ClipboardSizeTest,
                         ::testing::Values(Size{"Small", 1000}, Size{"OneByteUnder1MiB", 1048575},
                                           Size{"Exactly1MiB", 1048576},
                                           Size{"FiveMegabytes", 5'000'000}),
                         [](const auto& info) { return std::string(info.param.name); });

// A short field keeps only its share of a large text. The transfer is taken to its end all the
// same, so the owner goes on serving and gives the whole text to the next read.
TEST_F(X11ClipboardTest, ACappedReadTakesOnlyItsShareAndLeavesTheOwnerServing) {
  if (!XclipInstalled()) GTEST_SKIP() << "xclip is not installed";
  const std::string text = Pattern(5'000'000);
  const std::u16string whole = Utf8ToUtf16(text);
  bool failed = true;
  EXPECT_TRUE(SameText(ReadFromXclip(text, 10, failed), whole.substr(0, 10)));
  EXPECT_FALSE(failed);
  for (const std::size_t units : {0, 1, 1'999'999, 2'000'000}) {
    EXPECT_TRUE(SameText(ClipboardTextUpTo(units), Prefix(whole, units))) << units << " units";
    EXPECT_FALSE(ClipboardReadFailed()) << units << " units";
  }
  EXPECT_TRUE(xclip_->Running());
  EXPECT_TRUE(SameText(ClipboardText(), whole));
}

// Text the program put on the clipboard comes back from SDL itself, which answers for its own
// selection only while its events are pumped: asked as another program, it would not answer.
TEST_F(X11ClipboardTest, OurOwnTextComesBackAtOnceWhateverItsSize) {
  for (const std::size_t bytes : {std::size_t{12}, std::size_t{2'000'000}}) {
    const std::u16string text = Utf8ToUtf16(Pattern(bytes));
    SetClipboardText(text);
    EXPECT_TRUE(SameText(ClipboardText(), text)) << bytes << " bytes";
    EXPECT_FALSE(ClipboardReadFailed()) << bytes << " bytes";
  }
}

struct Failure {
  const char* mode;
  const char* message;
};
void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.mode;
}

class X11ClipboardFailureTest : public X11ClipboardTest,
                                public ::testing::WithParamInterface<Failure> {};

// A failed read is told from an empty clipboard, with one line on stderr; the next read that
// works clears it.
TEST_P(X11ClipboardFailureTest, IsReportedOnceAndNotAsAnEmptyClipboard) {
  OwnWithHelper(GetParam().mode);
  ::testing::internal::CaptureStderr();
  const std::u16string read = ClipboardText();
  const bool failed = ClipboardReadFailed();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(read, u"");
  EXPECT_TRUE(failed);
  EXPECT_EQ(errors, std::string("Cannot read the clipboard: ") + GetParam().message + "\n");

  SetClipboardText(u"again");
  EXPECT_EQ(ClipboardText(), u"again");
  EXPECT_FALSE(ClipboardReadFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Owners, X11ClipboardFailureTest,
    ::testing::Values(Failure{"refuse", "its owner refused to give it as text"},
                      Failure{"silent", "its owner did not answer within 2 s"},
                      Failure{"vanish", "its owner went away before sending it all"}),
    [](const auto& info) { return std::string(info.param.mode); });

// A clipboard that holds something other than text (a picture, say) is empty, not a failure.
TEST_F(X11ClipboardTest, AClipboardWithoutTextIsEmptyNotFailed) {
  if (!XclipInstalled()) GTEST_SKIP() << "xclip is not installed";
  bool failed = true;
  ::testing::internal::CaptureStderr();
  const std::u16string read = ReadFromXclip("\x89PNG not really", 100, failed, "image/png");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(read, u"");
  EXPECT_FALSE(failed);
}

// An owner that sends pieces for ever cannot fill the memory: the read keeps the first 64 MiB.
TEST_F(X11ClipboardTest, AnEndlessTextIsCutAt64MiB) {
  OwnWithHelper("endless");
  ::testing::internal::CaptureStderr();
  const std::u16string read = ClipboardText();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "The clipboard holds more than 64 MiB of text: only that much read\n");
  EXPECT_FALSE(ClipboardReadFailed());
  EXPECT_EQ(read.size(), std::size_t{64} << 20);
  EXPECT_EQ(std::count(read.begin(), read.end(), u'a'), std::ptrdiff_t{64} << 20);
}

// An owner without UTF-8 is asked for the forms of text it names; STRING is ISO 8859-1.
TEST_F(X11ClipboardTest, AnOwnerOfLatin1TextIsReadInIt) {
  OwnWithHelper("latin1");
  EXPECT_EQ(ClipboardText(), u"grüße");
  EXPECT_FALSE(ClipboardReadFailed());
}

}  // namespace
}  // namespace brindlecove::testing

// Runs on the x11 driver, whatever the environment names: the X clipboard is what is tested.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new brindlecove::testing::X11Display);
  return RUN_ALL_TESTS();
}
