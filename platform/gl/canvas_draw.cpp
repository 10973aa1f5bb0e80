// Pictures and text as quads of the canvas's renderer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/utf8.h"
#include "platform/font/font_faces.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/renderer.h"
#include "platform/gl/text_runs.h"

namespace brindlecove {
namespace {

// Pixels are taken as four bytes each, frame after frame, so three frames of 16 by 8 need 16 * 8 *
// 3 * 4 = 1536 bytes; a longer buffer passes too. The signs are tested before the casts, since a
// negative size would turn into a huge unsigned one. The product is built in 64 bits because 30000
// * 30000 * 4 already exceeds a 32-bit int.
bool HoldsAllFrames(const TImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.frames <= 0) return false;
  const auto needed = static_cast<std::uint64_t>(image.width) *
                      static_cast<std::uint64_t>(image.height) *
                      static_cast<std::uint64_t>(image.frames) * 4;
  return image.pixels.size() >= needed;
}

// The same test for a font's single atlas picture: a 256 by 128 atlas needs 131072 bytes. DrawText
// relies on it before it hands the bare pixel pointer on, which carries no length of its own.
bool HoldsItsAtlas(const TImageFont& font) {
  return font.atlasWidth > 0 && font.atlasHeight > 0 &&
         font.atlasPixels.size() >= static_cast<std::size_t>(font.atlasWidth) *
                                        static_cast<std::size_t>(font.atlasHeight) * 4;
}

// One white texel, stretched to fill plain rectangles.
const GpuTexture* WhiteTexel() {
  static constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
  // The slot outlives the call, so that each rectangle hands EnsureTexture the same one instead of
  // starting with an empty slot.
  static std::shared_ptr<GpuTexture> slot;
  return EnsureTexture(slot,
                       {.pixels = kWhite, .frameWidth = 1, .frameHeight = 1, .filtered = true});
}

// The part of `source` inside a frame of the given size; nothing when no pixel is left.
std::optional<PixelRect> CutToFrame(PixelRect source, int frameWidth, int frameHeight) {
  // The edges are cut one by one: a source of {-3, 2, 10, 10} in a frame of 16 by 8 gives left 0,
  // top 2, right 7 and bottom 8, so the result is {0, 2, 7, 6}.
  const int left = std::max(source.x, 0);
  const int top = std::max(source.y, 0);
  // Summed in 64 bits, so that an x near the top of the int range plus a width cannot overflow
  // before the cut.
  const auto right = std::min<std::int64_t>(std::int64_t{source.x} + source.width, frameWidth);
  const auto bottom = std::min<std::int64_t>(std::int64_t{source.y} + source.height, frameHeight);
  // This also catches a source of zero or negative size and one that lies wholly outside the
  // frame.
  if (right <= left || bottom <= top) return std::nullopt;
  return PixelRect{left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

}  // namespace

void SetClipRect(float x, float y, float width, float height) {
  // With neither a canvas nor a host window the call has no effect and the rectangle is not
  // remembered for a later canvas.
  if (QuadRenderer* renderer = CanvasRenderer()) renderer->SetClip({x, y, width, height});
}

void ClearClipRect() {
  if (QuadRenderer* renderer = CanvasRenderer()) renderer->ClearClip();
}

void DrawRect(float x, float y, float width, float height) {
  QuadRenderer* renderer = CanvasRenderer();
  if (renderer == nullptr) return;
  const GpuTexture* texture = WhiteTexel();
  if (texture == nullptr) return;
  // Texel coordinates count from the corner of the page, so the one-texel source starts at the
  // frame's origin there, not at 0, 0.
  const TexelPoint origin = texture->FrameOrigin(0);
  renderer->Draw(texture->Page(), {x,
                                   y,
                                   width,
                                   height,
                                   static_cast<std::uint16_t>(origin.x),
                                   static_cast<std::uint16_t>(origin.y),
                                   1,
                                   1,
                                   texture->Mode(),
                                   {}});
}

void DrawImageScaled(const TImage* image, float x, float y, float width, float height, int frame) {
  // The test has to be here as well as in DrawImagePart, because the whole-frame source is built
  // from the image's own size.
  if (image == nullptr) return;
  DrawImagePart(image, frame, {0, 0, image->width, image->height}, x, y, width, height);
}

void DrawImagePart(const TImage* image, int frame, PixelRect source, float x, float y, float width,
                   float height) {
  QuadRenderer* renderer = CanvasRenderer();
  // The null test comes before the reads of the image, and the buffer test before the upload,
  // which gets a pointer without a length. A frame number outside 0 to frames - 1 draws nothing.
  if (renderer == nullptr || image == nullptr || frame < 0 || frame >= image->frames ||
      !HoldsAllFrames(*image)) {
    return;
  }
  // Only the source is cut. The destination keeps its given size, so what remains of the source is
  // stretched over the whole of it.
  const std::optional<PixelRect> part = CutToFrame(source, image->width, image->height);
  if (!part) return;
  const TexturePixels pixels{.pixels = image->pixels.data(),
                             .frameWidth = image->width,
                             .frameHeight = image->height,
                             .frames = image->frames,
                             .filtered = (image->flags & kImageFiltered) != 0,
                             .mipmapped = (image->flags & kImageMipmapped) != 0};
  const GpuTexture* texture = EnsureTexture(image->texture, pixels);
  if (texture == nullptr) return;
  // The shader clamps sampling to the quad's source, so a filtered part never reads its
  // neighbours in the frame.
  const TexelPoint origin = texture->FrameOrigin(frame);
  // The part is relative to its frame and the quad's source to the page, so the two are added: a
  // part at 5, 2 of a frame at 32, 64 starts at texel 37, 66.
  renderer->Draw(texture->Page(), {x,
                                   y,
                                   width,
                                   height,
                                   static_cast<std::uint16_t>(origin.x + part->x),
                                   static_cast<std::uint16_t>(origin.y + part->y),
                                   static_cast<std::uint16_t>(part->width),
                                   static_cast<std::uint16_t>(part->height),
                                   texture->Mode(),
                                   {}});
}

void DrawText(std::u16string_view text, float x, float y) {
  QuadRenderer* renderer = CanvasRenderer();
  TextRuns* runs = CanvasTextRuns();
  const FontRef& font = CurrentFont();
  if (renderer == nullptr || runs == nullptr || font == nullptr || !HoldsItsAtlas(*font)) return;
  const TexturePixels source{.pixels = font->atlasPixels.data(),
                             .frameWidth = font->atlasWidth,
                             .frameHeight = font->atlasHeight,
                             .filtered = font->smooth};
  const GpuTexture* texture = EnsureTexture(font->texture, source);
  if (texture == nullptr) return;
  MakeRoomForGlyphs(*font);
  // The position is not part of the lookup: Find gets the text, font and texture, and DrawMoved
  // shifts the quads by x and y. The same quads can thus serve a text wherever it is drawn. One
  // text may give several segments, each with the page its quads read from.
  for (const TextSegment& segment : runs->Find(text, *font, *texture)) {
    renderer->DrawMoved(segment.page, segment.quads, x, y);
  }
}

void DrawText(std::string_view text, float x, float y) {
  // The converted string is a temporary that lives until the call returns, which is long enough
  // for the view made of it.
  DrawText(Utf8ToUtf16(text), x, y);
}

void SetColor(Color color) {
  if (QuadRenderer* renderer = CanvasRenderer()) renderer->SetColor(color);
}

Color CurrentColor() {
  const QuadRenderer* renderer = CanvasRenderer();
  // The colour is kept in the renderer, so without one this gives a default Color, whatever was
  // set before.
  return renderer != nullptr ? renderer->CurrentColor() : Color{};
}

void SetBlendMode(BlendMode mode) {
  if (QuadRenderer* renderer = CanvasRenderer()) renderer->SetBlendMode(mode);
}

BlendMode CurrentBlendMode() {
  const QuadRenderer* renderer = CanvasRenderer();
  // Without a renderer the answer is kMasked, and a mode set in that time is dropped.
  return renderer != nullptr ? renderer->CurrentBlendMode() : BlendMode::kMasked;
}

}  // namespace brindlecove
