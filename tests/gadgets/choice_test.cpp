// A choice: radio buttons in a row, one chosen, by the pointer, the keys or the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/choice.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/window.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// A choice of three made the old way, in a window, counting its changes.
class ChoiceTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    TTheme theme = TTheme::Dark();
    // Set before the choice is made; the row test expects this 7 as the gap between neighbouring
    // buttons.
    theme.spacing = 7;
    FrameContext().SetTheme(theme);
    window = TWindow::CreateWindow(0, 0, 400, 100, nullptr, nullptr);
    choice = TChoice::CreateChoice(20, 30, 300, 40, nullptr, nullptr);
    choice->InitChoice({"Low", "Mid", "High"}, 1);
    // Attached after InitChoice, so the starting choice cannot be counted and each test begins
    // with changes at 0.
    choice->OnChange = [this](TGadget& /*gadget*/) { return ++changes; };
    window->AddGadget(choice);
    Frame();
  }

  // One whole frame. Tests read positions and focus only after a frame has run, since the pointer
  // and staged keys are taken up by Update.
  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }
  // Presses the middle of an option's button. The option must exist, because OptionButton gives
  // null past the end and the result is dereferenced. The second frame, with the pointer far
  // outside, keeps it from resting over the button in later steps.
  void Press(std::size_t option) {
    const TButton& button = *choice->OptionButton(option);
    platform.SetPointer(static_cast<int>(button.pos.x + button.size.x / 2),
                        static_cast<int>(button.pos.y + button.size.y / 2));
    Frame(1);
    platform.SetPointer(-100, -100);
    Frame();
  }
  // One entry per option, 1 where it is on, so {0, 1, 0} means the second is chosen and the others
  // are off.
  std::vector<int> Switches() const {
    std::vector<int> on;
    for (std::size_t at = 0; at < choice->OptionCount(); ++at) {
      on.push_back(choice->OptionButton(at)->switch_);
    }
    return on;
  }

  std::shared_ptr<TWindow> window;
  std::shared_ptr<TChoice> choice;
  int changes = 0;
};

TEST_F(ChoiceTest, TheOptionsAreThemedRadioButtonsInARow) {
  ASSERT_EQ(choice->OptionCount(), 3U);
  EXPECT_EQ(choice->OptionButton(3), nullptr);
  float right = 0;
  for (std::size_t at = 0; at < 3; ++at) {
    const TButton& button = *choice->OptionButton(at);
    EXPECT_EQ(button.typ, TButton::Kind::kRadio);
    EXPECT_TRUE(button.Themed());
    EXPECT_EQ(button.Group(), choice->OptionButton(0)->Group());
    EXPECT_EQ(button.parent.lock(), choice);
    if (at > 0) {
      EXPECT_FLOAT_EQ(button.pos.x, right + 7);
    }
    right = button.pos.x + button.size.x;
  }
  EXPECT_FLOAT_EQ(choice->OptionButton(0)->pos.x, 20);
  EXPECT_EQ(Switches(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(choice->Chosen(), 1);
  EXPECT_EQ(choice->transparent, 1);
}

TEST_F(ChoiceTest, APressChoosesOnceAndThePressedChoiceStays) {
  Press(2);
  EXPECT_EQ(choice->Chosen(), 2);
  EXPECT_EQ(Switches(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(changes, 1);
  Press(2);
  EXPECT_EQ(choice->Chosen(), 2);
  EXPECT_EQ(Switches(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(changes, 1);
}

// Choosing the current option is no change. Numbers outside 0 to 2 are ignored: after Choose(3)
// and Choose(-1) the choice is still 0 and the count still 1.
TEST_F(ChoiceTest, ChooseRunsOnChangeOnlyWhenTheChoiceChanges) {
  choice->Choose(1);
  EXPECT_EQ(changes, 0);
  choice->Choose(0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Switches(), (std::vector<int>{1, 0, 0}));
  choice->Choose(3);
  choice->Choose(-1);
  EXPECT_EQ(choice->Chosen(), 0);
  EXPECT_EQ(changes, 1);
}

// One Tab stop for the row, and the arrows move the choice within it, wrapping.
TEST_F(ChoiceTest, TabReachesTheChosenOptionAndTheArrowsChoose) {
  // Tab lands on option 1 because it is the chosen one, not because of its place. Right then goes
  // from 1 to 2 and wraps from 2 to 0, two changes in all, and the focus follows the choice.
  KeyboardFocus().SetNavigation(true);
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(KeyboardFocus().Focused(), choice->OptionButton(1));
  platform.StageKey(kKeyRight);
  Frame();
  EXPECT_EQ(choice->Chosen(), 2);
  platform.StageKey(kKeyRight);
  Frame();
  EXPECT_EQ(choice->Chosen(), 0);
  EXPECT_EQ(KeyboardFocus().Focused(), choice->OptionButton(0));
  EXPECT_EQ(changes, 2);
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(KeyboardFocus().Focused(), choice->OptionButton(0)) << "the only stop";
}

TEST_F(ChoiceTest, InitAgainReplacesTheOptions) {
  // Held here so that the replaced button outlives its removal and can be seen hidden and out of
  // its group.
  const std::shared_ptr<TButton> old = choice->OptionButton(2);
  // 5 is out of range for two options, so nothing is chosen. Chosen goes from 1 to -1 without a
  // call to OnChange, and the layout must hold the two new buttons only.
  choice->InitChoice({"Yes", "No"}, 5);
  EXPECT_EQ(choice->OptionCount(), 2U);
  EXPECT_EQ(choice->Chosen(), -1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(old->visible, 0);
  EXPECT_EQ(old->Group(), nullptr);
  Frame();
  EXPECT_EQ(choice->Layout()->Count(), 2U);
  Press(1);
  EXPECT_EQ(choice->Chosen(), 1);
  EXPECT_EQ(choice->OptionButton(1)->Caption(), "No");
}

// Both choices have one option on at the start. With a common group, the press in the first would
// turn off the option that is on in the second.
TEST_F(ChoiceTest, ChoicesDoNotShareAGroup) {
  auto other = TChoice::CreateChoice(20, 70, 300, 30, nullptr, nullptr);
  other->InitChoice({"A", "B"}, 0);
  window->AddGadget(other);
  Frame();
  Press(0);
  EXPECT_EQ(other->Chosen(), 0);
  EXPECT_EQ(other->OptionButton(0)->switch_, 1);
  EXPECT_NE(other->OptionButton(0)->Group(), choice->OptionButton(0)->Group());
}

}  // namespace
}  // namespace brindlecove
