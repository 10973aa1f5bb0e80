// The frame's input as the frame context routes it: the wheel to the innermost gadget that can
// use it and outwards, the keys to the focus and then the windows, presses through the one
// pointer step of every gadget, and what the toolkit took.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/button_prompt.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/on_screen_keyboard.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/tabs.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// The tests build gadgets in a window, stage input on a recording platform, run whole frames, and
// read back offsets, values, focus, callbacks and what the frame context says it took. Input has
// to be staged before the frame that is to see it, because the first update of a frame routes it.
// Many tests therefore run a quiet frame or a press first, to settle or focus the gadgets, and
// stage the input under test for the next one. The last part checks that the gadgets' create
// functions share one signature and leave the same starting state.
class RoutingTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  }

  // One frame of a program's loop: the window's update and drawing, then the frame's end.
  void Frame(int x, int y, int hitCount = 0) {
    // The pointer is placed before the update, since the update begins the frame if the program
    // has not, and routing uses the position it finds then. A hit count of 1 is one press at that
    // point, and 0 only moves the pointer there.
    platform.SetPointer(x, y);
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }

  // Also handed to gadgets as their parent, which is why it is shared. The test of presses
  // replaces it for each of its cases.
  std::shared_ptr<TWindow> window;
};

// --- The wheel ---------------------------------------------------------------------------------

enum class Kind { kList, kSlider, kField, kArea };
// The one gadget whose offset or value a wheel step changed. With kNone the step must also be left
// untaken.
enum class Mover { kGadget, kInner, kOuter, kNone };

// The ends are counted from the inside outwards, so 2 needs at least one area around the gadget. A
// field has nothing to scroll and behaves as if it were at its end even with 0.
struct WheelCase {
  Kind kind;
  int depth;        // scroll areas around the gadget: 0, 1 or 2
  int endsReached;  // 0 none; 1 the gadget can go no further; 2 nor can the area around it
  Mover mover;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter when a
// case fails. The names are indexed by the value of the kind, so they must stay in the order of
// the enum.
void PrintTo(const WheelCase& c, std::ostream* out) {
  const char* kinds[] = {"list", "slider", "field", "area"};
  *out << kinds[static_cast<int>(c.kind)] << " in " << c.depth << " areas, " << c.endsReached
       << " at their end";
}

// Runs one test body for every combination in the list below. The helpers build the nesting and
// turn each kind's position into one number, so that the body can compare before and after without
// knowing the kind.
class WheelTest : public RoutingTest, public ::testing::WithParamInterface<WheelCase> {
 protected:
  // A scroll area at (x, y), 200 x 150, onto a panel 180 wide and 1,000 high that holds `held`.
  static std::shared_ptr<TScrollArea> AreaAround(float x, float y,
                                                 const std::shared_ptr<TGadget>& held) {
    // The panel starts at the area's own corner, where the area places its content, so setting it
    // does not shift the held gadget from its canvas position. A height of 1,000 against 150
    // leaves plenty to scroll, and a width of 180 out of 200 leaves room for the vertical bar.
    auto area = TScrollArea::CreateScrollArea(x, y, 200, 150, nullptr, nullptr);
    auto content = TPanel::CreatePanel(x, y, 180, 1000, nullptr, nullptr);
    content->AddGadget(held);
    area->SetContent(content);
    return area;
  }

  // How far each could move, as a number that changes when it moves.
  static float Offset(const std::shared_ptr<TGadget>& gadget, Kind kind) {
    // The casts are unchecked, so the kind passed must be the one the gadget was created as.
    switch (kind) {
      case Kind::kList:
        return static_cast<TListBox&>(*gadget).ScrollOffset();
      case Kind::kSlider:
        return static_cast<float>(static_cast<TSlider&>(*gadget).value);
      // A constant, so a field can never be counted as the mover.
      case Kind::kField:
        return 0;
      case Kind::kArea:
        return static_cast<TScrollArea&>(*gadget).ScrollOffset().y;
    }
    return 0;
  }
};

// The gadget at (20, 20) inside as many areas as the case has, each 10 pixels in from the one
// around it; the pointer over the gadget; one step of the wheel down.
TEST_P(WheelTest, TheInnermostGadgetThatCanMoveTakesTheWheel) {
  // The gadget is built first, then wrapped from the inside out, and only the outermost piece is
  // added to the window.
  const WheelCase& c = GetParam();
  std::shared_ptr<TGadget> gadget;
  switch (c.kind) {
    case Kind::kList: {
      auto list = TListBox::CreateListBox(20, 20, 150, 100, nullptr, nullptr);
      list->InitListBox();
      // A hundred items are far more than a list 100 high can show, so it has somewhere to go
      // until it is sent to its end.
      list->SetItems(std::vector<std::string>(100, "item"));
      // An offset this far out relies on the list cutting it to its last reachable one, which
      // saves working out the row height here.
      if (c.endsReached >= 1) list->SetScrollOffset(1e9F);
      gadget = list;
      break;
    }
    case Kind::kSlider: {
      auto slider = TSlider::CreateSlider(20, 20, 150, 20, nullptr, nullptr);
      // The range is 0 to 100 in steps of 1, and a wheel step down lowers the value. At 50 the
      // slider can still move, while at 0 it is at its end for this direction.
      slider->InitSlider(nullptr, 0, 0, 100, 1, c.endsReached >= 1 ? 0 : 50);
      gadget = slider;
      break;
    }
    case Kind::kField: {
      auto field = TTextField::CreateTextField(20, 20, 150, 24, nullptr, nullptr);
      field->InitTextField(10);
      gadget = field;
      break;
    }
    case Kind::kArea: {
      auto area = TScrollArea::CreateScrollArea(20, 20, 150, 100, nullptr, nullptr);
      // Content 500 high in a view of 100 can scroll, and its width of 130 fits beside the bar of
      // an area 150 wide.
      area->SetContent(TPanel::CreatePanel(20, 20, 130, 500, nullptr, nullptr));
      if (c.endsReached >= 1) area->ScrollTo(0, 1e9F);
      gadget = area;
      break;
    }
  }
  std::shared_ptr<TScrollArea> inner;
  std::shared_ptr<TScrollArea> outer;
  std::shared_ptr<TGadget> top = gadget;
  // The inner area is kept as well as becoming the top, because its offset is read later. It stays
  // null at depth 0, as the outer one does below depth 2.
  if (c.depth >= 1) top = inner = AreaAround(10, 10, gadget);
  if (c.depth >= 2) top = outer = AreaAround(0, 0, inner);
  // Done once the nesting is complete, since an area can only be scrolled to the end of content it
  // already holds.
  if (inner && c.endsReached >= 2) inner->ScrollTo(0, 1e9F);
  window->AddGadget(top);
  // A frame without the wheel settles the layout, so that any later difference comes from the
  // wheel step alone. The point (60, 30) lies within even the lowest gadget, the slider, which
  // covers 20 to 40 downwards.
  Frame(60, 30);

  // An area the case does not have counts as 0 and is skipped again in the comparison afterwards.
  const float gadgetBefore = Offset(gadget, c.kind);
  const float innerBefore = inner ? inner->ScrollOffset().y : 0;
  const float outerBefore = outer ? outer->ScrollOffset().y : 0;
  platform.TurnWheel(-1);
  Frame(60, 30);

  // Each match overwrites the one before, so if two had moved only the outer would be remembered.
  // The separate count catches that: a list and its area moving together would give kInner but a
  // count of 2.
  Mover moved = Mover::kNone;
  int movers = 0;
  if (Offset(gadget, c.kind) != gadgetBefore) moved = Mover::kGadget, ++movers;
  if (inner && inner->ScrollOffset().y != innerBefore) moved = Mover::kInner, ++movers;
  if (outer && outer->ScrollOffset().y != outerBefore) moved = Mover::kOuter, ++movers;
  EXPECT_LE(movers, 1) << "one step moves one gadget";
  EXPECT_EQ(moved, c.mover);
  // What was taken can still be read after the frame has ended.
  EXPECT_EQ(FrameContext().TookWheel(), c.mover != Mover::kNone);
}

// Read {kList, 2, 2, kOuter} as a list in two areas, with the list and the inner area at their
// ends, so the step passes both and moves the outer one. In {kArea, 1, 2, kNone} the only area
// around is at its end too, so nobody is left to take the step.
INSTANTIATE_TEST_SUITE_P(
    Routing, WheelTest,
    ::testing::Values(
        WheelCase{Kind::kList, 0, 0, Mover::kGadget}, WheelCase{Kind::kList, 1, 0, Mover::kGadget},
        WheelCase{Kind::kList, 2, 0, Mover::kGadget}, WheelCase{Kind::kList, 1, 1, Mover::kInner},
        WheelCase{Kind::kList, 2, 2, Mover::kOuter}, WheelCase{Kind::kSlider, 0, 0, Mover::kGadget},
        WheelCase{Kind::kSlider, 1, 0, Mover::kGadget},
        WheelCase{Kind::kSlider, 2, 0, Mover::kGadget},
        WheelCase{Kind::kSlider, 2, 1, Mover::kInner}, WheelCase{Kind::kField, 0, 0, Mover::kNone},
        WheelCase{Kind::kField, 1, 0, Mover::kInner}, WheelCase{Kind::kField, 2, 0, Mover::kInner},
        WheelCase{Kind::kField, 2, 2, Mover::kOuter}, WheelCase{Kind::kArea, 0, 0, Mover::kGadget},
        WheelCase{Kind::kArea, 1, 0, Mover::kGadget}, WheelCase{Kind::kArea, 2, 0, Mover::kGadget},
        WheelCase{Kind::kArea, 0, 1, Mover::kNone}, WheelCase{Kind::kArea, 1, 2, Mover::kNone}));

// The area has content 2,000 high in a view of 300, so it would scroll if the step reached it.
// Unlike a nested area, an open list does not hand on a step it cannot use, and that step is not
// reported as taken either.
TEST_F(RoutingTest, TheWheelOverAnOpenListStaysWithTheListAtItsEnd) {
  auto area = TScrollArea::CreateScrollArea(0, 0, 400, 300, nullptr, nullptr);
  auto content = TPanel::CreatePanel(0, 0, 380, 2000, nullptr, nullptr);
  auto dropdown = TDropdown::CreateDropdown(10, 10, 150, 20, nullptr, nullptr);
  dropdown->InitDropdown({"a", "b", "c"});
  content->AddGadget(dropdown);
  area->SetContent(content);
  window->AddGadget(area);
  Frame(20, 20, 1);  // opens the list below the dropdown, every choice showing
  ASSERT_TRUE(dropdown->IsOpen());
  platform.TurnWheel(-1);
  // The dropdown ends at y = 30, so 40 is in the list beneath it.
  Frame(20, 40);  // over the list, which has nothing to scroll
  EXPECT_EQ(area->ScrollOffset().y, 0) << "the wheel does not reach beneath a popup";
  EXPECT_FALSE(FrameContext().TookWheel());
}

// --- Keys --------------------------------------------------------------------------------------

// Enter and Escape with nothing focused go to the windows of the last frame, the one drawn last
// first; the window that names no button leaves them to the next.
TEST_F(RoutingTest, EnterAndEscapeWithNothingFocusedPressTheWindowsButtons) {
  // Covers the same space as the first window and names no buttons, so a key that stopped at the
  // topmost window would press nothing.
  auto other = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  CallbackLog log;
  auto ok = TButton::CreateButton(10, 10, 40, 20, MakeImage(), nullptr);
  auto cancel = TButton::CreateButton(60, 10, 40, 20, MakeImage(), nullptr);
  ok->OnClick = log.Click();
  cancel->OnClick = log.Switch();  // logged as "switch": the cancel button's clicks
  window->AddGadget(ok);
  window->AddGadget(cancel);
  window->defaultButton = ok;
  window->cancelButton = cancel;
  // Used in place of the fixture's Frame because two windows have to update, and their order here
  // decides which one is asked first.
  const auto frame = [&] {
    window->Update(0);
    other->Update(0);  // drawn over the first, naming nothing
    platform.EndFrame();
  };
  // Without this frame there would be no last frame whose windows could be asked about the first
  // key.
  frame();
  // Space is the counter-example: with nothing focused neither window answers it, so it must not
  // be reported as taken.
  for (const int key : {kKeyEnter, kKeyEscape, kKeySpace}) {
    platform.StageKey(key);
    frame();
    EXPECT_EQ(FrameContext().TookKey(), key != kKeySpace) << key;
  }
  // The exact list shows that each key pressed its own button once and that Space added nothing.
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", ok.get()}, {"switch", cancel.get()}}));
}

// A window type of the program's own answers the keys its way: no type is looked up.
TEST_F(RoutingTest, AWindowOfTheProgramsOwnAnswersTheKeysItsWay) {
  // Overrides the one virtual call through which a window is offered a key. Returning true ends
  // the search and makes the key count as taken; other keys go on to the base, which keeps the
  // default and cancel buttons working.
  class ClosingWindow : public TWindow {
   public:
    bool AnswerKey(const KeyboardEvent& event) override {
      if (event.key != kKeyEscape) return TWindow::AnswerKey(event);
      SetVisible(0);
      return true;
    }
  };
  // The create function would make a plain TWindow, so the derived one is put together by hand.
  // Its gadget list has to exist before a gadget is added to it.
  auto closing = std::make_shared<ClosingWindow>();
  closing->gadgets = std::make_unique<TList<TGadget>>();
  closing->InitGadget(0, 0, 100, 100, nullptr, nullptr);
  auto field = TTextField::CreateTextField(10, 10, 80, 20, nullptr, nullptr);
  field->InitTextField(10);
  closing->AddGadget(field);
  window->AddGadget(closing);
  // The press at (20, 20) lands in the field and focuses it, so the key below starts there and not
  // at the windows.
  Frame(20, 20, 1);
  ASSERT_TRUE(field->HasFocus());
  platform.StageKey(kKeyEscape);  // the field leaves it to the windows around it
  Frame(20, 20);
  // Hiding is the override's own doing, so it shows that the key got past the field to the derived
  // window.
  EXPECT_EQ(closing->visible, 0);
  EXPECT_TRUE(FrameContext().TookKey());
}

// The program reads Escape first, as a game's quit key does: the open list still closes, and the
// toolkit says it took the key.
TEST_F(RoutingTest, AnOpenDropdownClosesOnEscapeWhateverTheProgramReadsFirst) {
  // Uses PressKey, which the program's own count sees as well, where other tests only stage a key
  // for the toolkit.
  auto dropdown = TDropdown::CreateDropdown(10, 10, 150, 20, nullptr, nullptr);
  dropdown->InitDropdown({"a", "b", "c"});
  window->AddGadget(dropdown);
  Frame(20, 20, 1);
  ASSERT_TRUE(dropdown->IsOpen());
  platform.PressKey(kKeyEscape);
  // This read uses up the program's count before the frame begins. The list still closes
  // afterwards, so routing cannot depend on that count.
  EXPECT_EQ(platform.KeyPresses(kKeyEscape), 1) << "the program's own count";
  Frame(300, 300);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_TRUE(FrameContext().TookKey());
  platform.PressKey(kKeyEscape);
  Frame(300, 300);
  EXPECT_FALSE(FrameContext().TookKey()) << "closed, the dropdown leaves Escape to the program";
  // The other order: the frame ran first, and the press is still there for the program to read.
  EXPECT_EQ(platform.KeyPresses(kKeyEscape), 1);
}

// One press has to give the input both its switched-on state and the focus, with navigation on.
// The two must stay together: a press outside ends both.
TEST_F(RoutingTest, WithNavigationOnATextInputTakesTypingAfterOnePress) {
  KeyboardFocus().SetNavigation(true);
  auto input = TInput::CreateInput(10, 10, 200, 100, MakeImage(), nullptr);
  input->InitInput(20, 2);
  window->AddGadget(input);
  CallbackLog log;
  input->OnSwitch = log.Switch();
  Frame(20, 20, 1);
  EXPECT_EQ(input->switch_, 1);
  EXPECT_TRUE(input->HasFocus());
  // The letter is given both as typed text and as a staged text event, and the input must still
  // hold it once, not as "aa".
  platform.Type(u"a");
  platform.StageText("a");
  Frame(20, 20);
  EXPECT_EQ(input->Text(), "a");
  // Switching on was reported once, and typing did not report it again.
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"switch", input.get()}}));
  Frame(20, 20, 1);  // a second press keeps the focus, and the typing
  EXPECT_EQ(input->switch_, 1);
  Frame(500, 500, 1);
  EXPECT_EQ(input->switch_, 0);
  EXPECT_FALSE(input->HasFocus());
}

// --- Presses -----------------------------------------------------------------------------------

TEST_F(RoutingTest, APressOnAnyGadgetRunsOnClickOnce) {
  // Holds a maker and not a gadget, so that each case builds its own only when its turn comes.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<TGadget>()> make;
  };
  const std::vector<Case> cases = {
      {"button",
       [] {
         auto button = TButton::CreateButton(10, 10, 100, 60, MakeImage(), nullptr);
         button->InitButton("b", false, ButtonKind::kPush, CaptionAlign::kCentred);
         return button;
       }},
      {"checkbox",
       [] {
         auto box = TCheckbox::CreateCheckbox(10, 10, 100, 60, MakeImage(), nullptr);
         box->InitCheckbox("");
         return box;
       }},
      {"label", [] { return TLabel::CreateLabel(10, 10, 100, 60, nullptr, nullptr); }},
      {"progress bar",
       [] { return TProgressBar::CreateProgressBar(10, 10, 100, 60, nullptr, nullptr); }},
      {"slider", [] { return TSlider::CreateSlider(10, 10, 100, 60, MakeImage(), nullptr); }},
      {"list box",
       [] {
         auto list = TListBox::CreateListBox(10, 10, 100, 60, nullptr, nullptr);
         list->InitListBox();
         list->SetItems({"a", "b"});
         return list;
       }},
      {"scroll bar", [] { return TScrollBar::CreateScrollBar(10, 10, 100, 60, nullptr, nullptr); }},
      {"text field",
       [] {
         auto field = TTextField::CreateTextField(10, 10, 100, 60, nullptr, nullptr);
         field->InitTextField(10);
         return field;
       }},
      {"editing input",
       [] {
         auto input = TInput::CreateInput(10, 10, 100, 60, MakeImage(), nullptr);
         input->InitInput(10, 1);
         // Already being edited before the press, to check that a click is still reported in that
         // state.
         input->editing = 1;
         return input;
       }},
      {"tabs",
       [] {
         auto tabs = TTabs::CreateTabs(10, 10, 100, 60, nullptr, nullptr);
         tabs->InitTabs({"one", "two"});
         return tabs;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use the same place, so a fresh window keeps the gadgets of earlier cases from
    // standing in the way of the press.
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    const std::shared_ptr<TGadget> gadget = c.make();
    CallbackLog log;
    gadget->OnClick = log.Click();
    window->AddGadget(gadget);
    // Two pixels inside the corner at (10, 10), which is within every gadget of the list whatever
    // it draws there.
    Frame(12, 12, 1);
    EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", gadget.get()}}));
    EXPECT_TRUE(FrameContext().TookPointer());
    // With the pointer still over the gadget but no new press, the callback must not run again.
    Frame(12, 12);
    EXPECT_EQ(log.calls.size(), 1U);
  }
}

// Presses go by turns to the row and to the page, and only those on the row may change the
// selection.
TEST_F(RoutingTest, APressOnATabSelectsIt) {
  auto tabs = TTabs::CreateTabs(10, 10, 300, 200, nullptr, nullptr);
  tabs->InitTabs({"one", "two"});
  window->AddGadget(tabs);
  // The rectangle is in canvas coordinates and can be asked for before the first frame, once the
  // tabs are set.
  const GadgetRect second = tabs->TabRect(1);
  Frame(static_cast<int>(second.x) + 2, static_cast<int>(second.y) + 2, 1);
  EXPECT_EQ(tabs->ActiveTab(), 1U);
  Frame(12, 100, 1);  // below the row, on the page
  EXPECT_EQ(tabs->ActiveTab(), 1U);
  tabs->SelectTab(0);  // as a key would, with the pointer over the page it hides
  const GadgetRect first = tabs->TabRect(0);
  // The last frame left the pointer over the second page, which the call above has just hidden. A
  // press routed by that stale position would be lost.
  Frame(static_cast<int>(second.x) + 2, static_cast<int>(second.y) + 2, 1);
  EXPECT_EQ(tabs->ActiveTab(), 1U) << "the page hidden under the pointer keeps no press from it";
  Frame(static_cast<int>(first.x) + 2, static_cast<int>(first.y) + 2, 1);
  EXPECT_EQ(tabs->ActiveTab(), 0U);
}

// The press falls on the list, a popup outside the dropdown's own rectangle, yet the focus must
// stay with the dropdown.
TEST_F(RoutingTest, PickingFromADropdownsListKeepsItFocused) {
  KeyboardFocus().SetNavigation(true);
  auto dropdown = TDropdown::CreateDropdown(10, 10, 150, 20, nullptr, nullptr);
  dropdown->InitDropdown({"a", "b", "c"});
  window->AddGadget(dropdown);
  Frame(20, 20, 1);
  ASSERT_TRUE(dropdown->IsOpen());
  ASSERT_TRUE(dropdown->HasFocus());
  // Copied while the list is open, because picking a choice closes it.
  const GadgetRect list = {dropdown->List()->pos.x, dropdown->List()->pos.y,
                           dropdown->List()->size.x, dropdown->List()->size.y};
  // Five pixels above the bottom edge is in the last of the three rows, hence "c".
  Frame(static_cast<int>(list.x) + 5, static_cast<int>(list.y + list.height) - 5, 1);
  EXPECT_EQ(dropdown->ChosenText(), "c");
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_TRUE(dropdown->HasFocus());
}

TEST_F(RoutingTest, ADropdownShowsNoTooltipWhileItsListIsOpen) {
  window->showTooltips = 1;
  // No delay, so a single frame with the pointer at rest is enough for the tooltip to be due.
  window->tooltipDelay = 0;
  auto dropdown = TDropdown::CreateDropdown(10, 10, 150, 20, nullptr, nullptr);
  dropdown->InitDropdown({"a", "b", "c"});
  dropdown->SetTooltip("Pick one");
  window->AddGadget(dropdown);
  Frame(20, 20);
  EXPECT_EQ(window->TooltipGadget(), dropdown);
  Frame(20, 20, 1);
  ASSERT_TRUE(dropdown->IsOpen());
  // A frame without a press, so that it is the open list, and not the press, that keeps the
  // tooltip away.
  Frame(20, 20);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  Frame(20, 20, 1);  // closes it
  Frame(20, 20);
  EXPECT_EQ(window->TooltipGadget(), dropdown);
}

// The press begins the drag, and the held button, which the platform reports separately, keeps it
// going. Both have to be staged for the first frame.
TEST_F(RoutingTest, ADragKeepsThePointerUntilTheButtonIsLetGo) {
  auto slider = TSlider::CreateSlider(100, 50, 200, 20, MakeImage(), nullptr);
  slider->InitSlider(MakeImage(20, 30), 0, 0, 100, 1, 0);
  window->AddGadget(slider);
  platform.HoldLeftButton(true);
  // The track starts at x = 100 and the thumb is 20 wide, so at value 0 the thumb covers 100 to
  // 120 and x = 110 is its middle.
  Frame(110, 60, 1);
  ASSERT_TRUE(slider->Dragging());
  Frame(600, 500);  // far from the slider, still held
  EXPECT_TRUE(FrameContext().TookPointer());
  // The pointer at x = 600 is far past the track's end at 300, so the value stops at its upper
  // limit.
  EXPECT_DOUBLE_EQ(slider->value, 100);
  platform.HoldLeftButton(false);
  // The release is noticed in this frame, which no longer takes the pointer even though it has not
  // moved.
  Frame(600, 500);
  EXPECT_FALSE(slider->Dragging());
  EXPECT_FALSE(FrameContext().TookPointer());
  // Outside the 800 x 600 window as well, so nothing can claim the press.
  Frame(900, 700, 1);
  EXPECT_FALSE(FrameContext().TookPointer()) << "a press beside every gadget";
}

// --- The frame ---------------------------------------------------------------------------------

// A program that begins the frame itself knows what the toolkit took before any gadget updates,
// and the updates that follow route nothing again.
TEST_F(RoutingTest, AFrameBegunByTheProgramRoutesItsInputOnce) {
  // The focus is set in an ordinary frame first, because the text staged later goes to whichever
  // gadget holds it when the frame begins.
  auto field = TTextField::CreateTextField(10, 10, 100, 20, nullptr, nullptr);
  field->InitTextField(10);
  window->AddGadget(field);
  Frame(20, 20, 1);
  ASSERT_TRUE(field->HasFocus());
  platform.StageText("a");
  // Routing happens inside this call, so the field already has the "a" before the window updates.
  FrameContext().BeginFrame();
  EXPECT_TRUE(FrameContext().InFrame());
  EXPECT_TRUE(FrameContext().TookKey());
  EXPECT_EQ(field->Text(), "a");
  platform.StageText("b");  // after the frame began: the next frame's
  // This update finds a frame open and joins it. If it began another, the "b" would arrive here
  // and not in the next frame.
  window->Update(0);
  EXPECT_EQ(field->Text(), "a");
  FrameContext().EndFrame();
  EXPECT_FALSE(FrameContext().InFrame());
  // Only now does a new frame begin, which picks up the waiting "b".
  Frame(20, 20);
  EXPECT_EQ(field->Text(), "ab");
}

// The program ends the frame itself, before ShowFrame (here the platform's frame end): the popups
// are drawn once, and the next frame ends with the platform again.
TEST_F(RoutingTest, AFrameEndedByTheProgramEndsOnce) {
  // A probe that counts its draws. Popups are drawn by the end of the frame, so the count tells
  // how often a frame really ended.
  auto popup = std::make_shared<ProbeGadget>();
  popup->InitGadget(0, 0, 10, 10, MakeImage(), nullptr);
  PopupLayer().Show(popup);
  window->Update(0);
  FrameContext().EndFrame();
  // The platform's end would normally close the toolkit's frame too. Here it finds none open and
  // must not draw the popup again.
  platform.EndFrame();
  EXPECT_EQ(popup->draws, 1);
  // Ending one frame by hand must not stick: this one is left to the platform, and the count goes
  // from 1 to 2.
  window->Update(0);
  platform.EndFrame();
  EXPECT_EQ(popup->draws, 2);
  EXPECT_FALSE(FrameContext().InFrame());
}

// Navigation is kept with the platform's context, so the flag is lost both on going to another
// platform and on coming back.
TEST_F(RoutingTest, EachPlatformHasAFrameContextOfItsOwn) {
  KeyboardFocus().SetNavigation(true);
  RecordingPlatform other;
  UsePlatform(&other);
  EXPECT_FALSE(KeyboardFocus().Navigation());
  // The fixture's platform is put back before the local one goes out of scope, so the installed
  // pointer does not outlive what it points to.
  UsePlatform(&platform);
  EXPECT_FALSE(KeyboardFocus().Navigation()) << "installed again, a platform starts afresh";
}

// --- One way to build a gadget -----------------------------------------------------------------

template <typename T, auto create>
constexpr bool kMadeAlike =
    std::is_same_v<decltype(create(0.0F, 0.0F, 0.0F, 0.0F, ImageRef{}, std::shared_ptr<TGadget>{})),
                   std::shared_ptr<T>>;
// Checked at compile time without calling anything: the function must accept four floats, a
// picture and a parent, and return a shared pointer to exactly its own type. One returning a
// pointer to the base fails, and so does an overloaded name, which cannot be passed as the
// template argument.
static_assert(kMadeAlike<TWindow, &TWindow::CreateWindow>);
static_assert(kMadeAlike<TButton, &TButton::CreateButton>);
static_assert(kMadeAlike<TInput, &TInput::CreateInput>);
static_assert(kMadeAlike<TSlider, &TSlider::CreateSlider>);
static_assert(kMadeAlike<TCheckbox, &TCheckbox::CreateCheckbox>);
static_assert(kMadeAlike<TLabel, &TLabel::CreateLabel>);
static_assert(kMadeAlike<TProgressBar, &TProgressBar::CreateProgressBar>);
static_assert(kMadeAlike<TPanel, &TPanel::CreatePanel>);
static_assert(kMadeAlike<TListBox, &TListBox::CreateListBox>);
static_assert(kMadeAlike<TScrollBar, &TScrollBar::CreateScrollBar>);
static_assert(kMadeAlike<TScrollArea, &TScrollArea::CreateScrollArea>);
static_assert(kMadeAlike<TTabs, &TTabs::CreateTabs>);
static_assert(kMadeAlike<TDropdown, &TDropdown::CreateDropdown>);
static_assert(kMadeAlike<TTextField, &TTextField::CreateTextField>);
static_assert(kMadeAlike<TDialog, &TDialog::CreateDialog>);
static_assert(kMadeAlike<TOnScreenKeyboard, &TOnScreenKeyboard::CreateOnScreenKeyboard>);
static_assert(kMadeAlike<TButtonPrompt, &TButtonPrompt::CreateButtonPrompt>);

// Made alike, each is placed, shown, attached and drawn or not by its kind: the Parts' three need
// a picture, every other draws a look of its own without one.
TEST_F(RoutingTest, EveryGadgetIsMadeTheSameWay) {
  // The gadgets are built with no picture, so the last member alone tells the two groups apart.
  struct Case {
    const char* name;
    std::shared_ptr<TGadget> gadget;
    bool drawnWithoutPicture;
  };
  const Case cases[] = {
      {"window", TWindow::CreateWindow(5, 6, 70, 80, nullptr, window), false},
      {"button", TButton::CreateButton(5, 6, 70, 80, nullptr, window), false},
      {"input", TInput::CreateInput(5, 6, 70, 80, nullptr, window), false},
      {"slider", TSlider::CreateSlider(5, 6, 70, 80, nullptr, window), false},
      {"checkbox", TCheckbox::CreateCheckbox(5, 6, 70, 80, nullptr, window), false},
      {"label", TLabel::CreateLabel(5, 6, 70, 80, nullptr, window), true},
      {"progress bar", TProgressBar::CreateProgressBar(5, 6, 70, 80, nullptr, window), true},
      {"panel", TPanel::CreatePanel(5, 6, 70, 80, nullptr, window), true},
      {"list box", TListBox::CreateListBox(5, 6, 70, 80, nullptr, window), true},
      {"scroll bar", TScrollBar::CreateScrollBar(5, 6, 70, 80, nullptr, window), true},
      {"scroll area", TScrollArea::CreateScrollArea(5, 6, 70, 80, nullptr, window), true},
      {"tabs", TTabs::CreateTabs(5, 6, 70, 80, nullptr, window), true},
      {"dropdown", TDropdown::CreateDropdown(5, 6, 70, 80, nullptr, window), true},
      {"text field", TTextField::CreateTextField(5, 6, 70, 80, nullptr, window), true},
      {"dialog", TDialog::CreateDialog(5, 6, 70, 80, nullptr, window), true},
      {"on-screen keyboard",
       TOnScreenKeyboard::CreateOnScreenKeyboard(5, 6, 70, 80, nullptr, window), true},
      {"button prompt", TButtonPrompt::CreateButtonPrompt(5, 6, 70, 80, nullptr, window), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read through the base class, since everything checked below is common to all gadgets.
    const TGadget& gadget = *c.gadget;
    EXPECT_EQ(gadget.pos.x, 5);
    EXPECT_EQ(gadget.pos.y, 6);
    EXPECT_EQ(gadget.size.x, 70);
    EXPECT_EQ(gadget.size.y, 80);
    EXPECT_EQ(gadget.visible, 1);
    EXPECT_EQ(gadget.enabled, 1);
    // The parent is held weakly, hence the lock. It comes from the create function alone, as none
    // of these gadgets is added to the window.
    EXPECT_EQ(gadget.parent.lock(), window);
    // A flag of 1 marks a gadget that is not drawn, as with a button that has no picture, and 0
    // one that draws its own look, such as a label.
    EXPECT_EQ(gadget.flag, c.drawnWithoutPicture ? 0 : 1);
  }
}

}  // namespace
}  // namespace brindlecove
