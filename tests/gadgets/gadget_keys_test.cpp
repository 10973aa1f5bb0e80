// The keys that the toolkit's gadgets take while keyboard navigation is on, fed straight to
// TakeKey, and the focus stops they offer with it on and off.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/radio_group.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/tabs.h"
#include "brindlecove/platform/keys.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr KeyModifiers kNone = KeyModifiers::kNone;

KeyboardEvent Key(int key, KeyModifiers modifiers = kNone, bool repeat = false) {
  return {key, modifiers, repeat, {}};
}

KeyboardEvent Repeat(int key) {
  return Key(key, kNone, true);
}

// Counts the calls of the callbacks it hands out.
struct Counter {
  int calls = 0;
  TGadgetCallback Callback() {
    // The closure keeps this counter's address, so a Counter must stay where it is and outlive the
    // last event that can reach the callback; a copy of the counter would not see the calls.
    return [this](TGadget&) {
      ++calls;
      return 0;
    };
  }
};

// How many of the events the gadget took.
int Feed(TGadget& gadget, const std::vector<KeyboardEvent>& events) {
  int taken = 0;
  for (const KeyboardEvent& event : events) taken += gadget.TakeKey(event) ? 1 : 0;
  return taken;
}

// Turns keyboard navigation on for each test. Focus, navigation mode and popups are reached
// through free functions, not fixture members, so what a test leaves there is undone in TearDown,
// ahead of the platform's own teardown.
class GadgetKeysTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    KeyboardFocus().SetNavigation(true);
  }
  void TearDown() override {
    // Dropping the focus comes first: it makes a dropdown that holds it close its list, as
    // LosingTheFocusClosesTheList shows, and PopupLayer().Clear() then removes whatever popups are
    // left.
    KeyboardFocus().Clear();
    KeyboardFocus().SetNavigation(false);
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }
};

std::shared_ptr<TButton> MakeButton(TButton::KindCode kind) {
  auto button = TButton::CreateButton(0, 0, 40, 20, MakeImage(), nullptr);
  button->InitButton(u"OK", 0, kind, TButton::kCentred);
  return button;
}

std::shared_ptr<TSlider> MakeSlider(double minimum, double maximum, double step, double value) {
  auto slider = TSlider::CreateSlider(0, 0, 200, 20, MakeImage(), nullptr);
  slider->InitSlider(MakeImage(10, 20), 0, minimum, maximum, step, value);
  return slider;
}

std::shared_ptr<TListBox> MakeList(ListSelection mode, std::size_t items) {
  // 20-pixel rows in a 1-pixel border: four rows show whole.
  auto list = TListBox::CreateListBox(0, 0, 150, 82, nullptr, nullptr);
  list->InitListBox(mode, 20);
  for (std::size_t i = 0; i < items; ++i) list->AddItem("Item " + std::to_string(i));
  return list;
}

std::shared_ptr<TScrollBar> MakeBar() {
  auto bar = TScrollBar::CreateScrollBar(0, 0, 12, 100, nullptr, nullptr);
  // Content of 1000 seen through a view of 100 leaves offsets from 0 to 900.
  bar->SetRange(1000, 100);
  return bar;
}

std::shared_ptr<TTabs> MakeTabs() {
  auto tabs = TTabs::CreateTabs(0, 0, 300, 200, nullptr, nullptr);
  for (const char* title : {"One", "Two", "Three"}) tabs->AddTab(title);
  return tabs;
}

TEST_F(GadgetKeysTest, EveryGadgetTakesTheFocusAndKeysOnlyWhileNavigationIsOn) {
  auto checkbox = TCheckbox::CreateCheckbox(0, 0, 100, 20, MakeImage(), nullptr);
  auto dropdown = TDropdown::CreateDropdown(0, 0, 100, 20, nullptr, nullptr);
  dropdown->InitDropdown({"a", "b"}, 0);
  const std::vector<std::shared_ptr<TGadget>> gadgets = {MakeButton(TButton::kPushCode),
                                                         MakeButton(TButton::kSwitchCode),
                                                         checkbox,
                                                         MakeSlider(0, 10, 1, 5),
                                                         MakeList(ListSelection::kSingle, 3),
                                                         MakeBar(),
                                                         dropdown,
                                                         MakeTabs()};
  for (const auto& gadget : gadgets) {
    const TGadget& type = *gadget;
    // typeid of a reference to a polymorphic object gives its dynamic type, so a failure names the
    // gadget's real class; the two buttons still print alike.
    EXPECT_TRUE(gadget->TakesFocus()) << typeid(type).name();
  }

  KeyboardFocus().SetNavigation(false);
  for (const auto& gadget : gadgets) {
    const TGadget& type = *gadget;
    SCOPED_TRACE(typeid(type).name());
    Counter clicks;
    gadget->OnClick = clicks.Callback();
    EXPECT_FALSE(gadget->TakesFocus());
    // Covers the press keys, the movement keys and Alt+Down, which would open the closed dropdown
    // if navigation were on.
    EXPECT_EQ(Feed(*gadget, {Key(kKeySpace), Key(kKeyEnter), Key(kKeyRight), Key(kKeyDown),
                             Key(kKeyEnd), Key(kKeyDown, KeyModifiers::kAlt)}),
              0);
    EXPECT_EQ(clicks.calls, 0);
    EXPECT_EQ(gadget->switch_, 0);
  }
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Chosen(), 0U);
}

TEST_F(GadgetKeysTest, PartsThatTheirOwnerDrivesAreNoTabStops) {
  auto list = MakeList(ListSelection::kSingle, 20);
  // Twenty 20-pixel rows make 400 against the 80 that show. Asserting that the bar is needed means
  // the refusal below comes from being the list's own part, not from having nothing to scroll.
  ASSERT_TRUE(list->ScrollBar()->Needed());
  EXPECT_FALSE(list->ScrollBar()->TakesFocus());
  auto dropdown = TDropdown::CreateDropdown(0, 0, 100, 20, nullptr, nullptr);
  EXPECT_FALSE(dropdown->List()->TakesFocus());
  auto bar = MakeBar();
  bar->SetRange(50, 100);
  EXPECT_FALSE(bar->TakesFocus()) << "nothing to scroll";
}

// One row of the press table: taken counts the keys for which TakeKey returned true, clicks the
// OnClick calls and switchedOn the OnSwitch calls. OnSwitch runs only when the switch goes on,
// hence two clicks but one switch call for "on and off".
struct PressCase {
  const char* name;
  TButton::KindCode kind;
  std::vector<KeyboardEvent> keys;
  int taken;
  int clicks;
  int switchedOn;
  std::uint8_t finalSwitch;
};

// A key press is a press inside: a push button's switch flips too, as under the pointer.
TEST_F(GadgetKeysTest, SpaceOrEnterPressesAButtonOrCheckboxOnceAndRepeatsAndChordsDoNot) {
  // Key code 0 with the text of a space: typed text by itself must not press a button.
  const KeyboardEvent typedSpace{0, kNone, false, " "};
  // In the held-space row two events give one taken, so the repeat is refused outright rather than
  // taken and ignored. Ctrl, Alt and Shift each turn a press key into a chord that is left
  // untaken.
  const std::vector<PressCase> cases = {
      {"push: space", TButton::kPushCode, {Key(kKeySpace)}, 1, 1, 1, 1},
      {"push: enter", TButton::kPushCode, {Key(kKeyEnter)}, 1, 1, 1, 1},
      {"push: held space", TButton::kPushCode, {Key(kKeySpace), Repeat(kKeySpace)}, 1, 1, 1, 1},
      {"push: chords",
       TButton::kPushCode,
       {Key(kKeySpace, KeyModifiers::kCtrl), Key(kKeyEnter, KeyModifiers::kAlt),
        Key(kKeySpace, KeyModifiers::kShift)},
       0,
       0,
       0,
       0},
      {"push: other keys and text",
       TButton::kPushCode,
       {Key(KeyLetter('a')), Key(kKeyDown), typedSpace},
       0,
       0,
       0,
       0},
      {"switch: on", TButton::kSwitchCode, {Key(kKeySpace)}, 1, 1, 1, 1},
      {"switch: on and off", TButton::kSwitchCode, {Key(kKeySpace), Key(kKeyEnter)}, 2, 2, 1, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto check = [&c](TGadget& gadget) {
      Counter clicks;
      Counter switches;
      gadget.OnClick = clicks.Callback();
      gadget.OnSwitch = switches.Callback();
      EXPECT_EQ(Feed(gadget, c.keys), c.taken);
      EXPECT_EQ(clicks.calls, c.clicks);
      EXPECT_EQ(switches.calls, c.switchedOn);
      EXPECT_EQ(gadget.switch_, c.finalSwitch);
    };
    // The shared_ptr returned here is a temporary that lives to the end of the full expression,
    // which keeps the gadget alive for the whole check.
    check(*MakeButton(c.kind));
    // A checkbox is pressed as a switch button is.
    if (c.kind == TButton::kSwitchCode)
      check(*TCheckbox::CreateCheckbox(0, 0, 100, 20, MakeImage(), nullptr));
  }
}

// Four radio buttons in a group, the second on.
class RadioKeysTest : public GadgetKeysTest {
 protected:
  void SetUp() override {
    GadgetKeysTest::SetUp();
    group = TRadioGroup::CreateRadioGroup();
    for (auto& radio : radios) {
      radio = MakeButton(TButton::kRadioCode);
      radio->JoinGroup(group);
      radio->OnClick = clicks.Callback();
    }
    group->Select(*radios[1]);
  }

  // Index of the lowest radio whose switch_ is set, or -1 when none is. It reads the bytes rather
  // than asking the group, so a test that writes switch_ directly sees what it wrote.
  int On() const {
    for (int i = 0; i < 4; ++i) {
      if (radios[i]->switch_ != 0) return i;
    }
    return -1;
  }

  std::shared_ptr<TRadioGroup> group;
  std::array<std::shared_ptr<TButton>, 4> radios;
  Counter clicks;
};

TEST_F(RadioKeysTest, TheGroupIsOneTabStopAtItsChosenOrElseItsFirstShownRadio) {
  const auto stops = [this] {
    std::vector<int> at;
    for (int i = 0; i < 4; ++i) {
      if (radios[i]->TakesFocus()) at.push_back(i);
    }
    return at;
  };
  EXPECT_EQ(stops(), std::vector<int>{1});
  // Clearing the byte directly leaves the group with no radio on, so the stop falls to radio 0;
  // disabling that one moves it on to radio 1.
  radios[1]->switch_ = 0;
  EXPECT_EQ(stops(), std::vector<int>{0});
  radios[0]->SetEnabled(0);
  EXPECT_EQ(stops(), std::vector<int>{1});
  radios[2]->switch_ = 1;
  radios[2]->SetVisible(0);
  EXPECT_EQ(stops(), std::vector<int>{1}) << "a hidden chosen radio is passed over";
  EXPECT_TRUE(KeyboardFocus().SetFocus(radios[1]));
}

struct RadioCase {
  const char* name;
  std::vector<KeyboardEvent> keys;
  int on;  // after the keys; the focus is there too
  int clicks;
};

TEST_F(RadioKeysTest, ArrowsPressTheNeighbourWrappingAroundAndTheFocusFollows) {
  // The rows start at radio 1, so two ups go 0, 3. In the last row End moves nothing: three rights
  // go 2, 3, 0 with three clicks, whereas a jump by End would add a fourth click and finish at 2.
  const std::vector<RadioCase> cases = {
      {"right", {Key(kKeyRight)}, 2, 1},
      {"down twice", {Key(kKeyDown), Repeat(kKeyDown)}, 3, 2},
      {"left", {Key(kKeyLeft)}, 0, 1},
      {"up wraps from the first to the last", {Key(kKeyUp), Key(kKeyUp)}, 3, 2},
      {"right wraps from the last to the first",
       {Key(kKeyEnd), Key(kKeyRight), Key(kKeyRight), Key(kKeyRight)},
       0,
       3},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.name);
    group->Select(*radios[1]);
    // Zeroed after the Select above, so that only presses made by the keys are counted.
    clicks.calls = 0;
    ASSERT_TRUE(KeyboardFocus().SetFocus(radios[1]));
    for (const KeyboardEvent& key : c.keys) {
      // The focus is looked up again for each key, so the next arrow goes to the radio that the
      // last one moved to.
      const auto focused = std::static_pointer_cast<TButton>(KeyboardFocus().Focused());
      focused->TakeKey(key);
    }
    EXPECT_EQ(On(), c.on);
    EXPECT_EQ(KeyboardFocus().Focused(), radios[c.on]);
    EXPECT_EQ(clicks.calls, c.clicks);
  }
}

TEST_F(RadioKeysTest, ArrowsSkipRadiosThatCannotTakeThemAndSpaceChoosesTheFocusedOne) {
  radios[2]->SetEnabled(0);
  radios[3]->SetVisible(0);
  // Radio 2 is disabled and radio 3 hidden, so Right from 1 passes both and wraps to 0.
  EXPECT_TRUE(radios[1]->TakeKey(Key(kKeyRight)));
  EXPECT_EQ(On(), 0);

  radios[0]->switch_ = 0;  // none on: the stop is the first radio
  ASSERT_TRUE(radios[0]->TakesFocus());
  EXPECT_EQ(On(), -1);
  EXPECT_TRUE(radios[0]->TakeKey(Key(kKeySpace)));
  EXPECT_EQ(On(), 0);

  radios[1]->SetEnabled(0);
  radios[0]->TakeKey(Key(kKeyRight));
  EXPECT_EQ(On(), 0) << "no other radio to go to";

  // A radio that joined no group has no neighbours, so the arrow is left untaken.
  auto lone = MakeButton(TButton::kRadioCode);
  EXPECT_FALSE(lone->TakeKey(Key(kKeyRight)));
}

// One row of the slider table. OnChange follows changes of value rather than keys, so changes
// falls below taken when a key meets the end of the range.
struct SliderCase {
  const char* name;
  double minimum, maximum, step, start;
  std::vector<KeyboardEvent> keys;
  int taken;
  double value;
  int changes;
};

TEST_F(GadgetKeysTest, SliderKeysStepPageAndGoToTheEndsThroughOnChange) {
  // Without a step, Right moves by 200 / 100 = 2. A page is a tenth of the range but no less than
  // the step: 10 / 10 = 1 gives way to 5, so 10 falls to 5. With a step of 3 the maximum 10 lies
  // off the grid: Left from it lands on 9, not 7, and Right from 9 is held to 10, not 12.
  const std::vector<SliderCase> cases = {
      {"right and up step up", 0, 10, 1, 5, {Key(kKeyRight), Key(kKeyUp)}, 2, 7, 2},
      {"left and down step down", 0, 10, 1, 5, {Key(kKeyLeft), Key(kKeyDown)}, 2, 3, 2},
      {"repeats act", 0, 10, 2, 4, {Key(kKeyRight), Repeat(kKeyRight)}, 2, 8, 2},
      {"no step: a hundredth of the range", 0, 200, 0, 100, {Key(kKeyRight)}, 1, 102, 1},
      {"page up: a tenth", 0, 100, 1, 50, {Key(kKeyPageUp)}, 1, 60, 1},
      {"page down: at least a step", 0, 10, 5, 10, {Key(kKeyPageDown)}, 1, 5, 1},
      {"home and end", 0, 10, 1, 5, {Key(kKeyHome), Key(kKeyEnd)}, 2, 10, 2},
      {"stays at the top", 0, 10, 1, 10, {Key(kKeyRight), Key(kKeyEnd)}, 2, 10, 0},
      {"off-step top: down to the last whole step", 0, 10, 3, 10, {Key(kKeyLeft)}, 1, 9, 1},
      {"to the off-step top", 0, 10, 3, 9, {Key(kKeyRight)}, 1, 10, 1},
      {"tenths of a unit", 0, 1, 0.1, 0.3, {Key(kKeyLeft), Key(kKeyLeft)}, 2, 0.1, 2},
      {"chords are not taken", 0, 10, 1, 5, {Key(kKeyRight, KeyModifiers::kCtrl)}, 0, 5, 0},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto slider = MakeSlider(c.minimum, c.maximum, c.step, c.start);
    Counter changes;
    slider->OnChange = changes.Callback();
    EXPECT_EQ(Feed(*slider, c.keys), c.taken);
    // Tenths have no exact binary form, so stepping from 0.3 to 0.1 can leave a rounding error
    // that an exact comparison would reject.
    EXPECT_NEAR(slider->value, c.value, 1e-9);
    EXPECT_EQ(changes.calls, c.changes);
  }
}

TEST_F(GadgetKeysTest, ScrollBarKeysStepPageAndGoToTheEnds) {
  auto bar = MakeBar();  // 1000 long in a view of 100, steps of 20
  Counter scrolls;
  bar->OnScroll = scrolls.Callback();
  // The bar keeps its offset from row to row, so the order matters. A page is the view's 100, so
  // 40 goes to 140, and the arrows of both axes work. Up at 0 and Page Down at 900 change nothing
  // but are still taken.
  const std::vector<std::pair<KeyboardEvent, float>> steps = {
      {Key(kKeyDown), 20}, {Repeat(kKeyRight), 40}, {Key(kKeyPageDown), 140},
      {Key(kKeyUp), 120},  {Key(kKeyPageUp), 20},   {Key(kKeyLeft), 0},
      {Key(kKeyUp), 0},    {Key(kKeyEnd), 900},     {Key(kKeyPageDown), 900},
      {Key(kKeyHome), 0},
  };
  for (const auto& [key, offset] : steps) {
    EXPECT_TRUE(bar->TakeKey(key)) << key.key;
    EXPECT_EQ(bar->Offset(), offset) << key.key;
  }
  // Ten keys, less the two that found the bar already at an end: OnScroll runs only when the
  // offset changes.
  EXPECT_EQ(scrolls.calls, 8);
  EXPECT_FALSE(bar->TakeKey(Key(kKeySpace)));
  EXPECT_FALSE(bar->TakeKey(Key(kKeyDown, KeyModifiers::kShift)));
}

struct ListCase {
  const char* name;
  std::vector<KeyboardEvent> keys;
  std::optional<std::size_t> selected;
  int selects;
  float scroll;  // rows are 20 high, four show
};

TEST_F(GadgetKeysTest, SingleListKeysMoveTheSelectionIntoView) {
  // Ten rows are 200 high in a view of 80, so the offset tops out at 120. Scrolling goes only as
  // far as needed: row 4 ends at 100, so the offset becomes 20, and Page Up from 9 goes four rows
  // to 5, whose top is at 100. Page Down goes 4, 8 and then stops at 9.
  const std::vector<ListCase> cases = {
      {"down from none: the first", {Key(kKeyDown)}, 0, 1, 0},
      {"up from none: the first", {Key(kKeyUp)}, 0, 1, 0},
      {"down, held", {Key(kKeyDown), Repeat(kKeyDown), Repeat(kKeyDown)}, 2, 3, 0},
      {"down past the view",
       {Key(kKeyHome), Key(kKeyDown), Key(kKeyDown), Key(kKeyDown), Key(kKeyDown)},
       4,
       5,
       20},
      {"up at the top", {Key(kKeyHome), Key(kKeyUp)}, 0, 1, 0},
      {"end", {Key(kKeyEnd)}, 9, 1, 120},
      {"end, then a page up", {Key(kKeyEnd), Key(kKeyPageUp)}, 5, 2, 100},
      {"page down twice, then past the end",
       {Key(kKeyHome), Key(kKeyPageDown), Key(kKeyPageDown), Key(kKeyPageDown)},
       9,
       4,
       120},
      {"end, then home", {Key(kKeyEnd), Key(kKeyHome)}, 0, 2, 0},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = MakeList(ListSelection::kSingle, 10);
    Counter selects;
    list->OnSelect = selects.Callback();
    // Keys that move nothing, such as Up on the first row, must still be taken, so the count
    // equals the number sent.
    EXPECT_EQ(Feed(*list, c.keys), static_cast<int>(c.keys.size()));
    EXPECT_EQ(list->Selected(), c.selected);
    EXPECT_EQ(list->SelectedItems().size(), 1U);
    EXPECT_EQ(selects.calls, c.selects);
    EXPECT_EQ(list->ScrollOffset(), c.scroll);
  }
}

TEST_F(GadgetKeysTest, ListKeysGoOnFromWhereThePointerOrTheProgramLeftTheSelection) {
  auto list = MakeList(ListSelection::kSingle, 10);
  // PressItem plays the pointer's part and Select the program's; the next arrow must start from
  // the item each one left selected.
  list->PressItem(6);
  list->TakeKey(Key(kKeyDown));
  EXPECT_EQ(list->Selected(), 7U);
  list->Select(2);
  list->TakeKey(Key(kKeyUp));
  EXPECT_EQ(list->Selected(), 1U);
  // Item 1 becomes item 0 on the removal, so Down leads to 1; counting on from the old index would
  // lead to 2.
  list->RemoveItem(0);
  list->TakeKey(Key(kKeyDown));
  EXPECT_EQ(list->Selected(), 1U) << "the selected item moved up with the removal";
}

TEST_F(GadgetKeysTest, EnterPressesTheSelectedItemAndAnEmptyListTakesNothing) {
  auto list = MakeList(ListSelection::kSingle, 3);
  Counter presses;
  list->OnItemPress = presses.Callback();
  EXPECT_FALSE(list->TakeKey(Key(kKeyEnter))) << "nothing selected: left to the default button";
  list->TakeKey(Key(kKeyDown));
  EXPECT_TRUE(list->TakeKey(Key(kKeyEnter)));
  // A repeated Enter is taken without pressing again, unlike a button's held Space, which is
  // refused.
  EXPECT_TRUE(list->TakeKey(Repeat(kKeyEnter)));
  EXPECT_EQ(presses.calls, 1);
  EXPECT_FALSE(list->TakeKey(Key(kKeyLeft)));
  EXPECT_FALSE(list->TakeKey(Key(kKeyDown, KeyModifiers::kShift)));

  auto empty = MakeList(ListSelection::kSingle, 0);
  EXPECT_EQ(Feed(*empty, {Key(kKeyDown), Key(kKeyEnd), Key(kKeySpace), Key(kKeyEnter)}), 0);
}

TEST_F(GadgetKeysTest, MultipleListArrowsMoveTheOutlineAndSpaceTogglesWhereItIs) {
  auto list = MakeList(ListSelection::kMultiple, 10);
  Counter selects;
  list->OnSelect = selects.Callback();
  // The press selects item 1 and puts the outline there, the first of four OnSelect calls. Two
  // downs move the outline to 3, where Space adds it (second call); End moves only the outline, to
  // 9.
  list->PressItem(1);
  Feed(*list, {Key(kKeyDown), Key(kKeyDown), Key(kKeySpace), Key(kKeyEnd)});
  EXPECT_EQ(list->SelectedItems(), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(list->ScrollOffset(), 120) << "the outlined item is scrolled into view";
  // Space adds 9 (third call) and its repeat is ignored, or 9 would drop out again. Home and Down
  // bring the outline to 1, where Space takes 1 out (fourth call).
  Feed(*list, {Key(kKeySpace), Repeat(kKeySpace), Key(kKeyHome), Key(kKeyDown), Key(kKeySpace)});
  EXPECT_EQ(list->SelectedItems(), (std::vector<std::size_t>{3, 9}));
  EXPECT_EQ(selects.calls, 4);

  // The outline is drawn round the keyboard's item (the second row) only while the list has the
  // focus and the keyboard is in use: a press (or SetFocus) alone shows none.
  const auto outline = [&] {
    platform.rects.clear();
    platform.rectColors.clear();
    list->Draw();
    std::vector<RectDraw> ring;
    // The two vectors run in parallel, so index i names the same rectangle in both.
    for (std::size_t i = 0; i < platform.rects.size(); ++i) {
      if (platform.rectColors[i] == KeyboardFocus().ringColor) ring.push_back(platform.rects[i]);
    }
    return ring;
  };
  EXPECT_TRUE(outline().empty());
  ASSERT_TRUE(KeyboardFocus().SetFocus(list));
  EXPECT_TRUE(outline().empty());
  // The two keys cancel out, leaving the outline on row 1 while counting as keyboard use. They are
  // only staged here and reach the list through the frame change that follows.
  platform.StageKey(kKeyDown);
  platform.StageKey(kKeyUp);
  FrameContext().EndFrame();
  FrameContext().BeginFrame();
  const std::vector<RectDraw> ring = outline();
  ASSERT_EQ(ring.size(), 4U);
  // A border of 1 plus one 20-pixel row above, with the scroll back at 0 since Home, puts the top
  // at 21.
  EXPECT_EQ(ring[0].y, 21);
}

// Starts at item 1 of four, with one item above and two below, and attaches OnChange after the
// initial choice so that only later choices are counted.
class DropdownKeysTest : public GadgetKeysTest {
 protected:
  void SetUp() override {
    GadgetKeysTest::SetUp();
    dropdown = TDropdown::CreateDropdown(100, 100, 150, 20, nullptr, nullptr);
    dropdown->InitDropdown({"a", "b", "c", "d"}, 1);
    dropdown->OnChange = changes.Callback();
  }

  std::shared_ptr<TDropdown> dropdown;
  Counter changes;
};

TEST_F(DropdownKeysTest, ClosedUpAndDownChooseAtOnceAndThePressKeysOpen) {
  // From 1 the keys lead to 2, 3 and 3 again: the last is taken but has no item beyond to go to,
  // hence two OnChange calls.
  EXPECT_EQ(Feed(*dropdown, {Key(kKeyDown), Key(kKeyDown), Key(kKeyDown)}), 3);
  EXPECT_EQ(dropdown->Chosen(), 3U);
  EXPECT_EQ(changes.calls, 2);
  EXPECT_EQ(dropdown->Caption(), "d");
  Feed(*dropdown, {Key(kKeyUp), Key(kKeyHome)});
  EXPECT_EQ(dropdown->Chosen(), 0U);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_FALSE(dropdown->TakeKey(Key(kKeyEscape)));
  EXPECT_FALSE(dropdown->TakeKey(Key(kKeyRight)));

  for (const KeyboardEvent& opener :
       {Key(kKeySpace), Key(kKeyEnter), Key(kKeyDown, KeyModifiers::kAlt)}) {
    // Escape shuts the list after each opener, so the next one again finds the dropdown closed.
    SCOPED_TRACE(opener.key);
    EXPECT_TRUE(dropdown->TakeKey(opener));
    EXPECT_TRUE(dropdown->IsOpen());
    EXPECT_TRUE(dropdown->TakeKey(Key(kKeyEscape)));
    EXPECT_FALSE(dropdown->IsOpen());
  }
  EXPECT_EQ(dropdown->switch_, 0);
}

TEST_F(DropdownKeysTest, OpenTheListMovesAndEnterChoosesOrEscapeLeavesTheChoice) {
  dropdown->Open();
  // The open list starts at the choice, 1, so two downs move its own selection to 3; the
  // dropdown's choice is a separate value that waits for Enter.
  Feed(*dropdown, {Key(kKeyDown), Key(kKeyDown)});
  EXPECT_EQ(dropdown->List()->Selected(), 3U);
  EXPECT_EQ(dropdown->Chosen(), 1U) << "moving in the open list chooses nothing yet";
  EXPECT_TRUE(dropdown->TakeKey(Key(kKeyEscape)));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Chosen(), 1U);
  EXPECT_EQ(changes.calls, 0);

  dropdown->Open();
  EXPECT_EQ(dropdown->List()->Selected(), 1U) << "reopened at the choice, not where it was left";
  Feed(*dropdown, {Key(kKeyUp), Key(kKeyEnter)});
  EXPECT_EQ(dropdown->Chosen(), 0U);
  EXPECT_EQ(changes.calls, 1);
  EXPECT_FALSE(dropdown->IsOpen());
  // IsOpen turns false at once, while the popup layer is asked only after the frame has ended.
  platform.EndFrame();
  EXPECT_FALSE(PopupLayer().IsShown(*dropdown->List()));
}

TEST_F(DropdownKeysTest, LosingTheFocusClosesTheList) {
  ASSERT_TRUE(KeyboardFocus().SetFocus(dropdown));
  dropdown->TakeKey(Key(kKeySpace));
  ASSERT_TRUE(dropdown->IsOpen());
  KeyboardFocus().Clear();
  EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(GadgetKeysTest, TabsLeftAndRightSelectTheNeighbourWithoutWrapping) {
  auto tabs = MakeTabs();
  Counter changes;
  tabs->OnChange = changes.Callback();
  // Left at the first tab and Right at the last are taken but stay put. The four real moves, to 1,
  // 2, 0 and 2, give the four OnChange calls.
  const std::vector<std::pair<KeyboardEvent, std::size_t>> steps = {
      {Key(kKeyLeft), 0},  {Key(kKeyRight), 1}, {Repeat(kKeyRight), 2},
      {Key(kKeyRight), 2}, {Key(kKeyHome), 0},  {Key(kKeyEnd), 2},
  };
  for (const auto& [key, active] : steps) {
    EXPECT_TRUE(tabs->TakeKey(key)) << key.key;
    EXPECT_EQ(tabs->ActiveTab(), active) << key.key;
    EXPECT_EQ(tabs->Page(active)->visible, 1);
  }
  EXPECT_EQ(changes.calls, 4);
  EXPECT_EQ(Feed(*tabs, {Key(kKeyUp), Key(kKeyDown), Key(kKeyPageUp), Key(kKeySpace),
                         Key(kKeyLeft, KeyModifiers::kCtrl)}),
            0);
  EXPECT_EQ(tabs->ActiveTab(), 2U);
}

}  // namespace
}  // namespace brindlecove
