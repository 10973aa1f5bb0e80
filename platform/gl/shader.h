// The one shader program of the canvas: textured quads with masked blending.
#pragma once

#include <string>

namespace brindlecove {

struct QuadProgram {
  unsigned program = 0;
  int canvasSize = -1;  // uniform locations
  int premultiplied = -1;
};

// Compiles and links the program; on failure `error` says why and the program is 0.
QuadProgram BuildQuadProgram(std::string& error);

}  // namespace brindlecove
