// The buttons' opt-in press feedback: the pressed frame held with the button, the click on release.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Drives one push button while a log records its callbacks. InitButton gets hover 1, so the drawn
// frames read 0 for off the button, 1 for over it and 2 for pressed.
class ButtonPressTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The button spans x 350 to 450 and y 250 to 300, so Frame's pointer at (400, 275) is its
    // centre, and (0, 275) misses it by x alone.
    button = TButton::CreateButton(350, 250, 100, 50, MakeImage(), nullptr);
    button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
    button->OnClick = callbacks.Click();
    button->OnSwitch = callbacks.Switch();
  }

  // One frame with the pointer over the button or off it.
  void Frame(bool over, int hitCount, bool held) {
    // Pointer and held state go in ahead of Update, which works from them. hitCount reports a
    // press in this frame and held the state of the mouse button, so a press and release within
    // one frame is hitCount 1 with held false.
    platform.SetPointer(over ? 400 : 0, 275);
    platform.HoldLeftButton(held);
    button->Update(hitCount);
  }

  int DrawnFrame() {
    // Earlier draws are dropped, so the last record belongs to this one. Nothing drawn gives -1,
    // which no step expects.
    platform.images.clear();
    button->DrawGadget(0);
    return platform.images.empty() ? -1 : platform.images.back().frame;
  }

  // Filters by name because the log also takes the switch callback.
  long Clicks() const {
    return std::count_if(callbacks.calls.begin(), callbacks.calls.end(),
                         [](const CallbackCall& call) { return call.what == "click"; });
  }

  std::shared_ptr<TButton> button;
  CallbackLog callbacks;
};

// One update's input and what must hold after it. clicks is a running total, so a repeated or lost
// click shows at the step where it happens.
struct Step {
  bool over;
  int hitCount;
  bool held;
  int frame;   // drawn after the update
  int clicks;  // so far
};

struct PressCase {
  std::string name;
  int holdPressed;
  int clickOnRelease;
  std::vector<Step> steps;
};
void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class ButtonPressTableTest : public ButtonPressTest,
                             public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTableTest, FramesAndClicksFollowPressHoldAndRelease) {
  const PressCase& c = GetParam();
  button->holdPressed = static_cast<std::uint8_t>(c.holdPressed);
  button->clickOnRelease = static_cast<std::uint8_t>(c.clickOnRelease);
  // The steps share one button, so what a press left behind carries over. With both options on, a
  // press draws 2, dragging off while held draws 0, releasing there stays at 0, and coming back
  // draws 1 with the click count still 0.
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    Frame(step.over, step.hitCount, step.held);
    EXPECT_EQ(DrawnFrame(), step.frame) << "step " << i;
    EXPECT_EQ(Clicks(), step.clicks) << "step " << i;
  }
}

constexpr bool kOver = true;
constexpr bool kOff = false;
constexpr bool kHeld = true;
constexpr bool kUp = false;

INSTANTIATE_TEST_SUITE_P(
    Options, ButtonPressTableTest,
    ::testing::Values(
        PressCase{"default: the pressed frame lasts the frame of the press",
                  0,
                  0,
                  {{kOver, 1, kHeld, 2, 1}, {kOver, 0, kHeld, 1, 1}, {kOver, 0, kUp, 1, 1}}},
        PressCase{"holdPressed: pressed while held over the button, the click on the press",
                  1,
                  0,
                  {{kOver, 1, kHeld, 2, 1},
                   {kOver, 0, kHeld, 2, 1},
                   {kOff, 0, kHeld, 0, 1},
                   {kOver, 0, kHeld, 2, 1},
                   {kOver, 0, kUp, 1, 1},
                   {kOver, 0, kUp, 1, 1}}},
        PressCase{"holdPressed: a press that began elsewhere is not kept",
                  1,
                  0,
                  {{kOff, 1, kHeld, 0, 0}, {kOver, 0, kHeld, 1, 0}}},
        PressCase{"clickOnRelease: the click on the release over the button",
                  0,
                  1,
                  {{kOver, 1, kHeld, 2, 0},
                   {kOver, 0, kHeld, 1, 0},
                   {kOver, 0, kUp, 1, 1},
                   {kOver, 0, kUp, 1, 1}}},
        PressCase{"both: pressed until the release, which clicks",
                  1,
                  1,
                  {{kOver, 1, kHeld, 2, 0}, {kOver, 0, kHeld, 2, 0}, {kOver, 0, kUp, 1, 1}}},
        PressCase{"both: a release off the button cancels the click",
                  1,
                  1,
                  {{kOver, 1, kHeld, 2, 0},
                   {kOff, 0, kHeld, 0, 0},
                   {kOff, 0, kUp, 0, 0},
                   {kOver, 0, kUp, 1, 0}}},
        PressCase{"both: a press that began elsewhere does not click on release",
                  1,
                  1,
                  {{kOff, 1, kHeld, 0, 0}, {kOver, 0, kHeld, 1, 0}, {kOver, 0, kUp, 1, 0}}},
        // Also what a platform that cannot tell a held button gives.
        PressCase{"clickOnRelease: pressed and released within one frame clicks at once",
                  0,
                  1,
                  {{kOver, 1, kUp, 2, 1}, {kOver, 0, kUp, 1, 1}}}));

TEST_F(ButtonPressTest, ASwitchButtonSwitchesOnTheRelease) {
  button->InitButton(u"", 1, TButton::kSwitchCode, TButton::kCentred);
  button->clickOnRelease = 1;
  Frame(kOver, 1, kHeld);
  // With clickOnRelease the press leaves the switch alone too: it waits for the release together
  // with the click.
  EXPECT_EQ(button->switch_, 0);
  EXPECT_TRUE(callbacks.calls.empty());
  Frame(kOver, 0, kUp);
  EXPECT_EQ(button->switch_, 1);
  const TGadget* self = button.get();
  // Comparing the whole log also checks the order: the switch callback runs before the click, and
  // both are given the button itself.
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"switch", self}, {"click", self}}));
}

TEST_F(ButtonPressTest, APressDoesNotOutliveASpellOfBeingHidden) {
  button->clickOnRelease = 1;
  Frame(kOver, 1, kHeld);
  button->SetVisible(0);
  // The mouse button goes up while the gadget is hidden. Were the press remembered, the next
  // visible frame, over the button and not held, would pass for its release and click.
  Frame(kOver, 0, kUp);
  button->SetVisible(1);
  Frame(kOver, 0, kUp);
  EXPECT_TRUE(callbacks.calls.empty());
}

}  // namespace
}  // namespace brindlecove
