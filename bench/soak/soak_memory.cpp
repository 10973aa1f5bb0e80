/*
 * Samples the process's resident memory from the kernel's status file and judges whether it stayed
 * level. The constructor takes the first figure, FrameShown the settled and final ones as their
 * frames pass, and Report compares those two. FramesFromArgument refuses runs too short to reach
 * the settled figure, on which both the comparison and its percentage depend.
 */
#include "bench/soak/soak_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace brindlecove::soak {
namespace {

constexpr int kSettlingFrames = 1000;
constexpr int kDefaultFrames = 100000;
constexpr double kAllowedGrowth = 0.10;

// A "Name:   123 kB" line of /proc/self/status, in kB; 0 when absent.
long StatusKb(const char* name) {
  std::ifstream status("/proc/self/status");
  const std::size_t length = std::strlen(name);
  for (std::string line; std::getline(status, line);) {
    // The colon must follow directly, so a longer name with the same beginning does not match.
    if (line.compare(0, length, name) == 0 && line[length] == ':') {
      return std::atol(line.c_str() + length + 1);
    }
  }
  return 0;
}

double Mb(long kb) {
  return static_cast<double>(kb) / 1024.0;
}

}  // namespace

SoakMemory::SoakMemory(int frames) : frames_(frames), startKb_(StatusKb("VmRSS")) {}

void SoakMemory::FrameShown(int shown) {
  if (shown == kSettlingFrames) settledKb_ = StatusKb("VmRSS");
  if (shown == frames_) endKb_ = StatusKb("VmRSS");
  // Ten progress lines for a round count; the divisor is at least 100 for counts
  // FramesFromArgument accepts.
  if (shown % (frames_ / 10) == 0) {
    std::printf("  frame %7d: %8.1f MB\n", shown, Mb(StatusKb("VmRSS")));
    std::fflush(stdout);
  }
}

bool SoakMemory::Report() const {
  // A settled figure of 50,000 kB allows an end of up to 55,000 kB.
  const long limitKb = static_cast<long>(static_cast<double>(settledKb_) * (1.0 + kAllowedGrowth));
  const bool flat = endKb_ <= limitKb;
  std::printf(
      "resident memory: start %.1f MB, after %d frames %.1f MB, end %.1f MB, peak %.1f MB\n",
      Mb(startKb_), kSettlingFrames, Mb(settledKb_), Mb(endKb_), Mb(StatusKb("VmHWM")));
  std::printf("%s: the end is %+.1f%% of the figure after %d frames (allowed %+.0f%%)\n",
              flat ? "flat" : "GROWING",
              100.0 * (static_cast<double>(endKb_) / static_cast<double>(settledKb_) - 1.0),
              kSettlingFrames, 100.0 * kAllowedGrowth);
  return flat;
}

int FramesFromArgument(int argc, char** argv) {
  if (argc < 2) return kDefaultFrames;
  char* end = nullptr;
  const long frames = std::strtol(argv[1], &end, 10);
  // An empty argument parses as 0 and an overflowing one as the largest long, so the range test
  // refuses both.
  if (*end != '\0' || frames < kSettlingFrames || frames > 100000000) return 0;
  return static_cast<int>(frames);
}

}  // namespace brindlecove::soak
