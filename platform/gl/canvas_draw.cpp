// Pictures and text as quads of the canvas's renderer.
#include <cstddef>
#include <cstdint>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "platform/core/utf16.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/renderer.h"

namespace brindlecove {
namespace {

bool HoldsAllFrames(const TImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.frames <= 0) return false;
  const auto needed = static_cast<std::uint64_t>(image.width) *
                      static_cast<std::uint64_t>(image.height) *
                      static_cast<std::uint64_t>(image.frames) * 4;
  return image.pixels.size() >= needed;
}

}  // namespace

void DrawImageScaled(const TImage* image, float x, float y, float width, float height, int frame) {
  QuadRenderer* renderer = CanvasRenderer();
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
  ForEachCodePoint(text, [&](char32_t code) {
    const Glyph* glyph = font->Find(code);
    if (glyph == nullptr) return;
    if (glyph->width > 0 && glyph->height > 0) {
      renderer->Draw(
          font->texture,
          {penX + static_cast<float>(glyph->offsetX), y + static_cast<float>(glyph->offsetY),
           static_cast<float>(glyph->width), static_cast<float>(glyph->height)},
          {glyph->atlasX, glyph->atlasY, glyph->width, glyph->height});
    }
    penX += static_cast<float>(glyph->advance);
  });
}

}  // namespace brindlecove
