// The quads of texts already drawn, kept per font placement, so that text drawn again (a
// caption, every frame) costs one look-up instead of one per glyph.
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

class TextRuns {
 public:
  // The quads of `text` in `font` with the pen at the origin; `texture` is where the font's atlas
  // lies now. Valid until the next call.
  std::span<const QuadInstance> Find(std::u16string_view text, const TImageFont& font,
                                     const GpuTexture& texture);

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
      return std::hash<std::u16string_view>{}(text);
    }
  };
  using Runs =
      std::unordered_map<std::u16string, std::vector<QuadInstance>, TextHash, std::equal_to<>>;

  // Placements are never reused, so quads kept for one never sample another's space.
  std::unordered_map<std::uint64_t, Runs> byPlacement_;
  std::size_t kept_ = 0;
};

}  // namespace brindlecove
