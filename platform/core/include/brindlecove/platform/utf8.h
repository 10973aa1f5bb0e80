// Conversions between the UTF-8 that programs hand over and the UTF-16 that gadgets store.
#pragma once

#include <string>
#include <string_view>

#include "brindlecove/platform/core_export.h"

namespace brindlecove {

// Each ill-formed sequence (a stray continuation byte, a cut-off or overlong sequence, an encoded
// surrogate, a value above U+10FFFF) becomes one U+FFFD, and decoding resumes at the first byte
// that cannot belong to it, so the characters around it survive.
BRINDLECOVE_PLATFORM_CORE_EXPORT std::u16string Utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
BRINDLECOVE_PLATFORM_CORE_EXPORT std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace brindlecove
