#include "brindlecove/gadgets/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace brindlecove {
namespace {

// The share of the range from low to high that value reaches. In halves, so that a range wider
// than a double holds stays finite; an infinite bound leaves the share to whether value is at
// the top.
double Reached(double value, double low, double high) {
  const double share = (value / 2 - low / 2) / (high / 2 - low / 2);
  if (std::isnan(share)) return value >= high ? 1 : 0;
  return std::clamp(share, 0.0, 1.0);
}

}  // namespace

TProgressBar::TProgressBar() {
  DrawsWithoutPicture();
  KeepsDrawingAs(typeid(TProgressBar));
}

void TProgressBar::Update(int hitCount) {
  if (bound_ != nullptr && *bound_ != value) SetValue(*bound_);
  if (enabled == 0 || visible == 0) return;
  UpdateGadget(hitCount);
}

void TProgressBar::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  track.Draw({pos.x, pos.y, size.x, size.y});
  const GadgetRect filled = FilledRect();
  if (filled.width > 0 && filled.height > 0) fill.Draw(filled);
}

void TProgressBar::InitProgressBar(double minimum, double maximum, double newValue,
                                   bool isVertical) {
  // A NaN bound would leave every value outside the range: the other bound stands for it.
  if (std::isnan(minimum)) minimum = maximum;
  if (std::isnan(maximum)) maximum = minimum;
  minValue = std::isnan(minimum) ? 0 : std::min(minimum, maximum);
  maxValue = std::isnan(maximum) ? 0 : std::max(minimum, maximum);
  vertical = isVertical ? 1 : 0;
  value = minValue;
  SetValue(newValue);
}

void TProgressBar::SetValue(double newValue) {
  if (std::isnan(newValue)) return;
  value = std::clamp(newValue, minValue, maxValue);
}

float TProgressBar::FillLength() const {
  const float length = vertical != 0 ? size.y : size.x;
  if (!(maxValue > minValue) || length <= 0) return 0;
  const double reached = Reached(std::clamp(value, minValue, maxValue), minValue, maxValue);
  return static_cast<float>(std::round(reached * length));
}

GadgetRect TProgressBar::FilledRect() const {
  const float length = FillLength();
  if (vertical != 0) return {pos.x, pos.y + size.y - length, size.x, length};
  return {pos.x, pos.y, length, size.y};
}

void TProgressBar::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  track.AddLook(look);
  fill.AddLook(look);
  look.Add(vertical).Add(FillLength());
}

std::shared_ptr<TProgressBar> TProgressBar::CreateProgressBar(
    float x, float y, float w, float h, ImageRef image, const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TProgressBar>(x, y, w, h, std::move(image), newParent, &TProgressBar::track);
}

}  // namespace brindlecove
