/*
 * Turns a drawing held in a string into one design per character, so the font's shapes can be
 * edited as text. The sheet is cut into lines, runs of non-blank lines are gathered into bands,
 * and each band is cut at its spaces into glyph cells. Codes come purely from position: a glyph
 * gets the first code plus the number of glyphs before it. Malformed input ends in a
 * std::runtime_error, and where a band is at fault the message gives its number, counted from 1.
 */
#include "tools/assets/glyph_sheet.h"

#include <stdexcept>

namespace brindlecove::assets {
namespace {

// A raw string, because the label lines contain a quote and a backslash. The newline right after
// the opening bracket yields an empty first line, which the parser skips. Each band has nine
// design rows, seven above the baseline and two below it, where letters such as g and y hang.
// Glyph order matters and the labels do not: inserting or removing a glyph moves every later one
// to another code. Widths may differ between glyphs but not between the rows of one glyph.
constexpr std::string_view kSheet = R"sheet(
> sp  ! "   #     $     %     &     ' (   )   *     +
... # #.# .#.#. ..#.. ##..# .##.. # ..# #.. ..... .....
... # #.# .#.#. .#### ##..# #..#. # .#. .#. ..#.. ..#..
... # ... ##### #.#.. ...#. #.#.. . #.. ..# #.#.# ..#..
... # ... .#.#. .###. ..#.. .#... . #.. ..# .###. #####
... # ... ##### ..#.# .#... #.#.# . #.. ..# #.#.# ..#..
... . ... .#.#. ####. #..## #..#. . .#. .#. ..#.. ..#..
... # ... .#.#. ..#.. #..## .##.# . ..# #.. ..... .....
... . ... ..... ..... ..... ..... . ... ... ..... .....
... . ... ..... ..... ..... ..... . ... ... ..... .....

> ,  -    . /     0     1     2     3     4     5     6     7
.. .... . ....# .###. ..#.. .###. .###. ...#. ##### ..##. #####
.. .... . ....# #...# .##.. #...# #...# ..##. #.... .#... ....#
.. .... . ...#. #..## ..#.. ....# ....# .#.#. ####. #.... ...#.
.. #### . ..#.. #.#.# ..#.. ...#. ..##. #..#. ....# ####. ..#..
.. .... . .#... ##..# ..#.. ..#.. ....# ##### ....# #...# .#...
.# .... . #.... #...# ..#.. .#... #...# ...#. #...# #...# .#...
.# .... # #.... .###. .###. ##### .###. ...#. .###. .###. .#...
#. .... . ..... ..... ..... ..... ..... ..... ..... ..... .....
.. .... . ..... ..... ..... ..... ..... ..... ..... ..... .....

> 8     9     : ;  <    =     >    ?     @     A     B     C
.###. .###. . .. ...# ..... #... .###. .###. .###. ####. .###.
#...# #...# . .. ..#. ..... .#.. #...# #...# #...# #...# #...#
#...# #...# # .# .#.. ##### ..#. ....# #.### #...# #...# #....
.###. .#### . .. #... ..... ...# ...#. #.#.# ##### ####. #....
#...# ....# . .. .#.. ##### ..#. ..#.. #.### #...# #...# #....
#...# ...#. # .# ..#. ..... .#.. ..... #.... #...# #...# #...#
.###. .##.. . #. ...# ..... #... ..#.. .###. #...# ####. .###.
..... ..... . .. .... ..... .... ..... ..... ..... ..... .....
..... ..... . .. .... ..... .... ..... ..... ..... ..... .....

> D     E     F     G     H     I   J     K     L     M     N     O
####. ##### ##### .###. #...# ### ..### #...# #.... #...# #...# .###.
#...# #.... #.... #...# #...# .#. ...#. #..#. #.... ##.## #...# #...#
#...# #.... #.... #.... #...# .#. ...#. #.#.. #.... #.#.# ##..# #...#
#...# ####. ####. #.### ##### .#. ...#. ##... #.... #.#.# #.#.# #...#
#...# #.... #.... #...# #...# .#. ...#. #.#.. #.... #...# #..## #...#
#...# #.... #.... #...# #...# .#. #..#. #..#. #.... #...# #...# #...#
####. ##### #.... .#### #...# ### .##.. #...# ##### #...# #...# .###.
..... ..... ..... ..... ..... ... ..... ..... ..... ..... ..... .....
..... ..... ..... ..... ..... ... ..... ..... ..... ..... ..... .....

> P     Q     R     S     T     U     V     W     X     Y     Z     [
####. .###. ####. .#### ##### #...# #...# #...# #...# #...# ##### ###
#...# #...# #...# #.... ..#.. #...# #...# #...# #...# #...# ....# #..
#...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. .#.#. ...#. #..
####. #...# ####. .###. ..#.. #...# #...# #.#.# ..#.. ..#.. ..#.. #..
#.... #.#.# #.#.. ....# ..#.. #...# #...# #.#.# .#.#. ..#.. .#... #..
#.... #..#. #..#. ....# ..#.. #...# .#.#. #.#.# #...# ..#.. #.... #..
#.... .##.# #...# ####. ..#.. .###. ..#.. .#.#. #...# ..#.. ##### ###
..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ...
..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ...

> \     ]   ^     _     `  a     b     c    d     e     f    g
#.... ### ..#.. ..... #. ..... #.... .... ....# ..... ..## .....
#.... ..# .#.#. ..... .# ..... #.... .... ....# ..... .#.. .....
.#... ..# #...# ..... .. .###. ####. .### .#### .###. #### .####
..#.. ..# ..... ..... .. ....# #...# #... #...# #...# .#.. #...#
...#. ..# ..... ..... .. .#### #...# #... #...# ##### .#.. #...#
....# ..# ..... ..... .. #...# #...# #... #...# #.... .#.. #...#
....# ### ..... ..... .. .#### ####. .### .#### .###. .#.. .####
..... ... ..... ##### .. ..... ..... .... ..... ..... .... ....#
..... ... ..... ..... .. ..... ..... .... ..... ..... .... .###.

> h     i j   k    l  m     n     o     p     q     r    s
#.... # ..# #... #. ..... ..... ..... ..... ..... .... .....
#.... . ... #... #. ..... ..... ..... ..... ..... .... .....
####. # ..# #..# #. ####. ####. .###. ####. .#### #.## .####
#...# # ..# #.#. #. #.#.# #...# #...# #...# #...# ##.. #....
#...# # ..# ##.. #. #.#.# #...# #...# #...# #...# #... .###.
#...# # ..# #.#. #. #.#.# #...# #...# #...# #...# #... ....#
#...# # ..# #..# .# #.#.# #...# .###. ####. .#### #... ####.
..... . #.# .... .. ..... ..... ..... #.... ....# .... .....
..... . .#. .... .. ..... ..... ..... #.... ....# .... .....

> t    u     v     w     x     y     z     {    | }    ~
.#.. ..... ..... ..... ..... ..... ..... ..## # ##.. .....
.#.. ..... ..... ..... ..... ..... ..... .#.. # ..#. .....
#### #...# #...# #...# #...# #...# ##### .#.. # ..#. .#...
.#.. #...# #...# #.#.# .#.#. #...# ...#. #... # ...# #.#.#
.#.. #...# #...# #.#.# ..#.. #...# ..#.. .#.. # ..#. ...#.
.#.. #...# .#.#. #.#.# .#.#. #...# .#... .#.. # ..#. .....
..## .#### ..#.. .#.#. #...# .#### ##### ..## # ##.. .....
.... ..... ..... ..... ..... ....# ..... .... # .... .....
.... ..... ..... ..... ..... .###. ..... .... # .... .....

)sheet";

// Keeps empty parts: two separators in a row give an empty part between them, and an empty text
// gives one empty part. The parts are views into `text`, so its characters must outlive them.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // When no separator is left, `end` is npos and substr takes the rest. After a trailing
    // separator `start` equals the text's size, which substr still accepts, giving an empty last
    // part.
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The width is the one AppendBand took from the band's first row, so one character too many or too
// few in a later row is reported here instead of skewing the glyph.
void CheckDesignRow(std::string_view row, std::size_t width, std::size_t band) {
  const std::string where = " in band " + std::to_string(band);
  if (row.size() != width) throw std::runtime_error("ragged glyph rows" + where);
  if (row.find_first_not_of(".#") != std::string_view::npos) {
    throw std::runtime_error("glyph rows hold only '.' and '#'" + where);
  }
}

// Works in two passes: the first row creates the designs with their codes and widths, then every
// row adds its cells to them. `designs` already holds the glyphs of earlier bands and must keep
// them, since its size determines the next code.
void AppendBand(const std::vector<std::string_view>& lines, std::size_t band,
                std::vector<GlyphDesign>& designs, char32_t firstCode) {
  if (lines.size() != static_cast<std::size_t>(kGlyphRows)) {
    throw std::runtime_error("band " + std::to_string(band) + " is not " +
                             std::to_string(kGlyphRows) + " rows tall");
  }
  // Index of this band's first glyph; cell i of every row belongs to design firstNew + i.
  const std::size_t firstNew = designs.size();
  for (const std::string_view cell : SplitOn(lines.front(), ' ')) {
    // The size is read before the new design is added, so it equals the number of glyphs so far.
    // The first band has 12 glyphs, codes 32 to 43, so the comma that opens the second gets 32 +
    // 12 = 44.
    designs.push_back(
        {firstCode + static_cast<char32_t>(designs.size()), static_cast<int>(cell.size()), {}});
  }
  // Starts at the first row again: so far that row has only given the widths, and its characters
  // still need checking and storing.
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> cells = SplitOn(line, ' ');
    // A doubled space in a single row makes an extra empty cell and is caught here, before the
    // index below could run past the new designs.
    if (cells.size() != designs.size() - firstNew) {
      throw std::runtime_error("band " + std::to_string(band) + " changes its glyph count");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      GlyphDesign& design = designs[firstNew + i];
      CheckDesignRow(cells[i], static_cast<std::size_t>(design.width), band);
      // Copies the cell into a string, so a finished design no longer depends on the sheet's text.
      design.rows.emplace_back(cells[i]);
    }
  }
}

}  // namespace

// A blank line is what closes a band, so it must be truly empty: a line of spaces would count as
// another row.
std::vector<GlyphDesign> ParseGlyphSheet(std::string_view sheet, char32_t firstCode) {
  std::vector<GlyphDesign> designs;
  std::vector<std::string_view> band;
  std::size_t bandNumber = 0;
  for (const std::string_view line : SplitOn(sheet, '\n')) {
    // Design rows contain only '.' and '#', so a leading '>' cannot be mistaken for one. A label
    // neither adds a row nor closes a band.
    if (line.starts_with('>')) continue;
    if (!line.empty()) {
      band.push_back(line);
      continue;
    }
    // Extra blank lines, including those at the start or end of the sheet, do not produce empty
    // bands or use up a band number.
    if (band.empty()) continue;
    AppendBand(band, ++bandNumber, designs, firstCode);
    band.clear();
  }
  // Closes the last band when no blank line follows it.
  if (!band.empty()) AppendBand(band, ++bandNumber, designs, firstCode);
  return designs;
}

std::vector<GlyphDesign> PixelFontDesigns() {
  std::vector<GlyphDesign> designs = ParseGlyphSheet(kSheet, kFirstSheetCode);
  // Expects 126 - 32 + 1 = 95 designs: seven bands of 12 and one of 11. Only the count is checked,
  // so two glyphs drawn in swapped places would pass.
  if (designs.size() != kLastSheetCode - kFirstSheetCode + 1) {
    throw std::runtime_error("the glyph sheet does not cover printable ASCII");
  }
  return designs;
}

}  // namespace brindlecove::assets
