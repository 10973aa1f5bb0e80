// The pictures of the demo's skin: a steel-blue bevelled look with an amber light for "on".
#pragma once

#include "tools/assets/raster.h"

namespace brindlecove::assets {

// Strip frames, top to bottom: normal, pointer over, pressed or switched on.
constexpr int kStripFrames = 3;
constexpr int kButtonCellWidth = 100;
constexpr int kButtonCellHeight = 20;
constexpr int kToggleCellSide = 13;

Raster DrawCursor();  // hot spot at the top-left pixel; magenta is the background
// The three button strips, one picture each.
enum class Strip { kButton, kSwitch, kRadio };
Raster DrawStrip(Strip strip);
Raster DrawSliderTrack();
Raster DrawSliderKnob();
Raster DrawInputField();

}  // namespace brindlecove::assets
