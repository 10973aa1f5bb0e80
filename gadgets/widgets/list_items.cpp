/*
 * Stores each item as a span into a shared text block, with pictures in a parallel vector that may
 * be shorter than the spans. Add opens a new block when the last lacks room, and Text and Picture
 * look items up by an index the caller has checked against Count.
 */
#include "gadgets/widgets/list_items.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brindlecove {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

}  // namespace

void ListItems::Add(std::string_view text, ImageRef picture) {
  // A span counts in 32 bits.
  text = text.substr(0, std::numeric_limits<std::uint32_t>::max());
  // Testing the spare capacity first means append never reallocates a block.
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
    blocks_.emplace_back().reserve(std::max(kBlockBytes, text.size()));
  }
  std::string& block = blocks_.back();
  spans_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1),
                    static_cast<std::uint32_t>(block.size()),
                    static_cast<std::uint32_t>(text.size())});
  block.append(text);
  if (!picture) return;
  // Grows only as far as the newest item with a picture; Picture answers null for indexes beyond
  // it.
  pictures_.resize(spans_.size());
  pictures_.back() = std::move(picture);
}

void ListItems::Remove(std::size_t index) {
  spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < pictures_.size()) {
    pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void ListItems::Clear() {
  blocks_.clear();
  spans_.clear();
  pictures_.clear();
}

void ListItems::Reserve(std::size_t count, std::size_t bytes) {
  spans_.reserve(count);
  // Add fills this block next, since it looks only at the last one.
  if (bytes > 0) blocks_.emplace_back().reserve(bytes);
}

std::string_view ListItems::Text(std::size_t index) const {
  const Span& span = spans_[index];
  return std::string_view(blocks_[span.block]).substr(span.start, span.length);
}

const ImageRef& ListItems::Picture(std::size_t index) const {
  static const ImageRef kNone;
  return index < pictures_.size() ? pictures_[index] : kNone;
}

}  // namespace brindlecove
