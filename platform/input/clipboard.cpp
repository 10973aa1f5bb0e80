// The system clipboard through SDL, which keeps its text as UTF-8; under X11 a clipboard that
// another program owns is read directly, as SDL 2.26 cannot read a large one.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "brindlecove/platform/input.h"
#include "platform/core/utf16.h"
#include "platform/input/typed_text.h"
#ifdef BRINDLECOVE_X11_CLIPBOARD
#include "platform/input/x11_selection.h"
#endif

namespace brindlecove {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::atomic<bool> lastReadFailed{false};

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

// Up to the first NUL, as SDL's C string ends there, and only as far as maxUnits reaches: a
// paste into a short field need not turn megabytes into UTF-16 first.
std::u16string Utf16UpTo(std::string_view utf8, std::size_t maxUnits) {
  utf8 = utf8.substr(0, utf8.find('\0'));
  std::u16string units;
  units.reserve(std::min(maxUnits, utf8.size()));
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto code = NextCodePoint(utf8, pos);
    if (!code) continue;
    if (units.size() + (*code < 0x10000 ? 1 : 2) > maxUnits) break;
    AppendUtf16(units, *code);
  }
  return units;
}

std::u16string SdlClipboardUpTo(std::size_t maxUnits) {
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return {};
  std::u16string units = Utf16UpTo(utf8, maxUnits);
  SDL_free(utf8);
  return units;
}

#ifdef BRINDLECOVE_X11_CLIPBOARD
bool OnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "x11";
}

// A UTF-16 unit never takes more than 4 bytes of UTF-8.
std::size_t BytesFor(std::size_t maxUnits) {
  return maxUnits > kMaxX11ClipboardBytes / 4 ? kMaxX11ClipboardBytes : 4 * maxUnits;
}
#endif

}  // namespace

std::u16string ClipboardTextUpTo(std::size_t maxUnits) {
  lastReadFailed = false;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
#ifdef BRINDLECOVE_X11_CLIPBOARD
  if (OnX11()) {
    using Outcome = X11ClipboardRead::Outcome;
    const X11ClipboardRead read = ReadX11Clipboard(BytesFor(maxUnits));
    switch (read.outcome) {
      case Outcome::kText:
        if (read.cut) {
          std::fprintf(stderr,
                       "The clipboard holds more than %zu MiB of text: only that much read\n",
                       kMaxX11ClipboardBytes >> 20);
        }
        return Utf16UpTo(read.bytes, maxUnits);
      case Outcome::kNoText:
        return {};
      case Outcome::kFailed:
        lastReadFailed = true;
        std::fprintf(stderr, "Cannot read the clipboard: %s\n", read.reason.c_str());
        return {};
      case Outcome::kUseSdl:
        break;
    }
  }
#endif
  return SdlClipboardUpTo(maxUnits);
}

bool ClipboardReadFailed() {
  return lastReadFailed;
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
