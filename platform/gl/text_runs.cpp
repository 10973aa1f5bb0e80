/*
 * Turns a text into quads grouped by texture page and keeps the result under the font's placement,
 * its glyph stamp and the characters. A look-up tries a slot chosen by the text's address, then
 * the hash map, and only then places the glyphs and builds the run. The slots point straight at
 * map entries, which stay put when the map grows but not when they are erased, so sweeping must
 * also clear the slots. The end of each frame advances the frame counter, refits the slots and
 * sometimes sweeps.
 */
#include "platform/gl/text_runs.h"

#include <algorithm>
#include <bit>

#include "platform/core/utf16.h"
#include "platform/font/font_faces.h"
#include "platform/font/pen.h"
#include "platform/font/shaped_line.h"

namespace brindlecove {
namespace {

// Below this many runs nothing is swept.
constexpr std::size_t kSweepSlack = 64;

// Borrows the pixels and the texture slot from the font or its page. A null `slot` marks a glyph
// with no atlas.
struct AtlasView {
  const std::uint8_t* pixels = nullptr;
  int width = 0, height = 0;
  std::shared_ptr<GpuTexture>* slot = nullptr;
};

// The atlas that a glyph of `font` on `page` lies in; empty when there is none.
AtlasView AtlasOf(const TImageFont& font, int page) {
  if (page == 0) {
    // The pixels must cover the stated size at 4 bytes each: 256 by 128 needs 131072. Widening
    // before multiplying keeps large sizes from overflowing int.
    const bool holds = font.atlasWidth > 0 && font.atlasHeight > 0 &&
                       font.atlasPixels.size() >= static_cast<std::size_t>(font.atlasWidth) *
                                                      static_cast<std::size_t>(font.atlasHeight) *
                                                      4;
    if (!holds) return {};
    // The font is const to its readers, yet its texture is filled in on first draw.
    return {font.atlasPixels.data(), font.atlasWidth, font.atlasHeight,
            const_cast<std::shared_ptr<GpuTexture>*>(&font.texture)};
  }
  GlyphPage* glyphs = font.faces != nullptr ? font.faces->Page(page) : nullptr;
  if (glyphs == nullptr || glyphs->height <= 0) return {};
  return {glyphs->pixels.data(), GlyphPage::kWidth, glyphs->height, &glyphs->texture};
}

// A glyph whose picture lies outside the atlas would sample its neighbours on the page.
bool InsideAtlas(const Glyph& glyph, const AtlasView& atlas) {
  // Subtracting from the atlas size cannot overflow as a sum could: at atlasX 500 in a width of
  // 512, a glyph 12 wide fits and one 13 wide does not.
  return glyph.width > 0 && glyph.height > 0 && glyph.atlasX >= 0 && glyph.atlasY >= 0 &&
         glyph.width <= atlas.width - glyph.atlasX && glyph.height <= atlas.height - glyph.atlasY;
}

// Expects `placed` empty: the shaped path replaces its contents, while the pen path appends to
// them.
void PlaceGlyphs(std::u16string_view text, const TImageFont& font,
                 std::vector<PlacedGlyph>& placed) {
  if (Shapes(font)) {
    placed = ShapedLineOf(text, font).glyphs;
    return;
  }
  Pen pen(font);
  ForEachCodePoint(text, [&](char32_t code) {
    if (const Glyph* glyph = pen.Step(code)) {
      placed.push_back({&pen.Holder(), glyph, pen.GlyphX(), pen.BaselineShift()});
    }
  });
}

// The font's own glyphs come from `texture`, which the caller has made ready; the rest from
// their pages, made ready once all of the text's glyphs exist.
std::vector<TextSegment> BuildRun(std::u16string_view text, const TImageFont& font,
                                  const GpuTexture& texture) {
  std::vector<PlacedGlyph> placed;
  PlaceGlyphs(text, font, placed);
  std::vector<TextSegment> segments;
  const TImageFont* lastFont = nullptr;
  int lastPage = -1;
  const GpuTexture* pageTexture = nullptr;
  AtlasView atlas;
  for (const PlacedGlyph& item : placed) {
    if (item.glyph == nullptr || item.font == nullptr) continue;
    const Glyph& glyph = *item.glyph;
    // Neighbouring glyphs mostly share a font and page, so the atlas is looked up only when either
    // changes.
    if (item.font != lastFont || glyph.page != lastPage) {
      lastFont = item.font;
      lastPage = glyph.page;
      atlas = AtlasOf(*item.font, glyph.page);
      pageTexture = nullptr;
      if (atlas.slot != nullptr) {
        pageTexture = item.font == &font && glyph.page == 0
                          ? &texture
                          : EnsureTexture(*atlas.slot, {.pixels = atlas.pixels,
                                                        .frameWidth = atlas.width,
                                                        .frameHeight = atlas.height,
                                                        .filtered = item.font->smooth});
      }
      // A page met again after another opens a new segment, so pages A, B, A give three segments
      // and the quads keep the text's order. Two fonts on one shared page continue the same
      // segment.
      if (pageTexture != nullptr &&
          (segments.empty() || segments.back().page != pageTexture->Page())) {
        segments.push_back({pageTexture->Page(), {}});
      }
    }
    // Past this check `segments.back()` exists and is the glyph's page, since each change to a
    // usable texture has seen to that above.
    if (pageTexture == nullptr || !InsideAtlas(glyph, atlas)) continue;
    // Glyph positions count from the atlas corner, quads from the page corner: an atlas placed at
    // (128, 64) puts its glyph at (10, 20) on texel (138, 84).
    const TexelPoint origin = pageTexture->FrameOrigin(0);
    segments.back().quads.push_back({static_cast<float>(item.x + glyph.offsetX),
                                     static_cast<float>(item.y + glyph.offsetY),
                                     static_cast<float>(glyph.width),
                                     static_cast<float>(glyph.height),
                                     static_cast<std::uint16_t>(origin.x + glyph.atlasX),
                                     static_cast<std::uint16_t>(origin.y + glyph.atlasY),
                                     static_cast<std::uint16_t>(glyph.width),
                                     static_cast<std::uint16_t>(glyph.height),
                                     pageTexture->Mode() | (glyph.colour ? kQuadOwnColour : 0U),
                                     {}});
  }
  return segments;
}

}  // namespace

// Takes a view, so looking up a text copies no string; a stored Key converts to the same view and
// hashes alike.
std::size_t TextRuns::KeyHash::operator()(const KeyView& key) const {
  return std::hash<std::u16string_view>{}(key.text) ^ (key.placement * 0x9E3779B97F4A7C15ULL) ^
         key.stamp;
}

TextRuns::Recent& TextRuns::RecentSlot(std::u16string_view text) {
  const auto address = reinterpret_cast<std::uintptr_t>(text.data());
  // The mask works only because the slot count is a power of two: 256 slots use mask 255. Texts
  // that land on one slot replace each other, which costs a map look-up and nothing more.
  return recent_[(address * 0x9E3779B97F4A7C15ULL) >> 32 & (recent_.size() - 1)];
}

std::span<const TextSegment> TextRuns::Find(std::u16string_view text, const TImageFont& font,
                                            const GpuTexture& texture) {
  const KeyView key{texture.Serial(), GlyphStamp(font), text};
  foundThisFrame_ += 1;
  Recent& recent = RecentSlot(text);
  // The address alone proves nothing, as a buffer may hold new characters by now, so the whole key
  // is compared too. An empty slot is caught by its null entry, even for a text whose data is
  // null.
  Runs::value_type* entry = recent.entry;
  if (recent.text != text.data() || entry == nullptr || !KeyEqual{}(entry->first, key)) {
    auto found = runs_.find(key);
    if (found == runs_.end()) {
      auto segments = BuildRun(text, font, texture);
      // Building may have made glyphs: the run belongs to the stamp they left.
      found = runs_
                  .emplace(Key{key.placement, GlyphStamp(font), std::u16string(text)},
                           Run{std::move(segments), frame_})
                  .first;
    }
    entry = &*found;
    recent = {text.data(), entry};
  }
  // Marked on every path, slot hit or not; otherwise a text drawn each frame would be swept.
  entry->second.lastFrame = frame_;
  return entry->second.segments;
}

void TextRuns::EndFrame() {
  frame_ += 1;
  FitRecentSlots();
  foundThisFrame_ = 0;
  // Sweeping only once the runs have doubled keeps its cost in proportion to the texts drawn.
  if (runs_.size() <= 2 * keptAtLastSweep_ + kSweepSlack) return;
  // The counter has already moved on: after frame 10 it reads 11, so runs last used in frame 10
  // stay and those of frame 9 go.
  std::erase_if(runs_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
  keptAtLastSweep_ = runs_.size();
  std::fill(recent_.begin(), recent_.end(), Recent{});
}

void TextRuns::FitRecentSlots() {
  // 300 look-ups ask for bit_ceil(600) = 1024 slots. With 4096 slots, a wanted 256 shrinks them
  // (2048 < 4096) but 512 does not. Resizing empties the slots, and the map refills them.
  const std::size_t wanted =
      std::clamp(std::bit_ceil(2 * foundThisFrame_), kFewestRecentSlots, kMostRecentSlots);
  // Shrinks only when far too large, so that a frame or two of little text changes nothing.
  if (wanted > recent_.size() || wanted * 8 < recent_.size()) recent_.assign(wanted, Recent{});
}

}  // namespace brindlecove
