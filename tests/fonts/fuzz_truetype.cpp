// Input: the size in pixels (a signed byte, so that refused sizes come too), the style (a byte),
// then the font file, which goes through the loader that LoadImageFont hands a file's bytes to.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/font/truetype.h"

namespace {

constexpr std::size_t kSettingsSize = 2;

void CheckAtlas(const brindlecove::TImageFont& font) {
  const std::size_t atlasBytes = std::size_t(font.atlasWidth) * font.atlasHeight * 4;
  if (font.atlasPixels.size() != atlasBytes) __builtin_trap();
  for (const auto& [code, glyph] : font.glyphs) {
    if (glyph.atlasX < 0 || glyph.atlasY < 0 || glyph.width < 0 || glyph.height < 0 ||
        glyph.atlasX + glyph.width > font.atlasWidth ||
        glyph.atlasY + glyph.height > font.atlasHeight) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsSize) return 0;
  const int sizePixels = data[0] < 128 ? data[0] : data[0] - 256;
  const int style = data[1];
  const std::span<const std::uint8_t> file(data + kSettingsSize, size - kSettingsSize);
  if (auto font = brindlecove::detail::FontFromBytes(file, "fuzz", sizePixels, style)) {
    CheckAtlas(**font);
  }
  return 0;
}
