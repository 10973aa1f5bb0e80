// Where the installed skin is, for a program that should run wherever it is installed or moved.
#pragma once

#include <string>
#include <string_view>

#include "brindlecove/platform/gl_export.h"

namespace brindlecove {

// The first of these folders that holds the skin (its cursor.png and buttons/button2.png):
// the environment variable BRINDLECOVE_GFX_DIR, taken as a plain path (nothing in it is
// expanded); then, beside the running program, ../share/brindlecove/gfx and gfx; then `baked`,
// the path the build handed the program (BRINDLECOVE_GFX_DIR of the CMake package). Empty when
// none does. Ends without a slash: add "/cursor.png" and so on.
BRINDLECOVE_GL_EXPORT std::string FindSkinFolder(std::string_view baked = {});

}  // namespace brindlecove
