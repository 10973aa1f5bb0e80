/*
 * Turns PNG bytes, from memory or from a file, into shared TImage objects holding either one frame
 * or a run of equal cells cut from a grid. Both sources end in DecodeSingle or DecodeStrip, which
 * decode under the current budget, resolve the flags, apply the mask colour and build the image.
 * Reported then turns a failure into null for the caller. The mask colour and the budget are
 * globals read during a load, so they must be set before the loads they should affect.
 */
#include "brindlecove/platform/image.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/core/asset_file.h"
#include "platform/image/png_decode.h"

namespace brindlecove {
namespace {

using detail::DecodedPicture;

constexpr std::size_t kBytesPerPixel = 4;

MaskColor gMaskColor;
ImageBudget gBudget;

// Holds the caller's numbers unchecked until CheckLayout has passed them. Cells count from 0, left
// to right and then down.
struct StripLayout {
  int cellWidth = 0;
  int cellHeight = 0;
  int firstCell = 0;
  int cellCount = 0;
};

using PngBytes = std::span<const std::uint8_t>;

// The public edge: a failure becomes one line on stderr and a null image.
int gMissingFolders = 0;

ImageRef Reported(const std::string& name, Result<ImageRef> image) {
  if (image) return std::move(*image);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(name).parent_path();
  // A name without a folder part is tested against the current directory. The error_code overload
  // keeps a failed lookup from throwing; it gives false, so the folder counts as missing.
  if (!std::filesystem::is_directory(folder.empty() ? "." : folder, error)) ++gMissingFolders;
  std::fprintf(stderr, "Cannot load image \"%s\": %s\n", name.c_str(), image.reason().c_str());
  return nullptr;
}

// kImageAutoFlags is -1, which has every bit set, so it must be replaced before any flag is
// tested; otherwise kImageMipmapped would seem to be requested too.
int ResolveFlags(int flags) {
  return flags == kImageAutoFlags ? kImageMasked | kImageFiltered : flags;
}

// Only pictures without alpha are masked: the alpha that a picture brings is its own.
void ApplyMask(DecodedPicture& picture, int flags) {
  if ((flags & kImageMasked) == 0 || picture.hasAlpha) return;
  const MaskColor mask = gMaskColor;
  for (std::size_t i = 0; i < picture.rgba.size(); i += kBytesPerPixel) {
    std::uint8_t* pixel = &picture.rgba[i];
    // The match is exact and only alpha changes: with mask 255, 0, 255 a pixel of 254, 0, 255
    // stays opaque.
    if (pixel[0] == mask.r && pixel[1] == mask.g && pixel[2] == mask.b) pixel[3] = 0;
  }
}

// Width and height are those of one frame, and the pixels must hold width * height * 4 bytes for
// each frame, since FramePixels computes its offsets from these fields alone.
ImageRef MakeImage(int width, int height, int frames, int flags, std::vector<std::uint8_t> pixels) {
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  image->frames = frames;
  image->flags = flags;
  image->pixels = std::move(pixels);
  return image;
}

std::string LayoutText(const StripLayout& layout) {
  return "cells of " + std::to_string(layout.cellWidth) + " x " +
         std::to_string(layout.cellHeight) + ", first cell " + std::to_string(layout.firstCell) +
         ", cell count " + std::to_string(layout.cellCount);
}

// Must run before CheckCellsFit and CutCells, which divide by the cell sides.
Result<void> CheckLayout(const StripLayout& layout) {
  if (layout.cellWidth > 0 && layout.cellHeight > 0 && layout.firstCell >= 0 &&
      layout.cellCount > 0) {
    return {};
  }
  return Fail("bad strip layout (" + LayoutText(layout) + ")");
}

// Only whole cells count. A 100 x 50 picture with cells of 32 x 16 holds 3 * 3 = 9, so first cell
// 6 with count 3 fits and count 4 fails. The sum is taken in 64 bits because two large ints could
// overflow.
Result<void> CheckCellsFit(const StripLayout& layout, const DecodedPicture& picture) {
  const std::int64_t cells =
      std::int64_t{picture.width / layout.cellWidth} * (picture.height / layout.cellHeight);
  if (std::int64_t{layout.firstCell} + layout.cellCount <= cells) return {};
  return Fail("too few cells (the picture holds " + std::to_string(cells) + ", the strip takes " +
              LayoutText(layout) + ")");
}

// Relies on CheckCellsFit: at least one cell fits, so cellsPerRow is not zero, and the range stays
// inside the picture. Copying row by row makes each cell contiguous, as TImage needs.
std::vector<std::uint8_t> CutCells(const DecodedPicture& picture, const StripLayout& layout) {
  const int cellsPerRow = picture.width / layout.cellWidth;
  const std::size_t sourceStride = std::size_t(picture.width) * kBytesPerPixel;
  const std::size_t cellStride = std::size_t(layout.cellWidth) * kBytesPerPixel;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(cellStride * layout.cellHeight * layout.cellCount);
  for (int cell = layout.firstCell; cell < layout.firstCell + layout.cellCount; ++cell) {
    const std::size_t left = std::size_t(cell % cellsPerRow) * cellStride;
    const std::size_t top = std::size_t(cell / cellsPerRow) * layout.cellHeight;
    for (int row = 0; row < layout.cellHeight; ++row) {
      // In a picture 100 pixels wide with cells of 32 x 16, cell 7 lies in column 1 and grid row
      // 2, so its first row starts at byte 32 * 400 + 128 = 12928. The stride is the full picture
      // width, which skips the 4 spare pixels at the right.
      const auto first = picture.rgba.begin() + (top + row) * sourceStride + left;
      pixels.insert(pixels.end(), first, first + cellStride);
    }
  }
  return pixels;
}

Result<ImageRef> DecodeSingle(PngBytes png, int flags) {
  auto picture = detail::DecodePng(png, gBudget);
  if (!picture) return picture.failure();
  const int resolved = ResolveFlags(flags);
  ApplyMask(*picture, resolved);
  return MakeImage(picture->width, picture->height, 1, resolved, std::move(picture->rgba));
}

// The layout is checked first, as that needs no decoding; whether the cells fit is known only once
// the picture's size is. Masking comes before cutting because it works on the whole picture in
// place.
Result<ImageRef> DecodeStrip(PngBytes png, const StripLayout& layout, int flags) {
  if (auto valid = CheckLayout(layout); !valid) return valid.failure();
  auto picture = detail::DecodePng(png, gBudget);
  if (!picture) return picture.failure();
  if (auto fits = CheckCellsFit(layout, *picture); !fits) return fits.failure();
  const int resolved = ResolveFlags(flags);
  ApplyMask(*picture, resolved);
  return MakeImage(layout.cellWidth, layout.cellHeight, layout.cellCount, resolved,
                   CutCells(*picture, layout));
}

// The picture's signature and size are checked from the file's first bytes, before the rest of
// it is read.
Result<ImageRef> FromFile(const std::string& path,
                          const std::function<Result<ImageRef>(PngBytes)>& decode) {
  AssetFileRules rules;
  rules.headBytes = detail::kPngHeadBytes;
  // DecodePng repeats this check on the full data, as bytes decoded from memory do not pass
  // through here.
  rules.checkHead = [](PngBytes head) { return detail::CheckPngHead(head, gBudget); };
  auto bytes = ReadAssetFile(path, rules);
  if (!bytes) return bytes.failure();
  return decode(*bytes);
}

}  // namespace

const std::uint8_t* TImage::FramePixels(int frame) const {
  if (frame < 0 || frame >= frames) return nullptr;
  // Frames of 32 x 16 take 2048 bytes, so frame 2 starts at byte 4096. The cast comes first so
  // that the whole product is computed in size_t. The pointer lasts only while the image and its
  // pixel vector stay unchanged.
  return pixels.data() + std::size_t(frame) * width * height * kBytesPerPixel;
}

// Out-of-range channels are clamped, so 300 becomes 255 and -5 becomes 0. Images already made keep
// their alpha, since masking is written into their pixels.
void SetMaskColor(int r, int g, int b) {
  const auto channel = [](int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  };
  gMaskColor = {channel(r), channel(g), channel(b)};
}

MaskColor CurrentMaskColor() {
  return gMaskColor;
}

void SetImageBudget(const ImageBudget& budget) {
  // The decoder casts these limits to unsigned types, where a negative one would become a huge
  // allowance; as 0 it refuses pictures instead.
  gBudget = {std::max(budget.maxSide, 0), std::max<std::int64_t>(budget.maxPixels, 0)};
}

ImageBudget CurrentImageBudget() {
  return gBudget;
}

ImageRef DecodeImage(PngBytes png, const std::string& name, int flags) {
  return Reported(name, DecodeSingle(png, flags));
}

ImageRef DecodeImageStrip(PngBytes png, const std::string& name, int cellWidth, int cellHeight,
                          int firstCell, int cellCount, int flags) {
  const StripLayout layout{cellWidth, cellHeight, firstCell, cellCount};
  return Reported(name, DecodeStrip(png, layout, flags));
}

int MissingImageFolders() {
  return gMissingFolders;
}

ImageRef LoadImage(const std::string& path, int flags) {
  return Reported(path, FromFile(path, [flags](PngBytes png) { return DecodeSingle(png, flags); }));
}

ImageRef LoadImageStrip(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags) {
  const StripLayout layout{cellWidth, cellHeight, firstCell, cellCount};
  // Capturing the layout by reference works because FromFile calls the decoder before it returns.
  return Reported(path, FromFile(path, [&layout, flags](PngBytes png) {
                    return DecodeStrip(png, layout, flags);
                  }));
}

}  // namespace brindlecove
