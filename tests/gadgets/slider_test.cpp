#include "brindlecove/gadgets/slider.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// A horizontal track at (100, 50), 200 x 20, with a 20 x 30 knob: the knob's left edge runs from
// x 100 to 280, so its centre from 110 (minimum) to 290 (maximum).
class SliderTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    slider = TSlider::CreateSlider(100, 50, 200, 20, MakeImage(120, 8), nullptr);
    slider->InitSlider(MakeImage(20, 30), 0, 0, 100, 1, 0);
    slider->OnChange = [this](TGadget& gadget) {
      changes.push_back(static_cast<TSlider&>(gadget).value);
      return 0;
    };
  }

  void Frame(int x, int y, int hitCount, bool held) {
    platform.SetPointer(x, y);
    platform.HoldLeftButton(held);
    slider->Update(hitCount);
    platform.EndFrame();
  }

  // Presses the knob at its centre and keeps the button down; gives where.
  std::pair<int, int> GrabKnob() {
    const Vector2 knob = slider->KnobPos();
    const int x = static_cast<int>(knob.x + slider->knobSize.x / 2);
    const int y = static_cast<int>(knob.y + slider->knobSize.y / 2);
    Frame(x, y, 1, true);
    EXPECT_EQ(slider->dragged, 1);
    return {x, y};
  }

  std::shared_ptr<TSlider> slider;
  std::vector<double> changes;
};

struct DragCase {
  int vertical;
  double maximum;
  double step;
  int pointer;  // along the track: x for a horizontal slider, y for a vertical one
  double value;
};
void PrintTo(const DragCase& c, std::ostream* out) {
  *out << (c.vertical != 0 ? "vertical" : "horizontal") << " 0 to " << c.maximum << " step "
       << c.step << ", pointer at " << c.pointer << ": " << c.value;
}

class SliderDragTest : public SliderTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SliderDragTest, TheDraggedKnobGivesTheValueUnderThePointer) {
  const DragCase& c = GetParam();
  if (c.vertical != 0) {
    // (100, 50), 20 x 200, knob 30 x 20: its centre runs from y 240 (minimum) up to 60.
    slider = TSlider::CreateSlider(100, 50, 20, 200, MakeImage(8, 120), nullptr);
    slider->InitSlider(MakeImage(30, 20), 1, 0, c.maximum, c.step, 0);
  } else {
    slider->InitSlider(MakeImage(20, 30), 0, 0, c.maximum, c.step, 0);
  }
  GrabKnob();
  // Far off the track across it: a drag follows the pointer along the track only.
  if (c.vertical != 0) {
    Frame(500, c.pointer, 0, true);
  } else {
    Frame(c.pointer, 500, 0, true);
  }
  EXPECT_DOUBLE_EQ(slider->value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, SliderDragTest,
    ::testing::Values(
        // The ends, the middle, between, and beyond either end.
        DragCase{0, 100, 0, 110, 0}, DragCase{0, 100, 0, 290, 100}, DragCase{0, 100, 0, 200, 50},
        DragCase{0, 100, 0, 155, 25}, DragCase{0, 100, 0, 20, 0}, DragCase{0, 100, 0, 700, 100},
        DragCase{1, 100, 0, 240, 0}, DragCase{1, 100, 0, 60, 100}, DragCase{1, 100, 0, 150, 50},
        DragCase{1, 100, 0, 0, 100}, DragCase{1, 100, 0, 400, 0},
        // Whole steps: 30 and 32.2 give 30, 36.1 gives 40.
        DragCase{0, 100, 10, 164, 30}, DragCase{0, 100, 10, 168, 30}, DragCase{0, 100, 10, 175, 40},
        DragCase{1, 100, 10, 96, 80},
        // 0 to 10 in steps of 3: 9.5 is nearer 9, 9.67 nearer the top, which is a stop too.
        DragCase{0, 10, 3, 281, 9}, DragCase{0, 10, 3, 284, 10}, DragCase{0, 10, 3, 290, 10}));

TEST_F(SliderTest, OnChangeRunsOnlyWhenTheValueChanges) {
  slider->SetValue(40);
  slider->SetValue(40);
  slider->SetValue(40.3);  // on the steps: still 40
  slider->SetValue(-5);
  slider->SetValue(0);
  EXPECT_EQ(changes, (std::vector<double>{40, 0}));

  changes.clear();
  GrabKnob();
  Frame(110, 60, 0, true);  // still
  Frame(200, 60, 0, true);
  Frame(201, 60, 0, true);  // 50.56: on the steps, 51
  Frame(201, 60, 0, true);
  Frame(201, 60, 0, false);  // released where it was
  Frame(250, 60, 0, false);  // the drag is over
  EXPECT_EQ(changes, (std::vector<double>{50, 51}));
  EXPECT_EQ(slider->dragged, 0);
}

TEST_F(SliderTest, HoldingTheKnobStillNeverChangesTheValue) {
  // A seventh: the knob sits between pixels, and no float holds the value.
  slider->InitSlider(MakeImage(20, 30), 0, 0, 1, 0, 1.0 / 7);
  const auto [x, y] = GrabKnob();
  for (int frame = 0; frame < 3; ++frame) Frame(x, y, 0, true);
  Frame(x, y, 0, false);
  EXPECT_TRUE(changes.empty());
  EXPECT_DOUBLE_EQ(slider->value, 1.0 / 7);
}

TEST_F(SliderTest, GrabbingTheKnobOffCentreDoesNotMoveIt) {
  slider->InitSlider(MakeImage(20, 30), 0, 0, 100, 0, 50);  // knob from x 190 to 210
  Frame(193, 46, 1, true);
  Frame(193, 46, 0, true);
  EXPECT_DOUBLE_EQ(slider->value, 50);
  Frame(211, 46, 0, true);  // 18 pixels of 180
  EXPECT_DOUBLE_EQ(slider->value, 60);
  EXPECT_EQ(changes.size(), 1U);
}

TEST_F(SliderTest, APressOnTheTrackMovesOnePageTowardsThePointer) {
  slider->SetValue(50);  // page 10; the knob from x 190 to 210
  changes.clear();
  struct {
    int x;
    double value;
  } const presses[] = {{250, 60}, {295, 70}, {120, 60}, {150, 50}, {350, 50}};
  for (const auto& press : presses) {
    Frame(press.x, 60, 1, false);
    EXPECT_DOUBLE_EQ(slider->value, press.value) << "press at x " << press.x;
  }
  EXPECT_EQ(slider->dragged, 0);
  slider->SetValue(95);
  Frame(299, 60, 1, false);
  EXPECT_DOUBLE_EQ(slider->value, 100) << "a page stops at the end of the range";
}

TEST_F(SliderTest, TheKnobIsDraggedOnlyWithDragDrop) {
  slider->dragDrop = 0;
  Frame(110, 60, 1, true);
  Frame(200, 60, 0, true);
  EXPECT_EQ(slider->dragged, 0);
  EXPECT_DOUBLE_EQ(slider->value, 0);
}

TEST_F(SliderTest, TheKnobCanBeGrabbedWhereItOverhangsTheTrack) {
  Frame(110, 46, 1, true);  // above the track's 50, on the 30 pixel knob
  EXPECT_EQ(slider->state, 0);
  Frame(200, 46, 0, true);
  EXPECT_DOUBLE_EQ(slider->value, 50);
}

TEST_F(SliderTest, HidingTheSliderEndsTheDrag) {
  GrabKnob();
  slider->SetVisible(0);
  Frame(200, 60, 0, true);
  slider->SetVisible(1);
  Frame(250, 60, 0, true);
  EXPECT_EQ(slider->dragged, 0);
  EXPECT_DOUBLE_EQ(slider->value, 0);
}

TEST_F(SliderTest, TheWheelMovesOneStepPerStepWhileThePointerRestsOverTheTrack) {
  slider->SetValue(50);
  platform.TurnWheel(3);
  Frame(500, 500, 0, false);  // elsewhere: the steps are not the slider's
  Frame(200, 60, 0, false);   // coming over: what was turned before is dropped
  EXPECT_DOUBLE_EQ(slider->value, 50);
  platform.TurnWheel(2);
  Frame(200, 60, 0, false);
  EXPECT_DOUBLE_EQ(slider->value, 52);
  platform.TurnWheel(-5);
  Frame(150, 60, 0, false);
  EXPECT_DOUBLE_EQ(slider->value, 47);

  slider->InitSlider(MakeImage(20, 30), 0, 0, 10, 0, 5);  // any value: a hundredth of the range
  platform.TurnWheel(1);
  Frame(150, 60, 0, false);
  EXPECT_DOUBLE_EQ(slider->value, 5.1);
}

TEST_F(SliderTest, InitSliderOrdersTheRangeAndPutsTheValueOnItsSteps) {
  struct {
    double minimum, maximum, step, value;
    double minValue, maxValue, stepAfter, valueAfter, page;
  } const cases[] = {
      {0, 100, 1, 0, 0, 100, 1, 0, 10},   {100, 0, 1, 150, 0, 100, 1, 100, 10},
      {0, 100, 5, 47, 0, 100, 5, 45, 10}, {-10, 10, -2, 3, -10, 10, 2, 4, 2},
      {0, 10, 3, 1, 0, 10, 3, 0, 3},      {0, 1, 0, 0.25, 0, 1, 0, 0.25, 0.1},
      {5, 5, 1, 9, 5, 5, 1, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.minimum << " to " << c.maximum << " step " << c.step << " value " << c.value);
    slider->InitSlider(nullptr, 0, c.minimum, c.maximum, c.step, c.value);
    EXPECT_DOUBLE_EQ(slider->minValue, c.minValue);
    EXPECT_DOUBLE_EQ(slider->maxValue, c.maxValue);
    EXPECT_DOUBLE_EQ(slider->step, c.stepAfter);
    EXPECT_DOUBLE_EQ(slider->value, c.valueAfter);
    EXPECT_DOUBLE_EQ(slider->page, c.page);
  }
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, TheKnobTakesItsPicturesSize) {
  struct {
    ImageRef knob;
    int vertical;
    Vector2 size;
  } const cases[] = {{MakeImage(12, 20), 0, {12, 20}},
                     {MakeImage(), 0, {20, 20}},  // a size the platform cannot tell
                     {MakeImage(), 1, {200, 200}},
                     {nullptr, 0, {0, 0}}};
  for (const auto& c : cases) {
    slider->InitSlider(c.knob, static_cast<std::uint8_t>(c.vertical), 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(slider->knobSize.x, c.size.x);
    EXPECT_FLOAT_EQ(slider->knobSize.y, c.size.y);
  }
}

TEST_F(SliderTest, DrawStretchesTheTrackAndPutsTheKnobAtTheValue) {
  slider->SetValue(25);
  slider->DrawGadget(0);
  ASSERT_EQ(platform.images.size(), 2U);
  const ImageDraw& track = platform.images[0];
  EXPECT_EQ(track.image, slider->gfx.get());
  EXPECT_FLOAT_EQ(track.x, 100);
  EXPECT_FLOAT_EQ(track.width, 200);
  EXPECT_FLOAT_EQ(track.height, 20);
  const ImageDraw& knob = platform.images[1];
  EXPECT_EQ(knob.image, slider->knobGfx.get());
  EXPECT_FLOAT_EQ(knob.x, 145);
  EXPECT_FLOAT_EQ(knob.y, 45);
  EXPECT_FLOAT_EQ(knob.width, 20);
  EXPECT_FLOAT_EQ(knob.height, 30);

  platform.images.clear();
  slider->knobGfx = nullptr;
  slider->DrawGadget(0);
  EXPECT_EQ(platform.images.size(), 1U);
}

TEST_F(SliderTest, TheSliderFollowsItsParentBeforeItTakesThePointer) {
  auto parent = TSlider::CreateSlider(0, 0, 10, 10, MakeImage(), nullptr);
  slider->SetParent(parent);
  parent->Move(50, 0);
  Frame(160, 60, 1, true);  // the knob, now from x 150 to 170
  EXPECT_EQ(slider->dragged, 1);
}

}  // namespace
}  // namespace brindlecove
