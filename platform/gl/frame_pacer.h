// Software frame pacing: sleeps to an accumulated deadline so that the frame periods average
// exactly 1000 / hertz ms, whatever the display's own refresh rate.
#pragma once

#include <cstdint>

namespace brindlecove {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual std::int64_t NowMs() = 0;
  virtual void SleepMs(std::int64_t ms) = 0;
};

// Monotonic time; sleeps without spinning.
class SteadyFrameClock final : public FrameClock {
 public:
  std::int64_t NowMs() override;
  void SleepMs(std::int64_t ms) override;
};

class FramePacer {
 public:
  // Starts the schedule now; hertz <= 0 never waits.
  FramePacer(int hertz, FrameClock& clock);

  // Sleeps until the next frame is due. A frame that is already late starts a new schedule
  // instead of a burst of catch-up frames.
  void WaitForNextFrame();

 private:
  FrameClock& clock_;
  int hertz_;
  std::int64_t period_ = 0;
  std::int64_t remainder_ = 0;
  std::int64_t accumulator_ = 0;
  std::int64_t due_ = 0;
};

}  // namespace brindlecove
