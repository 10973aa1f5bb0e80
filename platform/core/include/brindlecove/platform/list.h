// An ordered list of shared references that keeps duplicates and null entries.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace brindlecove {

template <typename T>
class TList {
 public:
  void AddLast(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::size_t Count() const { return items_.size(); }
  // The entry at index (below Count()), counted from the first. Unlike an iterator, an index stays
  // good when AddLast moves the entries.
  const std::shared_ptr<T>& At(std::size_t index) const { return items_[index]; }
  // Both go stale when AddLast runs: walk by index where the walk may add.
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

}  // namespace brindlecove
