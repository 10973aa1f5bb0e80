#include "gadgets/theme/theme_watch.h"

#include <exception>
#include <system_error>
#include <utility>

namespace brindlecove {

ThemeWatch::ThemeWatch(std::string path, TTheme base)
    : path_(std::move(path)), base_(std::move(base)) {}

ThemeWatch::Stamp ThemeWatch::Look() const {
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path_, error);
  if (error) return {};
  const std::uintmax_t size = std::filesystem::file_size(path_, error);
  if (error) return {};
  return {written, size};
}

std::optional<ThemeLoad> ThemeWatch::Poll(std::chrono::steady_clock::time_point now) {
  if (lastLook_ && now - *lastLook_ < kInterval) return std::nullopt;
  lastLook_ = now;
  const Stamp stamp = Look();
  if (seen_ && *seen_ == stamp) return std::nullopt;
  seen_ = stamp;
  // The loader reports what it can foresee; anything else (memory, a stream gone wrong) must not
  // take the frame down either.
  try {
    return LoadThemeFile(path_, base_);
  } catch (const std::exception& exception) {
    ThemeLoad failed;
    failed.error = ThemeError{path_, 0, 0,
                              std::string("the theme file could not be read: ") + exception.what()};
    return failed;
  }
}

}  // namespace brindlecove
