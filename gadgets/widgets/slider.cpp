/*
 * Lets pointer, wheel and keys choose a value between minValue and maxValue, and places a knob to
 * show it. These inputs go through SetValue, which snaps to a stop, stores, writes the bound value
 * and runs OnChange. KnobPos turns the value into a position and ValueAt turns a position back, so
 * the two must agree on travel and direction. A horizontal slider that shows its value gives up
 * part of its width to the text.
 */
#include "brindlecove/gadgets/slider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {

TSlider::TSlider() {
  KeepsDrawingAs(typeid(TSlider));
}

void TSlider::Update(int hitCount) {
  TakeBound();
  if (Themed() && !knobGfx) {
    // Without a knob picture the themed knob is a square as thick as the slider, up to the limit,
    // and follows a later change of size.
    const float side = std::min(kThemedKnobSide, vertical != 0 ? size.x : size.y);
    knobSize.Init(side, side);
  }
  TFrameContext& frame = FrameContext();
  if (enabled == 0 || visible == 0) {
    frame.ReleasePointer(*this);  // a drag ends with the slider's updates
    dragged = 0;
    return;
  }
  UpdateGadget(hitCount);
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  // The knob may overhang the track, so a press on it counts wherever the slider takes the pointer.
  if (hitCount != 0 && PointerReaches(px, py)) Press(px, py);
  // Read after Press, so that a knob caught there is dragged from this update on.
  dragged = frame.HoldsPointer(*this) ? 1 : 0;
  if (dragged != 0) Drag(px, py);
}

bool TSlider::TakeWheel(int steps) {
  const double before = value;
  SetValue(value + steps * WheelStep());
  // At a limit the value snaps back to itself, so the wheel step is reported as not taken.
  return value != before;
}

bool TSlider::TakesFocus() const {
  return KeyboardFocus().Navigation();
}

bool TSlider::TakeKey(const KeyboardEvent& event) {
  const std::optional<KeyMove> move =
      PlainKey(event) ? RangeKeyMove(event.key, true) : std::nullopt;
  if (!move) return false;
  if (move->reach == KeyReach::kEnd) {
    SetValue(move->direction < 0 ? minValue : maxValue);
  } else if (move->reach == KeyReach::kPage) {
    // A page shorter than a step could snap back to where it began: with step 10, 20 + 3 returns
    // to 20. At least one wheel step avoids that.
    SetValue(value + move->direction * std::max(page, WheelStep()));
  } else {
    SetValue(NextStop(move->direction));
  }
  return true;
}

bool TSlider::UsesDirection(int arrowKey) const {
  return vertical != 0 ? UpOrDown(arrowKey) : arrowKey == kKeyLeft || arrowKey == kKeyRight;
}

void TSlider::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  ToolkitPlatform& platform = ActivePlatform();
  platform.DrawImageScaled(gfx.get(), pos.x, pos.y, size.x, size.y, 0);
  if (!knobGfx) return;
  const Vector2 knob = KnobPos();
  platform.DrawImageScaled(knobGfx.get(), knob.x, knob.y, knobSize.x, knobSize.y, 0);
}

void TSlider::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  look.Add(knobGfx.get()).Add(knobSize).Add(KnobPos());
  if (valueShown_.on) look.Add(std::string_view(ValueText()));
}

void TSlider::SetValue(double newValue) {
  // Comparing the snapped value means that a small drag within the same stop neither writes nor
  // runs OnChange.
  const double snapped = Snapped(newValue);
  if (snapped == value) return;
  value = snapped;
  WriteBound();
  RunCallback(OnChange, *this);
}

// Needs the gadget's size, which stands in for a knob picture of unknown size. The value is stored
// directly, so OnChange does not run.
void TSlider::InitSlider(ImageRef knob, std::uint8_t isVertical, double minimum, double maximum,
                         double newStep, double newValue) {
  knobGfx = std::move(knob);
  vertical = isVertical;
  minValue = std::min(minimum, maximum);
  maxValue = std::max(minimum, maximum);
  // A negative step counts by its size; 0 or NaN means a slider without steps.
  step = std::isnan(newStep) ? 0 : std::abs(newStep);
  // Snapped returns the current value for NaN, so this makes a NaN start value become the minimum.
  value = minValue;
  value = Snapped(newValue);
  const double tenth = (maxValue - minValue) / 10;
  // A tenth of the range, rounded to whole steps but at least one: 0 to 100 by 4 gives round(2.5)
  // * 4 = 12, and 0 to 10 by 4 gives 4.
  page = step > 0 ? std::max(1.0, std::round(tenth / step)) * step : tenth;
  dragDrop = 1;
  ToolkitPlatform& platform = ActivePlatform();
  const int width = platform.ImageWidth(knobGfx.get());
  const int height = platform.ImageHeight(knobGfx.get());
  const float thickness = vertical != 0 ? size.x : size.y;
  if (!knobGfx) {
    knobSize.Init(0, 0);
  } else if (width > 0 && height > 0) {
    knobSize.Init(static_cast<float>(width), static_cast<float>(height));
  } else {
    knobSize.Init(thickness, thickness);
  }
}

Vector2 TSlider::KnobPos() const {
  const double range = maxValue - minValue;
  // An empty range would divide by zero, so its knob stays at the start. In a range of 0 to 100,
  // value 25 on a track of 210 with a knob of 10 puts the knob 0.25 * 200 = 50 along.
  const auto along = static_cast<float>(range > 0 ? (value - minValue) / range : 0);
  // Across the track the knob is centred, and may overhang it.
  const float acrossX = (size.x - knobSize.x) / 2;
  const float acrossY = (size.y - knobSize.y) / 2;
  if (vertical != 0) {
    // The screen's y grows downwards, so 1 - along puts the minimum at the bottom.
    return Vec2ICreate(pos.x + acrossX, pos.y + (1 - along) * std::max(0.0F, size.y - knobSize.y));
  }
  return Vec2ICreate(pos.x + along * std::max(0.0F, TrackWidth() - knobSize.x), pos.y + acrossY);
}

// Takes the point where the knob's centre would be: 55 along a track of 210 with a knob of 10 is
// (55 - 5) / 200 = 0.25 of the range. Points beyond the ends give the limits.
double TSlider::ValueAt(float px, float py) const {
  const float travel = vertical != 0 ? size.y - knobSize.y : TrackWidth() - knobSize.x;
  if (travel <= 0) return minValue;
  const float fromStart =
      vertical != 0 ? pos.y + size.y - knobSize.y / 2 - py : px - pos.x - knobSize.x / 2;
  const double along = std::clamp(static_cast<double>(fromStart) / travel, 0.0, 1.0);
  return minValue + along * (maxValue - minValue);
}

std::shared_ptr<TSlider> TSlider::CreateSlider(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  auto slider = std::make_shared<TSlider>();
  slider->InitGadget(x, y, w, h, std::move(image), newParent);
  return slider;
}

void TSlider::Press(float px, float py) {
  if (dragDrop != 0 && (knobGfx || Themed()) && KnobContains(px, py)) {
    FrameContext().CapturePointer(*this);
    const Vector2 knob = KnobPos();
    grab_.Init(px - knob.x, py - knob.y);
    // Update calls Drag right after this press; an unmoved pointer there leaves the value as it
    // is.
    dragPointer_.Init(px, py);
    return;
  }
  // The value's text is no part of the track.
  if (state != 2 || (vertical == 0 && px > pos.x + TrackWidth())) return;
  const double target = ValueAt(px, py);
  // A press on the track moves one page towards the pressed value, not onto it: from 20 with page
  // 10, a press at 60 gives 30.
  if (target != value) SetValue(target > value ? value + page : value - page);
}

// Only a moved pointer moves the knob, so that holding it still never changes the value.
void TSlider::Drag(float px, float py) {
  if (px == dragPointer_.x && py == dragPointer_.y) return;
  dragPointer_.Init(px, py);
  // Taking off the grab distance gives the knob's corner, and half the knob its centre, which
  // ValueAt expects. A knob at 50 caught at 53 has its corner at 70 when the pointer is at 73.
  SetValue(ValueAt(px - grab_.x + knobSize.x / 2, py - grab_.y + knobSize.y / 2));
}

bool TSlider::KnobContains(float px, float py) const {
  const Vector2 knob = KnobPos();
  return px >= knob.x && py >= knob.y && px <= knob.x + knobSize.x && py <= knob.y + knobSize.y;
}

double TSlider::Snapped(double wanted) const {
  if (std::isnan(wanted)) return value;
  const double inRange = std::max(minValue, std::min(wanted, maxValue));
  if (step <= 0) return inRange;
  // Stops count from minValue, not from zero: 5 to 20 by 4 has 5, 9, 13, 17 and then the top, 20.
  const double onStep = minValue + std::round((inRange - minValue) / step) * step;
  // The top of a range that is no whole number of steps is a stop too.
  if (onStep > maxValue || maxValue - inRange < std::abs(inRange - onStep)) return maxValue;
  return onStep;
}

// From the top of a range that is no whole number of steps, the stop below is the last whole
// step, not the one that rounding the value less a step gives.
double TSlider::NextStop(int direction) const {
  if (step <= 0) return value + direction * WheelStep();
  const double along = (value - minValue) / step;
  const double whole = std::round(along);
  // Division can leave a value on stop 3 just below 3; rounding that up would give 3 again, and a
  // move upwards would stand still.
  constexpr double kOnStop = 1e-9;
  double index = whole + direction;
  if (std::abs(along - whole) > kOnStop)
    index = direction < 0 ? std::floor(along) : std::ceil(along);
  // In 0 to 9 by 4, going down from 9 gives floor(2.25) * 4 = 8. Going up from 8 gives 12, which
  // SetValue cuts to 9.
  return minValue + index * step;
}

TSlider& TSlider::ShowValue(std::function<std::string(double)> format) {
  valueShown_.on = true;
  valueShown_.format = std::move(format);
  Redraw();
  return *this;
}

std::string TSlider::ValueText() const {
  return valueShown_.on && vertical == 0 ? Formatted(value) : std::string();
}

float TSlider::ValueWidth() const {
  if (!valueShown_.on || vertical != 0) return 0;
  const TTheme& theme = FrameContext().Theme();
  const FontScope scope(Themed() ? theme.font : nullptr);
  ToolkitPlatform& platform = ActivePlatform();
  // Measured from the two limits rather than the current value, so the track keeps its width while
  // the value changes.
  const int widest = std::max(platform.TextWidth(Utf8ToUtf16(Formatted(minValue))),
                              platform.TextWidth(Utf8ToUtf16(Formatted(maxValue))));
  return static_cast<float>(widest) + theme.spacing;
}

float TSlider::TrackWidth() const {
  return std::max(0.0F, size.x - ValueWidth());
}

// Whole numbers where the steps or a wide range make decimals noise.
std::string TSlider::Formatted(double shown) const {
  if (valueShown_.format) return valueShown_.format(shown);
  // A range of 0 to 100 without steps shows whole numbers; 0 to 1 by 0.25 shows two decimals.
  const bool whole = (step > 0 && step == std::floor(step)) || maxValue - minValue >= 10;
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), whole ? "%.0f" : "%.2f", shown);
  std::string result(text.data());
  // A value just below zero rounds to "-0", which reads as a sign of something.
  if (result.find_first_not_of("-0.") == std::string::npos && result.front() == '-') {
    result.erase(0, 1);
  }
  return result;
}

double TSlider::WheelStep() const {
  // Without steps, a wheel or arrow step is a hundredth of the range.
  return step > 0 ? step : (maxValue - minValue) / 100;
}

}  // namespace brindlecove
