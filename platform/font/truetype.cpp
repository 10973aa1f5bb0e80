#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset_file.h"
#include "platform/font/atlas.h"
#include "platform/font/font_faces.h"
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

// Leaves the rendered glyph in the face's slot. A colour face gives its glyphs in colour, and
// those come rendered at a strike's size.
Result<void> LoadGlyph(FT_Face face, FT_UInt index, char32_t code, FT_Pos maxSide) {
  const std::string doing = "rendering code " + std::to_string(code);
  const FT_Int32 flags = FT_HAS_COLOR(face) ? FT_LOAD_COLOR : FT_LOAD_DEFAULT;
  if (auto loaded = Check(FT_Load_Glyph(face, index, flags), doing); !loaded) {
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

// A colour glyph comes premultiplied BGRA at its strike's size; the atlas keeps straight RGBA,
// here shrunk by `scale` with a box filter, which keeps edges smooth.
std::vector<std::uint8_t> ColourPixels(const FT_Bitmap& bitmap, int width, int height,
                                       double scale) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int fromX = static_cast<int>(x / scale);
      const int fromY = static_cast<int>(y / scale);
      const int toX = std::max(fromX + 1, std::min<int>(static_cast<int>((x + 1) / scale),
                                                        static_cast<int>(bitmap.width)));
      const int toY = std::max(fromY + 1, std::min<int>(static_cast<int>((y + 1) / scale),
                                                        static_cast<int>(bitmap.rows)));
      std::uint32_t sum[4] = {};
      std::uint32_t count = 0;
      for (int sy = fromY; sy < toY && sy < static_cast<int>(bitmap.rows); ++sy) {
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
        for (int sx = fromX; sx < toX && sx < static_cast<int>(bitmap.width); ++sx) {
          for (int c = 0; c < 4; ++c) sum[c] += line[sx * 4 + c];
          count += 1;
        }
      }
      if (count == 0 || sum[3] == 0) continue;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // Premultiplied BGRA in, straight RGBA out.
      out[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, sum[2] * 255 / sum[3]));
      out[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, sum[1] * 255 / sum[3]));
      out[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, sum[0] * 255 / sum[3]));
      out[3] = static_cast<std::uint8_t>(sum[3] / count);
    }
  }
  return rgba;
}

// The pen's top-left corner is the line's top, `ascender` pixels above the baseline. A glyph of
// a strike other than the font's size is scaled by `scale`.
Result<GlyphPicture> RenderGlyph(FT_Face face, FT_UInt index, char32_t code, int ascender,
                                 FT_Pos maxSide, double scale = 1.0) {
  if (auto loaded = LoadGlyph(face, index, code, maxSide); !loaded) return loaded.failure();
  const FT_GlyphSlot slot = face->glyph;
  GlyphPicture picture;
  picture.code = code;
  if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
    const auto scaled = [scale](double value) {
      return static_cast<int>(std::lround(value * scale));
    };
    picture.glyph.colour = true;
    picture.glyph.advance = scaled(slot->advance.x / 64.0);
    picture.glyph.offsetX = scaled(slot->bitmap_left);
    picture.glyph.offsetY = ascender - scaled(slot->bitmap_top);
    picture.glyph.width = std::max(1, scaled(slot->bitmap.width));
    picture.glyph.height = std::max(1, scaled(slot->bitmap.rows));
    picture.rgba = ColourPixels(slot->bitmap, picture.glyph.width, picture.glyph.height, scale);
    return picture;
  }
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
    auto picture =
        RenderGlyph(face, FT_Get_Char_Index(face, code), code, ascender, MaxGlyphSide(sizePixels));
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

// The strike nearest above the size, or the largest: a colour face (emoji) has bitmaps only.
int NearestStrike(FT_Face face, int sizePixels) {
  int best = 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const int height = static_cast<int>(face->available_sizes[i].y_ppem >> 6);
    const int bestHeight = static_cast<int>(face->available_sizes[best].y_ppem >> 6);
    const bool fits = height >= sizePixels;
    const bool bestFits = bestHeight >= sizePixels;
    if ((fits && (!bestFits || height < bestHeight)) ||
        (!fits && !bestFits && height > bestHeight)) {
      best = i;
    }
  }
  return best;
}

bool ScaledStrikes(FT_Face face) {
  return FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
}

// Chooses the size; a colour face's glyphs are drawn at its nearest strike and scaled by the
// result, any other face's are drawn at the size.
Result<double> ChooseSize(FT_Face face, int sizePixels) {
  if (!ScaledStrikes(face)) {
    if (auto sized = Check(FT_Set_Pixel_Sizes(face, 0, sizePixels), "choosing the size"); !sized) {
      return sized.failure();
    }
    return 1.0;
  }
  const int strike = NearestStrike(face, sizePixels);
  if (auto sized = Check(FT_Select_Size(face, strike), "choosing the size"); !sized) {
    return sized.failure();
  }
  const double strikePixels = static_cast<double>(face->available_sizes[strike].y_ppem) / 64.0;
  return strikePixels > 0 ? sizePixels / strikePixels : 1.0;
}

Result<void> RasteriseFace(FT_Face face, int sizePixels, int style, double scale,
                           TImageFont& font) {
  const FT_Size_Metrics& metrics = face->size->metrics;
  const auto scaled = [scale](FT_Pos value) {
    return static_cast<FT_Pos>(std::lround(value * scale));
  };
  const int ascender = CeilPixels(scaled(metrics.ascender));
  // Ascender to descender, leaving out the line gap that metrics.height adds below: glyphs then
  // lie within the line box, and text centred by its height looks centred.
  font.lineHeight = ascender - FloorPixels(scaled(metrics.descender));
  font.ascender = ascender;
  font.smooth = (style & kFontSmooth) != 0;
  std::vector<GlyphPicture> pictures;
  if (!ScaledStrikes(face)) {
    auto rendered = RenderGlyphs(face, sizePixels, ascender, font.smooth);
    if (!rendered) return rendered.failure();
    pictures = std::move(*rendered);
  }
  if ((style & kFontKerning) != 0 && FT_HAS_KERNING(face)) ReadKerning(face, pictures, font);
  PackAtlas(std::move(pictures), font);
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

struct FontFaces::Face {
  std::vector<std::uint8_t> bytes;
  LibraryHolder library;
  FaceHolder face;
  double scale = 1.0;  // from a colour face's strike to the font's size
  int ascender = 0;
  int sizePixels = 0;
};

namespace {

constexpr int kPageRowStep = 128;  // pages grow by this many rows, so a few glyphs stay small
constexpr Glyph kNoGlyph{.width = -1};

bool IsMiss(const Glyph& glyph) {
  return glyph.width < 0;
}

}  // namespace

namespace {

std::uint64_t NextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

FontFaces::FontFaces(std::unique_ptr<Face> face, bool smooth, bool shaping)
    : face_(std::move(face)), smooth_(smooth), shaping_(shaping), generation_(NextGeneration()) {}
// The shaper's objects refer to the face: they go first.
FontFaces::~FontFaces() {
  shaper_.reset();
}

FT_FaceRec_* FontFaces::FreeTypeFace() const {
  return face_->face.get();
}

double FontFaces::Scale() const {
  return face_->scale;
}

bool FontFaces::Maps(char32_t code) const {
  return FT_Get_Char_Index(face_->face.get(), code) != 0;
}

const Glyph* FontFaces::FindCode(char32_t code) {
  // Latin-1 was rasterised with the font, except from a colour face.
  if (code < 256 && !ScaledStrikes(face_->face.get())) return nullptr;
  if (const auto found = byCode_.find(code); found != byCode_.end()) {
    return IsMiss(found->second) ? nullptr : &found->second;
  }
  const FT_UInt index = FT_Get_Char_Index(face_->face.get(), code);
  if (index == 0) {
    byCode_.emplace(code, kNoGlyph);
    return nullptr;
  }
  return Make(index, true, code);
}

const Glyph* FontFaces::FindIndex(unsigned index) {
  if (const auto found = byIndex_.find(index); found != byIndex_.end()) {
    return IsMiss(found->second) ? nullptr : &found->second;
  }
  return Make(index, false, 0);
}

const Glyph* FontFaces::Make(unsigned index, bool byCode, char32_t code) {
  const FT_Face face = face_->face.get();
  const int strikePixels = face->size != nullptr ? static_cast<int>(face->size->metrics.y_ppem) : 0;
  auto picture = RenderGlyph(face, index, code, face_->ascender,
                             MaxGlyphSide(std::max(face_->sizePixels, strikePixels)), face_->scale);
  Glyph glyph = kNoGlyph;
  if (picture) {
    if (smooth_ && picture->glyph.width > 0 && picture->glyph.height > 0) PadPicture(*picture);
    glyph = picture->glyph;
    if (!Place(*picture, glyph)) return nullptr;  // no room: tried again once there is
  }
  Glyph& stored = byCode ? byCode_[code] : byIndex_[index];
  stored = glyph;
  return IsMiss(stored) ? nullptr : &stored;
}

bool FontFaces::Place(const GlyphPicture& picture, Glyph& glyph) {
  if (glyph.width <= 0 || glyph.height <= 0) return true;  // a space: an advance only
  if (glyph.width > GlyphPage::kWidth || glyph.height > GlyphPage::kMaxHeight) {
    glyph = kNoGlyph;
    return true;
  }
  if (pages_.empty()) pages_.emplace_back();
  GlyphPage* page = &pages_.back();
  if (page->shelfX + glyph.width > GlyphPage::kWidth) {
    page->shelfY += page->shelfHeight;
    page->shelfX = 0;
    page->shelfHeight = 0;
  }
  if (page->shelfY + glyph.height > GlyphPage::kMaxHeight) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) {
      full_ = true;
      return false;
    }
    page = &pages_.emplace_back();
  }
  const int bottom = page->shelfY + glyph.height;
  if (bottom > page->height) {
    const int height =
        std::min(GlyphPage::kMaxHeight, (bottom + kPageRowStep - 1) / kPageRowStep * kPageRowStep);
    // Transparent white, so that filtering at a glyph's edge never darkens it.
    const std::size_t from = page->pixels.size();
    page->pixels.resize(static_cast<std::size_t>(GlyphPage::kWidth) * height * 4, 255);
    for (std::size_t alpha = from + 3; alpha < page->pixels.size(); alpha += 4) {
      page->pixels[alpha] = 0;
    }
    page->height = height;
  }
  glyph.atlasX = page->shelfX;
  glyph.atlasY = page->shelfY;
  glyph.page = static_cast<int>(pages_.size());
  DrawGlyphPixels(picture, glyph.atlasX, glyph.atlasY, GlyphPage::kWidth, page->pixels);
  page->shelfX += glyph.width;
  page->shelfHeight = std::max(page->shelfHeight, glyph.height);
  page->texture.reset();
  generation_ = NextGeneration();
  return true;
}

GlyphPage* FontFaces::Page(int page) {
  if (page < 1 || page > static_cast<int>(pages_.size())) return nullptr;
  return &pages_[static_cast<std::size_t>(page) - 1];
}

void FontFaces::MakeRoom() {
  if (!full_) return;
  pages_.clear();
  byCode_.clear();
  byIndex_.clear();
  full_ = false;
  generation_ = NextGeneration();
}

std::size_t FontFaces::PixelBytes() const {
  std::size_t bytes = 0;
  for (const GlyphPage& page : pages_) bytes += page.pixels.size();
  return bytes;
}

namespace detail {

Result<FontRef> FontFromBytes(std::span<const std::uint8_t> bytes, const std::string& name,
                              int sizePixels, int style) {
  if (auto valid = CheckSize(sizePixels); !valid) return valid.failure();
  if (auto known = CheckFontSignature(bytes); !known) return known.failure();
  auto owned = std::make_unique<FontFaces::Face>();
  // FreeType reads from the bytes for as long as the face lives, and it lives with the font.
  owned->bytes.assign(bytes.begin(), bytes.end());
  FT_Library rawLibrary = nullptr;
  if (auto started = Check(FT_Init_FreeType(&rawLibrary), "starting FreeType"); !started) {
    return started.failure();
  }
  owned->library.reset(rawLibrary);
  auto face = OpenFace(owned->library.get(), owned->bytes);
  if (!face) return face.failure();
  owned->face = std::move(*face);
  auto scale = ChooseSize(owned->face.get(), sizePixels);
  if (!scale) return scale.failure();
  auto font = std::make_shared<TImageFont>();
  font->name = name;
  if (auto drawn = RasteriseFace(owned->face.get(), sizePixels, style, *scale, *font); !drawn) {
    return drawn.failure();
  }
  owned->scale = *scale;
  owned->ascender = font->ascender;
  owned->sizePixels = sizePixels;
  font->faces =
      std::make_shared<FontFaces>(std::move(owned), font->smooth, (style & kFontShaping) != 0);
  return font;
}

}  // namespace detail

FontRef LoadImageFont(const std::string& path, int sizePixels, int style) {
  auto font = LoadFont(path, sizePixels, style);
  if (font) return std::move(*font);
  std::fprintf(stderr, "Cannot load font \"%s\": %s\n", path.c_str(), font.reason().c_str());
  return nullptr;
}

FontRef LoadImageFontWithFallbacks(const std::vector<std::string>& paths, int sizePixels,
                                   int style) {
  FontRef first;
  for (const std::string& path : paths) {
    FontRef font = LoadImageFont(path, sizePixels, style);
    if (font == nullptr) continue;
    if (first == nullptr) {
      first = std::move(font);
    } else {
      first->fallbacks.push_back(std::move(font));
    }
  }
  return first;
}

}  // namespace brindlecove
