/*
 * Decodes UTF-8 strictly and holds typed input until it is read. NextCodePoint is the one decoder:
 * ValidUtf8 loops over it to keep only whole valid sequences, and text input pushes the code
 * points it yields to TypedQueue, a ring of UTF-16 units. KeyboardQueue holds whole events
 * instead; when full it gives up its oldest, while TypedQueue refuses the newcomer.
 */
#include "platform/input/typed_text.h"

#include <utility>

namespace brindlecove {
namespace {

struct LeadByte {
  std::size_t length;  // 0: not a valid lead byte
  char32_t bits;
  char32_t smallest;  // anything below is an overlong form
};

LeadByte ReadLeadByte(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

bool IsScalarValue(char32_t code) {
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
  // Steps one byte even on failure, so a caller's loop ends and decoding resumes at the next byte;
  // pos must be below text.size().
  const std::size_t start = pos++;
  const LeadByte lead = ReadLeadByte(static_cast<unsigned char>(text[start]));
  if (lead.length == 0 || text.size() - start < lead.length) return std::nullopt;
  char32_t code = lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[start + i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    // The bytes E2 82 AC build 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (byte & 0x3Fu);
  }
  // C0 80 would give 0, below the 0x80 where two-byte forms begin, so it is refused.
  if (code < lead.smallest || !IsScalarValue(code)) return std::nullopt;
  pos = start + lead.length;
  return code;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (NextCodePoint(text, pos)) valid.append(text.substr(start, pos - start));
  }
  return valid;
}

void TypedQueue::Push(char32_t code) {
  if (code == 0) return;  // would read as an empty queue
  std::array<char16_t, 2> units{};
  std::size_t length = 1;
  if (code < 0x10000) {
    units[0] = static_cast<char16_t>(code);
  } else {
    // U+1F600 leaves offset 0xF600, giving the pair D83D DE00.
    const char32_t offset = code - 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (offset >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    length = 2;
  }
  // A pair goes in whole or not at all, so a full queue never keeps half of one.
  if (units_.size() - count_ < length) return;
  for (std::size_t i = 0; i < length; ++i) {
    units_[(head_ + count_) % units_.size()] = units[i];
    ++count_;
  }
}

int TypedQueue::Pop() {
  if (count_ == 0) return 0;
  const char16_t unit = units_[head_];
  head_ = (head_ + 1) % units_.size();
  --count_;
  return unit;
}

void KeyboardQueue::Push(KeyboardEvent event) {
  if (events_.size() == kKeyboardQueueCapacity) events_.pop_front();
  events_.push_back(std::move(event));
}

bool KeyboardQueue::Pop(KeyboardEvent& event) {
  if (events_.empty()) return false;
  event = std::move(events_.front());
  events_.pop_front();
  return true;
}

}  // namespace brindlecove
