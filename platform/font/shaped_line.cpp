/*
 * Lays out lines of text with HarfBuzz shaping and ICU bidirectional ordering, and caches the
 * results. ShapedLineOf looks in a per-thread cache and on a miss runs ShapeLine, which takes the
 * directional runs in visual order, cuts them into pieces of one font and script, and hands these
 * to a LineBuilder. The builder moves a single pen from left to right, recording glyphs and the
 * clusters of text they came from; Finish then turns the clusters into caret stops, so it must
 * come last. Lines point at glyphs owned by the fonts, which is why the cache key includes the
 * glyph stamp.
 */
#include "platform/font/shaped_line.h"

#include <hb-ft.h>
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/utf16.h"
#include "platform/font/font_faces.h"

namespace brindlecove {
namespace {

struct HbFontDone {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct HbBufferDone {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
struct BidiDone {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// The slot is a shared_ptr<void>, but it is filled from a typed pointer with its own deleter, so
// the HarfBuzz font is still destroyed correctly.
hb_font_t* ShaperFont(FontFaces& faces) {
  std::shared_ptr<void>& slot = faces.ShaperSlot();
  if (slot == nullptr) {
    slot = std::shared_ptr<hb_font_t>(hb_ft_font_create_referenced(faces.FreeTypeFace()),
                                      HbFontDone{});
  }
  return static_cast<hb_font_t*>(slot.get());
}

// Marks, joiners, selectors and modifiers stay in the piece of the character they follow: a
// fallback that has the base but not the mark still shapes them together.
bool FollowsItsBase(char32_t code) {
  const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(code)));
  // Besides the three mark categories: the zero-width joiner and non-joiner, variation selectors,
  // emoji skin tones, tag characters and the supplementary variation selectors.
  return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
         category == U_COMBINING_SPACING_MARK || code == 0x200D || code == 0x200C ||
         (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF) ||
         (code >= 0xE0020 && code <= 0xE007F) || (code >= 0xE0100 && code <= 0xE01EF);
}

// Asks the face whether it maps the code instead of calling Find, which would rasterise the glyph
// just to choose a font.
bool Has(const TImageFont& font, char32_t code) {
  if (font.glyphs.contains(code)) return true;
  return font.faces != nullptr && font.faces->Maps(code);
}

// The first of the font and its fallbacks that has the character; the font itself when none has.
const TImageFont* HolderOf(const TImageFont& font, char32_t code) {
  if (Has(font, code)) return &font;
  for (const FontRef& fallback : font.fallbacks) {
    if (fallback != nullptr && Has(*fallback, code)) return fallback.get();
  }
  return &font;
}

struct Piece {
  std::size_t begin = 0, end = 0;  // UTF-16 units
  const TImageFont* font = nullptr;
};

// A character of no particular script takes the script of what surrounds it.
bool OwnScript(UScriptCode script) {
  return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_INVALID_CODE;
}

// Cuts text[begin, end) where the holding font or the script changes, in logical order. In a Latin
// word, a space and a Greek word, all in one font, the space stays with the Latin piece and the
// second piece starts at the first Greek letter.
std::vector<Piece> SplitRun(std::u16string_view text, std::size_t begin, std::size_t end,
                            const TImageFont& font) {
  std::vector<Piece> pieces;
  UScriptCode script = USCRIPT_COMMON;
  ForEachCodePointAt(text.substr(begin, end - begin), [&](char32_t code, std::size_t at) {
    const std::size_t position = begin + at;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode own = uscript_getScript(static_cast<UChar32>(code), &error);
    // A mark that opens the run has no base to follow here, so it falls through and starts a piece
    // of its own.
    if (!pieces.empty() && FollowsItsBase(code)) return;
    const TImageFont* holder = HolderOf(font, code);
    const bool newScript = OwnScript(own) && OwnScript(script) && own != script;
    if (pieces.empty() || holder != pieces.back().font || newScript) {
      if (!pieces.empty()) pieces.back().end = position;
      pieces.push_back({position, end, holder});
    }
    // Characters without a script of their own leave this alone, so a later letter is still
    // compared with the last real script.
    if (OwnScript(own)) script = own;
  });
  if (!pieces.empty()) pieces.back().end = end;
  return pieces;
}

// A stretch of text that was placed as a unit: its first UTF-16 unit, and its left and right edges
// in whole pixels. Left is the smaller edge in either direction.
struct Cluster {
  std::size_t start = 0;
  int left = 0, right = 0;
  bool rightToLeft = false;
};

class LineBuilder {
 public:
  LineBuilder(std::u16string_view text, const TImageFont& font, ShapedLine& line)
      : text_(text), font_(font), line_(line) {}

  // Pieces must arrive in visual order, leftmost first, because the pen carries on from where the
  // last piece ended.
  void Add(const Piece& piece, bool rightToLeft) {
    if (piece.font->faces != nullptr) {
      AddShaped(piece, rightToLeft);
    } else {
      AddStepped(piece, rightToLeft);
    }
  }

  // Caret stops from the clusters: a cluster's leading edge (its left end going left to right,
  // its right end going right to left) for its first unit, shares of its width for the units
  // inside it, and the last cluster's trailing edge after the text.
  void Finish() {
    line_.width = static_cast<int>(std::lround(pen_ / 64.0));
    line_.caret.assign(text_.size() + 1, 0);
    // Clusters were noted from left to right on the line. Each one's length in units is found from
    // the start of the next, which needs text order.
    std::sort(clusters_.begin(), clusters_.end(),
              [](const Cluster& a, const Cluster& b) { return a.start < b.start; });
    for (std::size_t i = 0; i < clusters_.size(); ++i) {
      const Cluster& cluster = clusters_[i];
      const std::size_t end = i + 1 < clusters_.size() ? clusters_[i + 1].start : text_.size();
      const int leading = cluster.rightToLeft ? cluster.right : cluster.left;
      const int trailing = cluster.rightToLeft ? cluster.left : cluster.right;
      const auto units = static_cast<int>(end - cluster.start);
      for (std::size_t unit = cluster.start; unit < end; ++unit) {
        const auto into = static_cast<int>(unit - cluster.start);
        // A cluster of two units from 10 to 20 gives stops 10 and 15 left to right, and 20 and 15
        // right to left.
        line_.caret[unit] = leading + (trailing - leading) * into / std::max(units, 1);
      }
      if (end == text_.size()) line_.caret[end] = trailing;
    }
  }

 private:
  int BaselineShift(const TImageFont& holder) const { return font_.ascender - holder.ascender; }

  void AddShaped(const Piece& piece, bool rightToLeft) {
    FontFaces& faces = *piece.font->faces;
    hb_buffer_t* buffer = Buffer();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the piece marked by offset and length, so the shaper sees the
    // letters on both sides and can join across a cut. Cluster values then count from the start of
    // the text, as the caret stops need.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text_.data()),
                        static_cast<int>(text_.size()), static_cast<unsigned>(piece.begin),
                        static_cast<int>(piece.end - piece.begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Keeps clusters as fine as characters where the glyphs allow it, so that a mark needn't share
    // its base's cluster.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // Fills in the script and language from the text; the direction set above is kept.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(ShaperFont(faces), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double scale = faces.Scale();
    const int shift = BaselineShift(*piece.font);
    for (unsigned i = 0; i < count; ++i) {
      // What no font has draws nothing and takes no room, as it does unshaped.
      if (infos[i].codepoint == 0) {
        // Still noted, with no width, so the caret has a stop at this character.
        Note(infos[i].cluster, pen_, rightToLeft);
        continue;
      }
      const double advance = positions[i].x_advance * scale;
      if (const Glyph* glyph = faces.FindIndex(infos[i].codepoint)) {
        // Pen and offsets are in 64ths of a pixel: a pen at 640 with an offset of 32 is 10.5
        // pixels, which rounds to 11.
        const double x = (pen_ + positions[i].x_offset * scale) / 64.0;
        // HarfBuzz counts y upwards and the line counts it downwards, hence the minus.
        const double y = -positions[i].y_offset * scale / 64.0;
        line_.glyphs.push_back({piece.font, glyph, static_cast<int>(std::lround(x)),
                                shift + static_cast<int>(std::lround(y))});
      }
      Note(infos[i].cluster, pen_ + advance, rightToLeft, pen_);
      // Moves on even when the glyph could not be had, so the width stays right. The pen is left
      // unrounded to keep errors from adding up: five advances of 8.4 pixels come to 42, not 40.
      pen_ += advance;
    }
  }

  // A font without a face (the built-in ones) places its glyphs one by one.
  void AddStepped(const Piece& piece, bool rightToLeft) {
    const int shift = BaselineShift(*piece.font);
    std::vector<std::pair<std::size_t, char32_t>> codes;
    ForEachCodePointAt(
        text_.substr(piece.begin, piece.end - piece.begin),
        [&](char32_t code, std::size_t at) { codes.emplace_back(piece.begin + at, code); });
    // The pen only runs from left to right, so the last character of a right-to-left piece is
    // placed first.
    if (rightToLeft) std::reverse(codes.begin(), codes.end());
    for (const auto& [at, code] : codes) {
      const Glyph* glyph = piece.font->Find(code);
      const double advance = glyph != nullptr ? glyph->advance * 64.0 : 0.0;
      if (glyph != nullptr) {
        line_.glyphs.push_back(
            {piece.font, glyph, static_cast<int>(std::lround(pen_ / 64.0)), shift});
      }
      Note(static_cast<unsigned>(at), pen_ + advance, rightToLeft, pen_);
      pen_ += advance;
    }
  }

  // Records the span from one pen position to another for the cluster starting at this unit.
  // Without a from, the span is empty and lies at the given position.
  void Note(unsigned start, double to, bool rightToLeft, double from = -1) {
    if (from < 0) from = to;
    const int left = static_cast<int>(std::lround(from / 64.0));
    const int right = static_cast<int>(std::lround(to / 64.0));
    // Several glyphs of one cluster come one after another and are merged: a base from 0 to 10 and
    // a mark from 10 to 10 leave one cluster from 0 to 10.
    if (!clusters_.empty() && clusters_.back().start == start) {
      Cluster& last = clusters_.back();
      last.left = std::min(last.left, left);
      last.right = std::max(last.right, right);
      return;
    }
    clusters_.push_back({start, left, right, rightToLeft});
  }

  static hb_buffer_t* Buffer() {
    // One buffer for each thread, reused by every piece; AddShaped clears it before filling it.
    thread_local const std::unique_ptr<hb_buffer_t, HbBufferDone> buffer(hb_buffer_create());
    return buffer.get();
  }

  std::u16string_view text_;
  const TImageFont& font_;
  ShapedLine& line_;
  double pen_ = 0;  // 26.6 pixels
  std::vector<Cluster> clusters_;
};

}  // namespace

bool Shapes(const TImageFont& font) {
  return font.faces != nullptr && font.faces->Shaping();
}

void ShapeLine(std::u16string_view text, const TImageFont& font, ShapedLine& line) {
  line.glyphs.clear();
  line.caret.assign(text.size() + 1, 0);
  line.width = 0;
  line.rightToLeft = false;
  // An empty text keeps the single caret stop 0 set above.
  if (text.empty()) return;
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, BidiDone> bidi(
      ubidi_openSized(static_cast<std::int32_t>(text.size()), 0, &error));
  // The paragraph's direction comes from its first strong character, and is left to right when
  // there is none.
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.data()),
                static_cast<std::int32_t>(text.size()), UBIDI_DEFAULT_LTR, nullptr, &error);
  LineBuilder builder(text, font, line);
  if (U_FAILURE(error)) {
    // Left to right, unordered, rather than nothing.
    for (const Piece& piece : SplitRun(text, 0, text.size(), font)) builder.Add(piece, false);
    builder.Finish();
    return;
  }
  // Odd embedding levels are right to left.
  line.rightToLeft = (ubidi_getParaLevel(bidi.get()) & 1) != 0;
  const std::int32_t runs = ubidi_countRuns(bidi.get(), &error);
  for (std::int32_t run = 0; run < runs && U_SUCCESS(error); ++run) {
    std::int32_t start = 0, length = 0;
    // Runs are numbered by their place on the line from the left, while start and length refer to
    // the text.
    const UBiDiDirection direction = ubidi_getVisualRun(bidi.get(), run, &start, &length);
    const bool rightToLeft = direction == UBIDI_RTL;
    const auto begin = static_cast<std::size_t>(start);
    auto pieces = SplitRun(text, begin, begin + static_cast<std::size_t>(length), font);
    // SplitRun gives pieces in text order; in a right-to-left run the last of them stands
    // leftmost.
    if (rightToLeft) std::reverse(pieces.begin(), pieces.end());
    for (const Piece& piece : pieces) builder.Add(piece, rightToLeft);
  }
  builder.Finish();
}

namespace {

// Texts measured lately, by font and text; emptied when it grows past its size or a font of a
// chain changes its pages (its glyphs may have moved).
class ShapedLines {
 public:
  const ShapedLine& Find(std::u16string_view text, const TImageFont& font) {
    Key key{&font, GlyphStamp(font), std::u16string(text)};
    // A line kept under an older stamp no longer matches. It stays unused until the whole map is
    // cleared.
    if (const auto found = lines_.find(key); found != lines_.end()) return found->second;
    if (lines_.size() >= kMostLines) lines_.clear();
    ShapedLine line;
    ShapeLine(text, font, line);
    // Shaping may have made glyphs, and with them a new stamp: keep the line under that one.
    key.stamp = GlyphStamp(font);
    // The reference survives later insertions, but not the clearing above, so it shouldn't be held
    // across another lookup.
    return lines_[std::move(key)] = std::move(line);
  }

 private:
  static constexpr std::size_t kMostLines = 1024;
  struct Key {
    const TImageFont* font;
    std::uint64_t stamp;
    std::u16string text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      // Collisions cost only time, since equality compares font, stamp and text in full.
      return std::hash<std::u16string>{}(key.text) ^
             (reinterpret_cast<std::uintptr_t>(key.font) * 0x9E3779B97F4A7C15ULL) ^ key.stamp;
    }
  };
  std::unordered_map<Key, ShapedLine, KeyHash> lines_;
};

}  // namespace

const ShapedLine& ShapedLineOf(std::u16string_view text, const TImageFont& font) {
  // Each thread has its own cache, so lookups need no lock, and a returned line belongs to the
  // calling thread's cache.
  thread_local ShapedLines lines;
  return lines.Find(text, font);
}

}  // namespace brindlecove
