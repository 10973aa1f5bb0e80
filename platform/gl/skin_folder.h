// The steps of FindSkinFolder, for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/gl_export.h"

namespace brindlecove {

// The folders to try, in order: `environment` (may be empty), then the two below `programFolder`
// (SDL's base path, may be empty), then `baked` (may be empty). Empty entries are left out.
BRINDLECOVE_GL_EXPORT std::vector<std::string> SkinFolderCandidates(std::string_view environment,
                                                                    std::string_view programFolder,
                                                                    std::string_view baked);
// The first that holds the skin; empty when none does.
BRINDLECOVE_GL_EXPORT std::string FirstSkinFolder(const std::vector<std::string>& candidates);

}  // namespace brindlecove
