/*
 * Finds room for pictures on the GPU, uploads their pixels and gives the room back when they are
 * let go. Creating a texture first picks a page, an area and a frame layout, then makes the
 * placement, and last copies the pixels column by column. Letting a placement go only queues its
 * area on the page; a later reclaim frees it for other pictures. Each page remembers the context
 * it was made in, and the counter of the current context decides whether its GL name may still be
 * deleted.
 */
#include "platform/gl/texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/gl/host_canvas.h"

namespace brindlecove {
namespace {

// Plain integers, so they are still valid while static objects holding textures are destroyed.
std::uint64_t contextsMade = 0;
std::uint64_t currentContext = 0;
std::uint64_t placementsMade = 0;
std::uint64_t placementsReleased = 0;

// The shared pages of the current context.
std::vector<std::shared_ptr<TexturePage>>& SharedPages() {
  static std::vector<std::shared_ptr<TexturePage>> pages;
  return pages;
}

// `count` is in pixels. Adding 127 rounds to the nearest value: colour 201 at alpha 128 gives
// (25728 + 127) / 255 = 101. Alpha itself stays as it was.
std::vector<std::uint8_t> Premultiplied(const std::uint8_t* pixels, std::size_t count) {
  std::vector<std::uint8_t> out(pixels, pixels + count * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) {
    const unsigned alpha = out[i + 3];
    for (std::size_t c = 0; c < 3; ++c) out[i + c] = (out[i + c] * alpha + 127) / 255;
  }
  return out;
}

// Only reserves storage: the texels are undefined until something is uploaded.
GLuint MakeGlTexture(int width, int height, bool filtered, bool mipmapped) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const GLint mag = filtered || mipmapped ? GL_LINEAR : GL_NEAREST;
  // The minifying filter must be set even without mip levels, since GL's default one expects them
  // and the texture would count as incomplete.
  const GLint min = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// The frames in columns no taller and no wider than `maxSide`.
std::optional<TextureLayout> LayOut(const TexturePixels& source, int maxSide) {
  const int w = source.frameWidth;
  const int h = source.frameHeight;
  if (w <= 0 || h <= 0 || source.frames <= 0 || w > maxSide || h > maxSide) return std::nullopt;
  // At least 1, because `h` is at most `maxSide`, so the next division is sound. Twelve frames of
  // 100 by 100 on a side of 512 go 5 to a column, in (12 + 4) / 5 = 3 columns.
  const int perColumn = std::min(source.frames, maxSide / h);
  const int columns = (source.frames + perColumn - 1) / perColumn;
  if (columns > maxSide / w) return std::nullopt;
  return TextureLayout{perColumn, w, h, columns, source.filtered || source.mipmapped};
}

struct Placement {
  std::shared_ptr<TexturePage> page;
  PackedRect area;
};

// Shared pages are all filtered: an unfiltered picture on one has its texels fetched whole.
std::optional<Placement> PlaceOnSharedPage(const TextureLayout& layout) {
  const int width = layout.columns * layout.frameWidth;
  const int height = layout.framesPerColumn * layout.frameHeight;
  auto& pages = SharedPages();
  // The oldest page with room wins, so a new page is opened only when all the others refuse.
  for (const auto& page : pages) {
    if (const auto area = page->Place(width, height)) return Placement{page, *area};
  }
  pages.push_back(
      std::make_shared<TexturePage>(MakeGlTexture(kAtlasPageSide, kAtlasPageSide, true, false),
                                    kAtlasPageSide, kAtlasPageSide, true, true));
  if (const auto area = pages.back()->Place(width, height)) return Placement{pages.back(), *area};
  return std::nullopt;
}

// The area covers the whole texture, and with no packer the page never takes a second picture.
Placement PlaceAlone(const TextureLayout& layout, bool filtered, bool mipmapped) {
  const int width = layout.columns * layout.frameWidth;
  const int height = layout.framesPerColumn * layout.frameHeight;
  return {std::make_shared<TexturePage>(MakeGlTexture(width, height, filtered, mipmapped), width,
                                        height, filtered, false),
          {0, 0, width, height}};
}

// Mipmapped pictures and those too large for a page keep a texture of their own.
std::optional<std::pair<Placement, TextureLayout>> Place(const TexturePixels& source) {
  if (!source.mipmapped) {
    if (const auto layout = LayOut(source, kAtlasPageSide)) {
      if (auto placed = PlaceOnSharedPage(*layout)) {
        return std::pair{std::move(*placed), *layout};
      }
    }
  }
  // The layout is worked out afresh for the larger side. Sixty frames of 100 by 100 would need 12
  // columns on a 512 page, where 5 fit, but a limit of 4096 takes them in 2. Should the query
  // leave 0, LayOut refuses every picture.
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  const auto layout = LayOut(source, maxSide);
  if (!layout) return std::nullopt;
  return std::pair{PlaceAlone(*layout, source.filtered, source.mipmapped), *layout};
}

void Upload(const GpuTexture& texture, const TexturePixels& source, const TextureLayout& layout) {
  const std::size_t frameBytes = static_cast<std::size_t>(layout.frameWidth) *
                                 static_cast<std::size_t>(layout.frameHeight) * 4;
  std::vector<std::uint8_t> premultiplied;
  if (layout.premultiplied) {
    premultiplied = Premultiplied(source.pixels, frameBytes / 4 * source.frames);
  }
  const std::uint8_t* pixels = layout.premultiplied ? premultiplied.data() : source.pixels;
  glBindTexture(GL_TEXTURE_2D, texture.Page()->Id());
  // RGBA8 rows are always a multiple of 4 bytes, so this adds no padding; an alignment of 8 would
  // skip bytes after rows of odd width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The frames of one column are consecutive rows of the source.
  for (int first = 0; first < source.frames; first += layout.framesPerColumn) {
    // The last column may be short: 12 frames at 5 to a column upload as 5, 5 and 2.
    const int count = std::min(layout.framesPerColumn, source.frames - first);
    const TexelPoint origin = texture.FrameOrigin(first);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, layout.frameWidth,
                    count * layout.frameHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels + frameBytes * first);
  }
  // Has to follow the uploads, as the smaller levels are computed from the finished top one.
  if (source.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

// Takes the context open at this moment, so a page made while none is open is never usable.
TexturePage::TexturePage(unsigned id, int width, int height, bool filtered, bool shared)
    : id_(id), width_(width), height_(height), filtered_(filtered), context_(currentContext) {
  if (shared) packer_.emplace(width, height);
}

TexturePage::~TexturePage() {
  // GL names are reused between contexts: deleting an old one could destroy an unrelated texture
  // of the current context.
  if (Usable()) glDeleteTextures(1, &id_);
}

std::uint64_t CurrentTextureContext() {
  return currentContext;
}

std::optional<PackedRect> TexturePage::Place(int width, int height) {
  return packer_ ? packer_->Place(width, height) : std::nullopt;
}

void TexturePage::Release(const PackedRect& area) {
  // Space on a page whose context has gone is not worth queuing, as nothing will be placed there
  // again.
  if (packer_ && Usable()) released_.push_back(area);
}

void TexturePage::Reclaim() {
  if (!packer_) return;
  for (const PackedRect& area : released_) packer_->Free(area);
  released_.clear();
}

GpuTexture::GpuTexture(std::shared_ptr<TexturePage> page, const PackedRect& area,
                       const TextureLayout& layout, std::uint32_t mode)
    : page_(std::move(page)),
      area_(area),
      layout_(layout),
      mode_(mode),
      serial_(++placementsMade) {}

// The page outlives this body because `page_` is destroyed after it. A picture's own texture goes
// with the last holder of its page, which may be a kept text run.
GpuTexture::~GpuTexture() {
  page_->Release(area_);
  ++placementsReleased;
}

std::uint64_t PlacementsReleased() {
  return placementsReleased;
}

std::shared_ptr<GpuTexture> CreateTexture(const TexturePixels& source) {
  const HostGlScope keepHostState;
  auto placed = Place(source);
  if (!placed) return nullptr;
  auto& [placement, layout] = *placed;
  // Set only for an unfiltered picture on a shared page; alone, its texture already samples
  // nearest. Read before the page is moved out below.
  const bool readTexels = placement.page->Filtered() && !layout.premultiplied;
  const std::uint32_t mode =
      (layout.premultiplied ? kQuadPremultiplied : 0U) | (readTexels ? kQuadFetchTexels : 0U);
  auto texture =
      std::make_shared<GpuTexture>(std::move(placement.page), placement.area, layout, mode);
  Upload(*texture, source, layout);
  return texture;
}

void BeginTextureContext() {
  // Pages of an earlier context are not this one's to delete.
  currentContext = ++contextsMade;
  SharedPages().clear();
}

void EndTextureContext(bool contextIsCurrent) {
  if (!contextIsCurrent) currentContext = 0;  // pages of no current context delete nothing
  // With the context current, pages held by nobody else are deleted here, so the counter must not
  // be zeroed sooner. Pages still held elsewhere turn unusable on the next line and later delete
  // nothing.
  SharedPages().clear();
  currentContext = 0;
}

void ReclaimReleasedTextureSpace() {
  auto& pages = SharedPages();
  // Must come before the test for empty pages, since a page with queued areas does not count as
  // empty.
  for (const auto& page : pages) page->Reclaim();
  // An empty page gives its memory back; the next picture opens a new one.
  std::erase_if(pages, [](const auto& page) { return page->Empty(); });
}

}  // namespace brindlecove
