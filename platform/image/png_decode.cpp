#include "platform/image/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace brindlecove::detail {
namespace {

constexpr std::size_t kChunkMallocMax = std::size_t{4} << 20;
// libpng leaves some ancillary chunks (sCAL, for one) out of the chunk limit above, so a few bytes
// that declare a chunk of gigabytes have it allocate as much. Its own row buffers stay far below
// this for any side up to a million pixels.
constexpr png_alloc_size_t kLargestLibpngBlock = std::size_t{16} << 20;
// No deflate stream expands more than 1032-fold, so a file much shorter than its pixels is cut off
// or lying about its size; rejecting it early spares a huge allocation.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Everything that libpng's callbacks touch: plain data only, as errors leave by longjmp.
struct ReadState {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;
  bool ranOut = false;
  char message[200] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

// libpng warns about harmless oddities (bad ancillary chunks, sRGB profiles); users need not know.
void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

png_voidp AllocateBounded(png_structp /*png*/, png_alloc_size_t size) {
  return size <= kLargestLibpngBlock ? std::malloc(size) : nullptr;
}

void Release(png_structp /*png*/, png_voidp block) {
  std::free(block);
}

void ReadPngBytes(png_structp png, png_bytep out, std::size_t count) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (count > state->size - state->offset) {
    state->ranOut = true;
    png_error(png, "unexpected end of data");
  }
  std::memcpy(out, state->data + state->offset, count);
  state->offset += count;
}

struct PictureHeader {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool hasAlpha = false;
  std::size_t sourceRowBytes = 0;  // as stored in the file, before any transform
  std::size_t rowBytes = 0;        // after the transforms to RGBA8
};

// The two functions below hold setjmp: no object with a destructor may live in them, since
// longjmp would skip it.
bool ReadHeader(png_structp png, png_infop info, PictureHeader* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  header->width = png_get_image_width(png, info);
  header->height = png_get_image_height(png, info);
  header->sourceRowBytes = png_get_rowbytes(png, info);
  header->hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                     png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  header->rowBytes = png_get_rowbytes(png, info);
  return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, info);
  return true;
}

class PngReader {
 public:
  PngReader(ReadState& state, int maxSide)
      : png_(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning,
                                      nullptr, AllocateBounded, Release)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {
    if (!info_) return;
    png_set_read_fn(png_, &state, ReadPngBytes);
    png_set_user_limits(png_, maxSide, maxSide);
    png_set_chunk_malloc_max(png_, kChunkMallocMax);
#ifdef BRINDLECOVE_FUZZING
    // Mutated inputs seldom keep their checksums; the fuzzer should reach the decoding behind them.
    png_set_crc_action(png_, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  }
  ~PngReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool Ready() const {
    return info_ != nullptr;
  }
  png_structp png() const {
    return png_;
  }
  png_infop info() const {
    return info_;
  }

 private:
  png_structp png_;
  png_infop info_;
};

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kSignatureSize = 8;
  return bytes.size() >= kSignatureSize && png_sig_cmp(bytes.data(), 0, kSignatureSize) == 0;
}

std::string SizeText(std::uint64_t width, std::uint64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Reads the size from the IHDR chunk, which must come first, before libpng allocates anything.
Result<void> CheckDeclaredSides(std::span<const std::uint8_t> bytes, int maxSide) {
  constexpr std::size_t kTypeOffset = 12, kWidthOffset = 16, kHeightOffset = 20;
  static_assert(kPngHeadBytes == kHeightOffset + 4);
  if (bytes.size() < kPngHeadBytes) return {};
  if (std::string_view(reinterpret_cast<const char*>(bytes.data()) + kTypeOffset, 4) != "IHDR") {
    return {};
  }
  const png_uint_32 width = png_get_uint_32(bytes.data() + kWidthOffset);
  const png_uint_32 height = png_get_uint_32(bytes.data() + kHeightOffset);
  const auto side = static_cast<png_uint_32>(maxSide);
  if (width <= side && height <= side) return {};
  return Fail("too large (" + SizeText(width, height) + ", at most " + std::to_string(maxSide) +
              " on a side)");
}

Failure ReadFailure(const ReadState& state) {
  if (state.ranOut) return Fail("truncated PNG data");
  return Fail(std::string("corrupt PNG data (") + state.message + ")");
}

Result<void> CheckHeader(const PictureHeader& header, const ReadState& state,
                         const ImageBudget& budget) {
  if (std::uint64_t{header.sourceRowBytes} * header.height > state.size * kMaxDeflateRatio) {
    return Fail("truncated PNG data (too short for " + SizeText(header.width, header.height) + ")");
  }
  if (std::uint64_t{header.width} * header.height > static_cast<std::uint64_t>(budget.maxPixels)) {
    return Fail("too large (" + SizeText(header.width, header.height) + ", at most " +
                std::to_string(budget.maxPixels) + " pixels in all)");
  }
  // Guards the row pointers below against a transform that did not give four bytes a pixel.
  if (header.rowBytes != std::size_t{header.width} * 4) return Fail("unsupported pixel layout");
  return {};
}

Result<DecodedPicture> ReadPicture(PngReader& reader, const ReadState& state,
                                   const ImageBudget& budget) {
  PictureHeader header;
  if (!ReadHeader(reader.png(), reader.info(), &header)) return ReadFailure(state);
  if (auto fits = CheckHeader(header, state, budget); !fits) return fits.failure();

  std::vector<std::uint8_t> rgba(header.rowBytes * header.height);
  std::vector<png_bytep> rows(header.height);
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = rgba.data() + y * header.rowBytes;
  if (!ReadRows(reader.png(), reader.info(), rows.data())) return ReadFailure(state);

  DecodedPicture picture;
  picture.width = static_cast<int>(header.width);
  picture.height = static_cast<int>(header.height);
  picture.hasAlpha = header.hasAlpha;
  picture.rgba = std::move(rgba);
  return picture;
}

}  // namespace

Result<void> CheckPngHead(std::span<const std::uint8_t> head, const ImageBudget& budget) {
  if (head.empty()) return Fail("empty file");
  if (!HasPngSignature(head)) return Fail("not a PNG file");
  return CheckDeclaredSides(head, budget.maxSide);
}

Result<DecodedPicture> DecodePng(std::span<const std::uint8_t> png, const ImageBudget& budget) {
  if (auto head = CheckPngHead(png, budget); !head) return head.failure();
  ReadState state;
  state.data = png.data();
  state.size = png.size();
  PngReader reader(state, budget.maxSide);
  if (!reader.Ready()) return Fail("out of memory");
  return ReadPicture(reader, state, budget);
}

}  // namespace brindlecove::detail
