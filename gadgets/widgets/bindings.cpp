// Two-way bindings between gadgets and the program's variables: the program's change is taken as
// an update begins, without callbacks; the user's is written before the type's callback runs.
#include <cstddef>
#include <string>

#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/text_field.h"

namespace brindlecove {

TSlider& TSlider::Bind(double& bound) {
  bound_ = &bound;
  TakeBound();
  return *this;
}

// What the slider cannot show (out of range, off the steps, NaN) is written back as it shows it.
void TSlider::TakeBound() {
  if (bound_ == nullptr || *bound_ == value) return;
  value = Snapped(*bound_);
  WriteBound();
}

void TSlider::WriteBound() {
  if (bound_ != nullptr) *bound_ = value;
}

TProgressBar& TProgressBar::Bind(const double& bound) {
  bound_ = &bound;
  SetValue(bound);
  return *this;
}

TCheckbox& TCheckbox::Bind(bool& checked) {
  bound_ = &checked;
  TakeBound();
  return *this;
}

void TCheckbox::TakeBound() {
  if (bound_ != nullptr) switch_ = *bound_ ? 1 : 0;
}

void TCheckbox::ClickSwitch() {
  TGadget::ClickSwitch();
  if (bound_ != nullptr) *bound_ = switch_ != 0;
}

TTextField& TTextField::Bind(std::string& text) {
  bound_ = &text;
  TakeBound();
  return *this;
}

void TTextField::TakeBound() {
  if (bound_ == nullptr || *bound_ == Text()) return;
  SetText(*bound_);
  *bound_ = Text();  // what the field kept: within its length, one line
}

TDropdown& TDropdown::Bind(int& index) {
  bound_ = &index;
  TakeBound();
  return *this;
}

void TDropdown::TakeBound() {
  if (bound_ == nullptr) return;
  const int wanted = *bound_;
  if (wanted >= 0 && static_cast<std::size_t>(wanted) < ChoiceCount() &&
      chosen_ != static_cast<std::size_t>(wanted)) {
    chosen_ = static_cast<std::size_t>(wanted);
    list_->Select(*chosen_);
    SetCaption(ChosenText());
  }
  WriteBound();
}

void TDropdown::WriteBound() {
  if (bound_ != nullptr) *bound_ = chosen_ ? static_cast<int>(*chosen_) : -1;
}

}  // namespace brindlecove
