// A slider: a knob on a track that sets a value within a range.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Made by CreateSlider, then InitSlider. The track is gfx (frame 0) stretched over the gadget;
// the knob is knobGfx (frame 0) drawn knobSize large at the value's place, centred across the
// track. Horizontal sliders grow to the right, vertical ones upwards. While enabled and visible:
// a press on the knob drags it (dragDrop set) until the left button is released, a press on the
// track elsewhere moves one page towards the pointer, and each wheel step over the track moves
// one step (a hundredth of the range when step is 0); at an end of the range the wheel passes on
// to the gadget around the slider. The base's hit test, switch and OnClick work as for every
// gadget; OnChange runs whenever the value changes.
class BRINDLECOVE_GADGETS_EXPORT TSlider : public TGadget {
 public:
  TSlider();

  // The base update, then the knob's drag or a page.
  void Update(int hitCount) override;
  // The track, then the knob.
  void Draw() override;
  // Sets the value, on the steps and within the range; OnChange runs if it changed.
  virtual void SetValue(double newValue);
  // The knob's picture and orientation, the range (either order) and its step (0: any value),
  // and the first value, on the steps and within the range (OnChange does not run). knobSize
  // becomes the picture's own size, or a square as thick as the track when the platform cannot
  // tell it; page a tenth of the range, on the steps. dragDrop becomes 1.
  virtual void InitSlider(ImageRef knob, std::uint8_t isVertical, double minimum, double maximum,
                          double newStep, double newValue);
  // The knob's top-left corner on the canvas for the value.
  virtual Vector2 KnobPos() const;
  // The value whose knob is centred on the point (along the track), before the steps apply.
  virtual double ValueAt(float px, float py) const;
  // Each step moves a step, through SetValue; none at the end of the range it would go past.
  bool TakeWheel(int steps) override;
  // Whether the knob is being dragged; dragged says the same.
  bool Dragging() const { return dragged != 0; }
  // While keyboard navigation is on.
  bool TakesFocus() const override;
  // Plain keys, auto-repeats too, through SetValue (so OnChange runs): Left or Down to the stop
  // below the value (a hundredth of the range when step is 0), Right or Up to the one above,
  // Page Down or Page Up by page (at least that much), Home to minValue, End to maxValue.
  bool TakeKey(const KeyboardEvent& event) override;
  // The arrows along its track move the value.
  bool UsesDirection(int arrowKey) const override;
  // The base's look, and the knob's picture and place.
  void AddLook(LookKey& look) const override;

  // A slider at (x, y), w x h, over the track image (null: never drawn); it has the range 0 to 0
  // until InitSlider.
  static std::shared_ptr<TSlider> CreateSlider(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a horizontal slider over the range, at the value (kept in the range and on
  // the steps), with the caption beside it.
  static Made<TSlider> Make(std::string_view caption, double minimum, double maximum,
                            double value = 0, double step = 0);
  // Two-way: the slider shows the variable, which must outlive it. Each Update first takes what
  // the program set (without OnChange), kept in the range and on the steps, and writes that back;
  // every change of value (SetValue, a drag, a key) writes the variable before OnChange runs.
  // Returns the slider, for chaining.
  TSlider& Bind(double& value);
  // A horizontal slider shows its value as text at its right end, formatted by format (unset:
  // no decimals when step is whole and not 0, or when the range is 10 or more, else two), and
  // the knob runs on the track left of it. Returns the slider, for chaining.
  TSlider& ShowValue(std::function<std::string(double)> format = {});
  // The value as shown at the right end; empty while no value is shown.
  std::string ValueText() const;
  // The room kept for it at the right: the wider of the formatted minimum and maximum in the
  // theme's font (the current font without the built-in look), plus the theme's spacing; 0 while
  // no value is shown.
  float ValueWidth() const;

  // Null: no knob is drawn, and none can be dragged; with the built-in look, the knob is then a
  // square of kThemedKnobSide, at most as thick as the track, which each Update sizes.
  ImageRef knobGfx;
  static constexpr float kThemedKnobSide = 18;
  Vector2 knobSize = Vector2::Create();  // the knob's drawn and hit size
  std::uint8_t vertical = 0;             // 1: the knob runs from the bottom (minimum) upwards
  double minValue = 0;
  double maxValue = 0;
  double step = 0;  // the value is minValue plus whole steps, or maxValue; 0: any value
  double page = 0;  // what a press on the track moves
  double value = 0;
  TSignal OnChange;  // after each change of value

 protected:
  // Pressed while the knob is dragged; switch_ plays no part.
  ThemeState LookState() const override;

 private:
  void DrawThemed();
  void Press(float px, float py);
  void Drag(float px, float py);
  bool KnobContains(float px, float py) const;
  double Snapped(double wanted) const;
  double WheelStep() const;
  double NextStop(int direction) const;

  // The track's length along x: the width less ValueWidth().
  float TrackWidth() const;
  std::string Formatted(double shown) const;
  void TakeBound();
  void WriteBound();

  // The value's text at the right end, while shown.
  struct ValueShown {
    bool on = false;
    std::function<std::string(double)> format;  // unset: the default one
  };

  ValueShown valueShown_;
  double* bound_ = nullptr;
  Vector2 grab_ = Vector2::Create();         // the pointer's place on the knob when the drag began
  Vector2 dragPointer_ = Vector2::Create();  // the pointer when the value last followed it
};

}  // namespace brindlecove
