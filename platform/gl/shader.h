// The one shader program of the canvas: tinted, textured quads, masked or blended by alpha.
#pragma once

#include "brindlecove/platform/result.h"

namespace brindlecove {

struct QuadProgram {
  unsigned program = 0;
  int canvasSize = -1;  // uniform locations
  int pageSize = -1;
};

// Compiles and links the program, or says why it does not build.
Result<QuadProgram> BuildQuadProgram();

}  // namespace brindlecove
