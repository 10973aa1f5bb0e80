// The quads of texts already drawn, kept per font placement, so that text drawn again (a
// caption, every frame) costs one look-up instead of one per glyph. A text not drawn in the last
// frame may be dropped, so what is kept stays in proportion to what a frame draws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/gl/renderer.h"

namespace brindlecove {

// Quads of one texture page: the font's atlas, a page of glyphs made on first use, or a
// fallback's.
struct TextSegment {
  std::shared_ptr<TexturePage> page;
  std::vector<QuadInstance> quads;
};

class TextRuns {
 public:
  // The quads of `text` in `font` with the pen at the origin, by page; `texture` is where the
  // font's atlas lies now. Valid until the next call.
  std::span<const TextSegment> Find(std::u16string_view text, const TImageFont& font,
                                    const GpuTexture& texture);
  void EndFrame();
  std::size_t Kept() const { return runs_.size(); }

 private:
  static constexpr std::size_t kFewestRecentSlots = 256;
  static constexpr std::size_t kMostRecentSlots = std::size_t{1} << 16;

  // Placements are never reused, so quads kept for one never sample another's space.
  // The glyph stamp tells runs apart once glyphs made on first use have moved.
  struct KeyView {
    std::uint64_t placement = 0;
    std::uint64_t stamp = 0;
    std::u16string_view text;
  };
  struct Key {
    std::uint64_t placement = 0;
    std::uint64_t stamp = 0;
    std::u16string text;
    operator KeyView() const { return {placement, stamp, text}; }
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const {
      return a.placement == b.placement && a.stamp == b.stamp && a.text == b.text;
    }
  };
  struct Run {
    std::vector<TextSegment> segments;
    std::uint64_t lastFrame = 0;
  };

  using Runs = std::unordered_map<Key, Run, KeyHash, KeyEqual>;
  // The run last found for the characters at an address: a caption drawn every frame from the
  // same string is found again without hashing its text. Slots are a power of two, about twice
  // the texts a frame draws.
  struct Recent {
    const char16_t* text = nullptr;
    Runs::value_type* entry = nullptr;
  };

  Recent& RecentSlot(std::u16string_view text);
  void FitRecentSlots();

  Runs runs_;
  std::vector<Recent> recent_ = std::vector<Recent>(kFewestRecentSlots);
  std::size_t foundThisFrame_ = 0;
  std::uint64_t frame_ = 0;
  std::size_t keptAtLastSweep_ = 0;
};

}  // namespace brindlecove
