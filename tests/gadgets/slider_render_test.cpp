// A slider drawn through the real canvas: the stretched track and the knob at the value.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "brindlecove/gadgets/slider.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kTrack = {255, 0, 0, 255};
constexpr Rgba kKnob = {0, 255, 0, 255};

class SliderRenderTest : public GadgetCanvasTest {
 protected:
  void DrawFrame(int x, int y, int hitCount, bool held) {
    ClearCanvas();
    Pointer().Place(x, y);
    Pointer().HoldLeftButton(held);
    slider->Update(hitCount);
    slider->DrawGadget(0);
  }

  struct Expected {
    int x, y;
    Rgba color;
  };
  static void ExpectPixels(std::initializer_list<Expected> pixels) {
    for (const Expected& pixel : pixels) {
      EXPECT_EQ(Pixel(pixel.x, pixel.y), pixel.color) << "at " << pixel.x << ", " << pixel.y;
    }
  }

  std::shared_ptr<TImage> track = MakeImage(2, 1, Filled(2, kTrack));
  std::shared_ptr<TSlider> slider;
};

TEST_F(SliderRenderTest, AHorizontalKnobSitsAtTheValueAndFollowsADrag) {
  // The track 80 x 8 at (8, 20); the 4 x 16 knob's left edge runs from x 8 to 84.
  slider = TSlider::CreateSlider(8, 20, 80, 8, track, nullptr);
  slider->InitSlider(MakeImage(4, 16, Filled(64, kKnob)), 0, 0, 76, 1, 38);
  DrawFrame(0, 0, 0, false);
  ExpectPixels({{46, 16, kKnob},
                {49, 31, kKnob},
                {47, 15, kClear},
                {47, 32, kClear},
                {45, 24, kTrack},
                {50, 24, kTrack},
                {8, 20, kTrack},
                {87, 27, kTrack},
                {88, 24, kClear},
                {30, 19, kClear}});

  DrawFrame(47, 24, 1, true);  // grabbed one pixel right of its left edge
  DrawFrame(9, 30, 0, true);
  EXPECT_DOUBLE_EQ(slider->value, 0);
  ExpectPixels({{8, 16, kKnob}, {46, 16, kClear}, {46, 24, kTrack}});
}

TEST_F(SliderRenderTest, AVerticalKnobRisesWithTheValue) {
  // The track 8 x 56 at (40, 4); the 16 x 4 knob's top edge runs from y 56 (minimum) up to 4.
  slider = TSlider::CreateSlider(40, 4, 8, 56, track, nullptr);
  slider->InitSlider(MakeImage(16, 4, Filled(64, kKnob)), 1, 0, 52, 1, 13);
  DrawFrame(0, 0, 0, false);
  ExpectPixels({{36, 43, kKnob},
                {51, 46, kKnob},
                {35, 44, kClear},
                {52, 44, kClear},
                {44, 42, kTrack},
                {44, 47, kTrack}});
}

}  // namespace
}  // namespace brindlecove::testing
