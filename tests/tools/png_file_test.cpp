// The committed skin pictures, read back as the demo's loader will see them.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kGfxDir = BRINDLECOVE_GFX_DIR;

// The defaults describe a picture that failed to load, so a size check in a test also catches a
// failed Load.
struct Picture {
  int colorType = -1;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  std::array<std::uint8_t, 4> At(int x, int y) const {
    // Pixels lie row by row without padding, four bytes each. In a picture 13 wide, (2, 1) starts
    // at (13 + 2) * 4 = 60. The index is not checked, so callers must know the size first.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// Decodes any PNG to RGBA but keeps the colour type stored in the file, since after the conversion
// an RGB picture looks the same as an opaque one with alpha.
Picture Load(const std::string& relative) {
  std::ifstream file(kGfxDir + "/" + relative, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The colour type is at byte 25, after the 8-byte signature, 8 bytes of chunk length and type, 8
  // of width and height, and 1 of bit depth. The file therefore needs at least 26 bytes.
  if (bytes.size() < 26 || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    // ASSERT macros work only in functions that return void, so the failure is recorded by hand
    // and an empty picture is returned.
    ADD_FAILURE() << "cannot read " << relative;
    return picture;
  }
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it.
  image.format = PNG_FORMAT_RGBA;
  picture.colorType = bytes[25];  // from the IHDR chunk, which always comes first
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which is the layout that At relies on.
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) << relative;
  png_image_free(&image);
  return picture;
}

bool IsMagenta(const std::array<std::uint8_t, 4>& p) {
  return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

// Relative luminance as the web accessibility guidelines define it: each sRGB channel is made
// linear, then weighted. The result runs from 0 for black to 1 for white.
double Luminance(const std::array<std::uint8_t, 4>& p) {
  const auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

// How well white text stands out on this pixel (1 to 21).
double ContrastWithWhite(const std::array<std::uint8_t, 4>& p) {
  // White has luminance 1, hence 1.05 on top. Black gives 1.05 / 0.05 = 21 and white gives 1.
  return 1.05 / (Luminance(p) + 0.05);
}

TEST(CursorPicture, IsRgbWithMagentaAroundAnOpaqueHotSpot) {
  const Picture cursor = Load("cursor.png");
  // An RGB file has no alpha channel, so magenta is what marks the pixels around the arrow.
  ASSERT_EQ(cursor.colorType, PNG_COLOR_TYPE_RGB);
  ASSERT_GE(cursor.width, 16);
  ASSERT_GE(cursor.height, 16);
  EXPECT_FALSE(IsMagenta(cursor.At(0, 0))) << "the hot spot must be drawn";
  EXPECT_TRUE(IsMagenta(cursor.At(cursor.width - 1, 0)));
  EXPECT_TRUE(IsMagenta(cursor.At(cursor.width - 1, cursor.height - 1)));
  int black = 0, white = 0;
  for (int y = 0; y < cursor.height; ++y) {
    for (int x = 0; x < cursor.width; ++x) {
      const auto p = cursor.At(x, y);
      // Each comparison adds 0 or 1 to its count.
      black += p[0] == 0 && p[1] == 0 && p[2] == 0;
      white += p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
  }
  EXPECT_GT(white, 20) << "white fill";
  EXPECT_GT(black, 20) << "black outline";
}

struct StripCase {
  const char* path;
  int cellWidth;
  int cellHeight;
  double minCaptionContrast;  // white drawn over the middle of each cell; 0 when nothing is

  friend void PrintTo(const StripCase& c, std::ostream* os) { *os << c.path; }
};

class StripPicture : public testing::TestWithParam<StripCase> {};

// Cuts the strip into its first three cells, compares them as raw pixels and looks at the middle
// pixel of each, where a caption would be drawn.
TEST_P(StripPicture, HoldsThreeDistinctCellsInItsGrid) {
  const StripCase& c = GetParam();
  const Picture strip = Load(c.path);
  ASSERT_EQ(strip.width % c.cellWidth, 0);
  ASSERT_EQ(strip.height % c.cellHeight, 0);
  const int columns = strip.width / c.cellWidth;
  // A failed load has width 0 and passes both remainder checks above. It stops here, before
  // columns is used as a divisor.
  ASSERT_GE(columns * (strip.height / c.cellHeight), 3);
  std::array<std::vector<std::uint8_t>, 3> cells;
  for (int cell = 0; cell < 3; ++cell) {
    // Cells are numbered left to right, then downwards. With one column of 13 by 13 cells, cell 2
    // starts at (0, 26); with three columns of 100 by 20 it starts at (200, 0).
    const int left = cell % columns * c.cellWidth;
    const int top = cell / columns * c.cellHeight;
    for (int y = 0; y < c.cellHeight; ++y) {
      for (int x = 0; x < c.cellWidth; ++x) {
        const auto p = strip.At(left + x, top + y);
        cells[cell].insert(cells[cell].end(), p.begin(), p.end());
      }
    }
    const auto middle = strip.At(left + c.cellWidth / 2, top + c.cellHeight / 2);
    EXPECT_EQ(middle[3], 255) << "cell " << cell << " is see-through in its middle";
    if (c.minCaptionContrast > 0) {
      EXPECT_GE(ContrastWithWhite(middle), c.minCaptionContrast) << "cell " << cell;
    }
  }
  // All three pairs are needed, because the first and last cell could match while both differ from
  // the second.
  EXPECT_NE(cells[0], cells[1]);
  EXPECT_NE(cells[1], cells[2]);
  EXPECT_NE(cells[0], cells[2]);
}

INSTANTIATE_TEST_SUITE_P(Skin, StripPicture,
                         testing::Values(StripCase{"buttons/button2.png", 100, 20, 3.0},
                                         StripCase{"buttons/switch.png", 13, 13, 0},
                                         StripCase{"buttons/radio.png", 13, 13, 0},
                                         StripCase{"buttons/sliced.png", 16, 16, 3.0}),
                         [](const testing::TestParamInfo<StripCase>& info) {
                           // Test names may not contain a slash or a dot. The prefix takes 8
                           // characters and the extension 4, so "buttons/radio.png" with its 17
                           // leaves the 5 of "radio".
                           const std::string path = info.param.path;
                           return path.substr(8,
                                              path.size() - 12);  // between "buttons/" and ".png"
                         });

TEST(RadioPicture, IsRoundWithClearCorners) {
  const Picture radio = Load("buttons/radio.png");
  // A width of one cell means the cells are stacked, so each starts 13 rows below the one before.
  ASSERT_EQ(radio.width, 13);
  for (int cell = 0; cell < 3; ++cell) {
    const int top = cell * 13;
    // Besides the four corners, (1, 1) must be mostly clear too, which a square with only its
    // corner pixels removed would fail. The limit of 128 leaves room for a softened edge.
    for (const auto& [x, y] : {std::array{0, 0}, std::array{12, 0}, std::array{0, 12},
                               std::array{12, 12}, std::array{1, 1}}) {
      EXPECT_LT(radio.At(x, top + y)[3], 128) << "cell " << cell << " at " << x << "," << y;
    }
    EXPECT_EQ(radio.At(6, top)[3], 255) << "the rim reaches the cell's edge";
  }
}

TEST(InputPicture, IsADarkOpaqueFieldForWhiteText) {
  const Picture field = Load("input.png");
  // An empty picture must stop here, since At would read outside its pixels.
  ASSERT_GT(field.width, 0);
  for (const auto& [x, y] : {std::array{1, 1}, std::array{field.width / 2, field.height / 2},
                             std::array{field.width - 2, field.height - 2}}) {
    const auto p = field.At(x, y);
    EXPECT_EQ(p[3], 255);
    // A ratio of 7 is stricter than the 3 asked of the button strips.
    EXPECT_GE(ContrastWithWhite(p), 7.0) << x << "," << y;
  }
}

TEST(SliderPictures, AreOpaqueInTheirMiddle) {
  for (const char* path : {"buttons/slider.png", "buttons/sliderButton.png"}) {
    const Picture picture = Load(path);
    ASSERT_GT(picture.width, 0) << path;
    EXPECT_EQ(picture.At(picture.width / 2, picture.height / 2)[3], 255) << path;
  }
}

// Cut by the insets that the guide gives, each edge is the same all along its length and the
// centre is one colour (or see-through), so they stretch and tile without a seam.
TEST(NineSlicePictures, TheirEdgesAndCentreRepeatAlongTheirLength) {
  const struct {
    const char* path;
    int side, inset;
    bool seeThroughCentre;
  } kPictures[] = {{"panels/panel.png", 32, 6, false}, {"panels/frame.png", 16, 3, true}};
  for (const auto& c : kPictures) {
    SCOPED_TRACE(c.path);
    const Picture picture = Load(c.path);
    ASSERT_EQ(picture.width, c.side);
    ASSERT_EQ(picture.height, c.side);
    // For side 32 and inset 6 this is 26, so the part that stretches covers 6 to 25 and each
    // corner is 6 pixels wide.
    const int far = c.side - c.inset;  // where the high corners begin
    for (int across = 0; across < c.side; ++across) {
      // Starts past the low corner and stops before the high one, since corners are not stretched
      // and may hold any shape.
      for (int along = c.inset; along < far; ++along) {
        // Row `across` of the top or bottom band, column `across` of the left or right band.
        const bool inBand = across < c.inset || across >= far;
        // In a band, the first pixel after the corner stands for the rest of its row. Outside the
        // bands, one centre pixel stands for the whole centre.
        const auto expectedRow =
            inBand ? picture.At(c.inset, across) : picture.At(c.inset, c.inset);
        // The same rule with x and y swapped, which covers the left and right bands.
        const auto expectedColumn = inBand ? picture.At(across, c.inset) : expectedRow;
        ASSERT_EQ(picture.At(along, across), expectedRow) << along << "," << across;
        ASSERT_EQ(picture.At(across, along), expectedColumn) << across << "," << along;
      }
    }
    const auto centre = picture.At(c.side / 2, c.side / 2);
    EXPECT_EQ(centre[3], c.seeThroughCentre ? 0 : 255);
    EXPECT_EQ(picture.At(0, 0)[3], 0) << "corners are cut";
    EXPECT_EQ(picture.At(c.side / 2, 0)[3], 255) << "the border reaches the edge";
  }
}

}  // namespace
