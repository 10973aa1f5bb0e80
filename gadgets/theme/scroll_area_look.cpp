// The built-in look of a scroll area: the panel's box and title bar, where the area was given a
// background or a title bar to draw.
#include "brindlecove/gadgets/scroll_area.h"

namespace brindlecove {

void TScrollArea::DrawThemed() {
  if (background.fill || background.border || background.picture || titleHeight > 0) {
    TPanel::DrawBackground();
  }
}

}  // namespace brindlecove
