#include "platform/gl/texture_budget.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "brindlecove/platform/image.h"

namespace brindlecove {

void FitImageBudgetToTextures() {
  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  if (maxSide <= 0) return;  // no answer: keep the budget rather than refuse every picture
  ImageBudget budget = CurrentImageBudget();
  budget.maxSide = std::min(budget.maxSide, static_cast<int>(maxSide));
  SetImageBudget(budget);
}

}  // namespace brindlecove
