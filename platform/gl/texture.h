// Where pictures and font atlases live on the GPU, placed lazily on first draw. Most share a few
// filtered atlas pages, whatever their own filter, so that a frame's quads need few texture
// changes: the shader reads an unfiltered picture there texel by texel, as nearest sampling
// would. A picture too large for a page, or with mip levels (which would bleed across an atlas),
// keeps a texture of its own, filtered as the picture asks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gl/shelf_packer.h"

namespace brindlecove {

// Straight RGBA8 pixels, frame after frame, each frame row by row.
struct TexturePixels {
  const std::uint8_t* pixels = nullptr;
  int frameWidth = 0;
  int frameHeight = 0;
  int frames = 1;
  bool filtered = false;
  bool mipmapped = false;
};

struct TexelPoint {
  int x = 0, y = 0;
};

// How the shader reads a picture's texels.
enum QuadMode : std::uint32_t {
  kQuadPremultiplied = 1,  // stored premultiplied: divided back by alpha
  kQuadFetchTexels = 2,    // the texel nearest sampling picks, whatever the page's filter
  kQuadBlendAlpha = 4,     // blended by alpha instead of masked
  kQuadOwnColour = 8,      // the drawing colour's alpha only: a colour glyph keeps its colours
};

// The context that textures are made in now; 0 while none is open.
std::uint64_t CurrentTextureContext();

// One GL texture: an atlas page that many pictures share, or one picture's own.
class TexturePage {
 public:
  TexturePage(unsigned id, int width, int height, bool filtered, bool shared);
  ~TexturePage();
  TexturePage(const TexturePage&) = delete;
  TexturePage& operator=(const TexturePage&) = delete;

  unsigned Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Filtered() const { return filtered_; }
  // True for a shared page on which nothing is placed.
  bool Empty() const { return packer_ && packer_->Empty() && released_.empty(); }
  // False once the context that made it has closed.
  bool Usable() const { return context_ != 0 && context_ == CurrentTextureContext(); }

  std::optional<PackedRect> Place(int width, int height);
  // The space comes back at the next Reclaim, once no queued quad can still sample it.
  void Release(const PackedRect& area);
  void Reclaim();

 private:
  unsigned id_;
  int width_, height_;
  bool filtered_;
  std::uint64_t context_;
  std::optional<ShelfPacker> packer_;  // only on shared pages
  std::vector<PackedRect> released_;
};

// Straight pictures keep their exact colours; filtered ones are premultiplied, so that filtering
// does not pull in the colour under transparent texels. Frames lie in columns, more than one when
// a single column would not fit.
struct TextureLayout {
  int framesPerColumn = 1;
  int frameWidth = 0, frameHeight = 0;
  int columns = 1;
  bool premultiplied = false;
};

// A picture's place on its page.
class GpuTexture {
 public:
  GpuTexture(std::shared_ptr<TexturePage> page, const PackedRect& area, const TextureLayout& layout,
             std::uint32_t mode);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  const std::shared_ptr<TexturePage>& Page() const { return page_; }
  // Page texels of a frame's top-left corner.
  TexelPoint FrameOrigin(int frame) const {
    // Most strips are one column: no division on the way to every quad.
    if (frame < layout_.framesPerColumn) return {area_.x, area_.y + frame * layout_.frameHeight};
    return {area_.x + (frame / layout_.framesPerColumn) * layout_.frameWidth,
            area_.y + (frame % layout_.framesPerColumn) * layout_.frameHeight};
  }
  std::uint32_t Mode() const { return mode_; }
  bool Usable() const { return page_->Usable(); }
  // Different for every placement ever made, so that quads built for one can tell it apart.
  std::uint64_t Serial() const { return serial_; }

 private:
  std::shared_ptr<TexturePage> page_;
  PackedRect area_;
  TextureLayout layout_;
  std::uint32_t mode_;
  std::uint64_t serial_;
};

// Textures belong to one GL context: the canvas calls these when its context is made current
// and just before it is destroyed. With `contextIsCurrent` false, the context has gone or is not
// current, and the textures are left alone instead of deleted by name.
void BeginTextureContext();
void EndTextureContext(bool contextIsCurrent = true);

// A new placement of `source`; null when no texture can hold the pixels.
std::shared_ptr<GpuTexture> CreateTexture(const TexturePixels& source);

// The placement in `slot`, made from `source` when the slot is empty or its context has gone.
// Null when no texture can hold the pixels. Inline: every quad passes here.
inline GpuTexture* EnsureTexture(std::shared_ptr<GpuTexture>& slot, const TexturePixels& source) {
  if (slot == nullptr || !slot->Usable()) slot = CreateTexture(source);
  return slot.get();
}

// How many placements have ever been let go: quads kept from before a release may sample space
// that another picture holds now.
std::uint64_t PlacementsReleased();

// Returns the space of pictures released since the last call; the renderer calls it once their
// quads are drawn.
void ReclaimReleasedTextureSpace();

// Texels on a side of an atlas page.
constexpr int kAtlasPageSide = 512;

}  // namespace brindlecove
