// Input: the size in pixels (a signed byte, so that refused sizes come too), the style (a byte),
// then the font file, which goes through the loader that LoadImageFont hands a file's bytes to.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/font/font_faces.h"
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

// Characters beyond Latin-1 are made on first use, and shaped when the style asks: both read
// the face long after it loaded.
void CheckLaterGlyphs(const brindlecove::FontRef& font) {
  brindlecove::SetCurrentFont(font);
  const std::u16string_view text = u"\u0416\u05d0\u0645\u0631\u0928\u094d\u4e16\U0001F600 fi";
  std::vector<int> stops;
  brindlecove::CaretStops(text, stops);
  if (stops.size() != text.size() + 1 || brindlecove::TextWidth(text) < 0) __builtin_trap();
  for (const char32_t code : {0x416U, 0x4E16U, 0x1F600U}) {
    const brindlecove::Glyph* glyph = font->Find(code);
    if (glyph == nullptr || glyph->page == 0) continue;
    const brindlecove::GlyphPage* page = font->faces->Page(glyph->page);
    if (page == nullptr || glyph->atlasX + glyph->width > brindlecove::GlyphPage::kWidth ||
        glyph->atlasY + glyph->height > page->height) {
      __builtin_trap();
    }
  }
  brindlecove::SetCurrentFont(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kSettingsSize) return 0;
  const int sizePixels = data[0] < 128 ? data[0] : data[0] - 256;
  const int style = data[1];
  const std::span<const std::uint8_t> file(data + kSettingsSize, size - kSettingsSize);
  if (auto font = brindlecove::detail::FontFromBytes(file, "fuzz", sizePixels, style)) {
    CheckAtlas(**font);
    CheckLaterGlyphs(*font);
  }
  return 0;
}
