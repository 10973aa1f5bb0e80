// A test fixture that installs a recording platform for each test and removes it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/recording_platform.h"

namespace brindlecove {

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { UsePlatform(&platform); }
  void TearDown() override { UsePlatform(nullptr); }

  RecordingPlatform platform;
};

}  // namespace brindlecove
