#include "platform/gl/text_runs.h"

#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

// Text that changes every frame (a counter) would otherwise grow the runs without end.
constexpr std::size_t kMaxKeptRuns = 1024;

// A glyph whose picture lies outside the atlas would sample its neighbours on the page.
bool InsideAtlas(const Glyph& glyph, const TImageFont& font) {
  return glyph.width > 0 && glyph.height > 0 && glyph.atlasX >= 0 && glyph.atlasY >= 0 &&
         glyph.width <= font.atlasWidth - glyph.atlasX &&
         glyph.height <= font.atlasHeight - glyph.atlasY;
}

std::vector<QuadInstance> BuildRun(std::u16string_view text, const TImageFont& font,
                                   const GpuTexture& texture) {
  std::vector<QuadInstance> quads;
  const TexelPoint origin = texture.FrameOrigin(0);
  float penX = 0;
  ForEachCodePoint(text, [&](char32_t code) {
    const Glyph* glyph = font.Find(code);
    if (glyph == nullptr) return;
    if (InsideAtlas(*glyph, font)) {
      quads.push_back({penX + static_cast<float>(glyph->offsetX),
                       static_cast<float>(glyph->offsetY), static_cast<float>(glyph->width),
                       static_cast<float>(glyph->height),
                       static_cast<std::uint16_t>(origin.x + glyph->atlasX),
                       static_cast<std::uint16_t>(origin.y + glyph->atlasY),
                       static_cast<std::uint16_t>(glyph->width),
                       static_cast<std::uint16_t>(glyph->height), texture.Mode()});
    }
    penX += static_cast<float>(glyph->advance);
  });
  return quads;
}

}  // namespace

std::span<const QuadInstance> TextRuns::Find(std::u16string_view text, const TImageFont& font,
                                             const GpuTexture& texture) {
  Runs* runs = &byPlacement_[texture.Serial()];
  if (const auto found = runs->find(text); found != runs->end()) return found->second;
  if (kept_ >= kMaxKeptRuns) {
    byPlacement_.clear();
    kept_ = 0;
    runs = &byPlacement_[texture.Serial()];
  }
  kept_ += 1;
  return runs->emplace(std::u16string(text), BuildRun(text, font, texture)).first->second;
}

}  // namespace brindlecove
