/*
 * Computes where items go from numbers alone, without touching a gadget. Each measured item is
 * first resolved to a minimum size, a weight and an align. The items then become tracks along an
 * axis, and SplitAxis turns tracks into spans by sharing out the spare room. A row or column
 * splits one axis and places each item across the other by itself; a grid splits both.
 * LayoutMinimum adds up the same tracks that the arranging uses, so the two agree on what fits.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "brindlecove/gadgets/layout.h"

namespace brindlecove {
namespace {

// One slot along an axis: an item of a row or column, or a grid's column or row.
struct Track {
  float minimum = 0;
  float weight = 0;
  bool stretchable = true;  // false for a fixed size
};

struct Span {
  float start = 0;
  float length = 0;
};

// An item as the arithmetic sees it: its smallest size and what may change it.
struct Resolved {
  // For a fixed side this is the fixed size itself.
  Vector2 minimum;
  float weight = 0;
  bool fixedX = false;
  bool fixedY = false;
  LayoutAlign align = LayoutAlign::kStart;
};

// A fixed size wins even over larger content; zero or less means not fixed. With content 40 and
// minimum 60 the result is 60, but a fixed 30 gives 30.
float Smallest(float fixed, float content, float minimum) {
  if (fixed > 0) return fixed;
  return std::max({content, minimum, 0.0F});
}

LayoutAlign AlignOf(ItemAlign align, LayoutAlign layouts) {
  switch (align) {
    case ItemAlign::kStart:
      return LayoutAlign::kStart;
    case ItemAlign::kCentre:
      return LayoutAlign::kCentre;
    case ItemAlign::kEnd:
      return LayoutAlign::kEnd;
    case ItemAlign::kFill:
      return LayoutAlign::kFill;
    default:
      // Any other value leaves the choice to the layout's own itemAlign.
      return layouts;
  }
}

Resolved Resolve(const LayoutSettings& settings, const MeasuredItem& measured) {
  const LayoutItem& item = measured.item;
  Resolved resolved;
  resolved.minimum = {Smallest(item.fixedWidth, measured.content.x, item.minWidth),
                      Smallest(item.fixedHeight, measured.content.y, item.minHeight)};
  // A negative weight counts as none, so that no track is given a negative share of the extra
  // room.
  resolved.weight = std::max(item.weight, 0.0F);
  resolved.fixedX = item.fixedWidth > 0;
  resolved.fixedY = item.fixedHeight > 0;
  resolved.align = AlignOf(item.align, settings.itemAlign);
  return resolved;
}

std::vector<Resolved> ResolveAll(const LayoutSettings& settings,
                                 std::span<const MeasuredItem> items) {
  std::vector<Resolved> resolved;
  resolved.reserve(items.size());
  for (const MeasuredItem& item : items) resolved.push_back(Resolve(settings, item));
  return resolved;
}

// How far a block moves into its spare room; kStart and kFill both stay at the start.
float Lead(LayoutAlign align, float room) {
  if (align == LayoutAlign::kCentre) return room / 2;
  if (align == LayoutAlign::kEnd) return room;
  return 0;
}

float TotalMinimum(const std::vector<Track>& tracks, float spacing) {
  float total = 0;
  for (const Track& track : tracks) total += track.minimum;
  // Spacing lies only between tracks: minimums 20, 30 and 50 with spacing 8 make 116. Without the
  // check, size() - 1 would wrap round for an empty list.
  if (!tracks.empty()) total += spacing * static_cast<float>(tracks.size() - 1);
  return total;
}

// Each track its minimum, and the room left over shared by weight; with no weight the block sits
// by align, or kFill shares the room equally among the stretchable tracks.
std::vector<Span> SplitAxis(std::vector<Track> tracks, Span room, float spacing,
                            LayoutAlign align) {
  // When the minimums do not fit, nothing shrinks: the extra is 0 and the tracks run past the end
  // of the room.
  const float extra = std::max(0.0F, room.length - TotalMinimum(tracks, spacing));
  float weights = 0;
  for (const Track& track : tracks) weights += track.weight;
  // If every track is fixed, the weights still add up to 0 here, and the block simply sits at the
  // start.
  if (weights <= 0 && align == LayoutAlign::kFill) {
    for (Track& track : tracks) track.weight = track.stretchable ? 1 : 0;
    for (const Track& track : tracks) weights += track.weight;
  }
  // With weights the tracks use up all the extra room, so there is nothing left to align.
  float cursor = room.start + (weights > 0 ? 0 : Lead(align, extra));
  std::vector<Span> spans;
  spans.reserve(tracks.size());
  for (const Track& track : tracks) {
    // In a room of 200, two tracks of minimum 50 with spacing 10 leave 90 extra. Weights 1 and 2
    // share it as 30 and 60, so the spans are 80 long from 0 and 110 long from 90, ending at 200.
    const float share = weights > 0 ? extra * track.weight / weights : 0;
    spans.push_back({cursor, track.minimum + share});
    cursor += spans.back().length + spacing;
  }
  return spans;
}

// An item across its room: its minimum placed by align, or all the room (never less than the
// minimum) for kFill.
Span PlaceAcross(LayoutAlign align, float minimum, Span room) {
  if (align == LayoutAlign::kFill) return {room.start, std::max(minimum, room.length)};
  // An item of 30 centred in a room of 100 starts 35 in. One larger than its room starts at the
  // room's start and sticks out at the end.
  return {room.start + Lead(align, std::max(0.0F, room.length - minimum)), minimum};
}

// Rounds the edges and takes the size from them, rather than rounding the size, so that boxes
// sharing an edge meet without a gap or overlap. Spans 0 to 33.3 and 33.3 to 66.6 become widths 33
// and 34.
LayoutBox Box(Span x, Span y) {
  const float left = std::round(x.start);
  const float top = std::round(y.start);
  return {left, top, std::round(x.start + x.length) - left, std::round(y.start + y.length) - top};
}

// The room inside the padding; none rather than negative.
void Inside(const LayoutPadding& padding, Vector2 size, Span& x, Span& y) {
  x = {padding.left, std::max(0.0F, size.x - padding.left - padding.right)};
  y = {padding.top, std::max(0.0F, size.y - padding.top - padding.bottom)};
}

bool Vertical(const LayoutSettings& settings) {
  return settings.kind == LayoutKind::kColumn;
}

std::vector<Track> LineTracks(const LayoutSettings& settings,
                              const std::vector<Resolved>& resolved) {
  const bool vertical = Vertical(settings);
  std::vector<Track> tracks;
  for (const Resolved& item : resolved) {
    const bool fixed = vertical ? item.fixedY : item.fixedX;
    // A fixed item loses its weight here, or SplitAxis would stretch it beyond its fixed size.
    tracks.push_back({vertical ? item.minimum.y : item.minimum.x, fixed ? 0 : item.weight, !fixed});
  }
  return tracks;
}

// At least 1, because the grid code divides by it.
std::size_t Columns(const LayoutSettings& settings) {
  return static_cast<std::size_t>(std::max(1, settings.columns));
}

// A grid's columns or rows: the largest minimum of their items. Columns also take the largest
// weight and stretch unless every item in them is fixed; rows keep their height.
std::vector<Track> GridTracks(const LayoutSettings& settings, const std::vector<Resolved>& resolved,
                              bool columns) {
  const std::size_t across = Columns(settings);
  // Fewer items than columns make only as many columns as there are items, so no empty column
  // takes spacing. Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
  const std::size_t count =
      columns ? std::min(across, resolved.size()) : (resolved.size() + across - 1) / across;
  std::vector<Track> tracks(count, Track{0, 0, false});
  for (std::size_t at = 0; at < resolved.size(); ++at) {
    const Resolved& item = resolved[at];
    // Items fill the grid row by row: in 3 columns, the item at index 4 lands in column 1 of row
    // 1, both counted from 0.
    Track& track = tracks[columns ? at % across : at / across];
    track.minimum = std::max(track.minimum, columns ? item.minimum.x : item.minimum.y);
    if (columns && !item.fixedX) {
      track.weight = std::max(track.weight, item.weight);
      track.stretchable = true;
    }
  }
  return tracks;
}

// The main axis is split among all items together, while across it each item has the full room to
// itself and follows its own align.
std::vector<LayoutBox> ArrangeLine(const LayoutSettings& settings,
                                   const std::vector<Resolved>& resolved, Span x, Span y) {
  const bool vertical = Vertical(settings);
  const std::vector<Span> spans =
      SplitAxis(LineTracks(settings, resolved), vertical ? y : x, settings.spacing, settings.align);
  std::vector<LayoutBox> boxes;
  for (std::size_t at = 0; at < resolved.size(); ++at) {
    const Resolved& item = resolved[at];
    const bool fixedAcross = vertical ? item.fixedX : item.fixedY;
    // kFill would replace the fixed size with the whole room, so a fixed item falls back to the
    // start.
    const LayoutAlign align =
        fixedAcross && item.align == LayoutAlign::kFill ? LayoutAlign::kStart : item.align;
    const Span across =
        PlaceAcross(align, vertical ? item.minimum.x : item.minimum.y, vertical ? x : y);
    boxes.push_back(vertical ? Box(across, spans[at]) : Box(spans[at], across));
  }
  return boxes;
}

std::vector<LayoutBox> ArrangeGrid(const LayoutSettings& settings,
                                   const std::vector<Resolved>& resolved, Span x, Span y) {
  const std::size_t across = Columns(settings);
  const std::vector<Span> columns =
      SplitAxis(GridTracks(settings, resolved, true), x, settings.spacing, settings.align);
  const std::vector<Span> rows =
      SplitAxis(GridTracks(settings, resolved, false), y, settings.spacing, settings.align);
  std::vector<LayoutBox> boxes;
  for (std::size_t at = 0; at < resolved.size(); ++at) {
    const Resolved& item = resolved[at];
    Span column = columns[at % across];
    // A fixed width stays at the start of its column, while other items take the column's full
    // width. In a grid the item's align therefore acts only on its height within the row.
    if (item.fixedX) column.length = item.minimum.x;
    const LayoutAlign align =
        item.fixedY && item.align == LayoutAlign::kFill ? LayoutAlign::kStart : item.align;
    boxes.push_back(Box(column, PlaceAcross(align, item.minimum.y, rows[at / across])));
  }
  return boxes;
}

}  // namespace

// Gives one box for each item, in the items' order, measured from the container's top left corner;
// the caller adds the container's position.
std::vector<LayoutBox> ArrangeItems(const LayoutSettings& settings,
                                    std::span<const MeasuredItem> items, Vector2 containerSize) {
  Span x;
  Span y;
  Inside(settings.padding, containerSize, x, y);
  const std::vector<Resolved> resolved = ResolveAll(settings, items);
  if (settings.kind == LayoutKind::kGrid) return ArrangeGrid(settings, resolved, x, y);
  return ArrangeLine(settings, resolved, x, y);
}

// Weights play no part here. A column of items 80 by 20 and 60 by 30, with spacing 5 and padding
// 10 on every side, is 80 by 55 inside and 100 by 75 in all.
Vector2 LayoutMinimum(const LayoutSettings& settings, std::span<const MeasuredItem> items) {
  const std::vector<Resolved> resolved = ResolveAll(settings, items);
  Vector2 inside;
  if (settings.kind == LayoutKind::kGrid) {
    inside = {TotalMinimum(GridTracks(settings, resolved, true), settings.spacing),
              TotalMinimum(GridTracks(settings, resolved, false), settings.spacing)};
  } else {
    const float along = TotalMinimum(LineTracks(settings, resolved), settings.spacing);
    float acrossSize = 0;
    for (const Resolved& item : resolved) {
      // Across the line the items do not add up; the largest one decides.
      acrossSize = std::max(acrossSize, Vertical(settings) ? item.minimum.x : item.minimum.y);
    }
    inside = Vertical(settings) ? Vector2{acrossSize, along} : Vector2{along, acrossSize};
  }
  const LayoutPadding& padding = settings.padding;
  return {inside.x + padding.left + padding.right, inside.y + padding.top + padding.bottom};
}

}  // namespace brindlecove
