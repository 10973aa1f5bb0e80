/*
 * Holds a picture as one row-major array of pixels and offers simple drawing on top of it.
 * Filling, pasting and stamping all go through Set, which drops pixels outside the picture, so
 * shapes may overlap the border and are clipped. Colours replace what was there, alpha included;
 * nothing is blended.
 */
#include "tools/assets/raster.h"

#include <algorithm>
#include <stdexcept>

namespace brindlecove::assets {

Raster::Raster(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("empty picture");
}

// Unlike Set, reading outside the picture throws, since there is no colour to return.
Rgba Raster::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside");
  // In a picture 32 wide, pixel (3, 2) is at index 2 * 32 + 3 = 67.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Raster::Set(int x, int y, Rgba color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

// A width or height of zero or less draws nothing.
void Raster::FillRect(int x, int y, int w, int h, Rgba color) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) Set(col, row, color);
  }
}

void Raster::Paste(const Raster& source, int x, int y) {
  for (int row = 0; row < source.height_; ++row) {
    for (int col = 0; col < source.width_; ++col) Set(x + col, y + row, source.At(col, row));
  }
}

// Rows may differ in length; pixels beyond a short row's end stay untouched. If a key appears
// twice in the palette, its first entry wins.
void Raster::Stamp(std::span<const std::string_view> rows, std::span<const PaletteEntry> palette,
                   int x, int y) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col) {
      const char key = rows[row][col];
      const auto entry = std::find_if(palette.begin(), palette.end(),
                                      [key](const PaletteEntry& e) { return e.key == key; });
      if (entry != palette.end()) {
        Set(x + static_cast<int>(col), y + static_cast<int>(row), entry->color);
      }
    }
  }
}

// The first frame sets the size that all others must match. Three frames 20 high give a strip 60
// high, with frames starting at rows 0, 20 and 40.
Raster StackVertically(std::span<const Raster> frames) {
  if (frames.empty()) throw std::invalid_argument("no frames");
  const int width = frames.front().Width();
  const int height = frames.front().Height();
  Raster strip(width, height * static_cast<int>(frames.size()), kTransparent);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].Width() != width || frames[i].Height() != height) {
      throw std::invalid_argument("frames differ in size");
    }
    strip.Paste(frames[i], 0, height * static_cast<int>(i));
  }
  return strip;
}

}  // namespace brindlecove::assets
