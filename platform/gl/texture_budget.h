// Keeps pictures loadable only as large as the GL context's textures can hold.
#pragma once

namespace brindlecove {

// Narrows the image budget's largest side to GL_MAX_TEXTURE_SIZE. Needs a current context.
void FitImageBudgetToTextures();

}  // namespace brindlecove
