#include "platform/gl/text_runs.h"

#include <algorithm>
#include <bit>

#include "platform/core/utf16.h"
#include "platform/font/pen.h"

namespace brindlecove {
namespace {

// Below this many runs nothing is swept.
constexpr std::size_t kSweepSlack = 64;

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
  Pen pen(font);
  ForEachCodePoint(text, [&](char32_t code) {
    const Glyph* glyph = pen.Step(code);
    if (glyph == nullptr || !InsideAtlas(*glyph, font)) return;
    quads.push_back({static_cast<float>(pen.GlyphX() + glyph->offsetX),
                     static_cast<float>(glyph->offsetY),
                     static_cast<float>(glyph->width),
                     static_cast<float>(glyph->height),
                     static_cast<std::uint16_t>(origin.x + glyph->atlasX),
                     static_cast<std::uint16_t>(origin.y + glyph->atlasY),
                     static_cast<std::uint16_t>(glyph->width),
                     static_cast<std::uint16_t>(glyph->height),
                     texture.Mode(),
                     {}});
  });
  return quads;
}

}  // namespace

std::size_t TextRuns::KeyHash::operator()(const KeyView& key) const {
  return std::hash<std::u16string_view>{}(key.text) ^ (key.placement * 0x9E3779B97F4A7C15ULL);
}

TextRuns::Recent& TextRuns::RecentSlot(std::u16string_view text) {
  const auto address = reinterpret_cast<std::uintptr_t>(text.data());
  return recent_[(address * 0x9E3779B97F4A7C15ULL) >> 32 & (recent_.size() - 1)];
}

std::span<const QuadInstance> TextRuns::Find(std::u16string_view text, const TImageFont& font,
                                             const GpuTexture& texture) {
  const KeyView key{texture.Serial(), text};
  foundThisFrame_ += 1;
  Recent& recent = RecentSlot(text);
  Runs::value_type* entry = recent.entry;
  if (recent.text != text.data() || entry == nullptr || !KeyEqual{}(entry->first, key)) {
    auto found = runs_.find(key);
    if (found == runs_.end()) {
      found = runs_
                  .emplace(Key{key.placement, std::u16string(text)},
                           Run{BuildRun(text, font, texture), frame_})
                  .first;
    }
    entry = &*found;
    recent = {text.data(), entry};
  }
  entry->second.lastFrame = frame_;
  return entry->second.quads;
}

void TextRuns::EndFrame() {
  frame_ += 1;
  FitRecentSlots();
  foundThisFrame_ = 0;
  // Sweeping only once the runs have doubled keeps its cost in proportion to the texts drawn.
  if (runs_.size() <= 2 * keptAtLastSweep_ + kSweepSlack) return;
  std::erase_if(runs_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
  keptAtLastSweep_ = runs_.size();
  std::fill(recent_.begin(), recent_.end(), Recent{});
}

void TextRuns::FitRecentSlots() {
  const std::size_t wanted =
      std::clamp(std::bit_ceil(2 * foundThisFrame_), kFewestRecentSlots, kMostRecentSlots);
  // Shrinks only when far too large, so that a frame or two of little text changes nothing.
  if (wanted > recent_.size() || wanted * 8 < recent_.size()) recent_.assign(wanted, Recent{});
}

}  // namespace brindlecove
