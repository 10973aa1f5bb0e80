// The committed pictures and font are what the asset program makes: the font byte for byte, each
// picture pixel for pixel as the image loader decodes it, so that another zlib, which compresses
// the same pixels into other bytes, is no change.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/image/png_decode.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result and no error, so a missing file shows up
// later as a difference or a failed decode.
Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Keys are paths relative to the root with forward slashes, so trees in different folders can be
// matched by name.
std::map<std::string, Bytes> ReadTree(const fs::path& root) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
    }
  }
  return files;
}

// Empty when the two files are the same asset, else what differs.
std::string AssetDifference(const std::string& name, const Bytes& made, const Bytes& committed) {
  // The name alone decides how files are compared. Anything not called .png must match byte for
  // byte.
  if (fs::path(name).extension() != ".png") return made == committed ? "" : "the bytes differ";
  const auto madeDecoded = brindlecove::detail::DecodePng(made, brindlecove::ImageBudget{});
  const auto committedDecoded =
      brindlecove::detail::DecodePng(committed, brindlecove::ImageBudget{});
  // The made file is checked first, so its reason is the one reported when neither file decodes.
  if (!madeDecoded) return madeDecoded.reason();
  if (!committedDecoded) return committedDecoded.reason();
  const brindlecove::detail::DecodedPicture& madePicture = madeDecoded.value();
  const brindlecove::detail::DecodedPicture& committedPicture = committedDecoded.value();
  // Sizes are compared before pixels because a 2 by 8 and a 4 by 4 picture hold equally many bytes
  // and could match by content.
  if (madePicture.width != committedPicture.width ||
      madePicture.height != committedPicture.height) {
    return "the sizes differ";
  }
  // The mask colour applies only to pictures without alpha, so that is part of the picture.
  if (madePicture.hasAlpha != committedPicture.hasAlpha) return "one has alpha, the other not";
  return madePicture.rgba == committedPicture.rgba ? "" : "the pixels differ";
}

// For pictures that a test expects to be valid. A failed decode is recorded as a test failure and
// gives an empty picture, so the caller can go on.
brindlecove::detail::DecodedPicture Decode(const Bytes& png) {
  auto decoded = brindlecove::detail::DecodePng(png, brindlecove::ImageBudget{});
  EXPECT_TRUE(decoded.ok()) << decoded.reason();
  return decoded ? std::move(decoded.value()) : brindlecove::detail::DecodedPicture{};
}

// Written by libpng's own encoder, whose bytes differ from the asset program's.
Bytes Encode(const brindlecove::detail::DecodedPicture& picture, bool withAlpha) {
  Bytes samples;
  // Each step is one RGBA pixel. Its three colour bytes are copied, and the fourth only when alpha
  // is wanted, so the samples match the format set below.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    samples.insert(samples.end(), picture.rgba.begin() + i, picture.rgba.begin() + i + 3);
    if (withAlpha) samples.push_back(picture.rgba[i + 3]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call only finds how much memory is needed. The second writes the file and sets size
  // to the bytes really used, to which the buffer is then cut.
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, samples.data(), 0, nullptr));
  Bytes png(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, samples.data(), 0, nullptr));
  png.resize(size);
  return png;
}

// Runs the asset program as a separate process on a temporary path of its own. The path is cleared
// before and after each test, and the test or the program decides what is created there.
class Regenerate : public testing::Test {
 protected:
  void SetUp() override {
    // Named per test and process, so that parallel test runs never share a folder.
    out_ =
        fs::temp_directory_path() / (std::string("brindlecove_assets_") +
                                     testing::UnitTest::GetInstance()->current_test_info()->name() +
                                     "_" + std::to_string(getpid()));
    // An earlier process with the same number may have left files behind, and ReadTree would count
    // them as made.
    fs::remove_all(out_);
  }
  void TearDown() override { fs::remove_all(out_); }

  // The arguments go through the shell as they are, so callers must quote paths themselves. A
  // result of 0 means that the program ran and succeeded.
  int Run(const std::string& arguments) const {
    return std::system((std::string("\"") + BRINDLECOVE_MAKE_ASSETS + "\" " + arguments).c_str());
  }

  fs::path out_;
};

TEST_F(Regenerate, ReproducesTheCommittedFiles) {
  ASSERT_EQ(Run("\"" + out_.string() + "\""), 0);
  const auto made = ReadTree(out_);
  const auto committed = ReadTree(BRINDLECOVE_GFX_DIR);
  ASSERT_EQ(made.size(), 11U);
  // Going through the committed files finds those that are no longer made. The equal counts after
  // the loop then rule out extra made files, since each committed name was found among them.
  for (const auto& [name, bytes] : committed) {
    const auto found = made.find(name);
    ASSERT_NE(found, made.end()) << name << " is not made by the asset program";
    EXPECT_EQ(AssetDifference(name, found->second, bytes), "")
        << name << " differs: run make_assets data/gfx";
  }
  EXPECT_EQ(made.size(), committed.size());
}

TEST_F(Regenerate, FailsWithoutAUsableOutputFolder) {
  // The first run gives no folder at all; the second names a path where a folder cannot be
  // created.
  EXPECT_NE(Run(""), 0);
  // The stream is a temporary that closes at the end of this statement, so the file exists before
  // the program runs.
  std::ofstream(out_) << "a file where the folder should go";
  EXPECT_NE(Run("\"" + out_.string() + "\""), 0);
}

const fs::path kGfx = BRINDLECOVE_GFX_DIR;

TEST(AssetComparison, TakesOtherBytesOfTheSamePixelsAsTheSamePicture) {
  for (const char* name : {"buttons/button2.png", "input.png", "cursor.png"}) {
    const Bytes committed = ReadFile(kGfx / name);
    const auto picture = Decode(committed);
    // Alpha is kept as it was, because a change there counts as a difference.
    const Bytes reencoded = Encode(picture, picture.hasAlpha);
    // Without differing bytes the next check would pass even for a plain byte comparison and prove
    // nothing.
    ASSERT_NE(reencoded, committed) << name;
    EXPECT_EQ(AssetDifference(name, reencoded, committed), "") << name;
  }
}

// Makes one small change at a time and expects the exact message for it, which also fixes the
// order of the checks in AssetDifference.
TEST(AssetComparison, TellsPicturesAndFontsApart) {
  const Bytes button = ReadFile(kGfx / "buttons/button2.png");
  const Bytes cursor = ReadFile(kGfx / "cursor.png");  // RGB, transparent by the mask colour
  const Bytes font = ReadFile(kGfx / "fonts/visitor.ttf");
  auto otherButton = Decode(button);
  // Pixels take four bytes, so pixel 123 starts at byte 492. Flipping the lowest bit changes its
  // red by one step, the smallest difference there can be.
  otherButton.rgba[std::size_t{4} * 123] ^= 1;  // pixel 123's red
  Bytes otherFont = font;
  otherFont[otherFont.size() / 2] ^= 1;
  const struct {
    const char* what;
    std::string name;
    Bytes made;
    // A reference is enough here, as the files it names are locals that outlive the table.
    const Bytes& committed;
    std::string difference;
  } kCases[] = {
      {"one pixel's red", "buttons/button2.png", Encode(otherButton, true), button,
       "the pixels differ"},
      {"another picture", "buttons/button2.png", cursor, button, "the sizes differ"},
      {"the same colours with alpha", "cursor.png", Encode(Decode(cursor), true), cursor,
       "one has alpha, the other not"},
      {"no picture at all", "cursor.png", font, cursor, "not a PNG file"},
      {"one bit of the font", "fonts/visitor.ttf", otherFont, font, "the bytes differ"},
      {"the same font", "fonts/visitor.ttf", font, font, ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(AssetDifference(c.name, c.made, c.committed), c.difference) << c.what;
  }
}

}  // namespace
