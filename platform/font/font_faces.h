// A TrueType face kept open after loading, so that any character it maps can be rasterised when
// text first needs it. Its glyphs go onto pages of a fixed width that grow downwards; memory is
// bounded by a number of pages, after which every page is emptied and refilled by later text.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/font/atlas.h"

struct FT_FaceRec_;

namespace brindlecove {

class GpuTexture;

struct GlyphPage {
  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 1024;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // straight RGBA8, kWidth x height
  std::shared_ptr<GpuTexture> texture;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

class BRINDLECOVE_FONT_EXPORT FontFaces {
 public:
  // Enough for about 5,000 CJK glyphs at 24 pixels: 16 MiB of pixels at most.
  static constexpr int kMaxPages = 4;

  struct Face;  // the FreeType objects, apart from this header
  FontFaces(std::unique_ptr<Face> face, bool smooth, bool shaping);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The glyph of a character (by code point) or of a shaped glyph (by the face's glyph index),
  // rasterised now if need be; null when the face has none or no page has room left.
  const Glyph* FindCode(char32_t code);
  const Glyph* FindIndex(unsigned index);
  bool Maps(char32_t code) const;

  // Pages count from 1; the font's own atlas is page 0.
  GlyphPage* Page(int page);
  bool Shaping() const { return shaping_; }
  // The shaper's own view of the face, made on first use by the shaping code.
  std::shared_ptr<void>& ShaperSlot() { return shaper_; }
  // From the face's units at its size (a colour face's strike) to the font's pixels.
  double Scale() const;
  // Changes whenever a page's pixels change or the pages are emptied: quads made before then
  // may point at places that hold other glyphs now. Unique across fonts, so that a font made
  // where a freed one was never matches what was kept for the old one.
  std::uint64_t Generation() const { return generation_; }
  // Empties the pages once they have run out of room, before a text takes new glyphs.
  void MakeRoom();
  FT_FaceRec_* FreeTypeFace() const;

  std::size_t PixelBytes() const;

 private:
  const Glyph* Make(unsigned index, bool byCode, char32_t code);
  bool Place(const GlyphPicture& picture, Glyph& glyph);

  std::unique_ptr<Face> face_;
  bool smooth_;
  bool shaping_;
  std::shared_ptr<void> shaper_;
  bool full_ = false;
  std::uint64_t generation_;
  std::vector<GlyphPage> pages_;
  // A miss is kept too (as a glyph of width -1), so that a character no face has is looked up
  // in FreeType once.
  std::unordered_map<char32_t, Glyph> byCode_;
  std::unordered_map<unsigned, Glyph> byIndex_;
};

// One value for the glyph places of a font and its fallbacks: what was laid out or drawn with an
// older value may name glyphs that have moved or gone.
BRINDLECOVE_FONT_EXPORT std::uint64_t GlyphStamp(const TImageFont& font);

// Empties the full pages of the font and its fallbacks; never while a line is being laid out.
BRINDLECOVE_FONT_EXPORT void MakeRoomForGlyphs(const TImageFont& font);

}  // namespace brindlecove
