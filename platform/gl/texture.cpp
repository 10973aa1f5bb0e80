#include "platform/gl/texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gl/host_canvas.h"

namespace brindlecove {
namespace {

// Plain integers, so they are still valid while static objects holding textures are destroyed.
std::uint64_t contextsMade = 0;
std::uint64_t currentContext = 0;

std::vector<std::uint8_t> Premultiplied(const std::uint8_t* pixels, std::size_t count) {
  std::vector<std::uint8_t> out(pixels, pixels + count * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) {
    const unsigned alpha = out[i + 3];
    for (std::size_t c = 0; c < 3; ++c) out[i + c] = (out[i + c] * alpha + 127) / 255;
  }
  return out;
}

void SetFilters(const TexturePixels& source) {
  const GLint mag = source.filtered || source.mipmapped ? GL_LINEAR : GL_NEAREST;
  const GLint min = source.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<TextureLayout> LayOut(const TexturePixels& source) {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  const int w = source.frameWidth;
  const int h = source.frameHeight;
  if (w <= 0 || h <= 0 || source.frames <= 0 || w > maxSide || h > maxSide) return std::nullopt;
  const int perColumn = std::min(source.frames, maxSide / h);
  const int columns = (source.frames + perColumn - 1) / perColumn;
  if (columns > maxSide / w) return std::nullopt;
  return TextureLayout{
      columns * w, perColumn * h, perColumn, w, h, source.filtered || source.mipmapped};
}

std::shared_ptr<GpuTexture> CreateTexture(const TexturePixels& source) {
  const auto layout = LayOut(source);
  if (!layout) return nullptr;
  const std::size_t frameBytes = static_cast<std::size_t>(layout->frameWidth) *
                                 static_cast<std::size_t>(layout->frameHeight) * 4;
  std::vector<std::uint8_t> premultiplied;
  if (layout->premultiplied) {
    premultiplied = Premultiplied(source.pixels, frameBytes / 4 * source.frames);
  }
  const std::uint8_t* pixels = layout->premultiplied ? premultiplied.data() : source.pixels;

  GLuint id = 0;
  glGenTextures(1, &id);
  auto texture = std::make_shared<GpuTexture>(id, *layout);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layout->width, layout->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // The frames of one column are consecutive rows of the source.
  for (int first = 0; first < source.frames; first += layout->framesPerColumn) {
    const int count = std::min(layout->framesPerColumn, source.frames - first);
    const TexelPoint origin = texture->FrameOrigin(first);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, layout->frameWidth,
                    count * layout->frameHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels + frameBytes * first);
  }
  if (source.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  SetFilters(source);
  return texture;
}

}  // namespace

GpuTexture::GpuTexture(unsigned id, const TextureLayout& layout)
    : id_(id), layout_(layout), context_(currentContext) {}

GpuTexture::~GpuTexture() {
  if (Usable()) glDeleteTextures(1, &id_);
}

TexelPoint GpuTexture::FrameOrigin(int frame) const {
  return {(frame / layout_.framesPerColumn) * layout_.frameWidth,
          (frame % layout_.framesPerColumn) * layout_.frameHeight};
}

bool GpuTexture::Usable() const {
  return context_ != 0 && context_ == currentContext;
}

void BeginTextureContext() {
  currentContext = ++contextsMade;
}

void EndTextureContext() {
  currentContext = 0;
}

GpuTexture* EnsureTexture(std::shared_ptr<GpuTexture>& slot, const TexturePixels& source) {
  if (slot == nullptr || !slot->Usable()) {
    const HostGlScope keepHostState;
    slot = CreateTexture(source);
  }
  return slot.get();
}

}  // namespace brindlecove
