#include "platform/gl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace brindlecove {
namespace {

// Time moves only when the pacer sleeps or the test lets a frame's work take time.
class FakeClock final : public FrameClock {
 public:
  explicit FakeClock(std::int64_t start) : now(start) {}
  std::int64_t NowMs() override { return now; }
  void SleepMs(std::int64_t ms) override {
    sleeps.push_back(ms);
    now += ms;
  }

  std::int64_t now;
  std::vector<std::int64_t> sleeps;
};

// The moments at which frames are presented, each frame's own work taking `workMs`.
std::vector<std::int64_t> PresentTimes(FramePacer& pacer, FakeClock& clock, int frames,
                                       std::int64_t workMs) {
  std::vector<std::int64_t> times;
  for (int i = 0; i < frames; ++i) {
    clock.now += workMs;
    pacer.WaitForNextFrame();
    times.push_back(clock.now);
  }
  return times;
}

TEST(FramePacerTest, SixtyHertzFollowsSixteenSeventeenSeventeen) {
  FakeClock clock(5000);
  FramePacer pacer(60, clock);
  const auto times = PresentTimes(pacer, clock, 6, 0);
  EXPECT_EQ(times, (std::vector<std::int64_t>{5016, 5033, 5050, 5066, 5083, 5100}));
}

TEST(FramePacerTest, PeriodsAverageExactlyToTheRate) {
  struct Case {
    int hertz;
    int frames;
    std::int64_t totalMs;
  };
  for (const Case& c : {Case{60, 60, 1000}, Case{60, 600, 10000}, Case{50, 50, 1000},
                        Case{144, 144, 1000}, Case{30, 90, 3000}}) {
    SCOPED_TRACE(c.hertz);
    FakeClock clock(0);
    FramePacer pacer(c.hertz, clock);
    // Work that takes less than a period does not shift the schedule.
    EXPECT_EQ(PresentTimes(pacer, clock, c.frames, 3).back(), c.totalMs);
  }
}

TEST(FramePacerTest, ALateFrameStartsANewScheduleWithoutCatchingUp) {
  FakeClock clock(0);
  FramePacer pacer(60, clock);
  PresentTimes(pacer, clock, 3, 0);  // on schedule: 16, 33, 50
  clock.now += 100;                  // a slow frame: due at 66, now 150
  pacer.WaitForNextFrame();
  EXPECT_EQ(clock.now, 150);
  // The next frames follow a period after the late one (the remainder keeps accumulating),
  // not a burst of catch-up frames.
  const auto times = PresentTimes(pacer, clock, 3, 0);
  EXPECT_EQ(times, (std::vector<std::int64_t>{167, 184, 200}));
}

TEST(FramePacerTest, SleepsOnceAFrameAndNeverForNothing) {
  FakeClock clock(0);
  FramePacer pacer(60, clock);
  PresentTimes(pacer, clock, 30, 5);
  ASSERT_EQ(clock.sleeps.size(), 30u);
  for (std::int64_t ms : clock.sleeps) EXPECT_GT(ms, 0);

  clock.sleeps.clear();
  PresentTimes(pacer, clock, 10, 40);  // every frame late
  EXPECT_TRUE(clock.sleeps.empty());
}

TEST(FramePacerTest, NoRateNeverWaits) {
  for (int hertz : {0, -1}) {
    FakeClock clock(0);
    FramePacer pacer(hertz, clock);
    PresentTimes(pacer, clock, 5, 0);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(clock.now, 0);
  }
}

}  // namespace
}  // namespace brindlecove
