/*
 * Encodes glyph outlines as glyf data and gathers the offsets, boxes and maxima that the other
 * tables are built from. EncodeGlyphs takes the glyphs in order, measures each one, widens the
 * font's box and appends the encoded outline to one growing buffer. Points are stored as steps
 * from the point before, with a flag byte telling how many bytes a step takes.
 */
#include "tools/assets/truetype_glyf.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tools/assets/sfnt_bytes.h"

namespace brindlecove::assets {
namespace {

constexpr std::uint8_t kOnCurve = 0x01;
constexpr std::uint8_t kXShort = 0x02;
constexpr std::uint8_t kYShort = 0x04;
// Has two meanings: with the short bit it marks a positive step, without it an unchanged
// coordinate.
constexpr std::uint8_t kXSameOrPositive = 0x10;
constexpr std::uint8_t kYSameOrPositive = 0x20;

GlyphBox BoxOf(const std::vector<Contour>& contours) {
  GlyphBox box;
  for (const Contour& contour : contours) {
    for (const GridPoint& p : contour) {
      // The first point seeds the box, so the initial zeros cannot stretch it.
      if (box.empty) box = {false, p.x, p.y, p.x, p.y};
      box.xMin = std::min(box.xMin, p.x);
      box.yMin = std::min(box.yMin, p.y);
      box.xMax = std::max(box.xMax, p.x);
      box.yMax = std::max(box.yMax, p.y);
    }
  }
  return box;
}

void Enclose(GlyphBox& outer, const GlyphBox& inner) {
  if (inner.empty) return;
  if (outer.empty) {
    outer = inner;
    return;
  }
  outer = {false, std::min(outer.xMin, inner.xMin), std::min(outer.yMin, inner.yMin),
           std::max(outer.xMax, inner.xMax), std::max(outer.yMax, inner.yMax)};
}

// Zero costs no byte, small steps one byte with the sign in the flag, larger ones two bytes.
void EncodeDelta(int delta, std::uint8_t shortBit, std::uint8_t sameOrPositiveBit,
                 std::uint8_t& flag, SfntBytes& coordinates) {
  // For x, a step of 5 sets 0x12 and stores 5, -5 sets 0x02 and stores 5, and 300 sets neither bit
  // and takes two bytes.
  if (delta == 0) {
    flag |= sameOrPositiveBit;
  } else if (std::abs(delta) < 256) {
    flag |= shortBit;
    if (delta > 0) flag |= sameOrPositiveBit;
    coordinates.U8(static_cast<std::uint8_t>(std::abs(delta)));
  } else {
    coordinates.I16(delta);
  }
}

std::vector<std::uint8_t> EncodeSimpleGlyph(const std::vector<Contour>& contours,
                                            const GlyphBox& box) {
  SfntBytes out;
  out.I16(static_cast<int>(contours.size()));
  out.I16(box.xMin);
  out.I16(box.yMin);
  out.I16(box.xMax);
  out.I16(box.yMax);
  int points = 0;
  for (const Contour& contour : contours) {
    points += static_cast<int>(contour.size());
    // The format wants the index of each contour's last point: contours of 4 and 3 points give 3
    // and 6.
    out.U16(static_cast<std::uint32_t>(points - 1));
  }
  out.U16(0);  // no instructions
  // Kept apart because the format stores all flags first, then all x steps, then all y steps.
  SfntBytes flags, xs, ys;
  GridPoint previous;
  for (const Contour& contour : contours) {
    for (const GridPoint& p : contour) {
      std::uint8_t flag = kOnCurve;
      EncodeDelta(p.x - previous.x, kXShort, kXSameOrPositive, flag, xs);
      EncodeDelta(p.y - previous.y, kYShort, kYSameOrPositive, flag, ys);
      flags.U8(flag);
      // Carries over from one contour to the next; the steps do not restart.
      previous = p;
    }
  }
  out.Append(flags.Bytes());
  out.Append(xs.Bytes());
  out.Append(ys.Bytes());
  out.PadTo4();
  return out.Bytes();
}

}  // namespace

EncodedGlyphs EncodeGlyphs(const std::vector<TrueTypeGlyph>& glyphs) {
  EncodedGlyphs encoded;
  SfntBytes glyf;
  for (const TrueTypeGlyph& glyph : glyphs) {
    // Recorded before the empty test, so a blank glyph gets the same offset as its successor,
    // which marks it as having no data.
    encoded.offsets.push_back(static_cast<std::uint32_t>(glyf.Size()));
    const GlyphBox box = BoxOf(glyph.contours);
    encoded.boxes.push_back(box);
    Enclose(encoded.fontBox, box);
    if (box.empty) continue;  // an empty glyph has no data at all
    int points = 0;
    for (const Contour& contour : glyph.contours) {
      if (contour.size() < 3) throw std::invalid_argument("a contour needs three points");
      points += static_cast<int>(contour.size());
    }
    encoded.maxPoints = std::max(encoded.maxPoints, points);
    encoded.maxContours = std::max(encoded.maxContours, static_cast<int>(glyph.contours.size()));
    glyf.Append(EncodeSimpleGlyph(glyph.contours, box));
  }
  // The closing offset gives the last glyph its end.
  encoded.offsets.push_back(static_cast<std::uint32_t>(glyf.Size()));
  encoded.glyf = glyf.Bytes();
  return encoded;
}

}  // namespace brindlecove::assets
