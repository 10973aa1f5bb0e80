// A list box's items as plain records: texts packed into large blocks that never move, and
// pictures only once one has one, so that adding a million items costs no allocation or copy per
// item. Rows are turned to UTF-16 as they are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/refs.h"

namespace brindlecove {

class ListItems {
 public:
  // The text as given; one longer than 4 GiB is cut there.
  void Add(std::string_view text, ImageRef picture);
  // The text stays in its block until Clear: a removal moves no text.
  void Remove(std::size_t index);
  void Clear();
  void Reserve(std::size_t count, std::size_t bytes);
  std::size_t Count() const { return spans_.size(); }
  std::string_view Text(std::size_t index) const;
  const ImageRef& Picture(std::size_t index) const;  // null for none

 private:
  struct Span {
    std::uint32_t block = 0;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };
  std::vector<std::string> blocks_;  // each filled up to its capacity, never beyond
  std::vector<Span> spans_;
  std::vector<ImageRef> pictures_;  // empty while no item has a picture
};

}  // namespace brindlecove
