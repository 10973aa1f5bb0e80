#include "brindlecove/platform/utf8.h"

#include <cstdint>

#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The range the second byte of a sequence must fall in, which rules out overlong forms,
// surrogates and values past U+10FFFF at the earliest byte (the Unicode table of well-formed
// sequences).
struct Lead {
  int length = 0;  // 0: not a lead byte
  std::uint8_t secondLow = 0x80;
  std::uint8_t secondHigh = 0xBF;
};

Lead LeadOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  return {};
}

// Decodes the sequence at `at` and moves past it, or past its longest valid beginning.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
  const auto first = static_cast<std::uint8_t>(text[at++]);
  if (first < 0x80) return first;
  const Lead lead = LeadOf(first);
  if (lead.length == 0) return kReplacement;
  char32_t code = first & (0x7F >> lead.length);
  for (int index = 1; index < lead.length; ++index) {
    if (at >= text.size()) return kReplacement;
    const auto byte = static_cast<std::uint8_t>(text[at]);
    const std::uint8_t low = index == 1 ? lead.secondLow : 0x80;
    const std::uint8_t high = index == 1 ? lead.secondHigh : 0xBF;
    if (byte < low || byte > high) return kReplacement;
    code = (code << 6) | (byte & 0x3F);
    ++at;
  }
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) AppendUtf16(out, DecodeOne(text, at));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&out](char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    AppendUtf8(out, surrogate ? kReplacement : code);
  });
  return out;
}

}  // namespace brindlecove
