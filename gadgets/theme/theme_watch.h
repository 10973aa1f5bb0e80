// Restyling while the program runs: a theme file looked at now and then, read again when it
// changes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "brindlecove/gadgets/theme.h"

namespace brindlecove {

// Called once per frame, it looks at the file's write time and size at most every kInterval, and
// reads it only when they changed since the last look: no thread, and almost nothing per frame.
class ThemeWatch {
 public:
  static constexpr std::chrono::milliseconds kInterval{250};

  ThemeWatch(std::string path, TTheme base);

  // The file read anew, on the first call and whenever it changed since the last look (gone and
  // back again counts, and going away is an error result); otherwise nothing. Never throws.
  std::optional<ThemeLoad> Poll(std::chrono::steady_clock::time_point now);

  const std::string& Path() const { return path_; }

 private:
  // What a look sees of the file; a missing or unreadable one has no time.
  struct Stamp {
    std::optional<std::filesystem::file_time_type> written;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp Look() const;

  std::string path_;
  TTheme base_;
  std::optional<std::chrono::steady_clock::time_point> lastLook_;
  std::optional<Stamp> seen_;
};

}  // namespace brindlecove
