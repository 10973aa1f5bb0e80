// The gadgets over the scene: a button that changes the square's colour, a switch that pauses
// it, a radio button that shows and hides the text box, and the text box.
#pragma once

#include <brindlecove/gadgets/button.h>
#include <brindlecove/gadgets/input.h>
#include <brindlecove/gadgets/window.h>

#include <memory>
#include <string>

#include "scene.h"

class Panel {
 public:
  // Loads the gadgets' pictures from the folder gfx.
  Panel(Scene& scene, const std::string& gfx);

  // This frame's input, then the gadgets and their labels, into the frame being built.
  void Frame();

 private:
  std::shared_ptr<brindlecove::TWindow> window_;
};
