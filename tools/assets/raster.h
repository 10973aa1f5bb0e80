// An RGBA picture in memory, drawn pixel by pixel before it is saved.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brindlecove::assets {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

constexpr Rgba kTransparent{0, 0, 0, 0};

// A character of a design row and the colour it stands for.
struct PaletteEntry {
  char key;
  Rgba color;
};

class Raster {
 public:
  Raster(int width, int height, Rgba fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba color);  // outside the picture: ignored
  void FillRect(int x, int y, int w, int h, Rgba color);
  void Paste(const Raster& source, int x, int y);
  // Rows of palette keys, top row first; a key missing from the palette leaves the pixel as it is.
  void Stamp(std::span<const std::string_view> rows, std::span<const PaletteEntry> palette, int x,
             int y);

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Frames of equal size stacked top to bottom: the strip layout the image loader cuts row by row.
Raster StackVertically(std::span<const Raster> frames);

}  // namespace brindlecove::assets
