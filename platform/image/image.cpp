#include "brindlecove/platform/image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/image/png_decode.h"

namespace brindlecove {
namespace {

using detail::DecodedPicture;

constexpr std::size_t kBytesPerPixel = 4;

MaskColor gMaskColor;

struct StripLayout {
  int cellWidth = 0;
  int cellHeight = 0;
  int firstCell = 0;
  int cellCount = 0;
};

ImageRef Fail(const std::string& name, const std::string& reason) {
  std::fprintf(stderr, "Cannot load image \"%s\": %s\n", name.c_str(), reason.c_str());
  return nullptr;
}

int ResolveFlags(int flags) {
  return flags == kImageAutoFlags ? kImageMasked | kImageFiltered : flags;
}

// Only pictures without alpha are masked: the alpha that a picture brings is its own.
void ApplyMask(DecodedPicture& picture, int flags) {
  if ((flags & kImageMasked) == 0 || picture.hasAlpha) return;
  const MaskColor mask = gMaskColor;
  for (std::size_t i = 0; i < picture.rgba.size(); i += kBytesPerPixel) {
    std::uint8_t* pixel = &picture.rgba[i];
    if (pixel[0] == mask.r && pixel[1] == mask.g && pixel[2] == mask.b) pixel[3] = 0;
  }
}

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

std::string CheckLayout(const StripLayout& layout) {
  if (layout.cellWidth > 0 && layout.cellHeight > 0 && layout.firstCell >= 0 &&
      layout.cellCount > 0) {
    return {};
  }
  return "bad strip layout (" + LayoutText(layout) + ")";
}

std::string CheckCellsFit(const StripLayout& layout, const DecodedPicture& picture) {
  const std::int64_t cells =
      std::int64_t{picture.width / layout.cellWidth} * (picture.height / layout.cellHeight);
  if (std::int64_t{layout.firstCell} + layout.cellCount <= cells) return {};
  return "too few cells (the picture holds " + std::to_string(cells) + ", the strip takes " +
         LayoutText(layout) + ")";
}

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
      const auto first = picture.rgba.begin() + (top + row) * sourceStride + left;
      pixels.insert(pixels.end(), first, first + cellStride);
    }
  }
  return pixels;
}

std::string ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  if (!file) {
    return errno == ENOENT ? "file not found"
                           : std::string("cannot open file (") + std::strerror(errno) + ")";
  }
  std::uint8_t buffer[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
  if (std::ferror(file.get()))
    return std::string("cannot read file (") + std::strerror(errno) + ")";
  return {};
}

}  // namespace

const std::uint8_t* TImage::FramePixels(int frame) const {
  if (frame < 0 || frame >= frames) return nullptr;
  return pixels.data() + std::size_t(frame) * width * height * kBytesPerPixel;
}

void SetMaskColor(int r, int g, int b) {
  const auto channel = [](int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  };
  gMaskColor = {channel(r), channel(g), channel(b)};
}

MaskColor CurrentMaskColor() {
  return gMaskColor;
}

ImageRef DecodeImage(std::span<const std::uint8_t> png, const std::string& name, int flags) {
  DecodedPicture picture;
  if (std::string reason = detail::DecodePng(png, picture); !reason.empty()) {
    return Fail(name, reason);
  }
  const int resolved = ResolveFlags(flags);
  ApplyMask(picture, resolved);
  return MakeImage(picture.width, picture.height, 1, resolved, std::move(picture.rgba));
}

ImageRef DecodeImageStrip(std::span<const std::uint8_t> png, const std::string& name, int cellWidth,
                          int cellHeight, int firstCell, int cellCount, int flags) {
  const StripLayout layout{cellWidth, cellHeight, firstCell, cellCount};
  if (std::string reason = CheckLayout(layout); !reason.empty()) return Fail(name, reason);
  DecodedPicture picture;
  if (std::string reason = detail::DecodePng(png, picture); !reason.empty()) {
    return Fail(name, reason);
  }
  if (std::string reason = CheckCellsFit(layout, picture); !reason.empty()) {
    return Fail(name, reason);
  }
  const int resolved = ResolveFlags(flags);
  ApplyMask(picture, resolved);
  return MakeImage(cellWidth, cellHeight, cellCount, resolved, CutCells(picture, layout));
}

ImageRef LoadImage(const std::string& path, int flags) {
  std::vector<std::uint8_t> bytes;
  if (std::string reason = ReadWholeFile(path, bytes); !reason.empty()) return Fail(path, reason);
  return DecodeImage(bytes, path, flags);
}

ImageRef LoadImageStrip(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags) {
  std::vector<std::uint8_t> bytes;
  if (std::string reason = ReadWholeFile(path, bytes); !reason.empty()) return Fail(path, reason);
  return DecodeImageStrip(bytes, path, cellWidth, cellHeight, firstCell, cellCount, flags);
}

}  // namespace brindlecove
