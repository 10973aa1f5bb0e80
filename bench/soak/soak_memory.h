// The soak programs' memory figures: the process's resident set at the start, after the first
// 1,000 frames, at the end, and its peak, from /proc/self/status.
#pragma once

namespace brindlecove::soak {

class SoakMemory {
 public:
  // Takes the start figure now.
  explicit SoakMemory(int frames);
  // After every frame, with the number of frames shown so far.
  void FrameShown(int shown);
  // Prints the figures; true when the end is within 10% of the figure after 1,000 frames.
  bool Report() const;

 private:
  int frames_;
  long startKb_;
  long settledKb_ = 0;
  long endKb_ = 0;
};

// The frame count from the first argument (100,000 when absent); 0 when it is not a number of at
// least 1,000 frames.
int FramesFromArgument(int argc, char** argv);

}  // namespace brindlecove::soak
