// Keyboard focus: the order Tab follows, presses, the keys' way to the focused gadget and on to
// the default and cancel buttons, modal dialogs, and the ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Takes the focus while `takes` is set, and typed text and every key but those it leaves; logs
// what reached it and its focus changes.
class KeyProbe : public ProbeGadget {
 public:
  // The id is kept here as well as passed to the base, because FocusedId() reads it from the
  // probe.
  explicit KeyProbe(int id) : ProbeGadget(id), id(id) {}

  bool TakesFocus() const override { return takes; }
  // The key is logged before it is decided on, so `keys` also holds those the probe leaves. Typed
  // text has key 0 and is logged as its text; answering false passes the key on to the window's
  // buttons.
  bool TakeKey(const KeyboardEvent& event) override {
    keys.push_back(event.key != 0 ? std::to_string(event.key) : event.text);
    return std::ranges::find(leaves, event.key) == leaves.end();
  }
  // Logs true for a gain and false for a loss, so {true, false} means the focus came once and went
  // once.
  void FocusChanged(bool focused) override { changes.push_back(focused); }

  int id;
  bool takes = true;
  // Enter and Escape are left by default, so that they can go on to the default and cancel
  // buttons; a test that needs other keys left replaces the list.
  std::vector<int> leaves = {kKeyEnter, kKeyEscape};
  std::vector<std::string> keys;
  std::vector<bool> changes;
};

// The probe must be owned by a shared pointer before InitGadget runs, since that call enters it
// into the focus order and gadgets held otherwise are not registered.
std::shared_ptr<KeyProbe> MakeProbe(int id, float x, float y,
                                    const std::shared_ptr<TGadget>& parent = nullptr) {
  auto probe = std::make_shared<KeyProbe>(id);
  probe->InitGadget(x, y, 40, 20, MakeImage(), parent);
  return probe;
}

std::shared_ptr<TButton> MakeButton(float x, float y) {
  auto button = TButton::CreateButton(x, y, 40, 20, MakeImage(), nullptr);
  button->InitButton("", false, ButtonKind::kPush, CaptionAlign::kCentred);
  return button;
}

// A window with probes 1, 2 and 3 in a row, 50 pixels apart, and room below them.
class FocusTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    // Several tests call TearDown and SetUp again for each of their cases, so the probes of the
    // round before have to go first.
    probes.clear();
    for (int id = 1; id <= 3; ++id) Add(MakeProbe(id, static_cast<float>(50 * id), 10));
  }
  void TearDown() override {
    // Navigation belongs to the shared keyboard focus and would stay on for the next test, while
    // several tests rely on starting with it off.
    KeyboardFocus().SetNavigation(false);
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

 public:  // for the cases' lambdas
  void Add(std::shared_ptr<KeyProbe> probe) {
    // The window gets the probe first, because the next line moves the pointer away.
    window->AddGadget(probe);
    probes.push_back(std::move(probe));
  }
  // Ids count from 1 and positions from 0. Probes that a test appends continue the numbering, and
  // an id without a probe throws.
  KeyProbe& Probe(int id) { return *probes.at(static_cast<std::size_t>(id - 1)); }

  // Keys are staged before this call: Update hands them to the focus, and Draw then draws the ring
  // as that left it.
  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }
  void PressAt(int x, int y) {
    platform.SetPointer(x, y);
    Frame(1);
  }
  // The focused probe's id; 0 for none, -1 for a gadget that is no probe.
  static int FocusedId() {
    const std::shared_ptr<TGadget> focused = KeyboardFocus().Focused();
    if (!focused) return 0;
    const auto* probe = dynamic_cast<const KeyProbe*>(focused.get());
    return probe != nullptr ? probe->id : -1;
  }

  std::shared_ptr<TWindow> window;
  std::vector<std::shared_ptr<KeyProbe>> probes;
};

TEST_F(FocusTest, MoveFocusFollowsTheOrderAmongGadgetsThatCanTakeIt) {
  struct Case {
    const char* name;
    std::function<void(FocusTest&)> arrange;
    bool backward;
    std::vector<int> expected;  // the focus after each MoveFocus
  };
  // The probe itself stays visible and enabled; only the panel above it is hidden, which must be
  // enough to pass it over.
  const auto hiddenParent = [](FocusTest& t) {
    auto inner = TPanel::CreatePanel(0, 100, 200, 100, nullptr, nullptr);
    t.window->AddGadget(inner);
    auto probe = MakeProbe(4, 10, 110);
    inner->AddGadget(probe);
    t.probes.push_back(probe);
    inner->SetVisible(0);
  };
  // While the dialog is open only its own probe counts, so each move ends on 4 although probes 1
  // to 3 could take the focus.
  const auto modal = [](FocusTest& t) {
    auto dialog = TDialog::CreateDialog(0, 0, 200, 100, nullptr, nullptr);
    dialog->InitDialog("");
    auto probe = MakeProbe(4, 0, 0);
    dialog->Body()->AddGadget(probe);
    t.probes.push_back(probe);
    dialog->Open();
  };
  // With nothing focused, the first move goes to the first gadget in the order, or to the last
  // when going backward. The repeated initialisation shows that a gadget keeps its place: had
  // probe 1 gone to the end, the focus would start at 2.
  const Case cases[] = {
      {"initialisation order, wrapping", [](FocusTest&) {}, false, {1, 2, 3, 1}},
      {"backward, wrapping", [](FocusTest&) {}, true, {3, 2, 1, 3}},
      {"set order",
       [](FocusTest& t) {
         KeyboardFocus().SetOrder({t.probes[2], t.probes[0], t.probes[1]});
       },
       false,
       {3, 1, 2, 3}},
      {"set order, backward",
       [](FocusTest& t) {
         // Probe 2 is left out of the order and is passed over. Backward from nothing starts at
         // the end of {3, 1}, giving 1, then 3, then 1 again.
         KeyboardFocus().SetOrder({t.probes[2], t.probes[0]});
       },
       true,
       {1, 3, 1}},
      {"hidden", [](FocusTest& t) { t.Probe(2).SetVisible(0); }, false, {1, 3, 1}},
      {"disabled", [](FocusTest& t) { t.Probe(1).SetEnabled(0); }, false, {2, 3, 2}},
      {"not of a kind to take it", [](FocusTest& t) { t.Probe(3).takes = false; }, true, {2, 1, 2}},
      {"under a hidden parent", hiddenParent, false, {1, 2, 3, 1}},
      {"initialised again, kept in its first place",
       [](FocusTest& t) { t.Probe(1).InitGadget(50, 10, 40, 20, MakeImage(), t.window); },
       false,
       {1, 2, 3, 1}},
      {"behind a modal dialog", modal, false, {4, 4}},
      {"none can take it", [](FocusTest& t) { t.window->SetEnabled(0); }, false, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is already set up when the test body starts, so it is torn down before being set
    // up anew; the last round is torn down by the test framework.
    TearDown();
    SetUp();
    c.arrange(*this);
    std::vector<int> seen;
    for (std::size_t step = 0; step < c.expected.size(); ++step) {
      KeyboardFocus().MoveFocus(c.backward);
      seen.push_back(FocusedId());
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(FocusTest, MoveFocusAnswersWhetherTheFocusMoved) {
  Probe(2).takes = false;
  Probe(3).takes = false;
  EXPECT_TRUE(KeyboardFocus().MoveFocus(false));
  EXPECT_FALSE(KeyboardFocus().MoveFocus(false));  // the only one has it already
  EXPECT_EQ(FocusedId(), 1);
  // The second call moved nothing, so the probe is not told again that it has the focus.
  EXPECT_EQ(Probe(1).changes, (std::vector<bool>{true}));
}

TEST_F(FocusTest, TabAndShiftTabMoveTheFocusOnlyWithNavigationOn) {
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(FocusedId(), 0);
  EXPECT_FALSE(KeyboardFocus().TookKey());

  KeyboardFocus().SetNavigation(true);
  platform.StageKey(kKeyTab);
  // Both Tabs are handled in one frame and the repeat counts like a first press: the focus goes
  // from nothing to 1 and on to 2.
  platform.StageKey(kKeyTab, KeyModifiers::kNone, true);
  Frame();
  EXPECT_EQ(FocusedId(), 2);
  EXPECT_TRUE(KeyboardFocus().TookKey());
  platform.StageKey(kKeyTab, KeyModifiers::kShift);
  platform.StageKey(kKeyTab, KeyModifiers::kShift);
  Frame();
  EXPECT_EQ(FocusedId(), 3);  // wrapped backward past the first
  // Tab with Ctrl is no navigation even while navigation is on, so it goes to the focused probe as
  // an ordinary key.
  platform.StageKey(kKeyTab, KeyModifiers::kCtrl);
  Frame();
  EXPECT_EQ(FocusedId(), 3);
  EXPECT_EQ(Probe(3).keys, (std::vector<std::string>{std::to_string(kKeyTab)}));  // Ctrl+Tab
  Frame();
  EXPECT_FALSE(KeyboardFocus().TookKey());  // a frame without keys
}

TEST_F(FocusTest, WithNavigationOffTabGoesToTheFocusedGadget) {
  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[0]));
  // The probe sees Tab but declines it, and then nobody takes it: the focus stays and the key is
  // left to the program.
  Probe(1).leaves = {kKeyTab};
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(FocusedId(), 1);
  EXPECT_EQ(Probe(1).keys, (std::vector<std::string>{std::to_string(kKeyTab)}));
  EXPECT_FALSE(KeyboardFocus().TookKey());
}

TEST_F(FocusTest, KeysAndTextReachOnlyTheFocusedGadgetInOrder) {
  platform.StageKey(KeyLetter('A'));
  Frame();
  EXPECT_FALSE(KeyboardFocus().TookKey());  // nothing focused: left to the program
  // The frame empties the queue even when nothing is focused, so the key cannot turn up in a later
  // frame for a gadget focused since.
  EXPECT_EQ(platform.StagedKeyboardEvents(), 0U);

  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[1]));
  // A key, a typed character of two UTF-8 bytes and an auto-repeat go through the same queue, and
  // must arrive one by one in the order they were staged.
  platform.StageKey(KeyLetter('A'));
  platform.StageText("\xC3\xA9");
  platform.StageKey(kKeyLeft, KeyModifiers::kShift, true);
  Frame();
  const std::vector<std::string> expected = {std::to_string(KeyLetter('A')), "\xC3\xA9",
                                             std::to_string(kKeyLeft)};
  EXPECT_EQ(Probe(2).keys, expected);
  EXPECT_TRUE(Probe(1).keys.empty());
  EXPECT_TRUE(Probe(3).keys.empty());
  EXPECT_TRUE(KeyboardFocus().TookKey());
}

TEST_F(FocusTest, APressGivesTheFocusAndAPressOnNothingFocusableTakesItAway) {
  // Probe 1 covers x 50 to 89 and y 10 to 29, and probe 2 begins at x 100, so these two presses
  // hit one after the other.
  PressAt(60, 20);
  EXPECT_EQ(FocusedId(), 1);
  PressAt(110, 20);
  EXPECT_EQ(FocusedId(), 2);
  EXPECT_EQ(Probe(1).changes, (std::vector<bool>{true, false}));
  Frame();
  EXPECT_EQ(FocusedId(), 2);  // a frame without a press keeps it

  // A press on a gadget that does not take the focus still removes it from the one that had it.
  Probe(3).takes = false;
  PressAt(160, 20);
  EXPECT_EQ(FocusedId(), 0);
  // Gives the focus back to probe 2, so that the press on the bare window has something to take
  // away.
  PressAt(110, 20);
  PressAt(400, 400);  // the window alone
  EXPECT_EQ(FocusedId(), 0);
}

TEST_F(FocusTest, TheRingShowsAfterKeyboardUseUntilAPress) {
  PressAt(60, 20);
  EXPECT_FALSE(KeyboardFocus().RingShown());
  platform.StageKey(KeyLetter('A'));
  Frame();
  EXPECT_TRUE(KeyboardFocus().RingShown());  // a key taken
  PressAt(110, 20);
  EXPECT_FALSE(KeyboardFocus().RingShown());
  // The probe leaves Enter and the window names no default button. A key that nobody takes is not
  // keyboard use, so the ring stays hidden.
  platform.StageKey(kKeyEnter);  // left by the gadget, taken by nobody
  Frame();
  EXPECT_FALSE(KeyboardFocus().RingShown());
  KeyboardFocus().SetNavigation(true);
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_TRUE(KeyboardFocus().RingShown());
  PressAt(400, 400);
  EXPECT_FALSE(KeyboardFocus().RingShown());
}

TEST_F(FocusTest, TheRingIsOnePixelOutsideTheFocusedGadgetInTheRingColour) {
  KeyboardFocus().ringColor = Color::Rgb(1, 2, 3);
  // A colour unlike the ring's is set beforehand, so that the last check on the current colour can
  // tell whether drawing the ring has put it back.
  platform.SetColor(Color::Rgb(9, 9, 9));
  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[1]));
  Frame();
  EXPECT_TRUE(platform.rects.empty());  // no keyboard use yet

  platform.StageKey(KeyLetter('A'));
  Frame();
  // Cleared, then drawn once without an update, so that the records hold the rectangles of a
  // single drawing.
  platform.ClearRecords();
  window->Draw();
  // Probe 2 lies at (100, 10) and is 40 x 20. The top and bottom strips are 40 + 2 = 42 wide and
  // include the corners; the side strips are only 20 high, so no pixel is drawn twice.
  const std::vector<RectDraw> ring = {
      {99, 9, 42, 1}, {99, 30, 42, 1}, {99, 10, 1, 20}, {140, 10, 1, 20}};
  EXPECT_EQ(platform.rects, ring);
  for (const Color& color : platform.rectColors) EXPECT_EQ(color, Color::Rgb(1, 2, 3));
  EXPECT_EQ(platform.CurrentColor(), Color::Rgb(9, 9, 9));
  EXPECT_EQ(Probe(2).draws, 3);  // drawn as ever, the ring after it
  // The ring colour is shared between tests and TearDown does not restore it.
  KeyboardFocus().ringColor = Color::Rgb(255, 255, 255);
}

TEST_F(FocusTest, AFocusedGadgetThatCanNoLongerTakeItLosesIt) {
  // Four ways to become unable to hold the focus: two on the gadget, one on the window above it,
  // and one by its own answer from TakesFocus().
  const std::function<void(FocusTest&)> cases[] = {
      [](FocusTest& t) { t.Probe(2).SetVisible(0); },
      [](FocusTest& t) { t.Probe(2).SetEnabled(0); },
      [](FocusTest& t) { t.window->SetVisible(0); },
      [](FocusTest& t) { t.Probe(2).takes = false; },
  };
  for (const auto& lose : cases) {
    TearDown();
    SetUp();
    ASSERT_TRUE(KeyboardFocus().SetFocus(probes[1]));
    lose(*this);
    Frame();
    EXPECT_EQ(FocusedId(), 0);
    // The probe is told of the loss even though it is hidden or disabled by then.
    EXPECT_EQ(Probe(2).changes, (std::vector<bool>{true, false}));
  }
  // This probe has no parent and `gone` is its sole owner. The focus must not keep it alive, so
  // after the reset nothing is focused and the key staged next is taken by nobody.
  auto gone = MakeProbe(9, 0, 300);
  ASSERT_TRUE(KeyboardFocus().SetFocus(gone));
  gone.reset();
  platform.StageKey(KeyLetter('A'));
  Frame();
  EXPECT_EQ(KeyboardFocus().Focused(), nullptr);
  EXPECT_FALSE(KeyboardFocus().TookKey());
}

TEST_F(FocusTest, EnterAndEscapeLeftByTheGadgetPressTheWindowsButtons) {
  struct Case {
    int key;
    bool nested;         // the probe sits in a panel inside the window
    bool buttonEnabled;  // both buttons
    bool probeTakesIt;
    int defaultClicks, cancelClicks;
  };
  // A key left by the probe clicks the button that belongs to it, also from inside a panel. A
  // disabled button is not clicked and the key stays untaken; a key the probe takes goes no
  // further; and Space, though left as well, belongs to neither button.
  const Case cases[] = {
      {kKeyEnter, false, true, false, 1, 0},  {kKeyEscape, false, true, false, 0, 1},
      {kKeyEnter, true, true, false, 1, 0},   {kKeyEscape, true, true, false, 0, 1},
      {kKeyEnter, false, false, false, 0, 0}, {kKeyEnter, false, true, true, 0, 0},
      {kKeySpace, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.nested ? " nested" : "") << " enabled "
                                    << c.buttonEnabled << " taken " << c.probeTakesIt);
    TearDown();
    SetUp();
    auto ok = MakeButton(300, 300);
    auto cancel = MakeButton(350, 300);
    int defaultClicks = 0;
    int cancelClicks = 0;
    ok->OnClick = [&defaultClicks](TGadget&) { return ++defaultClicks; };
    cancel->OnClick = [&cancelClicks](TGadget&) { return ++cancelClicks; };
    for (const auto& button : {ok, cancel}) {
      window->AddGadget(button);
      button->SetEnabled(c.buttonEnabled ? 1 : 0);
    }
    window->defaultButton = ok;
    window->cancelButton = cancel;
    auto inner = TPanel::CreatePanel(0, 100, 200, 100, nullptr, nullptr);
    window->AddGadget(inner);
    // The probe is only given its parent at initialisation and is not added to it, so the way from
    // the probe to the window's buttons has to go by the parent.
    auto probe = MakeProbe(4, 10, 110, c.nested ? inner : window);
    probe->leaves = c.probeTakesIt ? std::vector<int>{} : std::vector<int>{c.key};
    ASSERT_TRUE(KeyboardFocus().SetFocus(probe));
    platform.StageKey(c.key);
    Frame();
    // The key counts as taken when a button was clicked or when the probe kept it; Enter with
    // disabled buttons is neither.
    const bool pressed = c.defaultClicks + c.cancelClicks > 0;
    EXPECT_EQ(defaultClicks, c.defaultClicks);
    EXPECT_EQ(cancelClicks, c.cancelClicks);
    EXPECT_EQ(KeyboardFocus().TookKey(), pressed || c.probeTakesIt);
  }
}

TEST_F(FocusTest, EnterAndEscapeReachAnOpenDialogsButtonsWithNothingFocused) {
  struct Case {
    int key;
    bool named;  // the dialog names its buttons, as a message dialog does
    int closedBy;
  };
  const Case cases[] = {
      {kKeyEnter, true, kDialogOk},
      {kKeyEscape, true, kDialogCancel},
      {kKeyEscape, false, -1},
      {kKeyEnter, false, -2},  // stays open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " named " << c.named);
    // -2 stands for not closed, because -1 is what the dialog reports when Escape closes it
    // without a cancel button.
    int closedBy = -2;
    auto dialog = OpenMessageDialog("", "", MakeImage(),
                                    [&closedBy](TDialog&, int button) { closedBy = button; });
    if (!c.named) {
      // The dialog has no button 99, so it is left with neither a default nor a cancel button.
      dialog->SetDefaultButton(99);
      dialog->SetCancelButton(99);
    }
    Frame();
    platform.StageKey(c.key);
    Frame();
    EXPECT_EQ(closedBy, c.closedBy);
    EXPECT_EQ(dialog->IsOpen(), c.closedBy == -2);
    // The callback writes to this round's `closedBy`, so the dialog must be closed before that
    // variable goes, also in the round where Enter left it open.
    dialog->Close(-1);
    Frame();
  }
}

TEST_F(FocusTest, TheFocusMovesIntoAModalDialogAndBackOutWhenItCloses) {
  KeyboardFocus().SetNavigation(true);
  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[2]));
  auto dialog = TDialog::CreateDialog(0, 0, 200, 100, nullptr, nullptr);
  dialog->InitDialog("");
  for (int id = 4; id <= 5; ++id) {
    probes.push_back(MakeProbe(id, 0, 0));
    dialog->Body()->AddGadget(probes.back());
  }
  // Position 4 holds the probe with id 5, the second one in the body, so the focus entering there
  // shows that the default button is preferred to the first gadget in the order.
  dialog->defaultButton = probes[4];
  dialog->Open();
  Frame();
  EXPECT_EQ(FocusedId(), 5);
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(FocusedId(), 4);  // round the dialog's own, wrapping
  platform.StageKey(kKeyTab);
  Frame();
  EXPECT_EQ(FocusedId(), 5);
  // Probe 5 leaves Escape and the dialog has no cancel button, so the key closes it with -1. The
  // focus is back on probe 3 within the same frame, but the Escape must not reach that probe as
  // well.
  platform.StageKey(kKeyEscape);
  Frame();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(dialog->ClosedBy(), -1);
  EXPECT_EQ(FocusedId(), 3);
  EXPECT_TRUE(Probe(3).keys.empty());
}

TEST_F(FocusTest, WithNavigationOffTheFocusEntersADialogOnlyIfSomethingHadIt) {
  auto dialog = TDialog::CreateDialog(0, 0, 200, 100, nullptr, nullptr);
  dialog->InitDialog("");
  dialog->AddButton("OK", MakeImage());
  dialog->SetDefaultButton(0);  // no focus for a button while navigation is off
  auto field = MakeProbe(4, 0, 0);
  dialog->Body()->AddGadget(field);
  dialog->Open();
  Frame();
  EXPECT_EQ(FocusedId(), 0);
  dialog->Close(0);
  Frame();

  // Now something has the focus, so opening moves it to the dialog's field, even with navigation
  // off.
  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[0]));
  dialog->Open();
  Frame();
  EXPECT_EQ(FocusedId(), 4);
  // Hidden while the dialog is open, so on closing the focus has nowhere to return to; it is
  // dropped and not given to a neighbour.
  Probe(1).SetVisible(0);  // can no longer take it back
  dialog->Button(0)->Click();
  Frame();
  EXPECT_EQ(FocusedId(), 0);
}

TEST_F(FocusTest, AnotherPlatformDropsTheFocusAndTheOrder) {
  ASSERT_TRUE(KeyboardFocus().SetFocus(probes[0]));
  // Putting the same platform in place again is enough. The old probes still exist but have left
  // the order, so MoveFocus finds nothing until a gadget is initialised afterwards.
  UsePlatform(&platform);
  EXPECT_EQ(KeyboardFocus().Focused(), nullptr);
  EXPECT_FALSE(KeyboardFocus().MoveFocus(false));
  auto later = MakeProbe(5, 0, 300);
  EXPECT_TRUE(KeyboardFocus().MoveFocus(false));
  EXPECT_EQ(FocusedId(), 5);
}

TEST_F(FocusTest, OnlyGadgetsHeldBySharedPointersAreRegistered) {
  // An object on the stack has no shared pointer by which the focus could notice its end. It would
  // take the focus if asked, so the failed move below shows that it was never entered.
  KeyProbe held(7);
  held.InitGadget(0, 300, 40, 20, MakeImage(), nullptr);
  for (int id = 1; id <= 3; ++id) Probe(id).takes = false;
  EXPECT_FALSE(KeyboardFocus().MoveFocus(false));
  // Each of these is destroyed as soon as it is made. The move afterwards has to pass over
  // whatever they left in the order and still find probe 2.
  for (int made = 0; made < 1000; ++made) MakeProbe(8, 0, 0);  // gone at once
  Probe(2).takes = true;
  EXPECT_TRUE(KeyboardFocus().MoveFocus(false));
  EXPECT_EQ(FocusedId(), 2);
}

}  // namespace
}  // namespace brindlecove
