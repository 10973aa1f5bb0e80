// The test main of binaries that open windows or read input through SDL. They run on the offscreen
// driver, whatever display the environment names: under an X server the real pointer would move
// their pointer, and its events would land in the queues that the tests fill themselves.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
