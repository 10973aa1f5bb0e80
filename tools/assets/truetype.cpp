/*
 * Turns a TrueTypeFont into the bytes of a finished font file. BuildTrueType has the outlines
 * encoded first, because the boxes, offsets and maxima from that step feed the horizontal figures
 * and several tables. Small builders then write one table apiece, field by field in the order the
 * format fixes. Assemble sorts the tables, writes the directory with offsets and checksums, and
 * last patches the head table with a value that depends on the whole file.
 */
#include "tools/assets/truetype.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "tools/assets/sfnt_bytes.h"
#include "tools/assets/truetype_glyf.h"

namespace brindlecove::assets {
namespace {

// 2024-01-01 in seconds since 1904: a fixed stamp keeps the file the same on every run.
constexpr std::int64_t kFixedTimestamp = 3786825600;
constexpr std::uint32_t kVersion1 = 0x00010000;
// Version and revision, four bytes each, come before the adjustment in Head; moving fields there
// changes this offset.
constexpr std::size_t kHeadAdjustmentOffset = 8;

struct Table {
  const char* tag;
  std::vector<std::uint8_t> data;
};

struct HorizontalFigures {
  int advanceMax = 0;
  int minLeftBearing = 0;
  int minRightBearing = 0;
  int maxExtent = 0;
  int averageAdvance = 0;
};

// Needs at least one glyph, because the average divides by the count. An advance of 600 with a box
// from 50 to 540 gives a left bearing of 50, a right bearing of 60 and an extent of 540.
HorizontalFigures MeasureHorizontally(const TrueTypeFont& font, const EncodedGlyphs& encoded) {
  HorizontalFigures figures;
  bool first = true;
  long long advanceSum = 0;
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    const int advance = font.glyphs[i].advance;
    figures.advanceMax = std::max(figures.advanceMax, advance);
    advanceSum += advance;
    const GlyphBox& box = encoded.boxes[i];
    // A blank glyph such as a space counts toward the advances, but its zero box would distort the
    // minima.
    if (box.empty) continue;
    const int rightBearing = advance - box.xMax;
    figures.minLeftBearing = first ? box.xMin : std::min(figures.minLeftBearing, box.xMin);
    figures.minRightBearing =
        first ? rightBearing : std::min(figures.minRightBearing, rightBearing);
    figures.maxExtent = first ? box.xMax : std::max(figures.maxExtent, box.xMax);
    first = false;
  }
  figures.averageAdvance =
      static_cast<int>(advanceSum / static_cast<long long>(font.glyphs.size()));
  return figures;
}

std::vector<std::uint8_t> Head(const TrueTypeFont& font, const GlyphBox& box) {
  SfntBytes out;
  out.U32(kVersion1);
  out.U32(kVersion1);  // font revision 1.0
  out.U32(0);          // checksum adjustment, filled in once the whole file exists
  out.U32(0x5F0F3CF5);
  out.U16(0x0009);  // baseline at y = 0, integer scaling
  out.U16(static_cast<std::uint32_t>(font.unitsPerEm));
  out.I64(kFixedTimestamp);
  out.I64(kFixedTimestamp);
  for (const int edge : {box.xMin, box.yMin, box.xMax, box.yMax}) out.I16(edge);
  out.U16(0);  // regular style
  out.U16(8);  // smallest readable size in pixels
  out.I16(2);  // strongly left to right, with neutrals
  // Must agree with Loca, which writes each offset in 32 bits.
  out.I16(1);  // long loca offsets
  out.I16(0);
  return out.Bytes();
}

std::vector<std::uint8_t> Hhea(const TrueTypeFont& font, const HorizontalFigures& figures) {
  SfntBytes out;
  out.U32(kVersion1);
  out.I16(font.ascender);
  out.I16(font.descender);
  out.I16(0);  // line gap
  out.U16(static_cast<std::uint32_t>(figures.advanceMax));
  out.I16(figures.minLeftBearing);
  out.I16(figures.minRightBearing);
  out.I16(figures.maxExtent);
  out.I16(1);  // upright caret
  out.I16(0);
  out.I16(0);
  for (int reserved = 0; reserved < 5; ++reserved) out.I16(0);  // four reserved, metric format
  // Equals the glyph count because Hmtx writes a full advance and bearing pair for every glyph,
  // even if advances repeat.
  out.U16(static_cast<std::uint32_t>(font.glyphs.size()));
  return out.Bytes();
}

std::vector<std::uint8_t> Maxp(const TrueTypeFont& font, const EncodedGlyphs& encoded) {
  SfntBytes out;
  out.U32(kVersion1);
  out.U16(static_cast<std::uint32_t>(font.glyphs.size()));
  out.U16(static_cast<std::uint32_t>(encoded.maxPoints));
  out.U16(static_cast<std::uint32_t>(encoded.maxContours));
  out.U16(0);                                             // composite points
  out.U16(0);                                             // composite contours
  out.U16(2);                                             // zones
  for (int unused = 0; unused < 8; ++unused) out.U16(0);  // no hinting program or components
  return out.Bytes();
}

std::vector<std::uint8_t> Os2(const TrueTypeFont& font, const HorizontalFigures& figures) {
  const int em = font.unitsPerEm;
  SfntBytes out;
  out.U16(4);
  out.I16(figures.averageAdvance);
  out.U16(400);  // regular weight
  out.U16(5);    // normal width
  out.U16(0);    // installable, no embedding restrictions
  for (const int figure : {em * 2 / 3, em * 2 / 3, 0, em / 8}) out.I16(figure);  // subscript
  for (const int figure : {em * 2 / 3, em * 2 / 3, 0, em / 3}) out.I16(figure);  // superscript
  out.I16(font.unitsPerEm / 15);                                                 // strikeout size
  out.I16(font.xHeight / 2);  // strikeout position
  out.I16(0);                 // no family class
  for (int panose = 0; panose < 10; ++panose) out.U8(0);
  out.U32(1);  // Basic Latin
  for (int range = 0; range < 3; ++range) out.U32(0);
  out.Tag(font.vendor);
  out.U16(0x00C0);  // regular, line spacing from the typographic figures
  // The ends of the map are its lowest and highest code because it ascends, which CharSegments
  // enforces when cmap is built.
  out.U16(font.charMap.empty() ? 0 : static_cast<std::uint32_t>(font.charMap.front().code));
  out.U16(font.charMap.empty() ? 0 : static_cast<std::uint32_t>(font.charMap.back().code));
  out.I16(font.ascender);
  out.I16(font.descender);
  out.I16(0);
  out.U16(static_cast<std::uint32_t>(font.ascender));
  out.U16(static_cast<std::uint32_t>(-font.descender));
  out.U32(1);  // Latin 1 code page
  out.U32(0);
  out.I16(font.xHeight);
  out.I16(font.capHeight);
  out.U16(0);   // default character: .notdef
  out.U16(32);  // break character: space
  out.U16(1);   // no context between characters
  return out.Bytes();
}

// ASCII needs just a zero byte ahead of each character, so "A" becomes 00 41. Anything above 0x7F
// throws instead of being written wrongly.
std::vector<std::uint8_t> Utf16BigEndian(const std::string& ascii) {
  std::vector<std::uint8_t> out;
  for (const char c : ascii) {
    if (static_cast<unsigned char>(c) > 0x7F) throw std::invalid_argument("name text is ASCII");
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(c));
  }
  return out;
}

// PostScript names may not contain spaces: family "Two Words" with style "Regular" gives
// "TwoWords-Regular".
std::string PostScriptName(const TrueTypeFont& font) {
  std::string name = font.family + "-" + font.style;
  std::erase(name, ' ');
  return name;
}

// Fills records and string storage side by side, then joins them behind the header. Platform,
// encoding and language are the same throughout, so the records must ascend by name id; insert a
// new entry at its sorted place.
std::vector<std::uint8_t> Name(const TrueTypeFont& font) {
  const std::vector<std::pair<int, std::string>> names = {
      {0, font.copyright},
      {1, font.family},
      {2, font.style},
      {3, font.family + " " + font.style + " " + font.version},
      {4, font.family + " " + font.style},
      {5, font.version},
      {6, PostScriptName(font)},
      {13, font.license},
  };
  SfntBytes records, strings;
  for (const auto& [id, text] : names) {
    const std::vector<std::uint8_t> encoded = Utf16BigEndian(text);
    for (const int field : {3, 1, 0x409, id}) records.U16(static_cast<std::uint32_t>(field));
    records.U16(static_cast<std::uint32_t>(encoded.size()));
    records.U16(static_cast<std::uint32_t>(strings.Size()));
    strings.Append(encoded);
  }
  SfntBytes out;
  out.U16(0);
  out.U16(static_cast<std::uint32_t>(names.size()));
  // Storage starts after the 6-byte header and the 12-byte records: eight names give 6 + 96 = 102.
  out.U16(static_cast<std::uint32_t>(6 + records.Size()));
  out.Append(records.Bytes());
  out.Append(strings.Bytes());
  return out.Bytes();
}

// Both ends are inclusive; a code's glyph is code plus delta, modulo 65536.
struct Segment {
  std::uint32_t start, end;
  int delta;
};

// Runs of consecutive codes that map to consecutive glyphs, closed by the required 0xFFFF.
std::vector<Segment> CharSegments(const std::vector<CharMapping>& map) {
  std::vector<Segment> segments;
  for (const CharMapping& m : map) {
    // 0xFFFF itself is refused too, being reserved for the closing segment.
    if (m.code >= 0xFFFF) throw std::invalid_argument("code outside the Basic Multilingual Plane");
    const int delta = static_cast<int>(m.glyph) - static_cast<int>(m.code);
    if (!segments.empty() && m.code <= segments.back().end) {
      throw std::invalid_argument("character map not in ascending order");
    }
    // Codes 65, 66 and 67 on glyphs 1, 2 and 3 share delta -64 and form one segment; with 67 on
    // glyph 9, a second would start there.
    if (!segments.empty() && m.code == segments.back().end + 1 && delta == segments.back().delta) {
      segments.back().end = m.code;
    } else {
      segments.push_back({m.code, m.code, delta});
    }
  }
  // Delta 1 wraps 0xFFFF round to glyph 0. An empty map yields this segment alone, so the count is
  // at least one.
  segments.push_back({0xFFFF, 0xFFFF, 1});
  return segments;
}

// The length is 14 header bytes, 2 of padding and four 16-bit arrays, hence 16 + 8 * count. The
// next three figures serve a reader's binary search: 5 segments give a range of 8, a selector of 2
// and a shift of 2.
std::vector<std::uint8_t> CmapFormat4(const std::vector<CharMapping>& map) {
  const std::vector<Segment> segments = CharSegments(map);
  const auto count = static_cast<std::uint32_t>(segments.size());
  const std::uint32_t searchRange = 2 * std::bit_floor(count);
  SfntBytes out;
  out.U16(4);
  out.U16(16 + 8 * count);
  out.U16(0);
  out.U16(2 * count);
  out.U16(searchRange);
  out.U16(static_cast<std::uint32_t>(std::countr_zero(searchRange / 2)));
  out.U16(2 * count - searchRange);
  for (const Segment& s : segments) out.U16(s.end);
  out.U16(0);
  for (const Segment& s : segments) out.U16(s.start);
  // A negative delta is stored modulo 65536: -64 becomes 0xFFC0, which wraps back when added to
  // the code.
  for (const Segment& s : segments) out.U16(static_cast<std::uint32_t>(s.delta) & 0xFFFF);
  // A zero range offset makes readers apply the delta directly, so no glyph index array follows.
  for (std::uint32_t i = 0; i < count; ++i) out.U16(0);
  return out.Bytes();
}

std::vector<std::uint8_t> Cmap(const TrueTypeFont& font) {
  SfntBytes out;
  out.U16(0);
  out.U16(2);
  constexpr std::uint32_t kSubtableOffset = 4 + 2 * 8;
  for (const auto& [platform, encoding] : {std::pair{0, 3}, std::pair{3, 1}}) {
    out.U16(static_cast<std::uint32_t>(platform));
    out.U16(static_cast<std::uint32_t>(encoding));
    out.U32(kSubtableOffset);  // both platforms share the one subtable
  }
  out.Append(CmapFormat4(font.charMap));
  return out.Bytes();
}

std::vector<std::uint8_t> Post(const TrueTypeFont& font) {
  SfntBytes out;
  out.U32(0x00030000);  // no glyph names
  out.U32(0);           // upright
  out.I16(-font.unitsPerEm / 10);
  out.I16(font.unitsPerEm / 15);
  for (int field = 0; field < 5; ++field) out.U32(0);  // proportional, no memory hints
  return out.Bytes();
}

// Relies on boxes running parallel to glyphs. The left bearing is the outline's xMin, so blank
// glyphs get 0.
std::vector<std::uint8_t> Hmtx(const TrueTypeFont& font, const EncodedGlyphs& encoded) {
  SfntBytes out;
  for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
    out.U16(static_cast<std::uint32_t>(font.glyphs[i].advance));
    out.I16(encoded.boxes[i].empty ? 0 : encoded.boxes[i].xMin);
  }
  return out.Bytes();
}

// Holds one offset more than there are glyphs: a glyph's length is the next offset minus its own.
std::vector<std::uint8_t> Loca(const EncodedGlyphs& encoded) {
  SfntBytes out;
  for (const std::uint32_t offset : encoded.offsets) out.U32(offset);
  return out.Bytes();
}

// Offset table, table records and the tables in tag order, each padded to whole words.
std::vector<std::uint8_t> Assemble(std::vector<Table> tables) {
  // Compares the text, since comparing the pointers would sort by address. Byte order puts "OS/2"
  // ahead of the lowercase tags.
  std::sort(tables.begin(), tables.end(),
            [](const Table& a, const Table& b) { return std::string_view(a.tag) < b.tag; });
  const auto count = static_cast<std::uint32_t>(tables.size());
  // Ten tables give a range of 128, a selector of 3 and a shift of 32.
  const std::uint32_t searchRange = 16 * std::bit_floor(count);
  SfntBytes out;
  out.U32(kVersion1);
  out.U16(count);
  out.U16(searchRange);
  out.U16(static_cast<std::uint32_t>(std::countr_zero(searchRange / 16)));
  out.U16(16 * count - searchRange);
  auto offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
  std::size_t headOffset = 0;
  for (const Table& table : tables) {
    if (std::string_view(table.tag) == "head") headOffset = offset;
    out.Tag(table.tag);
    // The head table is summed while its adjustment is still zero, as the format requires.
    out.U32(SfntChecksum(table.data));
    out.U32(offset);
    out.U32(static_cast<std::uint32_t>(table.data.size()));
    // The record keeps the true length while the offset advances by the padded one, 54 bytes
    // taking 56. This must match the padding in the loop below.
    offset += static_cast<std::uint32_t>((table.data.size() + 3) / 4 * 4);
  }
  for (const Table& table : tables) {
    out.Append(table.data);
    out.PadTo4();
  }
  // Has to come last: the sum covers the directory and all tables with the adjustment still zero.
  // Storing the difference makes the finished file sum to 0xB1B0AFBA, with unsigned wrap-around
  // intended.
  out.PutU32At(headOffset + kHeadAdjustmentOffset, 0xB1B0AFBA - SfntChecksum(out.Bytes()));
  return out.Bytes();
}

}  // namespace

std::vector<std::uint8_t> BuildTrueType(const TrueTypeFont& font) {
  // Also keeps the average advance from dividing by zero.
  if (font.glyphs.empty()) throw std::invalid_argument("a font needs its .notdef glyph");
  const EncodedGlyphs encoded = EncodeGlyphs(font.glyphs);
  const HorizontalFigures figures = MeasureHorizontally(font, encoded);
  return Assemble({
      {"head", Head(font, encoded.fontBox)},
      {"hhea", Hhea(font, figures)},
      {"maxp", Maxp(font, encoded)},
      {"OS/2", Os2(font, figures)},
      {"name", Name(font)},
      {"cmap", Cmap(font)},
      {"post", Post(font)},
      {"glyf", encoded.glyf},
      {"loca", Loca(encoded)},
      {"hmtx", Hmtx(font, encoded)},
  });
}

}  // namespace brindlecove::assets
