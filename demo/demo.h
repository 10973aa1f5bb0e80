// The demo program: one window of gadgets on an 800 x 600 canvas, run at 60 frames a second.
#pragma once

#include <memory>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"

namespace brindlecove::demo {

// Program-wide: set once by the start-up and kept until the process ends (or EndDemo).
extern ImageRef cursorGfx;
extern std::shared_ptr<TWindow> window1;
extern int hitCount;

extern ImageRef buttonGfx;
extern ImageRef switchGfx;
extern ImageRef radioGfx;
extern ImageRef sliderGfx;
extern ImageRef inputGfx;
extern ImageRef sliderButtonGfx;
extern FontRef guiFont;

extern std::shared_ptr<TButton> button1;
extern std::shared_ptr<TButton> switch1;
extern std::shared_ptr<TButton> radio1;
extern std::shared_ptr<TInput> input1;

// Everything before the frame loop; once, again does nothing.
void StartDemo(int argc, char** argv);
// Releases the program-wide objects and ends the toolkit and the platform (EndToolkit), so that
// the next StartDemo runs again in full. The program itself never calls it: tests do, to start
// each case afresh. With nothing started, and a second time, it changes nothing.
void EndDemo();
// Frames until Escape is held or a close is requested.
void RunFrameLoop();
// The whole program: start-up, frame loop, exit code 0.
[[noreturn]] void RunDemo(int argc, char** argv);

// The pieces that the gadgets add to the start-up, and to EndDemo.
void LoadGadgetAssets();
void CreateGadgets();
void ReleaseGadgets();

}  // namespace brindlecove::demo
