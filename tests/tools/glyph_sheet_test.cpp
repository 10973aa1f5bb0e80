/*
 * Checks the text sheets in which glyphs are drawn with '#' and '.', and the set of designs that
 * the font is built from. The built-in set must cover printable ASCII in code order. Small sheets
 * built by Band then pin down how ParseGlyphSheet numbers glyphs and what it refuses.
 */
#include "tools/assets/glyph_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace brindlecove::assets {
namespace {

// Repeats one row to make a whole band; a smaller count makes one that is too short.
std::string Band(const std::string& row, int rows = kGlyphRows) {
  std::string band;
  for (int i = 0; i < rows; ++i) band += row + "\n";
  return band;
}

TEST(GlyphSheet, CoversPrintableAsciiWithFullHeightDesigns) {
  const std::vector<GlyphDesign> designs = PixelFontDesigns();
  ASSERT_EQ(designs.size(), 95U);
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const GlyphDesign& design = designs[i];
    EXPECT_EQ(design.code, 32 + i);
    ASSERT_EQ(design.rows.size(), static_cast<std::size_t>(kGlyphRows));
    const bool inked =
        std::any_of(design.rows.begin(), design.rows.end(),
                    [](const std::string& row) { return row.find('#') != row.npos; });
    EXPECT_EQ(inked, design.code != U' ') << "code " << static_cast<int>(design.code);
  }
}

TEST(GlyphSheet, NumbersGlyphsAcrossBandsAndSkipsLabels) {
  // Codes run on from the first code across bands, so the second band's only glyph is 'c'.
  const std::string sheet = "> a b\n" + Band("#. .#") + "\n> c\n" + Band("###");
  const std::vector<GlyphDesign> designs = ParseGlyphSheet(sheet, U'a');
  ASSERT_EQ(designs.size(), 3U);
  EXPECT_EQ(designs[0].rows.front(), "#.");
  EXPECT_EQ(designs[1].rows.front(), ".#");
  EXPECT_EQ(designs[2].code, U'c');
  EXPECT_EQ(designs[2].width, 3);
}

TEST(GlyphSheet, RejectsMalformedBands) {
  // Shortens only the first row, leaving one '#' above rows of two.
  const std::string ragged = Band("##").replace(0, 2, "#");
  for (const std::string& sheet :
       {Band("##", kGlyphRows - 1), ragged, Band("#x"), Band("## ##").replace(0, 5, "##")}) {
    EXPECT_THROW(ParseGlyphSheet(sheet, U'a'), std::runtime_error) << sheet;
  }
}

}  // namespace
}  // namespace brindlecove::assets
