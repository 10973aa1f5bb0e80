// Paths that are no ordinary picture file are refused with one line, without blocking, without
// reading an endless stream and without reading a huge file whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "brindlecove/platform/image.h"
#include "platform/core/asset_file.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"
#include "tests/support/hostile_files.h"

namespace brindlecove::testing {
namespace {

std::vector<std::uint8_t> SmallPng() {
  return EncodePng(MakeRecipe(2, 2, PNG_COLOR_TYPE_GRAY, 8, {0, 85, 170, 255}));
}

void ExpectBothLoadsRejected(const std::string& path, const std::string& reason) {
  ExpectRejected([&] { return LoadImage(path, kImageAutoFlags); }, path, reason);
  ExpectRejected([&] { return LoadImageStrip(path, 1, 1, 0, 1, kImageAutoFlags); }, path, reason);
}

TEST(ImageFiles, FifoIsRefusedWithoutWaitingForAWriter) {
  const HostileFiles files;
  const std::string fifo = files.Fifo();
  const FifoRelease release(fifo);
  ExpectBothLoadsRejected(fifo, "not a regular file (a FIFO)");
  EXPECT_FALSE(release.Released()) << "the load waited for a writer";
}

TEST(ImageFiles, OtherKindsOfFileAreRefused) {
  const HostileFiles files;
  ExpectBothLoadsRejected(files.LinkToDevZero(), "not a regular file (a character device)");
  ExpectBothLoadsRejected(files.Socket(), "not a regular file (a socket)");
}

TEST(ImageFiles, GigabyteBehindASignatureIsRefusedUnread) {
  const HostileFiles files;
  const std::string huge = files.Sparse("huge.png", std::uint64_t{1} << 30, SmallPng());
  ExpectBothLoadsRejected(huge, "file too large (more than 67108864 bytes)");
}

// Trailing bytes after the end chunk do not matter to the picture, so padding shows the cap.
TEST(ImageFiles, PictureUpToTheSizeCapLoads) {
  const HostileFiles files;
  const std::string atCap = files.Sparse("at-cap.png", kMaxAssetFileBytes, SmallPng());
  const std::string overCap = files.Sparse("over-cap.png", kMaxAssetFileBytes + 1, SmallPng());
  const ImageRef image = LoadImage(atCap, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(PixelAt(*image, 0, 1, 1), (Rgba{255, 255, 255, 255}));
  ExpectBothLoadsRejected(overCap, "file too large");
}

}  // namespace
}  // namespace brindlecove::testing
