/*
 * Encodes PNG pictures into byte vectors through libpng, so that tests get files of a chosen
 * colour type, bit depth and transparency. A recipe's samples are packed row by row into the
 * file's bit layout, the header settings go to libpng, and its write callback appends the output
 * to the vector. Blank pictures need no recipe. A finished file can afterwards be made to declare
 * another size.
 */
#include "tests/images/png_writer.h"

#include <zlib.h>

#include <cstddef>

namespace brindlecove::testing {
namespace {

int ChannelCount(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

// Packs one row of samples as PNG stores them: sub-byte samples from the high bit down, 16-bit
// samples big-endian.
std::vector<std::uint8_t> PackRow(const std::uint16_t* samples, int count, int bitDepth) {
  // Rounds up to whole bytes: 9 one-bit samples need (9 + 7) / 8 = 2.
  std::vector<std::uint8_t> row((std::size_t(count) * bitDepth + 7) / 8);
  for (std::size_t i = 0; i < std::size_t(count); ++i) {
    if (bitDepth == 16) {
      row[2 * i] = static_cast<std::uint8_t>(samples[i] >> 8);
      row[2 * i + 1] = static_cast<std::uint8_t>(samples[i] & 0xff);
    } else {
      const std::size_t bit = i * bitDepth;
      // With 2-bit samples, the second one starts at bit 2 and is shifted by 8 - 2 - 2 = 4.
      // Samples must fit the bit depth, or their upper bits would run into the neighbour before
      // them.
      const int shift = 8 - bitDepth - static_cast<int>(bit % 8);
      row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (samples[i] << shift));
    }
  }
  return row;
}

// libpng calls this with each piece of output; the io pointer is the vector given to
// png_set_write_fn, which must outlive the writing.
void AppendBytes(png_structp png, png_bytep data, std::size_t size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// info is made from png, so png must stay declared first. The destructor frees both, so an
// instance must not be copied.
struct WriteStructs {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  ~WriteStructs() { png_destroy_write_struct(&png, &info); }
};

// Must run before png_write_info, which writes the tRNS chunk from these settings.
void SetTransparency(const WriteStructs& out, const PngRecipe& recipe) {
  if (!recipe.paletteAlpha.empty()) {
    png_set_tRNS(out.png, out.info, recipe.paletteAlpha.data(),
                 static_cast<int>(recipe.paletteAlpha.size()), nullptr);
  }
  if (recipe.transparentKey) {
    png_color_16 key = *recipe.transparentKey;
    png_set_tRNS(out.png, out.info, nullptr, 0, &key);
  }
}

}  // namespace

PngRecipe MakeRecipe(int width, int height, int colorType, int bitDepth,
                     std::vector<std::uint16_t> samples) {
  PngRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  recipe.colorType = colorType;
  recipe.bitDepth = bitDepth;
  recipe.samples = std::move(samples);
  return recipe;
}

png_color_16 GreyKey(std::uint16_t grey) {
  png_color_16 key{};
  key.gray = grey;
  return key;
}

png_color_16 RgbKey(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
  png_color_16 key{};
  key.red = red;
  key.green = green;
  key.blue = blue;
  return key;
}

// The recipe must hold at least width * channels * height samples: an 8 x 8 RGB picture needs 192.
std::vector<std::uint8_t> EncodePng(const PngRecipe& recipe) {
  const int rowSamples = recipe.width * ChannelCount(recipe.colorType);
  std::vector<std::vector<std::uint8_t>> rows;
  std::vector<png_bytep> rowPointers;
  rows.reserve(recipe.height);
  rowPointers.reserve(recipe.height);
  for (int y = 0; y < recipe.height; ++y) {
    rows.push_back(
        PackRow(recipe.samples.data() + std::size_t(y) * rowSamples, rowSamples, recipe.bitDepth));
  }
  for (auto& row : rows) rowPointers.push_back(row.data());

  std::vector<std::uint8_t> bytes;
  WriteStructs out;  // libpng aborts the test run on a writing error: the recipes here are valid
  png_set_write_fn(out.png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(out.png, out.info, recipe.width, recipe.height, recipe.bitDepth, recipe.colorType,
               recipe.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!recipe.palette.empty()) {
    png_set_PLTE(out.png, out.info, recipe.palette.data(), static_cast<int>(recipe.palette.size()));
  }
  SetTransparency(out, recipe);
  png_write_info(out.png, out.info);
  // The whole image is passed at once, so that libpng can go over the rows several times for an
  // interlaced picture; the row buffers must stay alive until then.
  png_write_image(out.png, rowPointers.data());
  png_write_end(out.png, nullptr);
  return bytes;
}

std::vector<std::uint8_t> EncodeBlankPng(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes;
  WriteStructs out;
  png_set_write_fn(out.png, &bytes, AppendBytes, nullptr);
  png_set_IHDR(out.png, out.info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(out.png, out.info);
  // Zero bits are black and the rows are all alike, so one buffer serves the whole picture.
  // Widening before adding 7 keeps a width near the 32-bit limit from wrapping.
  std::vector<std::uint8_t> row((std::size_t{width} + 7) / 8);
  for (std::uint32_t y = 0; y < height; ++y) png_write_row(out.png, row.data());
  png_write_end(out.png, nullptr);
  return bytes;
}

void PatchDeclaredSize(std::vector<std::uint8_t>& png, std::uint32_t width, std::uint32_t height) {
  // IHDR follows the 8-byte signature and a 4-byte length: type at 12, width at 16, height at 20,
  // five one-byte settings, checksum at 29. The checksum covers the 17 bytes from the type on. The
  // vector must begin with a complete header.
  constexpr std::size_t kTypeOffset = 12, kWidthOffset = 16, kHeightOffset = 20, kCrcOffset = 29;
  png_save_uint_32(png.data() + kWidthOffset, width);
  png_save_uint_32(png.data() + kHeightOffset, height);
  const auto crc = crc32(0, png.data() + kTypeOffset, kCrcOffset - kTypeOffset);
  png_save_uint_32(png.data() + kCrcOffset, static_cast<png_uint_32>(crc));
}

}  // namespace brindlecove::testing
