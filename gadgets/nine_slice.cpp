/*
 * Draws an image as a frame in nine parts: the corners keep their size where there is room, and
 * the edges and middle stretch over the rest. Each axis is cut on its own into three bands, and a
 * row band paired with a column band makes one part.
 */
#include "brindlecove/gadgets/nine_slice.h"

#include <algorithm>
#include <array>

#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// One axis cut in three: where each band starts and how wide it is, in the frame and on canvas.
struct Bands {
  std::array<int, 3> source{};
  std::array<int, 3> sourceSize{};
  std::array<float, 3> place{};
  std::array<float, 3> placeSize{};
};

Bands CutAxis(int frameSize, int lowInset, int highInset, float start, float length) {
  const int low = std::clamp(lowInset, 0, frameSize);
  // The low inset comes first where the two overlap: 7 and 6 in a frame of 10 become 7 and 3, with
  // no middle left.
  const int high = std::clamp(highInset, 0, frameSize - low);
  // Corners larger than the room shrink in proportion so that they still meet.
  const float corners = static_cast<float>(low + high);
  // Insets of 8 and 8 in a length of 12 give 0.75, so each is placed 6 wide and the middle gets 0.
  const float shrink = corners > length && corners > 0 ? length / corners : 1.0F;
  const float lowPlaced = static_cast<float>(low) * shrink;
  const float highPlaced = static_cast<float>(high) * shrink;
  Bands bands;
  bands.source = {0, low, frameSize - high};
  bands.sourceSize = {low, frameSize - low - high, high};
  bands.place = {start, start + lowPlaced, start + length - highPlaced};
  bands.placeSize = {lowPlaced, std::max(0.0F, length - lowPlaced - highPlaced), highPlaced};
  return bands;
}

}  // namespace

void DrawNineSlice(const TImage* image, int frame, const NineSlice& slices, float x, float y,
                   float width, float height) {
  ToolkitPlatform& platform = ActivePlatform();
  const Bands columns = CutAxis(platform.ImageWidth(image), slices.left, slices.right, x, width);
  const Bands rows = CutAxis(platform.ImageHeight(image), slices.top, slices.bottom, y, height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // A band may be empty in the frame, from a zero inset, or on the canvas, from lack of room;
      // either way the part is passed over.
      if (columns.sourceSize[column] == 0 || rows.sourceSize[row] == 0) continue;
      if (columns.placeSize[column] <= 0 || rows.placeSize[row] <= 0) continue;
      const PixelRect source{columns.source[column], rows.source[row], columns.sourceSize[column],
                             rows.sourceSize[row]};
      platform.DrawImagePart(image, frame, source, columns.place[column], rows.place[row],
                             columns.placeSize[column], rows.placeSize[row]);
    }
  }
}

}  // namespace brindlecove
