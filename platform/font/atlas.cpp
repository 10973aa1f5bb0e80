/*
 * Packs separate glyph pictures into one RGBA image and records where each one went. PackAtlas
 * first has PlacePictures choose the places and the atlas size, then fills the image with
 * transparent white, and then draws each picture and stores its glyph. PadPicture is a separate
 * step for a picture that needs a border, and has to run before packing because it changes the
 * size.
 */
#include "platform/font/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace brindlecove {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;  // of each RGBA pixel
constexpr std::uint8_t kWhite = 255;

// Shelf packing: pictures sorted by height, laid out left to right in rows of a width that
// makes the atlas roughly square.
void PlacePictures(std::vector<GlyphPicture>& pictures, TImageFont& font) {
  // Tallest first, so that neighbours on a shelf have similar heights and little is wasted below
  // them.
  std::sort(pictures.begin(), pictures.end(),
            [](const auto& a, const auto& b) { return a.glyph.height > b.glyph.height; });
  double area = 0;
  int widest = 1;
  for (const auto& picture : pictures) {
    area += static_cast<double>(picture.glyph.width) * picture.glyph.height;
    widest = std::max(widest, picture.glyph.width);
  }
  // For 96 pictures of 8 x 16 the area is 12288 and the width 111: 13 fit on a shelf, which makes
  // 8 shelves and a height of 128.
  font.atlasWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
  int x = 0, y = 0, shelfHeight = 0;
  for (auto& picture : pictures) {
    // The atlas is at least as wide as the widest picture, so a picture at x = 0 always fits.
    if (x + picture.glyph.width > font.atlasWidth) {
      x = 0;
      y += shelfHeight;
      shelfHeight = 0;
    }
    picture.glyph.atlasX = x;
    picture.glyph.atlasY = y;
    x += picture.glyph.width;
    shelfHeight = std::max(shelfHeight, picture.glyph.height);
  }
  font.atlasHeight = std::max(1, y + shelfHeight);
}

}  // namespace

void PadPicture(GlyphPicture& picture) {
  Glyph& glyph = picture.glyph;
  const bool colour = !picture.rgba.empty();
  std::vector<std::uint8_t>& pixels = colour ? picture.rgba : picture.coverage;
  const std::size_t bytes = colour ? kBytesPerPixel : 1;
  const std::size_t rowBytes = bytes * glyph.width;
  const std::size_t paddedRowBytes = bytes * (glyph.width + 2);
  std::vector<std::uint8_t> padded(paddedRowBytes * (glyph.height + 2));
  for (int row = 0; row < glyph.height; ++row) {
    const auto source = pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    // One row down and one pixel in; the border keeps the zeros the vector was made with.
    std::copy(source, source + static_cast<std::ptrdiff_t>(rowBytes),
              padded.begin() + static_cast<std::ptrdiff_t>((row + 1) * paddedRowBytes + bytes));
  }
  pixels = std::move(padded);
  glyph.width += 2;
  glyph.height += 2;
  // The ink now starts one pixel further in, so the offsets step back by one to keep it in place.
  glyph.offsetX -= 1;
  glyph.offsetY -= 1;
}

void DrawGlyphPixels(const GlyphPicture& picture, int atlasX, int atlasY, int atlasWidth,
                     std::vector<std::uint8_t>& atlasPixels) {
  const Glyph& glyph = picture.glyph;
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      const auto pixel = static_cast<std::size_t>(atlasY + row) * atlasWidth + atlasX + column;
      const auto from = static_cast<std::size_t>(row) * glyph.width + column;
      if (picture.rgba.empty()) {
        // Writes alpha alone: the colour bytes must already be white, as PackAtlas leaves them.
        atlasPixels[pixel * kBytesPerPixel + kAlphaByte] = picture.coverage[from];
      } else {
        std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from * kBytesPerPixel),
                    kBytesPerPixel,
                    atlasPixels.begin() + static_cast<std::ptrdiff_t>(pixel * kBytesPerPixel));
      }
    }
  }
}

void PackAtlas(std::vector<GlyphPicture> pictures, TImageFont& font) {
  PlacePictures(pictures, font);
  // Transparent white, so that filtering at a glyph's edge never darkens it.
  font.atlasPixels.assign(
      static_cast<std::size_t>(font.atlasWidth) * font.atlasHeight * kBytesPerPixel, kWhite);
  for (std::size_t alpha = kAlphaByte; alpha < font.atlasPixels.size(); alpha += kBytesPerPixel) {
    font.atlasPixels[alpha] = 0;
  }
  font.glyphs.clear();
  for (const auto& picture : pictures) {
    DrawGlyphPixels(picture, picture.glyph.atlasX, picture.glyph.atlasY, font.atlasWidth,
                    font.atlasPixels);
    font.glyphs[picture.code] = picture.glyph;
  }
}

}  // namespace brindlecove
