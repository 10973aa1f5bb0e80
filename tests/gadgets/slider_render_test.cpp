// A slider drawn through the real canvas: the stretched track and the knob at the value.
#include <gtest/gtest.h>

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

  std::shared_ptr<TImage> track = MakeImage(2, 1, Filled(2, kTrack));
  std::shared_ptr<TSlider> slider;
};

TEST_F(SliderRenderTest, AHorizontalKnobSitsAtTheValueAndFollowsADrag) {
  // The track 80 x 8 at (8, 20); the 4 x 16 knob's left edge runs from x 8 to 84.
  slider = TSlider::CreateSlider(8, 20, 80, 8, track, nullptr);
  slider->InitSlider(MakeImage(4, 16, Filled(64, kKnob)), 0, 0, 76, 1, 38);
  DrawFrame(0, 0, 0, false);
  EXPECT_EQ(Pixel(46, 16), kKnob);
  EXPECT_EQ(Pixel(49, 31), kKnob);
  EXPECT_EQ(Pixel(47, 15), kClear);
  EXPECT_EQ(Pixel(47, 32), kClear);
  EXPECT_EQ(Pixel(45, 24), kTrack);
  EXPECT_EQ(Pixel(50, 24), kTrack);
  EXPECT_EQ(Pixel(8, 20), kTrack);
  EXPECT_EQ(Pixel(87, 27), kTrack);
  EXPECT_EQ(Pixel(88, 24), kClear);
  EXPECT_EQ(Pixel(30, 19), kClear);

  DrawFrame(47, 24, 1, true);  // grabbed one pixel right of its left edge
  DrawFrame(9, 30, 0, true);
  EXPECT_DOUBLE_EQ(slider->value, 0);
  EXPECT_EQ(Pixel(8, 16), kKnob);
  EXPECT_EQ(Pixel(46, 16), kClear);
  EXPECT_EQ(Pixel(46, 24), kTrack);
}

TEST_F(SliderRenderTest, AVerticalKnobRisesWithTheValue) {
  // The track 8 x 56 at (40, 4); the 16 x 4 knob's top edge runs from y 56 (minimum) up to 4.
  slider = TSlider::CreateSlider(40, 4, 8, 56, track, nullptr);
  slider->InitSlider(MakeImage(16, 4, Filled(64, kKnob)), 1, 0, 52, 1, 13);
  DrawFrame(0, 0, 0, false);
  EXPECT_EQ(Pixel(36, 43), kKnob);
  EXPECT_EQ(Pixel(51, 46), kKnob);
  EXPECT_EQ(Pixel(35, 44), kClear);
  EXPECT_EQ(Pixel(52, 44), kClear);
  EXPECT_EQ(Pixel(44, 42), kTrack);
  EXPECT_EQ(Pixel(44, 47), kTrack);
}

}  // namespace
}  // namespace brindlecove::testing
