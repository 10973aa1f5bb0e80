/*
 * Damaged, oversized and unreadable pictures must come back as null with a single error line,
 * while the largest allowed side still loads. The bad inputs are made by cutting a valid PNG,
 * garbling its pixels or rewriting its header, and each is paired with the beginning of the reason
 * it must give. The parameterized test sends the same bytes through the file, strip and memory
 * loaders. The other tests cover unreadable paths and the count of missing folders.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"

namespace brindlecove::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes SmallRgb() {
  PngRecipe recipe = MakeRecipe(8, 8, PNG_COLOR_TYPE_RGB, 8);
  for (int i = 0; i < 8 * 8 * 3; ++i) recipe.samples.push_back(std::uint16_t(i * 31 % 256));
  return EncodePng(recipe);
}

Bytes GreyLine(int width, int height) {
  PngRecipe recipe = MakeRecipe(width, height, PNG_COLOR_TYPE_GRAY, 1);
  recipe.samples.assign(std::size_t(width) * height, 1);
  return EncodePng(recipe);
}

// The cuts follow the PNG layout: 8 keeps just the signature, 20 stops inside the header after the
// width, and dropping the last 12 bytes removes exactly the end chunk.
Bytes Truncated(std::size_t keep) {
  Bytes png = SmallRgb();
  png.resize(keep);
  return png;
}

// Gives the offset of the type name, so the chunk's length lies four bytes before it and its data
// four bytes after; an absent type gives png.size().
std::size_t FindChunk(const Bytes& png, const std::string& type) {
  const auto found = std::search(png.begin(), png.end(), type.begin(), type.end());
  return static_cast<std::size_t>(found - png.begin());
}

// Garbles the compressed pixels; with `fixCrc` the chunk checksum still matches, so that the
// inflater rather than the checksum finds the fault.
Bytes CorruptPixels(bool fixCrc) {
  Bytes png = SmallRgb();
  const std::size_t type = FindChunk(png, "IDAT");
  const std::uint32_t length = png_get_uint_32(png.data() + type - 4);
  // The two bytes skipped are the zlib header: it stays valid, so the fault lies in the compressed
  // stream behind it.
  for (std::size_t i = type + 4 + 2; i < type + 4 + length; ++i) png[i] ^= 0x5a;
  if (fixCrc) {
    // A chunk checksum covers the type and the data but not the length field, hence length + 4
    // bytes.
    const auto crc = crc32(0, png.data() + type, length + 4);
    png_save_uint_32(png.data() + type + 4 + length, static_cast<png_uint_32>(crc));
  }
  return png;
}

Bytes WithSize(Bytes png, std::uint32_t width, std::uint32_t height) {
  PatchDeclaredSize(png, width, height);
  return png;
}

// Declares an ancillary chunk of `length` bytes right after the header, with only a few of them
// present.
Bytes WithShortChunk(Bytes png, const std::string& type, std::uint32_t length) {
  // 8 signature bytes plus the 25-byte IHDR chunk: length 4, type 4, data 13, checksum 4.
  constexpr std::size_t kAfterHeader = 33;
  Bytes chunk(4, 0);
  png_save_uint_32(chunk.data(), length);
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), {1, 2, 3, 4});
  // The original chunks slide behind the new one and count as more of its data, so the file ends
  // long before the declared length is reached.
  png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return png;
}

struct BadInput {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  // A function, so that the bytes are built when the test runs and not while the table is set up.
  std::function<Bytes()> bytes;
  std::string reason;  // how the error line's reason begins
};

void PrintTo(const BadInput& input, std::ostream* out) {
  *out << input.name;
}

std::vector<BadInput> BadInputs() {
  // The size must be checked ahead of the pixels: a side of 16385 is refused as too large although
  // its data is short as well, while 16384 passes that check and fails for want of data.
  return {
      {"Empty", [] { return Bytes{}; }, "empty file"},
      {"NotPng", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}; }, "not a PNG file"},
      {"SignatureOnly", [] { return Truncated(8); }, "truncated PNG data"},
      {"CutInHeader", [] { return Truncated(20); }, "truncated PNG data"},
      {"CutInPixels", [] { return Truncated(SmallRgb().size() / 2 + 20); }, "truncated PNG data"},
      {"NoEnd", [] { return Truncated(SmallRgb().size() - 12); }, "truncated PNG data"},
      {"BadChecksum", [] { return CorruptPixels(false); }, "corrupt PNG data"},
      {"BadCompressedData", [] { return CorruptPixels(true); }, "corrupt PNG data"},
      {"TooWide", [] { return WithSize(GreyLine(4, 1), 16385, 1); }, "too large"},
      {"TooTall", [] { return WithSize(GreyLine(1, 4), 1, 16385); }, "too large"},
      {"SizeOfNothing", [] { return WithSize(GreyLine(4, 1), 0, 1); }, "corrupt PNG data"},
      // A few bytes cannot inflate to a gigabyte of pixels.
      {"HugeButShort", [] { return WithSize(SmallRgb(), 16384, 16384); }, "truncated PNG data"},
      // libpng would allocate the whole chunk before reading it.
      {"ChunkOfGigabytes", [] { return WithShortChunk(SmallRgb(), "sCAL", 0x60000000); },
       "truncated PNG data"},
  };
}

class BadFile : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadFile, IsRejectedWithOneLine) {
  const BadInput& input = GetParam();
  const Bytes bytes = input.bytes();
  const std::string path = WriteTempFile(input.name + ".png", bytes);
  ExpectRejected([&] { return LoadImage(path, kImageAutoFlags); }, path, input.reason);
  ExpectRejected([&] { return LoadImageStrip(path, 1, 1, 0, 1, kImageAutoFlags); }, path,
                 input.reason);
  ExpectRejected([&] { return DecodeImage(bytes, "memory", 0); }, "memory", input.reason);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadFile, ::testing::ValuesIn(BadInputs()),
                         [](const auto& info) { return info.param.name; });

TEST(LoadImage, UnreadablePathsAreRejectedWithOneLine) {
  const std::string missing = ::testing::TempDir() + "no/such/picture.png";
  ExpectRejected([&] { return LoadImage(missing, 0); }, missing, "file not found");
  ExpectRejected([&] { return LoadImageStrip(missing, 1, 1, 0, 1, 0); }, missing, "file not found");
  const std::string folder = ::testing::TempDir();
  ExpectRejected([&] { return LoadImage(folder, 0); }, folder, "cannot read file");
}

// A wrong skin folder is counted, so that gadgets can fall back on the built-in look; a file
// missing from a folder that is there, or one that does not decode, is not.
TEST(LoadImage, OnlyLoadsFromAMissingFolderCountAsMissingFolders) {
  const std::string here = ::testing::TempDir();
  // The count lives on across tests, and the test above raises it too, so only the difference is
  // checked.
  const int before = MissingImageFolders();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadImage(here + "no_such_picture.png", 0), nullptr);
  EXPECT_EQ(LoadImage(here, 0), nullptr);
  EXPECT_EQ(MissingImageFolders(), before);
  EXPECT_EQ(LoadImageStrip(here + "no/such/strip.png", 1, 1, 0, 1, 0), nullptr);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(MissingImageFolders(), before + 1);
}

TEST(LoadImage, LargestSideIsAccepted) {
  const ImageRef wide = DecodeImage(GreyLine(kMaxImageSide, 1), "wide", 0);
  const ImageRef tall = DecodeImage(GreyLine(1, kMaxImageSide), "tall", 0);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(tall, nullptr);
  EXPECT_EQ(wide->width, kMaxImageSide);
  EXPECT_EQ(tall->height, kMaxImageSide);
  // A one-bit sample of 1 expands to white; the last pixel shows that the far end of the row was
  // decoded.
  EXPECT_EQ(PixelAt(*wide, 0, kMaxImageSide - 1, 0), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace brindlecove::testing
