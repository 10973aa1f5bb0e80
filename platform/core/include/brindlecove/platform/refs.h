// Shared references to pictures and fonts, for code that holds and passes them on without looking
// inside (the gadgets, the toolkit seam). image.h and font.h define what they refer to.
#pragma once

#include <memory>

namespace brindlecove {

struct TImage;
using ImageRef = std::shared_ptr<TImage>;

struct TImageFont;
using FontRef = std::shared_ptr<TImageFont>;

}  // namespace brindlecove
