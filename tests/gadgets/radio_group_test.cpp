/*
 * Checks that radio buttons sharing a group keep at most one of them on after a click, and that
 * each button's child is shown or hidden with it. A click goes through the button's Update, which
 * has the group turn the others off at once, while Select does the same from code. The group does
 * not own its members: buttons join and leave through JoinGroup, and a released button drops out.
 * Writing `switch_` directly bypasses the group until its next change.
 */
#include "brindlecove/gadgets/radio_group.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Three radio buttons side by side at x 0, 20 and 40, each 10 x 10 with a child of its own, in
// one group; the middle one is on.
class RadioGroupTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    group = TRadioGroup::CreateRadioGroup();
    for (int i = 0; i < 3; ++i) {
      radios[i] = MakeRadio(static_cast<float>(20 * i));
      // The state is set before joining, and the callbacks are attached afterwards, so the log
      // holds only what the tests cause.
      radios[i]->switch_ = i == 1 ? 1 : 0;
      radios[i]->JoinGroup(group);
      radios[i]->OnSwitch = callbacks.Switch();
      radios[i]->OnClick = callbacks.Click();
    }
  }

  static std::shared_ptr<TButton> MakeRadio(float x) {
    auto radio = TButton::CreateButton(x, 0, 10, 10, MakeImage(), nullptr);
    radio->InitButton(u"", 1, TButton::kRadioCode, TButton::kCentred);
    // The child sits at y 100, away from the presses at y 5, so it never takes a click meant for a
    // radio.
    radio->SetChild(TButton::CreateButton(0, 100, 10, 10, MakeImage(), nullptr));
    return radio;
  }

  // One frame: every radio updated in order, with the press (if any) at radio `pressed`.
  void Frame(int pressed) {
    // The radios are 10 wide and 20 apart, so 20 * 2 + 5 = 45 is the middle of the third one. At
    // 500 the pointer is over none of them.
    platform.SetPointer(pressed >= 0 ? 20 * pressed + 5 : 500, 5);
    for (const auto& radio : radios) radio->Update(pressed >= 0 ? 1 : 0);
  }

  std::array<int, 3> Switches() const {
    return {radios[0]->switch_, radios[1]->switch_, radios[2]->switch_};
  }
  std::array<int, 3> ChildrenShown() const {
    return {radios[0]->child->visible, radios[1]->child->visible, radios[2]->child->visible};
  }

  std::shared_ptr<TRadioGroup> group;
  std::array<std::shared_ptr<TButton>, 3> radios;
  CallbackLog callbacks;
};

TEST_F(RadioGroupTest, TurningOneOnTurnsTheOthersOffAndTheirChildrenFollowAtOnce) {
  // A frame without a press brings the children in line with the switches, giving the click below
  // a known start.
  Frame(-1);
  EXPECT_EQ(ChildrenShown(), (std::array<int, 3>{0, 1, 0}));
  Frame(2);  // the middle one was updated before the click, and its child still goes
  EXPECT_EQ(Switches(), (std::array<int, 3>{0, 0, 1}));
  EXPECT_EQ(ChildrenShown(), (std::array<int, 3>{0, 0, 1}));
  EXPECT_EQ(group->Selected(), radios[2].get());
  const TGadget* third = radios[2].get();
  // The switch is reported before the click, and the radio that was turned off reports nothing.
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"switch", third}, {"click", third}}));
}

TEST_F(RadioGroupTest, AClickOnTheRadioThatIsOnKeepsItOn) {
  Frame(1);
  Frame(1);
  EXPECT_EQ(Switches(), (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(ChildrenShown(), (std::array<int, 3>{0, 1, 0}));
  const TGadget* middle = radios[1].get();
  // The state did not change, so there are clicks but no switch callbacks.
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", middle}, {"click", middle}}));
}

TEST_F(RadioGroupTest, ALoneRadioStillToggles) {
  // Joining no group means leaving the current one. Without a group, a click can turn the radio
  // off again.
  radios[1]->JoinGroup(nullptr);
  EXPECT_EQ(group->Count(), 2U);
  Frame(1);
  EXPECT_EQ(radios[1]->switch_, 0);
  Frame(1);
  EXPECT_EQ(radios[1]->switch_, 1);
}

TEST_F(RadioGroupTest, ARadioSwitchedOnByCodeStaysOnUntilTheGroupChanges) {
  radios[0]->switch_ = 1;
  Frame(-1);
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 1, 0}));
  // Two are on at this point, and Selected gives the one that joined first.
  EXPECT_EQ(group->Selected(), radios[0].get());
  Frame(2);
  EXPECT_EQ(Switches(), (std::array<int, 3>{0, 0, 1}));

  group->Select(*radios[0]);
  // Select needs no frame: the others and all the children have changed by the time it returns.
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(ChildrenShown(), (std::array<int, 3>{1, 0, 0}));
}

TEST_F(RadioGroupTest, JoiningWhileOnTurnsTheOthersOff) {
  auto late = MakeRadio(60);
  late->switch_ = 1;
  late->JoinGroup(group);
  // Joining the same group again must not add a second entry, so the count is 4 and not 5.
  late->JoinGroup(group);
  EXPECT_EQ(group->Count(), 4U);
  EXPECT_EQ(Switches(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(group->Selected(), late.get());
}

TEST_F(RadioGroupTest, ARadioLeavesItsGroupWhenItJoinsAnotherOrIsReleased) {
  auto other = TRadioGroup::CreateRadioGroup();
  radios[1]->JoinGroup(other);
  EXPECT_EQ(radios[1]->Group(), other);
  EXPECT_EQ(group->Count(), 2U);
  EXPECT_EQ(other->Count(), 1U);
  Frame(0);
  // The middle radio stays on because it now belongs to the other group.
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 1, 0}));

  // This drops the last handle. The group must forget the button, or its next change would touch a
  // destroyed one.
  radios[0].reset();
  EXPECT_EQ(group->Count(), 1U);
  // Frame uses all three entries, so the gap has to be filled. The new button joins no group.
  radios[0] = MakeRadio(0);
  Frame(2);
  EXPECT_EQ(group->Selected(), radios[2].get());
}

TEST_F(RadioGroupTest, TheGroupLeavesOtherKindsAlone) {
  auto toggle = TButton::CreateButton(60, 0, 10, 10, MakeImage(), nullptr);
  toggle->InitButton(u"", 1, TButton::kSwitchCode, TButton::kCentred);
  toggle->switch_ = 1;
  toggle->JoinGroup(group);
  Frame(0);
  EXPECT_EQ(toggle->switch_, 1);
  // The toggle is a member but not a radio, so selecting it changes nothing, and clicking it below
  // turns only itself off.
  group->Select(*toggle);
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 0, 0}));
  platform.SetPointer(65, 5);
  toggle->Update(1);
  EXPECT_EQ(toggle->switch_, 0);
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 0, 0}));
}

TEST_F(RadioGroupTest, AHiddenRadioTurnedOffLeavesItsChildAlone) {
  Frame(-1);
  radios[1]->SetVisible(0);
  Frame(0);
  EXPECT_EQ(radios[1]->switch_, 0);
  // The first frame showed this child. Turning its hidden radio off does not hide it, so it keeps
  // the 1 from then.
  EXPECT_EQ(radios[1]->child->visible, 1);
}

TEST_F(RadioGroupTest, GroupedRadiosWorkInAWindow) {
  auto window = TWindow::CreateWindow(0, 0, 100, 100, nullptr, nullptr);
  for (const auto& radio : radios) window->AddGadget(radio);
  platform.SetPointer(5, 5);
  // The window passes one press to all three radios, and a single update has to settle both the
  // switches and the children.
  window->Update(1);
  EXPECT_EQ(Switches(), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(ChildrenShown(), (std::array<int, 3>{1, 0, 0}));
}

}  // namespace
}  // namespace brindlecove
