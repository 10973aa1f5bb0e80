/*
 * Encodes a picture to PNG bytes in memory and writes byte vectors to disk. EncodePng packs the
 * pixels and owns every buffer, while WritePicture makes the libpng calls that can fail and
 * reports failure as a bool. That split keeps the jump out of libpng away from objects with
 * destructors, and the exception is thrown only after libpng's structures are freed.
 */
#include "tools/assets/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace brindlecove::assets {
namespace {

// The io pointer is the output vector that WritePicture registered with png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Memory output has nothing to flush, but a null callback would make libpng fall back to its own
// flush for stdio files.
void FlushNothing(png_structp /*png*/) {}

std::vector<png_byte> PackPixels(const Raster& picture, PngColor color) {
  std::vector<png_byte> packed;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba pixel = picture.At(x, y);
      packed.insert(packed.end(), {pixel.r, pixel.g, pixel.b});
      if (color == PngColor::kRgba) packed.push_back(pixel.a);
    }
  }
  return packed;
}

// libpng reports errors by longjmp, so this frame holds nothing that needs a destructor.
bool WritePicture(png_structp png, png_infop info, std::vector<std::uint8_t>* out,
                  png_uint_32 width, png_uint_32 height, int colorType, png_bytepp rows) {
  // Must come before the calls below: an error in any of them jumps back here, and setjmp then
  // returns a nonzero value.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendBytes, FlushNothing);
  png_set_compression_level(png, Z_BEST_COMPRESSION);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_compression_mem_level(png, 8);
  png_set_compression_window_bits(png, 15);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Raster& picture, PngColor color) {
  std::vector<png_byte> pixels = PackPixels(picture, color);
  // The rows are packed without padding: 32 pixels of RGB take 96 bytes, with alpha 128. The
  // height cannot be zero, as Raster refuses empty pictures.
  const std::size_t rowBytes = pixels.size() / static_cast<std::size_t>(picture.Height());
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.Height()));
  // These pointers lead into `pixels`, which must not be resized until the picture is written.
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + rowBytes * y;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<std::uint8_t> out;
  const bool written =
      info && WritePicture(png, info, &out, static_cast<png_uint_32>(picture.Width()),
                           static_cast<png_uint_32>(picture.Height()),
                           color == PngColor::kRgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA,
                           rows.data());
  // Runs on success and failure alike, and before the throw, so libpng's memory is released either
  // way.
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("PNG encoding failed");
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed through the write, so this one check covers both
  // cases.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace brindlecove::assets
