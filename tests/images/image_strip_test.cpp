/*
 * Cuts generated pictures into strips of equal cells and checks that each frame holds the pixels
 * of the right cell. The pixels encode their own coordinates, so a frame taken from the wrong
 * place, or read with the wrong row stride, shows up as a colour mismatch. Good layouts are tried
 * from memory and from files; bad ones must give null and one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"

namespace brindlecove::testing {
namespace {

// Every pixel tells where it lies: red from x, green from y.
Rgba SourcePixel(int x, int y) {
  // Coordinates stay distinct up to 12, since 12 * 20 = 240 fits a byte and 13 would wrap to 4;
  // the pictures here reach at most 8.
  return {std::uint8_t(x * 20), std::uint8_t(y * 20), 7, 255};
}

std::vector<std::uint8_t> Picture(int width, int height) {
  PngRecipe recipe = MakeRecipe(width, height, PNG_COLOR_TYPE_RGB, 8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba pixel = SourcePixel(x, y);
      recipe.samples.insert(recipe.samples.end(), {pixel[0], pixel[1], pixel[2]});
    }
  }
  return EncodePng(recipe);
}

// Cell (1, 1) with cells of 2 x 3 starts at source pixel (2, 3), so its first pixel must be {40,
// 60, 7, 255}. A mismatch ends only this helper, and the caller goes on.
void ExpectCell(const TImage& strip, int frame, int cellX, int cellY) {
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      ASSERT_EQ(PixelAt(strip, frame, x, y),
                SourcePixel(cellX * strip.width + x, cellY * strip.height + y))
          << "frame " << frame << " at " << x << ", " << y;
    }
  }
}

struct GridCase {
  int width, height;  // of the picture; cells are 2 x 3 in a 2 x 2 grid
};

void PrintTo(const GridCase& grid, std::ostream* out) {
  *out << grid.width << " x " << grid.height;
}

class StripGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(StripGrid, FramesFollowCellsRowByRow) {
  const auto [width, height] = GetParam();
  // Cells count left to right, then down: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1), 3 is (1, 1).
  // Starting at cell 1 leaves the last three.
  const ImageRef strip = DecodeImageStrip(Picture(width, height), "grid", 2, 3, 1, 3, 0);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width, 2);
  EXPECT_EQ(strip->height, 3);
  EXPECT_EQ(strip->frames, 3);
  // 3 frames of 2 x 3 pixels at 4 bytes make 72 bytes; ExpectCell reads through raw pointers, so a
  // wrong size stops the test here.
  ASSERT_EQ(strip->pixels.size(), std::size_t(2) * 3 * 4 * 3);
  ExpectCell(*strip, 0, 1, 0);
  ExpectCell(*strip, 1, 0, 1);
  ExpectCell(*strip, 2, 1, 1);
}

// A remainder column or row beyond the last whole cell is ignored.
INSTANTIATE_TEST_SUITE_P(Sizes, StripGrid,
                         ::testing::Values(GridCase{4, 6}, GridCase{5, 6}, GridCase{4, 8},
                                           GridCase{5, 8}));

TEST(LoadImageStrip, CutsRowsAndColumnsFromAFile) {
  const std::string row = WriteTempFile("row.png", Picture(9, 2));
  const std::string column = WriteTempFile("column.png", Picture(3, 7));
  // The automatic flags apply the mask colour, black by default, but blue is 7 everywhere in the
  // source, so no pixel turns transparent.
  const ImageRef wide = LoadImageStrip(row, 3, 2, 0, 3, kImageAutoFlags);
  const ImageRef tall = LoadImageStrip(column, 3, 2, 0, 3, kImageAutoFlags);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(tall, nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    ExpectCell(*wide, frame, frame, 0);
    ExpectCell(*tall, frame, 0, frame);
  }
}

TEST(TImage, FramePixelsOutsideTheFramesIsNull) {
  const ImageRef strip = DecodeImageStrip(Picture(6, 2), "frames", 2, 2, 0, 3, 0);
  ASSERT_NE(strip, nullptr);
  // INT_MAX and INT_MIN would overflow an int if the frame were multiplied into an offset before
  // its range is checked.
  for (int frame : {-1, 3, INT_MAX, INT_MIN}) EXPECT_EQ(strip->FramePixels(frame), nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(strip->FramePixels(frame), strip->pixels.data() + std::ptrdiff_t(frame) * 2 * 2 * 4);
  }
  const TImage empty;
  EXPECT_EQ(empty.FramePixels(0), nullptr);
}

struct RejectedLayout {
  int cellWidth, cellHeight, firstCell, cellCount;
  std::string reason;
};

void PrintTo(const RejectedLayout& layout, std::ostream* out) {
  *out << layout.cellWidth << " x " << layout.cellHeight << ", first " << layout.firstCell
       << ", count " << layout.cellCount;
}

class StripRejects : public ::testing::TestWithParam<RejectedLayout> {};

TEST_P(StripRejects, WithOneLineAndNoImage) {
  const RejectedLayout& layout = GetParam();
  const std::vector<std::uint8_t> png = Picture(4, 6);  // 2 x 2 cells of 2 x 3
  ::testing::internal::CaptureStderr();
  const ImageRef strip = DecodeImageStrip(png, "strip.png", layout.cellWidth, layout.cellHeight,
                                          layout.firstCell, layout.cellCount, kImageAutoFlags);
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(strip, nullptr);
  // rfind with position 0 matches only at the start, so this is a prefix test; a single newline,
  // at the very end, then means exactly one line.
  EXPECT_EQ(output.rfind("Cannot load image \"strip.png\": " + layout.reason, 0), 0u) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  EXPECT_EQ(output.back(), '\n');
}

// The picture holds four cells. First 2 with count 3 needs cell 4, one past the last; a cell 5
// wide or 7 high does not fit even once; in the INT_MAX rows, first plus count exceeds what an int
// can hold.
INSTANTIATE_TEST_SUITE_P(Layouts, StripRejects,
                         ::testing::Values(RejectedLayout{0, 3, 0, 1, "bad strip layout"},
                                           RejectedLayout{2, -3, 0, 1, "bad strip layout"},
                                           RejectedLayout{2, 3, -1, 1, "bad strip layout"},
                                           RejectedLayout{2, 3, 0, 0, "bad strip layout"},
                                           RejectedLayout{2, 3, 0, -2, "bad strip layout"},
                                           RejectedLayout{2, 3, 0, 5, "too few cells"},
                                           RejectedLayout{2, 3, 2, 3, "too few cells"},
                                           RejectedLayout{5, 3, 0, 1, "too few cells"},
                                           RejectedLayout{2, 7, 0, 1, "too few cells"},
                                           RejectedLayout{2, 3, INT_MAX, 1, "too few cells"},
                                           RejectedLayout{2, 3, 1, INT_MAX, "too few cells"}));

}  // namespace
}  // namespace brindlecove::testing
