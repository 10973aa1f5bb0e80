// The platform's one way to report failure: a value, or the reason there is none. Reasons are
// short phrases ("file not found") that the public edge turns into one line naming the file.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace brindlecove {

struct Failure {
  std::string reason;
};

inline Failure Fail(std::string reason) {
  return Failure{std::move(reason)};
}

template <typename T>
class [[nodiscard]] Result {
 public:
  // Implicit both ways, so that a function returns a value or Fail(...) alike.
  Result(T value) : held_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : held_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok(); otherwise they throw std::bad_variant_access.
  T& value() { return std::get<0>(held_); }
  const T& value() const { return std::get<0>(held_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }

  // Only when not ok(); otherwise they throw std::bad_variant_access.
  const std::string& reason() const { return std::get<1>(held_).reason; }
  Failure failure() const { return std::get<1>(held_); }

 private:
  std::variant<T, Failure> held_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& reason() const { return failure_.reason; }
  Failure failure() const { return failure_; }

 private:
  Failure failure_;
  bool ok_ = true;
};

}  // namespace brindlecove
