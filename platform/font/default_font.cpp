/*
 * Builds the two built-in fonts from the table of one-bit glyph rows. Each cell becomes a coverage
 * picture, and PackAtlas turns the chosen pictures into a font. Both fonts share the cells and
 * differ in the highest code they take.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/font/atlas.h"
#include "platform/font/default_glyphs.h"

namespace brindlecove {
namespace {

constexpr std::uint8_t kInk = 255;

GlyphPicture CellPicture(const DefaultGlyph& cell) {
  GlyphPicture picture;
  picture.code = cell.code;
  picture.glyph.advance = kDefaultCellWidth;
  picture.glyph.width = kDefaultCellWidth;
  picture.glyph.height = kDefaultCellHeight;
  picture.coverage.resize(static_cast<std::size_t>(kDefaultCellWidth) * kDefaultCellHeight);
  const DefaultGlyphRows& rows = cell.rows;
  for (int row = 0; row < kDefaultCellHeight; ++row) {
    for (int column = 0; column < kDefaultCellWidth; ++column) {
      // The mask starts at the leftmost pixel: a row of 0x18 sets columns 3 and 4.
      const bool set = (rows[row] & (0x80U >> column)) != 0;
      picture.coverage[static_cast<std::size_t>(row) * kDefaultCellWidth + column] = set ? kInk : 0;
    }
  }
  return picture;
}

// The table's cells up to lastCode, which is in code order.
FontRef BuildBuiltInFont(std::string name, char32_t lastCode) {
  // The font gets no faces, so a lookup that misses its glyph map ends there.
  auto font = std::make_shared<TImageFont>();
  font->name = std::move(name);
  font->lineHeight = kDefaultCellHeight;
  font->ascender = kDefaultBaseline;
  std::vector<GlyphPicture> pictures;
  for (const DefaultGlyph& cell : kDefaultGlyphs) {
    if (cell.code <= lastCode) pictures.push_back(CellPicture(cell));
  }
  PackAtlas(std::move(pictures), *font);
  return font;
}

}  // namespace

const FontRef& DefaultFont() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // valid.
  static const FontRef font = BuildBuiltInFont("default", kDefaultFontLastCode);
  return font;
}

const FontRef& DefaultFontLatin1() {
  // The euro sign is the table's last and highest code.
  static const FontRef font = BuildBuiltInFont("default-latin1", kDefaultEuroSign);
  return font;
}

}  // namespace brindlecove
