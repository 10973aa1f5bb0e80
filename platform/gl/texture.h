// GPU copies of pictures and font atlases, made lazily on first draw.
#pragma once

#include <cstdint>
#include <memory>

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

// Frames are laid out in columns, more than one when a single column would exceed the GPU's
// largest texture.
struct TextureLayout {
  int width = 0, height = 0;
  int framesPerColumn = 1;
  int frameWidth = 0, frameHeight = 0;
  // Filtered textures hold premultiplied colour, so that filtering does not pull in the colour
  // under transparent texels; unfiltered ones keep the exact straight colour.
  bool premultiplied = false;
};

class GpuTexture {
 public:
  GpuTexture(unsigned id, const TextureLayout& layout);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  unsigned Id() const { return id_; }
  int Width() const { return layout_.width; }
  int Height() const { return layout_.height; }
  bool Premultiplied() const { return layout_.premultiplied; }
  TexelPoint FrameOrigin(int frame) const;
  // False once the context that made it has closed.
  bool Usable() const;

 private:
  unsigned id_;
  TextureLayout layout_;
  std::uint64_t context_;
};

// Textures belong to one GL context: the canvas calls these when its context is made current
// and just before it is destroyed.
void BeginTextureContext();
void EndTextureContext();

// The texture in `slot`, made from `source` when the slot is empty or its context has gone.
// Null when no texture can hold the pixels.
GpuTexture* EnsureTexture(std::shared_ptr<GpuTexture>& slot, const TexturePixels& source);

}  // namespace brindlecove
