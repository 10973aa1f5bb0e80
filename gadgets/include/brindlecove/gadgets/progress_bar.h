// A progress bar: how far a value lies between a minimum and a maximum.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"

namespace brindlecove {

// Made by CreateProgressBar, then InitProgressBar. It draws without a picture: the track over
// the whole rectangle, then the fill over the part that the value reaches, from the left, or
// from the bottom when vertical. Track and fill are each a colour and/or a picture (stretched,
// or nine-sliced with slices), as a panel's background is. A range of no width shows no fill.
class BRINDLECOVE_GADGETS_EXPORT TProgressBar : public TGadget {
 public:
  TProgressBar();

  // The base's hit test (state, OnClick, a tooltip) while enabled and visible.
  void Update(int hitCount) override;
  void Draw() override;
  // The range (either order) and the value within it; the direction.
  virtual void InitProgressBar(double minimum, double maximum, double newValue,
                               bool isVertical = false);
  // Sets the value, clamped to the range; NaN is ignored.
  virtual void SetValue(double newValue);
  // The fill's length in pixels along the bar: 0 at the minimum, the whole bar at the maximum.
  virtual float FillLength() const;
  // Where the fill is drawn.
  virtual GadgetRect FilledRect() const;
  // The base's look, and track, fill, direction and fill length.
  void AddLook(LookKey& look) const override;

  // A progress bar at (x, y), w x h, attached to newParent if given, with the range 0 to 0
  // until InitProgressBar; a picture given is its track's.
  static std::shared_ptr<TProgressBar> CreateProgressBar(float x, float y, float w, float h,
                                                         ImageRef image,
                                                         const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a horizontal bar over the range, at the minimum, with the caption beside it.
  static Made<TProgressBar> Make(std::string_view caption, double minimum = 0, double maximum = 1);
  // The bar shows the variable, which must outlive it, from the call on and at each Update
  // (clamped to the range; NaN is ignored). It never writes it. Returns the bar, for chaining.
  TProgressBar& Bind(const double& value);

  TBackground track;
  TBackground fill;
  std::uint8_t vertical = 0;  // 1: fills from the bottom up
  double minValue = 0;
  double maxValue = 0;
  double value = 0;  // kept within the range by SetValue and InitProgressBar

 protected:
  // Disabled or normal: a bar shows no pointer or switch.
  ThemeState LookState() const override;

 private:
  void DrawThemed();

  const double* bound_ = nullptr;
};

}  // namespace brindlecove
