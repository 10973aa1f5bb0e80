// Writes small PNG files in memory for the image tests and the fuzz corpus.
#pragma once

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace brindlecove::testing {

struct PngRecipe {
  int width = 0;
  int height = 0;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  bool interlaced = false;
  // Samples at the file's bit depth, channel after channel, pixel after pixel, row after row;
  // palette indices for palette pictures.
  std::vector<std::uint16_t> samples;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> paletteAlpha;      // the tRNS chunk of a palette picture
  std::optional<png_color_16> transparentKey;  // the tRNS chunk of a grey or RGB picture
};

PngRecipe MakeRecipe(int width, int height, int colorType, int bitDepth,
                     std::vector<std::uint16_t> samples = {});
png_color_16 GreyKey(std::uint16_t grey);
png_color_16 RgbKey(std::uint16_t red, std::uint16_t green, std::uint16_t blue);

std::vector<std::uint8_t> EncodePng(const PngRecipe& recipe);
// A valid black picture of one bit a pixel, written row by row: large sizes cost little memory.
std::vector<std::uint8_t> EncodeBlankPng(std::uint32_t width, std::uint32_t height);

// Rewrites the size in the IHDR chunk (with its checksum) without touching the pixel data.
void PatchDeclaredSize(std::vector<std::uint8_t>& png, std::uint32_t width, std::uint32_t height);

}  // namespace brindlecove::testing
