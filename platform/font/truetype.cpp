#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "platform/font/atlas.h"

namespace brindlecove {
namespace {

// Beyond this the atlas grows to hundreds of megabytes for no use in a user interface.
constexpr int kMaxFontPixels = 256;

struct FontLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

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
    case FT_Err_Cannot_Open_Resource:
      return "cannot open the file";
    case FT_Err_Unknown_File_Format:
      return "not a font format that FreeType reads";
    case FT_Err_Invalid_Pixel_Size:
      return "the font has no glyphs of that size";
    default:
      return doing + " failed with FreeType error " + std::to_string(error);
  }
}

void Check(FT_Error error, const std::string& doing) {
  if (error != FT_Err_Ok) throw FontLoadError(Reason(doing, error));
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
std::vector<std::uint8_t> Coverage(FT_Library library, const FT_Bitmap& source) {
  GreyBitmap grey(library);
  Check(FT_Bitmap_Convert(library, &source, &grey.get(), 1), "converting a glyph");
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

// The pen's top-left corner is the line's top, `ascender` pixels above the baseline.
GlyphPicture RenderGlyph(FT_Face face, char32_t code, int ascender) {
  Check(FT_Load_Char(face, code, FT_LOAD_RENDER), "rendering code " + std::to_string(code));
  const FT_GlyphSlot slot = face->glyph;
  GlyphPicture picture;
  picture.code = code;
  picture.glyph.advance = RoundPixels(slot->advance.x);
  picture.glyph.offsetX = slot->bitmap_left;
  picture.glyph.offsetY = ascender - slot->bitmap_top;
  picture.glyph.width = static_cast<int>(slot->bitmap.width);
  picture.glyph.height = static_cast<int>(slot->bitmap.rows);
  picture.coverage = Coverage(slot->library, slot->bitmap);
  return picture;
}

bool InLoadedRange(char32_t code) {
  return (code >= 32 && code <= 126) || code >= 160;
}

void RasteriseFace(FT_Face face, int style, TImageFont& font) {
  const FT_Size_Metrics& metrics = face->size->metrics;
  const int ascender = CeilPixels(metrics.ascender);
  // Ascender to descender, leaving out the line gap that metrics.height adds below: glyphs then
  // lie within the line box, and text centred by its height looks centred.
  font.lineHeight = ascender - FloorPixels(metrics.descender);
  font.smooth = (style & kFontSmooth) != 0;
  std::vector<GlyphPicture> pictures;
  for (char32_t code = 32; code <= 255; ++code) {
    if (!InLoadedRange(code) || FT_Get_Char_Index(face, code) == 0) continue;
    GlyphPicture picture = RenderGlyph(face, code, ascender);
    if (font.smooth && picture.glyph.width > 0 && picture.glyph.height > 0) PadPicture(picture);
    pictures.push_back(std::move(picture));
  }
  PackAtlas(std::move(pictures), font);
}

FontRef LoadOrThrow(const std::string& path, int sizePixels, int style) {
  if (sizePixels < 1 || sizePixels > kMaxFontPixels) {
    throw FontLoadError("size " + std::to_string(sizePixels) + " is not between 1 and " +
                        std::to_string(kMaxFontPixels) + " pixels");
  }
  FT_Library rawLibrary = nullptr;
  Check(FT_Init_FreeType(&rawLibrary), "starting FreeType");
  const LibraryHolder library(rawLibrary);
  FT_Face rawFace = nullptr;
  Check(FT_New_Face(library.get(), path.c_str(), 0, &rawFace), "opening the font");
  const FaceHolder face(rawFace);
  Check(FT_Set_Pixel_Sizes(face.get(), 0, sizePixels), "choosing the size");
  auto font = std::make_shared<TImageFont>();
  font->name = path;
  RasteriseFace(face.get(), style, *font);
  return font;
}

}  // namespace

FontRef LoadImageFont(const std::string& path, int sizePixels, int style) {
  try {
    return LoadOrThrow(path, sizePixels, style);
  } catch (const FontLoadError& error) {
    std::fprintf(stderr, "Cannot load font \"%s\": %s\n", path.c_str(), error.what());
    return nullptr;
  }
}

}  // namespace brindlecove
