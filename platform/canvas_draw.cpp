// Pictures and text as quads of the canvas's renderer.
#include <cstddef>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/renderer.h"

namespace brindlecove {
namespace {

// The product is taken in 64 bits because int is too small: one 30000 x 30000 frame at 4 bytes a
// pixel needs 3,600,000,000 bytes. Sizes of zero or less are refused first, as a negative one
// would turn into a huge unsigned number.
bool HoldsAllFrames(const TImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.frames <= 0) return false;
  const auto needed = static_cast<std::uint64_t>(image.width) *
                      static_cast<std::uint64_t>(image.height) *
                      static_cast<std::uint64_t>(image.frames) * 4;
  return image.pixels.size() >= needed;
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point starting at `at`, moving `at` past it. A lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, std::size_t& at) {
  const char16_t unit = text[at++];
  // The bounds test comes before the second read, so a high surrogate that ends the text is
  // returned alone.
  if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
    const char16_t low = text[at++];
    // For D83D DE00: 0x3D shifted left by 10 is 0xF400, the low half adds 0x200, and with 0x10000
    // that makes U+1F600.
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
  }
  return unit;
}

}  // namespace

void DrawImageScaled(const TImage* image, float x, float y, float width, float height, int frame) {
  QuadRenderer* renderer = CanvasRenderer();
  // The null test must stay ahead of the tests that read through the image.
  if (renderer == nullptr || image == nullptr || frame < 0 || frame >= image->frames ||
      !HoldsAllFrames(*image)) {
    return;
  }
  const TexturePixels source{image->pixels.data(),
                             image->width,
                             image->height,
                             image->frames,
                             (image->flags & kImageFiltered) != 0,
                             (image->flags & kImageMipmapped) != 0};
  const GpuTexture* texture = EnsureTexture(image->texture, source);
  if (texture == nullptr) return;
  // The frame's place comes from the texture, while the source size is always one whole frame,
  // however far it is stretched.
  const TexelPoint origin = texture->FrameOrigin(frame);
  renderer->Draw(image->texture, {x, y, width, height},
                 {origin.x, origin.y, image->width, image->height});
}

void DrawText(std::u16string_view text, float x, float y) {
  QuadRenderer* renderer = CanvasRenderer();
  const FontRef& font = CurrentFont();
  if (renderer == nullptr || font == nullptr || font->atlasWidth <= 0 || font->atlasHeight <= 0 ||
      font->atlasPixels.size() < static_cast<std::size_t>(font->atlasWidth) *
                                     static_cast<std::size_t>(font->atlasHeight) * 4) {
    return;
  }
  const TexturePixels source{
      font->atlasPixels.data(), font->atlasWidth, font->atlasHeight, 1, font->smooth, false};
  if (EnsureTexture(font->texture, source) == nullptr) return;
  float penX = x;
  // NextCodePoint does the stepping, so a code point without a glyph is skipped, taking no width,
  // and the loop still moves on.
  for (std::size_t at = 0; at < text.size();) {
    const Glyph* glyph = font->Find(NextCodePoint(text, at));
    if (glyph == nullptr) continue;
    if (glyph->width > 0 && glyph->height > 0) {
      renderer->Draw(
          font->texture,
          {penX + static_cast<float>(glyph->offsetX), y + static_cast<float>(glyph->offsetY),
           static_cast<float>(glyph->width), static_cast<float>(glyph->height)},
          {glyph->atlasX, glyph->atlasY, glyph->width, glyph->height});
    }
    // An empty glyph draws nothing yet still moves the pen.
    penX += static_cast<float>(glyph->advance);
  }
}

}  // namespace brindlecove
