#include "tools/assets/skin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace brindlecove::assets {
namespace {

constexpr Rgba kMagenta{255, 0, 255};
constexpr Rgba kOutline{20, 28, 42};
constexpr Rgba kWell{30, 38, 54};
constexpr Rgba kWellHover{46, 60, 86};
constexpr Rgba kWellShadow{14, 18, 28};
constexpr Rgba kWellLight{84, 108, 142};
constexpr Rgba kHoverRing{120, 176, 236};
constexpr Rgba kAmber{255, 186, 52};
constexpr Rgba kAmberCore{255, 234, 160};

// A face shaded from top to bottom, lit on its top and left edges and shaded on the other two;
// a sunken well is lit the other way round.
struct Bevel {
  Rgba faceTop, faceBottom;
  Rgba topLeft, bottomRight;
};

constexpr Bevel Well(Rgba fill) {
  return {fill, fill, kWellShadow, kWellLight};
}

constexpr Bevel kRaised{{92, 124, 168}, {58, 82, 118}, {156, 186, 222}, {34, 48, 72}};
constexpr Bevel kRaisedHover{{112, 148, 196}, {74, 104, 148}, {204, 226, 248}, {40, 58, 88}};
constexpr Bevel kSunken{{38, 54, 80}, {56, 80, 114}, {22, 32, 50}, {96, 126, 166}};

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

Rgba Mix(Rgba from, Rgba to, double t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), 255};
}

// Cut-off corners keep the frame's colour so that smooth scaling does not bleed a foreign one.
void CutCorners(Raster& box, Rgba frame) {
  const Rgba clear{frame.r, frame.g, frame.b, 0};
  const int right = box.Width() - 1;
  const int bottom = box.Height() - 1;
  for (const auto& [x, y] :
       std::array<std::array<int, 2>, 4>{{{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}}) {
    box.Set(x, y, clear);
  }
}

// A one-pixel frame with cut corners around a bevelled, vertically shaded face.
Raster BevelledBox(int width, int height, const Bevel& bevel, Rgba frame = kOutline) {
  Raster box(width, height, frame);
  CutCorners(box, frame);
  const int inner = height - 2;
  for (int row = 0; row < inner; ++row) {
    const double t = inner > 1 ? static_cast<double>(row) / (inner - 1) : 0.0;
    box.FillRect(1, 1 + row, width - 2, 1, Mix(bevel.faceTop, bevel.faceBottom, t));
  }
  box.FillRect(1, 1, width - 2, 1, bevel.topLeft);
  box.FillRect(1, 1, 1, height - 2, bevel.topLeft);
  box.FillRect(1, height - 2, width - 2, 1, bevel.bottomRight);
  box.FillRect(width - 2, 2, 1, height - 3, bevel.bottomRight);
  return box;
}

// One frame of a strip: the outline or ring, the face or well inside it, and whether the amber
// "on" light shows.
struct FrameLook {
  Rgba ring;
  Bevel face;
  bool lit;
};

Raster ButtonFace(const FrameLook& look) {
  return BevelledBox(kButtonCellWidth, kButtonCellHeight, look.face, look.ring);
}

Raster CheckBox(const FrameLook& look) {
  static constexpr std::array<std::string_view, 6> kTick = {
      ".......##",  //
      "......##.",  //
      ".....##..",  //
      "##..##...",  //
      ".####....",  //
      "..##.....",  //
  };
  static constexpr std::array<PaletteEntry, 1> kTickInk = {{{'#', kAmber}}};
  Raster box(kToggleCellSide, kToggleCellSide, look.ring);
  const int last = kToggleCellSide - 1;
  CutCorners(box, look.ring);
  box.FillRect(1, 1, last - 1, last - 1, look.face.faceTop);
  box.FillRect(1, 1, last - 1, 1, look.face.topLeft);
  box.FillRect(1, 1, 1, last - 1, look.face.topLeft);
  box.FillRect(2, last - 1, last - 2, 1, look.face.bottomRight);
  box.FillRect(last - 1, 2, 1, last - 2, look.face.bottomRight);
  if (look.lit) box.Stamp(kTick, kTickInk, 2, 4);
  return box;
}

// A round button; pixel centres decide between outside, ring, shaded rim, well and lit dot.
Raster RadioDisc(const FrameLook& look) {
  const Rgba ring = look.ring;
  Raster disc(kToggleCellSide, kToggleCellSide, Rgba{ring.r, ring.g, ring.b, 0});
  const double centre = kToggleCellSide / 2.0;
  for (int y = 0; y < kToggleCellSide; ++y) {
    for (int x = 0; x < kToggleCellSide; ++x) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      const double distance = std::hypot(dx, dy);
      if (distance > centre) continue;
      Rgba color = look.face.faceTop;
      if (distance > centre - 1.0) {
        color = ring;
      } else if (distance > centre - 2.0) {
        color = dx + dy < 0 ? look.face.topLeft : look.face.bottomRight;
      } else if (look.lit && distance <= 1.9) {
        color = kAmberCore;
      } else if (look.lit && distance <= 3.3) {
        color = kAmber;
      }
      disc.Set(x, y, color);
    }
  }
  return disc;
}

Raster SlicedButtonFace(const FrameLook& look) {
  return BevelledBox(kSlicedButtonSide, kSlicedButtonSide, look.face, look.ring);
}

// How each strip draws a frame, and its frames in strip order.
struct StripDesign {
  Raster (*draw)(const FrameLook&);
  std::array<FrameLook, kStripFrames> frames;
};

// The switch and the radio button share their looks: plain, ringed for hover, lit when on.
constexpr std::array<FrameLook, kStripFrames> kToggleLooks = {{
    {kOutline, Well(kWell), false},
    {kHoverRing, Well(kWellHover), false},
    {kOutline, Well(kWell), true},
}};

constexpr std::array<FrameLook, kStripFrames> kButtonLooks = {
    {{kOutline, kRaised, false}, {kOutline, kRaisedHover, false}, {kOutline, kSunken, false}}};

constexpr std::array<StripDesign, 4> kStripDesigns = {{
    {ButtonFace, kButtonLooks},
    {CheckBox, kToggleLooks},
    {RadioDisc, kToggleLooks},
    {SlicedButtonFace, kButtonLooks},
}};

// Where a pixel lies in a square with rounded corners: outside, on the one-pixel rim, or inside.
enum class RoundedPart { kOutside, kRim, kInside };

RoundedPart PartOfRoundedSquare(int x, int y, int side, double radius) {
  // The distance, from the centre of the nearest corner's circle, of the pixel's centre; only
  // pixels within `radius` of two edges are near a corner.
  const double cx = std::min(x + 0.5, side - x - 0.5);
  const double cy = std::min(y + 0.5, side - y - 0.5);
  const double distance =
      cx < radius && cy < radius ? std::hypot(radius - cx, radius - cy) : radius - std::min(cx, cy);
  if (distance > radius) return RoundedPart::kOutside;
  return distance > radius - 1.0 ? RoundedPart::kRim : RoundedPart::kInside;
}

}  // namespace

Raster DrawCursor() {
  static constexpr std::array<std::string_view, 20> kArrow = {
      "#",             //
      "##",            //
      "#o#",           //
      "#oo#",          //
      "#ooo#",         //
      "#oooo#",        //
      "#ooooo#",       //
      "#oooooo#",      //
      "#ooooooo#",     //
      "#oooooooo#",    //
      "#ooooooooo#",   //
      "#oooooo#####",  //
      "#ooo#oo#",      //
      "#oo#.#oo#",     //
      "#o#..#oo#",     //
      "##....#oo#",    //
      "......#oo#",    //
      ".......#oo#",   //
      ".......#oo#",   //
      "........##",    //
  };
  static constexpr std::array<PaletteEntry, 2> kInk = {{{'#', {0, 0, 0}}, {'o', {255, 255, 255}}}};
  Raster cursor(32, 32, kMagenta);
  cursor.Stamp(kArrow, kInk, 0, 0);
  return cursor;
}

Raster DrawStrip(Strip strip) {
  const StripDesign& design = kStripDesigns.at(static_cast<std::size_t>(strip));
  std::vector<Raster> frames;
  for (const FrameLook& look : design.frames) frames.push_back(design.draw(look));
  return StackVertically(frames);
}

Raster DrawSliderTrack() {
  Raster track = BevelledBox(120, 8, Well(kWell));
  track.FillRect(4, 3, 112, 2, kWellShadow);
  return track;
}

Raster DrawSliderKnob() {
  Raster knob = BevelledBox(12, 20, kRaised);
  for (const int row : {7, 9, 11}) {
    knob.FillRect(3, row, 6, 1, kRaised.bottomRight);
    knob.FillRect(3, row + 1, 6, 1, kRaised.topLeft);
  }
  return knob;
}

Raster DrawPanel() {
  constexpr Rgba kFace{44, 58, 82};
  constexpr double kRadius = 5.0;
  Raster panel(kPanelSide, kPanelSide, Rgba{kOutline.r, kOutline.g, kOutline.b, 0});
  for (int y = 0; y < kPanelSide; ++y) {
    for (int x = 0; x < kPanelSide; ++x) {
      const RoundedPart part = PartOfRoundedSquare(x, y, kPanelSide, kRadius);
      if (part == RoundedPart::kOutside) continue;
      panel.Set(x, y, part == RoundedPart::kRim ? kOutline : kFace);
    }
  }
  // A lit line inside the top edge and a shaded one inside the bottom, clear of the rounding.
  const auto straight = static_cast<int>(kRadius);
  panel.FillRect(straight, 1, kPanelSide - 2 * straight, 1, kRaised.topLeft);
  panel.FillRect(straight, kPanelSide - 2, kPanelSide - 2 * straight, 1, kRaised.bottomRight);
  return panel;
}

Raster DrawFrame() {
  // The see-through middle keeps the outline's colour, so smooth scaling blends no foreign one.
  Raster frame(kFrameSide, kFrameSide, Rgba{kOutline.r, kOutline.g, kOutline.b, 0});
  const int last = kFrameSide - 1;
  for (int ring = 0; ring < kFrameInset; ++ring) {
    const Rgba color = ring == 1 ? kWellLight : kOutline;
    const int length = kFrameSide - 2 * ring;
    frame.FillRect(ring, ring, length, 1, color);
    frame.FillRect(ring, last - ring, length, 1, color);
    frame.FillRect(ring, ring, 1, length, color);
    frame.FillRect(last - ring, ring, 1, length, color);
  }
  CutCorners(frame, kOutline);
  return frame;
}

Raster DrawInputField() {
  // Drawn at the size the demo shows it, so the thin border stays sharp.
  constexpr Rgba kBorder{74, 98, 132};
  return BevelledBox(200, 200, Bevel{{24, 30, 42}, {32, 40, 58}, kWellShadow, {40, 50, 70}},
                     kBorder);
}

}  // namespace brindlecove::assets
