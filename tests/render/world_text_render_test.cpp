// Text in six scripts drawn through a font's fallbacks, against the same text shaped by HarfBuzz
// and rasterised by FreeType here, glyph by glyph.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "tests/support/gl_driver.h"

namespace brindlecove::testing {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 48;
constexpr int kSize = 20;
// Where the text's box starts on the canvas. The reference adds the same offsets, so the two masks
// line up pixel for pixel.
constexpr int kLeft = 8, kTop = 10;

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kDevanagari =
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

using Mask = std::vector<std::uint8_t>;  // kWidth x kHeight, 1 where a pixel is drawn

// One face as the reference sees it: FreeType at the size (an emoji face at its strike, scaled).
class ReferenceFace {
 public:
  // On failure font_ stays null and Ok() is false; Draw and Ascender must not be called then. The
  // library has to outlive this object.
  ReferenceFace(FT_Library library, const char* path) {
    if (FT_New_Face(library, path, 0, &face_) != 0) return;
    if (FT_IS_SCALABLE(face_)) {
      FT_Set_Pixel_Sizes(face_, 0, kSize);
    } else {
      // A face without outlines offers only fixed strikes, so the first is taken and scaled down
      // later.
      FT_Select_Size(face_, 0);
      // y_ppem is in 26.6 fixed point, 64 units to the pixel. A strike of 100 pixels has 6400,
      // which gives a scale of 20 / 100 = 0.2. Outline faces keep 1.0.
      scale_ = kSize / (face_->available_sizes[0].y_ppem / 64.0);
    }
    // Created after the size is set, because HarfBuzz takes its scale from the face at this point.
    // The font holds a reference of its own to the face, so the destructor releases both.
    font_ = hb_ft_font_create_referenced(face_);
  }
  ~ReferenceFace() {
    if (font_ != nullptr) hb_font_destroy(font_);
    if (face_ != nullptr) FT_Done_Face(face_);
  }
  // A copy would release the same two handles a second time.
  ReferenceFace(const ReferenceFace&) = delete;
  ReferenceFace& operator=(const ReferenceFace&) = delete;

  bool Ok() const { return font_ != nullptr; }
  int Ascender() const {
    // Rounds 26.6 units up to whole pixels: 1180 units are 18.4 pixels, and (1180 + 63) >> 6 gives
    // 19.
    return static_cast<int>((std::lround(face_->size->metrics.ascender * scale_) + 63) >> 6);
  }

  // Shapes the text in one direction and draws it from the pen (26.6 pixels), moving the pen.
  void Draw(std::u16string_view text, bool rightToLeft, int baseline, double& pen, Mask& mask,
            int& colourGlyphs) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, here script and language, so the direction given above
    // stands.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz returns the glyphs in visual order, left to right even for right-to-left text, so
    // the pen moves rightwards in both directions.
    for (unsigned i = 0; i < count; ++i) {
      const int x =
          kLeft + static_cast<int>(std::lround((pen + positions[i].x_offset * scale_) / 64));
      // Offsets point up while canvas rows count down, hence the subtraction.
      const int y = baseline - static_cast<int>(std::lround(positions[i].y_offset * scale_ / 64));
      DrawGlyph(infos[i].codepoint, x, y, mask, colourGlyphs);
      // The pen keeps its fraction and only the glyph positions are rounded, so rounding errors do
      // not add up along the line. The caller passes the same pen on to the next piece.
      pen += positions[i].x_advance * scale_;
    }
    hb_buffer_destroy(buffer);
  }

 private:
  void DrawGlyph(unsigned index, int x, int baseline, Mask& mask, int& colourGlyphs) const {
    const FT_Int32 flags = FT_HAS_COLOR(face_) ? FT_LOAD_COLOR : FT_LOAD_DEFAULT;
    // After shaping, the codepoint field holds a glyph index. Index 0 is the missing glyph, which
    // leaves no mark here, though its advance still moves the pen.
    if (index == 0 || FT_Load_Glyph(face_, index, flags) != 0) return;
    FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    const bool colour = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    colourGlyphs += colour ? 1 : 0;
    // Colour glyphs shrink to the size; their pixels are compared by place, not one by one.
    const int width = colour ? static_cast<int>(std::lround(bitmap.width * scale_))
                             : static_cast<int>(bitmap.width);
    const int height = colour ? static_cast<int>(std::lround(bitmap.rows * scale_))
                              : static_cast<int>(bitmap.rows);
    const int left = x + static_cast<int>(std::lround(face_->glyph->bitmap_left * scale_));
    // bitmap_top is the distance from the baseline up to the first row, so it is subtracted to get
    // a row counted downwards.
    const int top = baseline - static_cast<int>(std::lround(face_->glyph->bitmap_top * scale_));
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        // Picks the nearest source pixel going back through the scale: at 0.2, row 3 reads strike
        // row 15.
        const int sourceRow = colour ? static_cast<int>(row / scale_) : row;
        const int sourceColumn = colour ? static_cast<int>(column / scale_) : column;
        // Steps by pitch, the bytes per row, which may be more than the width needs.
        const unsigned char* line =
            bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * bitmap.pitch;
        // Colour pixels are four bytes with alpha last; outline bitmaps have one byte of coverage
        // per pixel.
        const int coverage = colour ? line[sourceColumn * 4 + 3] : line[sourceColumn];
        // Only kTop is added here, since Draw has already put kLeft into x.
        const int px = left + column, py = kTop + top + row;
        // At least half coverage counts as drawn. Pixels beyond the canvas are skipped, which also
        // keeps the index inside the mask.
        if (coverage >= 128 && px >= 0 && px < kWidth && py >= 0 && py < kHeight) {
          mask[static_cast<std::size_t>(py) * kWidth + px] = 1;
        }
      }
    }
  }

  FT_Face face_ = nullptr;
  hb_font_t* font_ = nullptr;
  double scale_ = 1.0;
};

class WorldTextRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    opened = TryOpenCanvas(kWidth, kHeight, 0, 60, 0);
    KeepGlDriverLoaded();
  }
  static void TearDownTestSuite() { CloseCanvas(); }
  void SetUp() override {
    ASSERT_TRUE(opened.ok()) << opened.reason();
    ASSERT_EQ(FT_Init_FreeType(&library_), 0);
    font_ = LoadImageFont(kDejaVu, kSize, kFontShaping);
    ASSERT_NE(font_, nullptr);
    // Loaded with the same size and style as the main font, so text that the main font lacks can
    // be taken from one of these.
    for (const char* path : {kCjk, kEmoji, kDevanagari}) {
      FontRef fallback = LoadImageFont(path, kSize, kFontShaping);
      ASSERT_NE(fallback, nullptr) << path;
      font_->fallbacks.push_back(fallback);
    }
    SetCurrentFont(font_);
    ShowFrame(0);
    // On black, any channel that is not zero means ink, which is how the mask is read.
    SetClearColor(0, 0, 0);
  }
  void TearDown() override {
    SetCurrentFont(nullptr);
    // By now no reference face is left, as each lives only inside Reference.
    FT_Done_FreeType(library_);
  }

  struct Drawn {
    Mask mask = Mask(static_cast<std::size_t>(kWidth) * kHeight, 0);
    int colourful = 0;  // pixels whose channels differ
  };
  static Drawn DrawWithTheToolkit(std::u16string_view text) {
    ClearCanvas();
    SetColor({255, 255, 255, 255});
    DrawText(text, kLeft, kTop);
    const std::vector<std::uint8_t> pixels = ReadCanvasPixels(0, 0, kWidth, kHeight);
    Drawn drawn;
    for (std::size_t i = 0; i < drawn.mask.size(); ++i) {
      const std::uint8_t* pixel = &pixels[i * 4];
      // Any trace of light counts here, while the reference starts at half coverage. The masks
      // therefore agree only if the drawn glyphs have no faint edge pixels.
      drawn.mask[i] = pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0 ? 1 : 0;
      // White text has three equal channels, so only pixels of colour glyphs can add to this
      // count.
      drawn.colourful += pixel[0] != pixel[1] || pixel[1] != pixel[2] ? 1 : 0;
    }
    return drawn;
  }

  struct Piece {
    const char* path;
    std::u16string text;
    bool rightToLeft;
  };
  // The pieces left to right, as the bidirectional algorithm orders them.
  Mask Reference(const std::vector<Piece>& pieces, int* colourGlyphs = nullptr) const {
    Mask mask(static_cast<std::size_t>(kWidth) * kHeight, 0);
    const ReferenceFace main(library_, kDejaVu);
    // Shared by all pieces, so each starts where the one before it ended.
    double pen = 0;
    int colour = 0;
    for (const Piece& piece : pieces) {
      const ReferenceFace face(library_, piece.path);
      EXPECT_TRUE(face.Ok()) << piece.path;
      // The failed expectation does not stop the function, so a face without a font has to be
      // skipped before it is used.
      if (!face.Ok()) continue;
      // Every face's glyphs sit on the main font's baseline.
      face.Draw(piece.text, piece.rightToLeft, main.Ascender(), pen, mask, colour);
    }
    if (colourGlyphs != nullptr) *colourGlyphs = colour;
    return mask;
  }

  static int Differences(const Mask& a, const Mask& b) {
    int differ = 0;
    // Runs over the length of the first mask, so the second must not be shorter; both are kWidth *
    // kHeight here.
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i] ? 1 : 0;
    return differ;
  }
  static int Ink(const Mask& mask) {
    int ink = 0;
    for (const std::uint8_t pixel : mask) ink += pixel;
    return ink;
  }

  static inline Result<void> opened = Fail("not opened yet");
  FT_Library library_ = nullptr;
  FontRef font_;
};

TEST_F(WorldTextRenderTest, EachScriptDrawsAsHarfBuzzShapesIt) {
  struct Case {
    std::u16string text;
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {u"Grüße €", {{kDejaVu, u"Grüße €", false}}},
      {u"Привет", {{kDejaVu, u"Привет", false}}},
      {u"こんにちは世界", {{kCjk, u"こんにちは世界", false}}},
      // The digits follow Arabic letters, so they are Arabic numbers: left of the words, in a
      // right-to-left line.
      {u"مرحبا بالعالم 123", {{kDejaVu, u"123", false}, {kDejaVu, u"مرحبا بالعالم ", true}}},
      {u"नमस्ते", {{kDevanagari, u"नमस्ते", false}}},
  };
  for (const Case& each : cases) {
    const Drawn drawn = DrawWithTheToolkit(each.text);
    const Mask expected = Reference(each.pieces);
    // Guards against an empty reference, which would match a canvas with nothing drawn on it.
    EXPECT_GT(Ink(expected), 50);
    EXPECT_EQ(Differences(drawn.mask, expected), 0)
        << std::string(each.text.begin(), each.text.end()).size();
  }
}

// Colour glyphs shrink from their strike: compared by where they lie and that they keep colour.
// DejaVu Sans has an outline of the grinning face, and the font's own glyphs come first.
TEST_F(WorldTextRenderTest, EmojiDrawInColourWhereHarfBuzzPlacesThem) {
  const std::u16string text = u"😀👍🏽";
  const Drawn drawn = DrawWithTheToolkit(text);
  int colourGlyphs = 0;
  const Mask expected =
      Reference({{kDejaVu, u"😀", false}, {kEmoji, u"👍🏽", false}}, &colourGlyphs);
  EXPECT_EQ(colourGlyphs, 1) << "the thumb and its skin tone are one glyph";
  // Smallest box around the ink, with both ends included. An empty mask gives left = 320 and right
  // = -1, so it cannot pass for a drawn one.
  const auto bounds = [](const Mask& mask) {
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (mask[static_cast<std::size_t>(y) * kWidth + x] == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    return std::array<int, 4>{left, right, top, bottom};
  };
  const auto got = bounds(drawn.mask);
  const auto want = bounds(expected);
  // One pixel of leeway on each side, as the two ways of shrinking the strike may round its edges
  // differently.
  for (std::size_t side = 0; side < 4; ++side) EXPECT_NEAR(got[side], want[side], 1) << side;
  EXPECT_GT(drawn.colourful, Ink(expected) / 3) << "the thumb keeps its colours";
}

TEST_F(WorldTextRenderTest, ARightToLeftLineMeasuresAsItDraws) {
  const std::u16string text = u"مرحبا بالعالم 123";
  EXPECT_TRUE(TextIsRightToLeft(text));
  const Drawn drawn = DrawWithTheToolkit(text);
  // Ends up as the last column with ink. It stays at -1 if nothing is drawn, and the comparison
  // below then fails.
  int right = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (drawn.mask[static_cast<std::size_t>(y) * kWidth + x] != 0) right = std::max(right, x);
    }
  }
  // The width is measured from the pen's advances, and a glyph's ink may end a little before or
  // after its advance, hence the tolerance.
  EXPECT_NEAR(right, kLeft + TextWidth(text), 3);
}

}  // namespace
}  // namespace brindlecove::testing
