// Drawing colours and how drawn pixels meet the canvas.
#pragma once

#include <cstdint>

namespace brindlecove {

// Straight (not premultiplied) RGBA, 0 to 255 each. The default is opaque white, the colour the
// canvas opens with, which leaves pictures and glyphs as they are.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{red, green, blue, 255};
  }
  static constexpr Color Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              std::uint8_t alpha) {
    return Color{red, green, blue, alpha};
  }
  bool operator==(const Color&) const = default;
};

// kMasked, the canvas's opening mode: a pixel whose alpha is below one half is not drawn, every
// other one is drawn opaque. kAlpha: pixels are blended over the canvas by their alpha.
enum class BlendMode : std::uint8_t { kMasked, kAlpha };

// A rectangle of whole pixels, such as a part of a picture's frame.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

}  // namespace brindlecove
