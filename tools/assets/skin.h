// The pictures of the demo's skin: a steel-blue bevelled look with an amber light for "on".
#pragma once

#include "tools/assets/raster.h"

namespace brindlecove::assets {

// Strip frames, top to bottom: normal, pointer over, pressed or switched on.
constexpr int kStripFrames = 3;
constexpr int kButtonCellWidth = 100;
constexpr int kButtonCellHeight = 20;
constexpr int kToggleCellSide = 13;
// Nine-slice pictures: square, cut by the same inset on every side.
constexpr int kSlicedButtonSide = 16;
constexpr int kSlicedButtonInset = 4;
constexpr int kPanelSide = 32;
constexpr int kPanelInset = 6;
constexpr int kFrameSide = 16;
constexpr int kFrameInset = 3;

Raster DrawCursor();  // hot spot at the top-left pixel; magenta is the background
// The button strips, one picture each; kSlicedButton's frames are drawn nine-sliced.
enum class Strip { kButton, kSwitch, kRadio, kSlicedButton };
Raster DrawStrip(Strip strip);
Raster DrawSliderTrack();
Raster DrawSliderKnob();
Raster DrawInputField();
// A panel's background: a raised face with rounded corners, plain inside its insets so that it
// stretches and tiles alike.
Raster DrawPanel();
// A bevelled border with a see-through middle, to frame what lies inside it.
Raster DrawFrame();

}  // namespace brindlecove::assets
