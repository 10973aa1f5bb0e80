#include "brindlecove/gadgets/nine_slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/draw/gadget_picture.h"

namespace brindlecove {
namespace {

// A stretch of one axis: where it starts and how long it is, in the frame and on the canvas.
struct Span {
  int source = 0;
  int sourceSize = 0;
  float place = 0;
  float placeSize = 0;
};

// Insets that together pass the frame give it up in proportion, so neither side takes it all.
std::array<int, 2> FitInsets(int frameSize, int lowInset, int highInset) {
  const int low = std::max(lowInset, 0);
  const int high = std::max(highInset, 0);
  if (std::int64_t{low} + high <= frameSize) return {low, high};
  const auto fitted = static_cast<int>(
      std::lround(static_cast<double>(frameSize) * low / (static_cast<double>(low) + high)));
  return {fitted, frameSize - fitted};
}

// One axis cut in three: low corner, middle, high corner.
std::array<Span, 3> CutAxis(int frameSize, int lowInset, int highInset, float start, float length) {
  const auto [low, high] = FitInsets(std::max(frameSize, 0), lowInset, highInset);
  const int middle = std::max(frameSize, 0) - low - high;
  // Corners larger than the room shrink in proportion so that they still meet; with no middle
  // to fill the room between them, they grow until they meet.
  const float corners = static_cast<float>(low + high);
  const bool scaled = corners > 0 && (corners > length || middle == 0);
  const float scale = scaled ? length / corners : 1.0F;
  const float lowPlaced = static_cast<float>(low) * scale;
  const float highPlaced = static_cast<float>(high) * scale;
  return {{{0, low, start, lowPlaced},
           {low, middle, start + lowPlaced, std::max(0.0F, length - lowPlaced - highPlaced)},
           {low + middle, high, start + length - highPlaced, highPlaced}}};
}

// The span as whole tiles at the source's own size and a last one cut to the room left.
std::vector<Span> Tile(const Span& span) {
  const auto tile = static_cast<float>(span.sourceSize);
  const auto count = static_cast<std::size_t>(std::ceil(span.placeSize / tile));
  std::vector<Span> tiles;
  tiles.reserve(count);
  for (std::size_t at = 0; at < count; ++at) {
    const float done = static_cast<float>(at) * tile;
    const float room = std::min(tile, span.placeSize - done);
    const int cut = std::min(span.sourceSize, static_cast<int>(std::ceil(room)));
    tiles.push_back({span.source, cut, span.place + done, room});
  }
  return tiles;
}

std::vector<Span> Fill(const Span& span, bool tiled) {
  if (span.sourceSize <= 0 || span.placeSize <= 0) return {};
  if (tiled) return Tile(span);
  return {span};
}

}  // namespace

LookKey& AddToLook(LookKey& look, const NineSlice& slices) {
  return look.Add(slices.left)
      .Add(slices.top)
      .Add(slices.right)
      .Add(slices.bottom)
      .Add(slices.edges)
      .Add(slices.centre);
}

void DrawNineSlice(const TImage* image, int frame, const NineSlice& slices, float x, float y,
                   float width, float height) {
  ToolkitPlatform& platform = ActivePlatform();
  const auto columns = CutAxis(platform.ImageWidth(image), slices.left, slices.right, x, width);
  const auto rows = CutAxis(platform.ImageHeight(image), slices.top, slices.bottom, y, height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // The middle column tiles across, the middle row down; the centre by its own rule.
      const SliceFill fill = row == 1 && column == 1 ? slices.centre : slices.edges;
      const bool tiled = fill == SliceFill::kTile;
      for (const Span& down : Fill(rows[row], tiled && row == 1)) {
        for (const Span& across : Fill(columns[column], tiled && column == 1)) {
          platform.DrawImagePart(image, frame,
                                 {across.source, down.source, across.sourceSize, down.sourceSize},
                                 across.place, down.place, across.placeSize, down.placeSize);
        }
      }
    }
  }
}

void DrawGadgetPicture(const TImage* image, int frame, const std::optional<NineSlice>& slices,
                       float x, float y, float width, float height) {
  if (slices) {
    DrawNineSlice(image, frame, *slices, x, y, width, height);
  } else {
    ActivePlatform().DrawImageScaled(image, x, y, width, height, frame);
  }
}

}  // namespace brindlecove
