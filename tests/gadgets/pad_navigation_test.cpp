// A pad driving the toolkit: directions move the focus to the nearest gadget that way, across
// containers, or move what the focused gadget holds; the buttons confirm, go back and turn tabs;
// held directions repeat; what takes the focus scrolls into view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/choice.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/on_screen_keyboard.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/root.h"
#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/tabs.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// At (x, y) on the canvas, in the container.
std::shared_ptr<TButton> ButtonAt(float x, float y, const std::shared_ptr<TWindow>& container) {
  auto button = TButton::CreateButton(x, y, 80, 30, MakeImage(), container);
  button->InitButton("", false, ButtonKind::kPush, CaptionAlign::kCentred);
  container->AddGadget(button);
  return button;
}

class PadTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    FrameContext().UseClock([this] { return seconds; });
    KeyboardFocus().SetNavigation(true);
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  }
  void TearDown() override {
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

 public:  // for the cases' lambdas
  void Frame() {
    window->Update(0);
    window->Draw();
    platform.EndFrame();
  }
  void Tap(PadButton button) {
    platform.TapPad(button);
    Frame();
  }
  std::shared_ptr<TButton> Button(float x, float y) {
    auto button = ButtonAt(x, y, window);
    buttons.push_back(button);
    return button;
  }
  TGadget* Focused() { return KeyboardFocus().Focused().get(); }

  double seconds = 0;
  std::shared_ptr<TWindow> window;
  std::vector<std::shared_ptr<TButton>> buttons;
};

// Layouts of buttons, each case a start, a press of the D-pad and where the focus lands (-1: it
// stays).
struct DirectionCase {
  std::string name;
  std::function<void(PadTest&)> layout;
  int from;
  PadButton press;
  int expected;
};

void Grid(PadTest& test) {  // 3 x 3, row by row
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      test.Button(100.0F + 120.0F * static_cast<float>(column),
                  100.0F + 60.0F * static_cast<float>(row));
    }
  }
}

// 0 at the left; 1 to its right, in line with it; 2 as near to the right but lower.
void InLineFirst(PadTest& test) {
  test.Button(100, 100);
  test.Button(220, 105);
  test.Button(220, 160);
}

// A form: a row of 0 and a short 1 under it at the left, a wide 2 below, in line with 0.
void NextRowFirst(PadTest& test) {
  test.Button(300, 100);
  test.Button(20, 140);
  test.Button(300, 180);
}

// Keys: 0 and 1 in a row, 2 in the next row, half a key to the right of 0.
void Staggered(PadTest& test) {
  test.Button(100, 100);
  test.Button(184, 100);
  test.Button(140, 134);
}

// 0 in a panel on the left, 1 inside a scroll area's content on the right, 2 between them but on
// a tab page that is hidden (the tabs themselves lie below, at the left).
void AcrossContainers(PadTest& test) {
  auto panel = TPanel::CreatePanel(50, 50, 200, 200, MakeImage(), nullptr);
  test.window->AddGadget(panel);
  test.buttons.push_back(ButtonAt(60, 100, panel));
  auto area = TScrollArea::CreateScrollArea(500, 50, 200, 200, MakeImage(), nullptr);
  auto content = TPanel::CreatePanel(0, 0, 180, 180, MakeImage(), nullptr);
  area->InitScrollArea(content);
  test.window->AddGadget(area);
  test.buttons.push_back(ButtonAt(520, 95, content));
  auto tabs = TTabs::CreateTabs(20, 540, 60, 50, MakeImage(), nullptr);
  test.window->AddGadget(tabs);
  tabs->AddTab("One");
  test.buttons.push_back(ButtonAt(300, 100, tabs->AddTab("Two")));
  tabs->SelectTab(0);
}

TEST_F(PadTest, TheDpadMovesTheFocusToTheNearestGadgetThatWay) {
  const std::vector<DirectionCase> cases = {
      {"grid up", Grid, 4, PadButton::kDpadUp, 1},
      {"grid down", Grid, 4, PadButton::kDpadDown, 7},
      {"grid left", Grid, 4, PadButton::kDpadLeft, 3},
      {"grid right", Grid, 4, PadButton::kDpadRight, 5},
      {"grid corner, nothing above", Grid, 0, PadButton::kDpadUp, -1},
      {"grid corner, nothing left", Grid, 0, PadButton::kDpadLeft, -1},
      {"grid edge, nothing right", Grid, 5, PadButton::kDpadRight, -1},
      {"in line first", InLineFirst, 0, PadButton::kDpadRight, 1},
      {"the next row first", NextRowFirst, 0, PadButton::kDpadDown, 1},
      {"the row above first", NextRowFirst, 2, PadButton::kDpadUp, 1},
      {"a staggered row's key lies beside, not beyond", Staggered, 0, PadButton::kDpadRight, 1},
      {"and below", Staggered, 0, PadButton::kDpadDown, 2},
      {"down to the lower one", InLineFirst, 0, PadButton::kDpadDown, 2},
      {"into a scroll area, past a hidden tab page", AcrossContainers, 0, PadButton::kDpadRight, 1},
      {"out of a scroll area", AcrossContainers, 1, PadButton::kDpadLeft, 0},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    buttons.clear();
    c.layout(*this);
    Frame();
    ASSERT_TRUE(KeyboardFocus().SetFocus(buttons.at(c.from)));
    Tap(c.press);
    const TGadget* expected = buttons.at(c.expected < 0 ? c.from : c.expected).get();
    EXPECT_EQ(Focused(), expected);
  }
}

TEST_F(PadTest, ANeighbourSetByHandWinsAndTheFirstPressFocusesTheFirstGadget) {
  Grid(*this);
  KeyboardFocus().SetNavigation(false);
  Frame();
  EXPECT_EQ(Focused(), nullptr);
  Tap(PadButton::kDpadRight);  // nothing focused: the first, whatever the direction
  EXPECT_EQ(Focused(), buttons[0].get());
  EXPECT_TRUE(KeyboardFocus().Navigation());  // the pad turned it on
  EXPECT_TRUE(KeyboardFocus().RingShown());
  KeyboardFocus().SetNeighbour(buttons[0], NavDirection::kRight, buttons[8]);
  Tap(PadButton::kDpadRight);
  EXPECT_EQ(Focused(), buttons[8].get());
  buttons[0]->SetEnabled(0);  // a neighbour that cannot take the focus is passed over
  KeyboardFocus().SetNeighbour(buttons[8], NavDirection::kLeft, buttons[0]);
  Tap(PadButton::kDpadLeft);
  EXPECT_EQ(Focused(), buttons[7].get());
}

TEST_F(PadTest, AHeldDirectionRepeatsAfterADelayAndStopsWhenLetGo) {
  for (int column = 0; column < 8; ++column) Button(10.0F + 90.0F * static_cast<float>(column), 10);
  Frame();
  KeyboardFocus().SetFocus(buttons[0]);
  platform.StagePad(PadButton::kDpadRight, true);
  Frame();
  EXPECT_EQ(Focused(), buttons[1].get());
  seconds = 0.3;  // before the delay
  Frame();
  EXPECT_EQ(Focused(), buttons[1].get());
  seconds = 0.45;
  Frame();
  EXPECT_EQ(Focused(), buttons[2].get());
  seconds = 2.0;  // a long frame gives one repeat, not a burst
  Frame();
  EXPECT_EQ(Focused(), buttons[3].get());
  platform.StagePad(PadButton::kDpadRight, false);
  seconds = 3.0;
  Frame();
  EXPECT_EQ(Focused(), buttons[3].get());
}

TEST_F(PadTest, TheLeftStickMovesTheFocusAndASliderFasterTheLongerItIsHeld) {
  auto slider = TSlider::CreateSlider(100, 100, 200, 20, MakeImage(), nullptr);
  slider->InitSlider(MakeImage(), 0, 0, 1000, 1, 0);
  window->AddGadget(slider);
  Button(100, 200);
  Frame();
  KeyboardFocus().SetFocus(buttons[0]);
  platform.padAxes[static_cast<int>(PadAxis::kLeftY)] = -0.9F;  // up
  Frame();
  ASSERT_EQ(Focused(), slider.get());
  platform.padAxes[static_cast<int>(PadAxis::kLeftY)] = 0;
  platform.padAxes[static_cast<int>(PadAxis::kLeftX)] = 0.4F;  // under the push threshold
  Frame();
  EXPECT_EQ(slider->value, 0);
  platform.padAxes[static_cast<int>(PadAxis::kLeftX)] = 0.8F;
  Frame();
  EXPECT_EQ(slider->value, 1);
  std::vector<double> gained;
  double before = slider->value;
  for (int tick = 1; tick <= 40; ++tick) {
    seconds = 0.4 + 0.1 * tick;
    Frame();
    gained.push_back(slider->value - before);
    before = slider->value;
  }
  EXPECT_EQ(gained.front(), 1);
  EXPECT_GT(gained.back(), 4);                                  // accelerated
  platform.padAxes[static_cast<int>(PadAxis::kLeftX)] = 0.35F;  // still held above the release
  seconds += 0.1;
  Frame();
  EXPECT_GT(slider->value, before);
  platform.padAxes[static_cast<int>(PadAxis::kLeftX)] = 0;
  before = slider->value;
  seconds += 1;
  Frame();
  EXPECT_EQ(slider->value, before);
  EXPECT_EQ(Focused(), slider.get());  // a slider keeps its own axis
}

TEST_F(PadTest, FocusingInsideAScrollAreaScrollsItIntoView) {
  auto area = TScrollArea::CreateScrollArea(0, 0, 300, 200, MakeImage(), nullptr);
  auto content = TPanel::CreatePanel(0, 0, 280, 1000, MakeImage(), nullptr);
  area->InitScrollArea(content);
  window->AddGadget(area);
  for (int row = 0; row < 10; ++row) {
    buttons.push_back(ButtonAt(10, 10.0F + 90.0F * static_cast<float>(row), content));
  }
  Frame();
  KeyboardFocus().SetFocus(buttons[0]);
  for (int row = 1; row < 10; ++row) {
    Tap(PadButton::kDpadDown);
    ASSERT_EQ(Focused(), buttons[static_cast<std::size_t>(row)].get());
    const GadgetRect view = area->ViewRect();
    const TButton& shown = *buttons[static_cast<std::size_t>(row)];
    EXPECT_GE(shown.pos.y, view.y) << row;
    EXPECT_LE(shown.pos.y + shown.size.y, view.y + view.height) << row;
  }
  EXPECT_GT(area->ScrollOffset().y, 0);
  for (int row = 8; row >= 0; --row) Tap(PadButton::kDpadUp);
  EXPECT_EQ(Focused(), buttons[0].get());
  EXPECT_EQ(buttons[0]->pos.y, area->ViewRect().y);  // the least scroll that shows it
}

TEST_F(PadTest, ArrowsMoveTheFocusOnlyWhenTheProgramAsks) {
  Grid(*this);
  Frame();
  KeyboardFocus().SetNavigation(true);
  KeyboardFocus().SetFocus(buttons[4]);
  platform.StageKey(kKeyRight);
  Frame();
  EXPECT_EQ(Focused(), buttons[4].get());  // as before: the arrow is the program's
  KeyboardFocus().SetArrowNavigation(true);
  platform.StageKey(kKeyRight);
  Frame();
  EXPECT_EQ(Focused(), buttons[5].get());
  platform.StageKey(kKeyDown, KeyModifiers::kShift);  // a chord stays the program's
  Frame();
  EXPECT_EQ(Focused(), buttons[5].get());
}

// The gadgets of a settings screen, one under the other, each worked by the pad alone.
class PadGadgetsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    FrameContext().UseClock([this] { return seconds; });
    root = TRoot::Create();
  }
  void TearDown() override {
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }
  void Frame() {
    root->Update(0);
    root->Draw();
    platform.EndFrame();
  }
  void Tap(PadButton button) {
    platform.TapPad(button);
    Frame();
  }
  TGadget* Focused() { return KeyboardFocus().Focused().get(); }

  double seconds = 0;
  std::shared_ptr<TRoot> root;
};

TEST_F(PadGadgetsTest, EachGadgetWorksFromThePad) {
  int pressed = 0;
  auto& button = root->Add<TButton>("Press");
  button.OnClick = [&pressed](TGadget&) { return ++pressed, 0; };
  auto& checkbox = root->Add<TCheckbox>("Check");
  auto& choice = root->Add<TChoice>("Level", std::vector<std::string>{"Easy", "Normal", "Hard"}, 0);
  auto& slider = root->Add<TSlider>("Volume", 0, 10, 5, 1);
  auto& list = root->Add<TListBox>({"one", "two", "three"});
  auto& dropdown = root->Add<TDropdown>("Size", {"S", "M", "L"});
  Frame();

  Tap(PadButton::kSouth);  // nothing focused: the first gadget, not a press
  ASSERT_EQ(Focused(), &button);
  EXPECT_EQ(pressed, 0);
  Tap(PadButton::kSouth);
  EXPECT_EQ(pressed, 1);

  Tap(PadButton::kDpadDown);
  ASSERT_EQ(Focused(), &checkbox);
  Tap(PadButton::kSouth);
  EXPECT_EQ(checkbox.switch_, 1);

  Tap(PadButton::kDpadDown);
  ASSERT_EQ(choice.Chosen(), 0);
  Tap(PadButton::kDpadRight);
  EXPECT_EQ(choice.Chosen(), 1);
  Tap(PadButton::kDpadRight);
  Tap(PadButton::kDpadRight);  // the last: the focus has nowhere to go to the right
  EXPECT_EQ(choice.Chosen(), 2);

  Tap(PadButton::kDpadDown);
  ASSERT_EQ(Focused(), &slider);
  Tap(PadButton::kDpadRight);
  EXPECT_EQ(slider.value, 6);
  Tap(PadButton::kDpadLeft);
  Tap(PadButton::kDpadLeft);
  EXPECT_EQ(slider.value, 4);

  Tap(PadButton::kDpadDown);
  ASSERT_EQ(Focused(), &list);
  Tap(PadButton::kDpadDown);  // the first item
  Tap(PadButton::kDpadDown);
  Tap(PadButton::kDpadDown);
  EXPECT_EQ(list.Selected(), 2U);
  Tap(PadButton::kDpadDown);  // past the last item: on to the dropdown
  ASSERT_EQ(Focused(), &dropdown);
  EXPECT_EQ(list.Selected(), 2U);

  const std::optional<std::size_t> chosen = dropdown.Chosen();
  Tap(PadButton::kSouth);
  ASSERT_TRUE(dropdown.IsOpen());
  Tap(PadButton::kDpadDown);  // inside the open list: the item, not the focus
  Tap(PadButton::kDpadDown);
  EXPECT_EQ(Focused(), &dropdown);
  Tap(PadButton::kEast);  // back: closes, keeping the choice
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(dropdown.Chosen(), chosen);
  Tap(PadButton::kSouth);
  Tap(PadButton::kDpadDown);
  Tap(PadButton::kSouth);
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_NE(dropdown.Chosen(), chosen);
  EXPECT_EQ(Focused(), &dropdown);
}

TEST_F(PadGadgetsTest, ConfirmNeverReachesTheDefaultButtonAndBackPressesCancel) {
  auto& slider = root->Add<TSlider>("Volume", 0, 10, 5, 1);
  auto& cancel = root->Add<TButton>("Cancel");
  auto& ok = root->Add<TButton>("OK");
  int oks = 0, cancels = 0;
  ok.OnClick = [&oks](TGadget&) { return ++oks, 0; };
  cancel.OnClick = [&cancels](TGadget&) { return ++cancels, 0; };
  root->defaultButton = ok.shared_from_this();
  root->cancelButton = cancel.shared_from_this();
  Frame();
  Tap(PadButton::kSouth);
  ASSERT_EQ(Focused(), &slider);
  Tap(PadButton::kSouth);
  EXPECT_EQ(oks, 0);
  Tap(PadButton::kEast);
  EXPECT_EQ(cancels, 1);
}

TEST_F(PadGadgetsTest, ShouldersTurnTabsAndEachPageKeepsItsFocus) {
  auto tabs = TTabs::CreateTabs(0, 0, 400, 300, nullptr, root);
  root->AddGadget(tabs);
  std::vector<std::shared_ptr<TButton>> first, second;
  const std::shared_ptr<TPanel> one = tabs->AddTab("One");
  const std::shared_ptr<TPanel> two = tabs->AddTab("Two");
  for (int row = 0; row < 2; ++row) {
    first.push_back(ButtonAt(20, 60.0F + 50.0F * static_cast<float>(row), one));
    second.push_back(ButtonAt(20, 60.0F + 50.0F * static_cast<float>(row), two));
  }
  Frame();
  Tap(PadButton::kSouth);
  KeyboardFocus().SetFocus(first[1]);
  Tap(PadButton::kRightShoulder);
  EXPECT_EQ(tabs->ActiveTab(), 1U);
  EXPECT_EQ(Focused(), second[0].get());  // a page not visited: its first gadget
  Tap(PadButton::kDpadDown);
  EXPECT_EQ(Focused(), second[1].get());
  Tap(PadButton::kRightShoulder);  // no page further
  EXPECT_EQ(tabs->ActiveTab(), 1U);
  Tap(PadButton::kLeftShoulder);
  EXPECT_EQ(tabs->ActiveTab(), 0U);
  EXPECT_EQ(Focused(), first[1].get());
  Tap(PadButton::kRightShoulder);
  EXPECT_EQ(Focused(), second[1].get());
}

TEST_F(PadGadgetsTest, ADialogTakesTheFocusAndGivesItBackWhenBackClosesIt) {
  auto& opener = root->Add<TButton>("Open");
  auto dialog = TDialog::CreateDialog(0, 0, 200, 120, nullptr, nullptr);
  dialog->InitDialog("Sure?");
  dialog->AddButton("Yes", nullptr);
  dialog->AddButton("No", nullptr);
  dialog->SetCancelButton(1);
  opener.OnClick = [&dialog](TGadget&) { return dialog->Open(), 0; };
  Frame();
  Tap(PadButton::kSouth);
  Tap(PadButton::kSouth);
  ASSERT_TRUE(dialog->IsOpen());
  Frame();
  EXPECT_EQ(Focused(), dialog->Button(0).get());
  Tap(PadButton::kDpadRight);
  EXPECT_EQ(Focused(), dialog->Button(1).get());
  Tap(PadButton::kDpadDown);  // nothing outside the dialog is reached
  EXPECT_EQ(Focused(), dialog->Button(1).get());
  Tap(PadButton::kEast);
  Frame();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(dialog->ClosedBy(), 1);
  EXPECT_EQ(Focused(), &opener);
}

TEST_F(PadGadgetsTest, ANameIsTypedOnTheOnScreenKeyboardByPadAlone) {
  std::string name = "Player";
  auto& field = root->Add<TTextField>("Name");
  field.InitTextField(16);
  field.Bind(name);
  Frame();
  Tap(PadButton::kSouth);
  ASSERT_EQ(Focused(), &field);
  Tap(PadButton::kSouth);
  Frame();
  // Only the popup layer holds it: it is gone as it closes.
  std::weak_ptr<TOnScreenKeyboard> open =
      std::dynamic_pointer_cast<TOnScreenKeyboard>(PopupLayer().ModalOwner());
  const auto Key = [&open](char character) { return open.lock()->Key(character).get(); };
  ASSERT_FALSE(open.expired());
  ASSERT_EQ(Focused(), Key('1'));
  for (int step = 0; step < 10; ++step) Tap(PadButton::kDpadRight);
  ASSERT_EQ(Focused(), open.lock()->BackspaceKey().get());
  for (int step = 0; step < 6; ++step) Tap(PadButton::kSouth);
  Tap(PadButton::kDpadDown);
  ASSERT_EQ(Focused(), Key('p'));
  Tap(PadButton::kSouth);
  Tap(PadButton::kDpadDown);
  EXPECT_EQ(Focused(), Key('l'));
  Tap(PadButton::kEast);
  Frame();
  EXPECT_TRUE(open.expired());
  EXPECT_EQ(name, "p");
  EXPECT_EQ(Focused(), &field);
}

}  // namespace
}  // namespace brindlecove
