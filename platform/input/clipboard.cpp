// The system clipboard through SDL, which keeps its text as UTF-8.
#include <SDL.h>

#include <algorithm>
#include <limits>
#include <string>

#include "brindlecove/platform/input.h"
#include "platform/core/utf16.h"
#include "platform/input/typed_text.h"

namespace brindlecove {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const int continuation = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLeadMarks[continuation] | (code >> (6 * continuation)));
  for (int shift = 6 * (continuation - 1); shift >= 0; shift -= 6) {
    out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
  }
}

}  // namespace

// Converts only as far as maxUnits reaches: a paste into a short field need not turn megabytes
// into UTF-16 first.
std::u16string ClipboardTextUpTo(std::size_t maxUnits) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return {};
  const std::string_view text(utf8);
  std::u16string units;
  units.reserve(std::min(maxUnits, text.size()));
  for (std::size_t pos = 0; pos < text.size();) {
    const auto code = NextCodePoint(text, pos);
    if (!code) continue;
    if (units.size() + (*code < 0x10000 ? 1 : 2) > maxUnits) break;
    AppendUtf16(units, *code);
  }
  SDL_free(utf8);
  return units;
}

std::u16string ClipboardText() {
  return ClipboardTextUpTo(std::numeric_limits<std::size_t>::max());
}

void SetClipboardText(std::u16string_view text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  std::string utf8;
  ForEachCodePoint(text, [&utf8](char32_t code) {
    const bool lone = code >= 0xD800 && code <= 0xDFFF;
    AppendUtf8(utf8, lone ? kReplacement : code);
  });
  SDL_SetClipboardText(utf8.c_str());
}

}  // namespace brindlecove
