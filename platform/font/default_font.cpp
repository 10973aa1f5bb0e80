#include <cstddef>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/font/atlas.h"
#include "platform/font/default_glyphs.h"

namespace brindlecove {
namespace {

constexpr std::uint8_t kInk = 255;

GlyphPicture CellPicture(char32_t code) {
  GlyphPicture picture;
  picture.code = code;
  picture.glyph.advance = kDefaultCellWidth;
  picture.glyph.width = kDefaultCellWidth;
  picture.glyph.height = kDefaultCellHeight;
  picture.coverage.resize(static_cast<std::size_t>(kDefaultCellWidth) * kDefaultCellHeight);
  const DefaultGlyphRows& rows = kDefaultGlyphRows[code - kDefaultFirstCode];
  for (int row = 0; row < kDefaultCellHeight; ++row) {
    for (int column = 0; column < kDefaultCellWidth; ++column) {
      const bool set = (rows[row] & (0x80U >> column)) != 0;
      picture.coverage[static_cast<std::size_t>(row) * kDefaultCellWidth + column] = set ? kInk : 0;
    }
  }
  return picture;
}

FontRef BuildDefaultFont() {
  auto font = std::make_shared<TImageFont>();
  font->name = "default";
  font->lineHeight = kDefaultCellHeight;
  std::vector<GlyphPicture> pictures;
  for (char32_t code = kDefaultFirstCode; code <= kDefaultLastCode; ++code) {
    pictures.push_back(CellPicture(code));
  }
  PackAtlas(std::move(pictures), *font);
  return font;
}

}  // namespace

const FontRef& DefaultFont() {
  static const FontRef font = BuildDefaultFont();
  return font;
}

}  // namespace brindlecove
