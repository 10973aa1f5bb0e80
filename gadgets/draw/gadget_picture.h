// The picture behind a gadget, for the types whose skin may be nine-sliced.
#pragma once

#include <optional>

#include "brindlecove/gadgets/nine_slice.h"

namespace brindlecove {

// The frame of the picture over the rectangle: by its slices when it has them, else stretched
// whole as DrawImageScaled draws it.
void DrawGadgetPicture(const TImage* image, int frame, const std::optional<NineSlice>& slices,
                       float x, float y, float width, float height);

}  // namespace brindlecove
