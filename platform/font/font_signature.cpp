#include "platform/font/font_signature.h"

#include <algorithm>
#include <string_view>

namespace brindlecove {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignatures[] = {
    // TrueType and OpenType: Apple's sfnt kinds, collections and web fonts too. Windows FNT
    // below also covers the 0x00020000 of some old CJK TrueType fonts.
    "\x00\x01\x00\x00"sv, "true"sv, "typ1"sv, "\xA5kbd"sv, "\xA5lst"sv, "OTTO"sv, "ttcf"sv,
    "wOFF"sv, "wOF2"sv,
    // Bare CFF, version 1.0 with its four-byte header.
    "\x01\x00\x04"sv,
    // PostScript fonts: Type 1, CID-keyed, Type 42.
    "%!PS-AdobeFont"sv, "%!FontType1"sv, "%!PS-Adobe-3.0 Resource-CIDFont"sv, "%!PS-TrueTypeFont"sv,
    // Portable Font Resource; Windows FON and FNT (versions 2 and 3).
    "PFR0"sv, "MZ"sv, "\x00\x02"sv, "\x00\x03"sv,
    // PCF, plain or compressed with gzip or compress; BDF, which may open with comments.
    "\1fcp"sv, "\x1f\x8b"sv, "\x1f\x9d"sv, "STARTFONT"sv, "COMMENT"sv,
    // A Mac resource fork (dfont).
    "\x00\x00\x01\x00"sv};

// A PFB file wraps Type 1 text in segments; the first segment's six-byte header comes first.
std::string_view Unwrapped(std::string_view head) {
  constexpr std::string_view kPfbText = "\x80\x01"sv;
  constexpr std::size_t kPfbHeader = 6;
  return head.starts_with(kPfbText) && head.size() >= kPfbHeader ? head.substr(kPfbHeader) : head;
}

}  // namespace

Result<void> CheckFontSignature(std::span<const std::uint8_t> head) {
  const std::string_view text =
      Unwrapped({reinterpret_cast<const char*>(head.data()), head.size()});
  const bool known =
      std::any_of(std::begin(kSignatures), std::end(kSignatures),
                  [&](std::string_view signature) { return text.starts_with(signature); });
  if (known) return {};
  return Fail(kUnknownFontFormat);
}

}  // namespace brindlecove
