// An ordered list of shared references that keeps duplicates and null entries.
#pragma once

#include <memory>
#include <vector>

namespace brindlecove {

template <typename T>
class TList {
 public:
  void AddLast(std::shared_ptr<T> item) { items_.push_back(std::move(item)); }
  std::size_t Count() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

}  // namespace brindlecove
