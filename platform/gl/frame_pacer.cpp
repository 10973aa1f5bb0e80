/*
 * Turns a frame rate into whole-millisecond deadlines, carrying the fraction over from frame to
 * frame and sleeping through an injected clock.
 */
#include "platform/gl/frame_pacer.h"

#include <chrono>
#include <thread>

namespace brindlecove {

std::int64_t SteadyFrameClock::NowMs() {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  return duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::SleepMs(std::int64_t ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

FramePacer::FramePacer(int hertz, FrameClock& clock) : clock_(clock), hertz_(hertz) {
  if (hertz_ > 0) {
    period_ = 1000 / hertz_;
    remainder_ = 1000 - period_ * hertz_;
  }
  due_ = clock_.NowMs();
}

void FramePacer::WaitForNextFrame() {
  if (hertz_ <= 0) return;
  due_ += period_;
  accumulator_ += remainder_;
  // At 60 hertz the period is 16 and the remainder 40: the accumulator goes 40, 80 - 60 = 20, 60 -
  // 60 = 0, giving periods of 16, 17 and 17, or 50 ms for three frames.
  if (accumulator_ >= hertz_) {
    accumulator_ -= hertz_;
    due_ += 1;
  }
  const std::int64_t now = clock_.NowMs();
  const std::int64_t wait = due_ - now;
  if (wait > 0) {
    clock_.SleepMs(wait);
  } else {
    due_ = now;
  }
}

}  // namespace brindlecove
