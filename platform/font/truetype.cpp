#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset_file.h"
#include "platform/font/atlas.h"
#include "platform/font/font_signature.h"
#include "platform/font/truetype.h"

namespace brindlecove {
namespace {

// Beyond this the atlas grows to hundreds of megabytes for no use in a user interface.
constexpr int kMaxFontPixels = 256;

struct LibraryDone {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using LibraryHolder = std::unique_ptr<FT_LibraryRec_, LibraryDone>;

struct FaceDone {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FaceHolder = std::unique_ptr<FT_FaceRec_, FaceDone>;

// Converted glyph bitmaps belong to the library that converted them.
class GreyBitmap {
 public:
  explicit GreyBitmap(FT_Library library) : library_(library) { FT_Bitmap_Init(&bitmap_); }
  ~GreyBitmap() { FT_Bitmap_Done(library_, &bitmap_); }
  GreyBitmap(const GreyBitmap&) = delete;
  GreyBitmap& operator=(const GreyBitmap&) = delete;
  FT_Bitmap& get() { return bitmap_; }

 private:
  FT_Library library_;
  FT_Bitmap bitmap_;
};

std::string Reason(const std::string& doing, FT_Error error) {
  switch (error) {
    case FT_Err_Unknown_File_Format:
      return kUnknownFontFormat;
    case FT_Err_Invalid_Pixel_Size:
      return "the font has no glyphs of that size";
    default:
      return doing + " failed with FreeType error " + std::to_string(error);
  }
}

Result<void> Check(FT_Error error, const std::string& doing) {
  if (error == FT_Err_Ok) return {};
  return Fail(Reason(doing, error));
}

int CeilPixels(FT_Pos value) {
  return static_cast<int>((value + 63) >> 6);
}
int FloorPixels(FT_Pos value) {
  return static_cast<int>(value >> 6);
}
int RoundPixels(FT_Pos value) {
  return static_cast<int>((value + 32) >> 6);
}

// Any pixel mode becomes one coverage byte a pixel, 0 to 255.
Result<std::vector<std::uint8_t>> Coverage(FT_Library library, const FT_Bitmap& source) {
  GreyBitmap grey(library);
  const auto converted =
      Check(FT_Bitmap_Convert(library, &source, &grey.get(), 1), "converting a glyph");
  if (!converted) return converted.failure();
  const FT_Bitmap& bitmap = grey.get();
  const unsigned top = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 1;
  std::vector<std::uint8_t> coverage;
  coverage.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned column = 0; column < bitmap.width; ++column) {
      coverage.push_back(static_cast<std::uint8_t>(line[column] * 255U / top));
    }
  }
  return coverage;
}

// Glyphs stay near the size (DejaVu's reach 1.2 times it at 256 pixels, a few times it at the
// smallest sizes), but a broken font can have FreeType render a bitmap of gigabytes.
FT_Pos MaxGlyphSide(int sizePixels) {
  return 4 * FT_Pos{sizePixels} + 16;
}

// As many pixels as the largest picture that loads by default; DejaVu's glyphs at 256 pixels
// take 6.5 million.
constexpr std::int64_t kMaxAtlasPixels = std::int64_t{4096} * 4096;

// An outline is measured before it is rendered; a bitmap glyph comes rendered.
Result<void> CheckGlyphSide(const FT_GlyphSlot slot, char32_t code, FT_Pos maxSide) {
  const FT_Pos width = std::max<FT_Pos>((slot->metrics.width + 63) / 64, slot->bitmap.width);
  const FT_Pos height = std::max<FT_Pos>((slot->metrics.height + 63) / 64, slot->bitmap.rows);
  if (width <= maxSide && height <= maxSide) return {};
  return Fail("the glyph for code " + std::to_string(code) + " is too large (" +
              std::to_string(width) + " x " + std::to_string(height) + " pixels, at most " +
              std::to_string(maxSide) + " on a side)");
}

// Leaves the rendered glyph in the face's slot.
Result<void> LoadGlyph(FT_Face face, char32_t code, FT_Pos maxSide) {
  const std::string doing = "rendering code " + std::to_string(code);
  if (auto loaded = Check(FT_Load_Char(face, code, FT_LOAD_DEFAULT), doing); !loaded) {
    return loaded.failure();
  }
  if (auto fits = CheckGlyphSide(face->glyph, code, maxSide); !fits) return fits.failure();
  if (auto rendered = Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), doing);
      !rendered) {
    return rendered.failure();
  }
  // A broken bitmap font can give a glyph its size but no pixels, which FreeType cannot convert.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.buffer == nullptr && bitmap.width > 0 && bitmap.rows > 0) {
    return Fail(doing + " gave no pixels");
  }
  return {};
}

// The pen's top-left corner is the line's top, `ascender` pixels above the baseline.
Result<GlyphPicture> RenderGlyph(FT_Face face, char32_t code, int ascender, FT_Pos maxSide) {
  if (auto loaded = LoadGlyph(face, code, maxSide); !loaded) return loaded.failure();
  const FT_GlyphSlot slot = face->glyph;
  GlyphPicture picture;
  picture.code = code;
  picture.glyph.advance = RoundPixels(slot->advance.x);
  picture.glyph.offsetX = slot->bitmap_left;
  picture.glyph.offsetY = ascender - slot->bitmap_top;
  picture.glyph.width = static_cast<int>(slot->bitmap.width);
  picture.glyph.height = static_cast<int>(slot->bitmap.rows);
  auto coverage = Coverage(slot->library, slot->bitmap);
  if (!coverage) return coverage.failure();
  picture.coverage = std::move(*coverage);
  return picture;
}

bool InLoadedRange(char32_t code) {
  return (code >= 32 && code <= 126) || code >= 160;
}

Result<std::vector<GlyphPicture>> RenderGlyphs(FT_Face face, int sizePixels, int ascender,
                                               bool smooth) {
  std::vector<GlyphPicture> pictures;
  std::int64_t atlasPixels = 0;
  for (char32_t code = 32; code <= 255; ++code) {
    if (!InLoadedRange(code) || FT_Get_Char_Index(face, code) == 0) continue;
    auto picture = RenderGlyph(face, code, ascender, MaxGlyphSide(sizePixels));
    if (!picture) return picture.failure();
    if (smooth && picture->glyph.width > 0 && picture->glyph.height > 0) PadPicture(*picture);
    atlasPixels += std::int64_t{picture->glyph.width} * picture->glyph.height;
    if (atlasPixels > kMaxAtlasPixels) {
      return Fail("the glyphs are too large for one atlas (more than " +
                  std::to_string(kMaxAtlasPixels) + " pixels)");
    }
    pictures.push_back(std::move(*picture));
  }
  return pictures;
}

// Every pair of the loaded glyphs that the kern table moves by a whole pixel or more, at the
// face's size, rounded to the grid as the advances are.
void ReadKerning(FT_Face face, const std::vector<GlyphPicture>& pictures, TImageFont& font) {
  std::vector<FT_UInt> indices;
  indices.reserve(pictures.size());
  for (const GlyphPicture& picture : pictures) {
    indices.push_back(FT_Get_Char_Index(face, picture.code));
  }
  for (std::size_t left = 0; left < pictures.size(); ++left) {
    for (std::size_t right = 0; right < pictures.size(); ++right) {
      FT_Vector delta{};
      if (FT_Get_Kerning(face, indices[left], indices[right], FT_KERNING_DEFAULT, &delta) !=
          FT_Err_Ok) {
        continue;
      }
      if (const int pixels = RoundPixels(delta.x); pixels != 0) {
        font.kerning.emplace(KerningPair(pictures[left].code, pictures[right].code), pixels);
      }
    }
  }
}

Result<void> RasteriseFace(FT_Face face, int sizePixels, int style, TImageFont& font) {
  const FT_Size_Metrics& metrics = face->size->metrics;
  const int ascender = CeilPixels(metrics.ascender);
  // Ascender to descender, leaving out the line gap that metrics.height adds below: glyphs then
  // lie within the line box, and text centred by its height looks centred.
  font.lineHeight = ascender - FloorPixels(metrics.descender);
  font.smooth = (style & kFontSmooth) != 0;
  auto pictures = RenderGlyphs(face, sizePixels, ascender, font.smooth);
  if (!pictures) return pictures.failure();
  if ((style & kFontKerning) != 0 && FT_HAS_KERNING(face)) ReadKerning(face, *pictures, font);
  PackAtlas(std::move(*pictures), font);
  return {};
}

Result<void> CheckSize(int sizePixels) {
  if (sizePixels >= 1 && sizePixels <= kMaxFontPixels) return {};
  return Fail("size " + std::to_string(sizePixels) + " is not between 1 and " +
              std::to_string(kMaxFontPixels) + " pixels");
}

// FreeType reads from the bytes for as long as the face lives.
Result<FaceHolder> OpenFace(FT_Library library, std::span<const std::uint8_t> bytes) {
  FT_Face face = nullptr;
  const auto opened =
      Check(FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face),
            "opening the font");
  if (!opened) return opened.failure();
  return FaceHolder(face);
}

// FreeType opened files itself before, and these are the words it gave for any that it could not.
AssetFileRules FontFileRules() {
  AssetFileRules rules;
  rules.headBytes = kFontHeadBytes;
  rules.checkHead = CheckFontSignature;
  rules.describeOpenError = [](int /*error*/) { return std::string("cannot open the file"); };
  return rules;
}

// The size is judged before the file is read, as it always was.
Result<FontRef> LoadFont(const std::string& path, int sizePixels, int style) {
  if (auto valid = CheckSize(sizePixels); !valid) return valid.failure();
  auto bytes = ReadAssetFile(path, FontFileRules());
  if (!bytes) return bytes.failure();
  return detail::FontFromBytes(*bytes, path, sizePixels, style);
}

}  // namespace

namespace detail {

Result<FontRef> FontFromBytes(std::span<const std::uint8_t> bytes, const std::string& name,
                              int sizePixels, int style) {
  if (auto valid = CheckSize(sizePixels); !valid) return valid.failure();
  if (auto known = CheckFontSignature(bytes); !known) return known.failure();
  FT_Library rawLibrary = nullptr;
  if (auto started = Check(FT_Init_FreeType(&rawLibrary), "starting FreeType"); !started) {
    return started.failure();
  }
  const LibraryHolder library(rawLibrary);
  auto face = OpenFace(library.get(), bytes);
  if (!face) return face.failure();
  const auto sized = Check(FT_Set_Pixel_Sizes(face->get(), 0, sizePixels), "choosing the size");
  if (!sized) return sized.failure();
  auto font = std::make_shared<TImageFont>();
  font->name = name;
  if (auto drawn = RasteriseFace(face->get(), sizePixels, style, *font); !drawn) {
    return drawn.failure();
  }
  return font;
}

}  // namespace detail

FontRef LoadImageFont(const std::string& path, int sizePixels, int style) {
  auto font = LoadFont(path, sizePixels, style);
  if (font) return std::move(*font);
  std::fprintf(stderr, "Cannot load font \"%s\": %s\n", path.c_str(), font.reason().c_str());
  return nullptr;
}

}  // namespace brindlecove
