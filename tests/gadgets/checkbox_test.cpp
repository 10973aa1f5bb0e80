/*
 * Checks a checkbox by itself, with no window around it: the fixture gives it a picture and a font
 * of known sizes, so the expected pixels can be worked out by hand. A press is staged by moving
 * the pointer and then calling Update(1), while Update(0) shows the pointer's place without a
 * press. Results are read from switch_, from the callback log, and from the platform's draw
 * records, which DrawnFrame clears and refills.
 */
#include "brindlecove/gadgets/checkbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// At (10, 10), 200 x 20: a 16 x 16 box at (10, 12), then 4 pixels of gap, then "Sound" (5 units
// of 10 pixels, 20 high) from x 30 to 80.
class CheckboxTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    strip->frames = 3;
    checkbox = TCheckbox::CreateCheckbox(10, 10, 200, 20, strip, nullptr);
    checkbox->font = platform.MakeFont(10, 20);
    checkbox->InitCheckbox("Sound");
    checkbox->OnSwitch = log.Switch();
    checkbox->OnClick = log.Click();
  }

  void Press(int x, int y) {
    platform.SetPointer(x, y);
    checkbox->Update(1);
  }

  // Gives -1 when no image was drawn. The records it leaves hold this one draw, so a test can go
  // on to read images[0] and texts.
  int DrawnFrame() {
    platform.ClearRecords();
    checkbox->DrawGadget(0);
    return platform.images.empty() ? -1 : platform.images[0].frame;
  }

  ImageRef strip = MakeImage(16, 16);
  std::shared_ptr<TCheckbox> checkbox;
  CallbackLog log;
};

TEST_F(CheckboxTest, APressOnTheBoxOrTheCaptionTogglesIt) {
  struct Case {
    const char* what;
    int x, y;
    bool toggles;
  };
  // Far edges count as inside: the box ends at x 10 + 16 = 26 and y 12 + 16 = 28, the caption at x
  // 80. The gap at x 28 and the gadget's spare width at x 150 do not toggle.
  const Case cases[] = {
      {"box", 18, 20, true},
      {"box's corner", 26, 28, true},
      {"caption", 55, 15, true},
      {"caption's end", 80, 29, true},
      {"beyond the caption", 81, 20, false},
      {"far beyond it", 150, 20, false},
      {"above the box", 18, 11, false},
      {"gap", 28, 20, false},
  };
  for (const Case& c : cases) {
    // The cases share one checkbox, so each must start from off; a hit then logs two calls, switch
    // and click.
    checkbox->switch_ = 0;
    log.calls.clear();
    Press(c.x, c.y);
    EXPECT_EQ(checkbox->switch_, c.toggles ? 1 : 0) << c.what;
    EXPECT_EQ(log.calls.size(), c.toggles ? 2U : 0U) << c.what;
  }
}

TEST_F(CheckboxTest, OnSwitchRunsOnlyWhenItTurnsOnAndOnClickEachTime) {
  Press(55, 15);
  Press(55, 15);
  const std::vector<CallbackCall> calls = {
      {"switch", checkbox.get()}, {"click", checkbox.get()}, {"click", checkbox.get()}};
  EXPECT_EQ(log.calls, calls);
  EXPECT_EQ(checkbox->switch_, 0);
  checkbox->SetEnabled(0);
  Press(55, 15);
  EXPECT_EQ(checkbox->switch_, 0);
}

TEST_F(CheckboxTest, TheBoxShowsNormalOverAndOnFramesAtThePicturesOwnSize) {
  platform.SetPointer(300, 300);
  checkbox->Update(0);
  EXPECT_EQ(DrawnFrame(), 0);
  EXPECT_EQ(platform.images[0].x, 10);
  EXPECT_EQ(platform.images[0].y, 12);
  EXPECT_EQ(platform.images[0].width, 16);
  EXPECT_EQ(platform.images[0].height, 16);
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_EQ(platform.texts[0].text, u"Sound");
  EXPECT_FLOAT_EQ(platform.texts[0].x, 30);
  EXPECT_FLOAT_EQ(platform.texts[0].y, 10);

  platform.SetPointer(55, 15);
  checkbox->Update(0);
  EXPECT_EQ(DrawnFrame(), 1);
  checkbox->Update(1);
  EXPECT_EQ(DrawnFrame(), 2);

  // The pointer is still over the caption here, yet with two frames an off checkbox shows frame 0,
  // and on moves down to frame 1.
  strip->frames = 2;  // no pointer-over frame
  EXPECT_EQ(DrawnFrame(), 1);
  checkbox->switch_ = 0;
  EXPECT_EQ(DrawnFrame(), 0);
}

// The height is the larger of box and caption. Without a caption the gap goes too, which leaves
// the bare 16 x 16 box.
TEST_F(CheckboxTest, ContentSizeIsBoxGapAndCaption) {
  Vector2 size = checkbox->ContentSize();
  EXPECT_FLOAT_EQ(size.x, 16 + 4 + 50);
  EXPECT_FLOAT_EQ(size.y, 20);
  checkbox->SetCaption("");
  size = checkbox->ContentSize();
  EXPECT_FLOAT_EQ(size.x, 16);
  EXPECT_FLOAT_EQ(size.y, 16);
  EXPECT_EQ(checkbox->Caption(), "");
}

}  // namespace
}  // namespace brindlecove
