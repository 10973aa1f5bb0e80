/*
 * Finds the folder that holds the skin's pictures. FindSkinFolder gathers the inputs,
 * SkinFolderCandidates turns them into an ordered list, and FirstSkinFolder returns the first
 * entry that passes HoldsSkin, or an empty string. The environment comes before the folders near
 * the program, and the baked path comes last.
 */
#include "brindlecove/platform/skin_folder.h"

#include "platform/gl/skin_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brindlecove {
namespace {

std::string WithoutTrailingSlash(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder);
}

bool HoldsSkin(const std::string& folder) {
  // With an error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  std::error_code error;
  for (const char* file : {"/cursor.png", "/buttons/button2.png"}) {
    if (!std::filesystem::is_regular_file(folder + file, error)) return false;
  }
  return true;
}

std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::string folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace

std::vector<std::string> SkinFolderCandidates(std::string_view environment,
                                              std::string_view programFolder,
                                              std::string_view baked) {
  std::vector<std::string> candidates;
  if (!environment.empty()) candidates.push_back(WithoutTrailingSlash(environment));
  if (!programFolder.empty()) {
    const std::string program = WithoutTrailingSlash(programFolder);
    // A program folder of /opt/app/bin/ gives /opt/app/bin/../share/brindlecove/gfx, then
    // /opt/app/bin/gfx.
    candidates.push_back(program + "/../share/brindlecove/gfx");
    candidates.push_back(program + "/gfx");
  }
  if (!baked.empty()) candidates.push_back(WithoutTrailingSlash(baked));
  return candidates;
}

std::string FirstSkinFolder(const std::vector<std::string>& candidates) {
  for (const std::string& folder : candidates) {
    if (HoldsSkin(folder)) return folder;
  }
  return {};
}

std::string FindSkinFolder(std::string_view baked) {
  // Null when the variable is unset, and a string_view must not be built from null, hence the
  // empty string below.
  const char* environment = std::getenv("BRINDLECOVE_GFX_DIR");
  return FirstSkinFolder(
      SkinFolderCandidates(environment != nullptr ? environment : "", ProgramFolder(), baked));
}

}  // namespace brindlecove
