// The popup layer: who takes the pointer and the keyboard, and when popups update and draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// The tests read `order` as a log: a probe adds its id when updated and the negated id when drawn.
std::shared_ptr<ProbeGadget> Probe(float x, float y, float w, float h, int id = 0,
                                   std::vector<int>* order = nullptr) {
  auto probe = std::make_shared<ProbeGadget>(id, order);
  probe->InitGadget(x, y, w, h, MakeImage(), nullptr);
  return probe;
}

// A window over the canvas holding one probe over all of it, as everything behind the popups.
class PopupLayerTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    // It covers the whole canvas, so a press that does not reach it was kept away by the popup
    // layer and did not simply miss.
    behind = Probe(0, 0, 800, 600, 1, &order);
    window->AddGadget(behind);
  }

  // One frame as a program runs it: windows update and draw, the frame ends.
  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    // The layer's popups are drawn from here, after the windows, unless the program has already
    // drawn them in this frame.
    platform.EndFrame();
  }

  std::vector<int> order;
  std::shared_ptr<TWindow> window;
  std::shared_ptr<ProbeGadget> behind;
};

// One popup to show in a case. A row that gives only the rectangle gets a visible plain popup.
struct ShownPopup {
  float x, y, w, h;
  PopupKind kind = PopupKind::kPlain;
  bool visible = true;
};

TEST_F(PopupLayerTest, OneRuleDecidesWhoTakesThePointer) {
  constexpr PopupKind kModal = PopupKind::kModal;
  // The topmost visible modal popup wins wherever the pointer is, even under a plain popup shown
  // later. Without a modal, the topmost visible popup that contains the point wins, and edges
  // count as inside: 40 + 20 = 60 still hits. Otherwise the windows have the pointer.
  struct {
    const char* what;
    std::vector<ShownPopup> popups;  // shown bottom first
    int px, py;
    int owner;  // index into popups; -1: the windows
  } const cases[] = {
      {"no popups", {}, 50, 50, -1},
      {"plain popup under the pointer", {{40, 40, 20, 20}}, 50, 50, 0},
      {"its edge is inside", {{40, 40, 20, 20}}, 60, 60, 0},
      {"plain popup not under the pointer", {{40, 40, 20, 20}}, 70, 50, -1},
      {"two overlapping: the topmost", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 75, 75, 1},
      {"two overlapping: only the lower here", {{0, 0, 100, 100}, {50, 50, 100, 100}}, 25, 25, 0},
      {"a hidden popup takes nothing", {{0, 0, 100, 100, PopupKind::kPlain, false}}, 50, 50, -1},
      {"a hidden popup lets the one below have it",
       {{0, 0, 100, 100}, {0, 0, 100, 100, PopupKind::kPlain, false}},
       50,
       50,
       0},
      {"modal takes the pointer far from it", {{0, 0, 10, 10, kModal}}, 500, 500, 0},
      {"modal over a plain popup under the pointer",
       {{0, 0, 100, 100}, {700, 0, 10, 10, kModal}},
       50,
       50,
       1},
      {"a plain popup shown above a modal does not take it",
       {{700, 0, 10, 10, kModal}, {0, 0, 100, 100}},
       50,
       50,
       0},
      {"the topmost of two modals", {{0, 0, 10, 10, kModal}, {20, 20, 10, 10, kModal}}, 5, 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The layer is shared by all cases, so popups left from the previous row would take part in
    // this one.
    PopupLayer().Clear();
    std::vector<std::shared_ptr<ProbeGadget>> popups;
    for (const ShownPopup& shown : c.popups) {
      popups.push_back(Probe(shown.x, shown.y, shown.w, shown.h));
      popups.back()->SetVisible(shown.visible ? 1 : 0);
      PopupLayer().Show(popups.back(), shown.kind);
    }
    const auto px = static_cast<float>(c.px);
    const auto py = static_cast<float>(c.py);
    const std::shared_ptr<TGadget> expected = c.owner < 0 ? nullptr : popups[c.owner];
    EXPECT_EQ(PopupLayer().PointerOwner(px, py), expected);
    // PointerOwner and PointerReaches have to agree: either the window's probe or exactly one
    // popup may take the point.
    EXPECT_EQ(behind->PointerReaches(px, py), c.owner < 0);
    for (std::size_t at = 0; at < popups.size(); ++at) {
      EXPECT_EQ(popups[at]->PointerReaches(px, py), static_cast<int>(at) == c.owner) << at;
    }
  }
}

TEST_F(PopupLayerTest, ShowingAgainBringsToTheTopAndSetsTheKind) {
  auto lower = Probe(0, 0, 100, 100);
  auto upper = Probe(0, 0, 100, 100);
  PopupLayer().Show(lower, PopupKind::kModal);
  PopupLayer().Show(upper);
  // Showing a popup that is already shown moves it to the top without a second entry. The kind is
  // taken from this call, so the default plain kind replaces the earlier modal one and ModalOwner
  // finds nothing.
  PopupLayer().Show(lower);
  EXPECT_EQ(PopupLayer().Count(), 2U);
  EXPECT_EQ(PopupLayer().ModalOwner(), nullptr);
  EXPECT_EQ(PopupLayer().PointerOwner(50, 50), lower);
  // A null popup is ignored, so the count stays at 2.
  PopupLayer().Show(nullptr);
  EXPECT_EQ(PopupLayer().Count(), 2U);
  PopupLayer().Hide(*upper);
  PopupLayer().Hide(*upper);  // not shown: ignored
  EXPECT_FALSE(PopupLayer().IsShown(*upper));
  EXPECT_EQ(PopupLayer().Count(), 1U);
}

// A popup panel at (100, 100), 200 x 100, with a title bar 20 high, holding a panel that holds a
// probe; the window behind holds a clipping panel whose probe reaches past its edge. Whether a
// gadget contains the point is its own test: these only ask whether the point may be its.
TEST_F(PopupLayerTest, GadgetsReachThePointerThroughTheirParentsAndClips) {
  auto popup = TPanel::CreatePanel(100, 100, 200, 100, nullptr, nullptr);
  popup->titleHeight = 20;
  auto inner = TPanel::CreatePanel(110, 110, 180, 80, nullptr, nullptr);
  popup->AddGadget(inner);
  auto deep = Probe(150, 150, 300, 20);  // runs past the popup's right edge at 300
  inner->AddGadget(deep);
  PopupLayer().Show(popup);

  auto clipping = TPanel::CreatePanel(400, 300, 100, 100, nullptr, nullptr);
  window->AddGadget(clipping);
  auto clipped = Probe(450, 350, 200, 20);  // runs past the panel's right edge at 500
  clipping->AddGadget(clipped);

  // At (350, 160) the point is outside the popup, so the windows have it, and `clipped` counts as
  // reached although it lies elsewhere. At y 110 the point is on the title bar, above the popup's
  // inner area, which starts at 120. With clipping on, `deep` is cut off there, but the popup
  // still owns the pointer, so the windows get nothing either. At x 600 the point is past the
  // clipping panel's edge at 500.
  struct {
    const char* what;
    std::uint8_t popupClip, panelClip;
    int px, py;
    bool deepReaches, clippedReaches;
  } const cases[] = {
      {"inside the popup, two parents up", 0, 0, 160, 160, true, false},
      {"past the popup's edge: the windows have it", 0, 0, 350, 160, false, true},
      {"inside the clipping popup", 1, 0, 160, 160, true, false},
      {"the title bar of a popup that does not clip", 0, 0, 160, 110, true, false},
      {"the title bar of the clipping popup: nobody's", 1, 0, 160, 110, false, false},
      {"inside the clipping panel", 0, 1, 460, 360, false, true},
      {"past the clip of the panel", 0, 1, 600, 360, false, false},
      {"past the panel's edge, no clip", 0, 0, 600, 360, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    popup->clip = c.popupClip;
    clipping->clip = c.panelClip;
    const auto px = static_cast<float>(c.px);
    const auto py = static_cast<float>(c.py);
    EXPECT_EQ(deep->PointerReaches(px, py), c.deepReaches);
    EXPECT_EQ(clipped->PointerReaches(px, py), c.clippedReaches);
  }
}

// Hides itself when pressed, as a dropdown's list does once an entry is picked.
class SelfHiding : public ProbeGadget {
 public:
  using ProbeGadget::ProbeGadget;
  void Update(int hitCount) override {
    ProbeGadget::Update(hitCount);
    // This runs while the layer is updating its popups, so an entry goes away in the middle of the
    // pass. The popups below still have to get their update in the same frame.
    if (state == 2) PopupLayer().Hide(*this);
  }
};

TEST_F(PopupLayerTest, APopupHidingItselfKeepsThePressFromTheWindowsForThatFrame) {
  auto lower = Probe(0, 0, 800, 600, 2, &order);
  auto hiding = std::make_shared<SelfHiding>(3, &order);
  hiding->InitGadget(0, 0, 100, 100, MakeImage(), nullptr);
  PopupLayer().Show(lower);
  PopupLayer().Show(hiding);
  CallbackLog log;
  behind->OnClick = log.Click();
  platform.SetPointer(50, 50);

  order.clear();
  Frame(1);
  // Popups update topmost first, then the window's probe. Drawing runs the other way, the window
  // before the popups, and -3 is absent because that popup was gone by then.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, -1, -2})) << "both updated; the hidden one not drawn";
  EXPECT_FALSE(PopupLayer().IsShown(*hiding));
  EXPECT_EQ(PopupLayer().Count(), 1U);
  // Both this popup and the window's probe contain (50, 50) and are updated after the hiding one
  // left. Neither reacts, so the owner of the pointer has to stay fixed for the frame and not be
  // looked up again after the removal.
  EXPECT_EQ(lower->state, 0) << "the press was the hiding popup's";
  EXPECT_EQ(behind->state, 0);

  PopupLayer().Hide(*lower);
  Frame(1);
  EXPECT_EQ(behind->state, 2) << "from the next frame on the windows have it";
  // There were two presses but only one callback, from the second frame.
  EXPECT_EQ(log.calls.size(), 1U);
}

TEST_F(PopupLayerTest, PopupsUpdateOncePerFrameBeforeTheWindows) {
  auto popup = Probe(0, 0, 10, 10, 2, &order);
  PopupLayer().Show(popup);
  // A second window shows that only the first window update of a frame sets the popups going.
  auto second = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  struct {
    const char* what;
    bool programUpdatesFirst;
  } const cases[] = {{"the first window lets them go first", false},
                     {"a program updated them earlier", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    order.clear();
    for (int frame = 0; frame < 2; ++frame) {
      // The layer may be updated by the program, by either window and again by the last call
      // below. Only the first of these in a frame counts, and EndFrame opens the next round.
      if (c.programUpdatesFirst) PopupLayer().Update(0);
      window->Update(0);
      second->Update(0);
      PopupLayer().Update(0);
      platform.EndFrame();
    }
    // There is no -1 because no window is drawn here. The -2 comes from EndFrame alone.
    EXPECT_EQ(order, (std::vector<int>{2, 1, -2, 2, 1, -2})) << "each frame: update, then drawn";
  }
}

TEST_F(PopupLayerTest, WindowsDrawFirstThenPopupsBottomFirstThenLaterDrawings) {
  auto lower = Probe(0, 0, 10, 10, 2, &order);
  auto upper = Probe(0, 0, 10, 10, 3, &order);
  PopupLayer().Show(lower);
  PopupLayer().Show(upper);
  // Work handed to DrawLater runs after the topmost popup, so it lands above everything else.
  PopupLayer().DrawLater([this] { order.push_back(99); });
  window->Draw();
  platform.EndFrame();
  EXPECT_EQ(order, (std::vector<int>{-1, -2, -3, 99}));

  order.clear();
  PopupLayer().DrawLater([this] { order.push_back(98); });
  // EndFrame must notice that the layer has been drawn and not draw it a second time. The 99 from
  // the frame before must not return either, since a later drawing is used once.
  PopupLayer().Draw();  // a program drawing the layer itself, earlier in the frame
  platform.EndFrame();
  EXPECT_EQ(order, (std::vector<int>{-2, -3, 98})) << "drawn once; the drawing forgotten";
}

TEST_F(PopupLayerTest, AnotherPlatformDropsEverything) {
  auto popup = Probe(0, 0, 100, 100, 2, &order);
  PopupLayer().Show(popup, PopupKind::kModal);
  PopupLayer().DrawLater([this] { order.push_back(99); });
  // The point is far outside the popup's 100 x 100, so only its being modal keeps the window's
  // probe from it. This makes the opposite result after the switch meaningful.
  ASSERT_FALSE(behind->PointerReaches(500, 500));

  RecordingPlatform other;
  // Changing the platform empties the layer: popups, modal state and pending drawings all go.
  UsePlatform(&other);
  EXPECT_EQ(PopupLayer().Count(), 0U);
  EXPECT_FALSE(PopupLayer().IsShown(*popup));
  EXPECT_EQ(PopupLayer().ModalOwner(), nullptr);
  EXPECT_TRUE(behind->PointerReaches(500, 500));
  EXPECT_TRUE(PopupLayer().KeyboardReaches(*behind));
  window->Update(0);
  other.EndFrame();
  EXPECT_EQ(order, (std::vector<int>{1})) << "the window alone updated; nothing drawn";
  // The local handle is the only one left, so the layer holds no hidden reference to a dropped
  // popup.
  EXPECT_EQ(popup.use_count(), 1) << "the layer let go of it";
  // `other` ends with this test body, so the fixture's platform has to be in use again before
  // then.
  UsePlatform(&platform);
  EXPECT_EQ(PopupLayer().Count(), 0U) << "the first platform's popups do not come back";
}

TEST_F(PopupLayerTest, AModalPopupKeepsTheKeyboardFromTheWindows) {
  auto modal = TPanel::CreatePanel(0, 0, 10, 10, nullptr, nullptr);
  auto inside = Probe(0, 0, 5, 5);
  modal->AddGadget(inside);
  EXPECT_TRUE(PopupLayer().KeyboardReaches(*behind));
  platform.Type(u"ab");
  PopupLayer().Show(modal, PopupKind::kModal);
  EXPECT_EQ(platform.QueuedChars(), 0U) << "keys typed before it opened are flushed";
  EXPECT_FALSE(PopupLayer().KeyboardReaches(*behind));
  // The layer was given only the panel. The probe passes because the check follows parents up to
  // the modal popup.
  EXPECT_TRUE(PopupLayer().KeyboardReaches(*inside));
  EXPECT_TRUE(PopupLayer().KeyboardReaches(*modal));
  // Nothing in this popup reads keys, so both characters are still queued when the window updates.
  // They have to go before the window's gadgets run, or an input there would read them.
  platform.Type(u"cd");
  window->Update(0);
  EXPECT_EQ(platform.QueuedChars(), 0U) << "what the modal left is flushed before the windows";
  platform.EndFrame();
  PopupLayer().Hide(*modal);
  EXPECT_TRUE(PopupLayer().KeyboardReaches(*behind));
}

// A window showing tooltips, with a button (tooltip "Tip") at (10, 10) and a focused input at
// (10, 100); a dialog, centred at (250, 200) to (550, 400), with a button and an input in its body
// and a "Close" button.
class ModalCaptureTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    window->showTooltips = 1;
    // The delay is short enough for the tooltip to appear within the two still frames that
    // PlayBehind runs.
    window->tooltipDelay = 1;
    behindButton = TButton::CreateButton(10, 10, 100, 40, MakeImage(), nullptr);
    behindButton->InitButton("Behind", true, ButtonKind::kPush, CaptionAlign::kCentred);
    behindButton->SetTooltip("Tip");
    behindButton->OnClick = log.Click();
    window->AddGadget(behindButton);
    behindInput = TInput::CreateInput(10, 100, 200, 40, MakeImage(), nullptr);
    behindInput->InitInput(20, 1);
    // This is the input's focus flag. Setting it by hand lets the input read keys without a press
    // first.
    behindInput->switch_ = 1;
    window->AddGadget(behindInput);

    // The dialog is built but not opened. Opening centres it, whatever position is given here:
    // (800 - 300) / 2 = 250 and (600 - 200) / 2 = 200.
    dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
    dialog->InitDialog("Ask");
    ownButton = TButton::CreateButton(0, 0, 80, 24, MakeImage(), nullptr);
    ownButton->InitButton("Own", true, ButtonKind::kPush, CaptionAlign::kCentred);
    ownButton->OnClick = log.Click();
    dialog->Body()->AddToLayout(ownButton);
    ownInput = TInput::CreateInput(0, 0, 200, 24, MakeImage(), nullptr);
    ownInput->InitInput(20, 1);
    dialog->Body()->AddToLayout(ownInput);
    closeButton = dialog->AddButton("Close", MakeImage());
  }

  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }

  // Presses 2 pixels inside the gadget's top left corner. It reads the position at the time of the
  // call, so a gadget of the dialog needs the dialog opened and a frame run first.
  void PressAt(const TGadget& gadget) {
    platform.SetPointer(static_cast<int>(gadget.pos.x) + 2, static_cast<int>(gadget.pos.y) + 2);
    Frame(1);
  }

  // What the window behind shows of hover, tooltip, typing and a press.
  struct Seen {
    bool hover, tooltip, typed, pressed;
    bool operator==(const Seen&) const = default;
  };
  // Plays one fixed sequence at the window and reports which parts had an effect. Typing comes
  // before the press because a press on the button takes the focus from the input. The text must
  // be exactly "x", so the input has to be empty at the start.
  Seen PlayBehind() {
    Seen seen{};
    // The point is on the button, which spans (10, 10) to (110, 50), and clear of the dialog. A
    // missing reaction is therefore due to the dialog being modal and not to its covering the
    // button.
    platform.SetPointer(50, 30);
    Frame();
    Frame();
    seen.hover = behindButton->state == 1;
    seen.tooltip = window->TooltipGadget() == behindButton;
    platform.Type(u"x");
    Frame();
    seen.typed = behindInput->Text() == "x";
    // The log may already hold calls from earlier cases, so the press is judged by the count
    // growing by one.
    const std::size_t calls = log.calls.size();
    Frame(1);
    seen.pressed = behindButton->state == 2 && log.calls.size() == calls + 1;
    return seen;
  }

  CallbackLog log;
  std::shared_ptr<TWindow> window;
  std::shared_ptr<TButton> behindButton;
  std::shared_ptr<TInput> behindInput;
  std::shared_ptr<TDialog> dialog;
  std::shared_ptr<TButton> ownButton;
  std::shared_ptr<TInput> ownInput;
  std::shared_ptr<TButton> closeButton;
};

TEST_F(ModalCaptureTest, TheWindowBehindAnOpenDialogSeesNoInput) {
  enum class Phase : std::uint8_t { kNeverOpened, kOpen, kClosedByProgram, kClosedByItsButton };
  struct {
    const char* what;
    Phase phase;
    bool reacts;
  } const cases[] = {
      {"never opened", Phase::kNeverOpened, true},
      {"open", Phase::kOpen, false},
      {"closed by the program", Phase::kClosedByProgram, true},
      {"closed by its button", Phase::kClosedByItsButton, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds a fresh window, inputs and dialog for each case. Otherwise the "x" typed in one case
    // would still be in the input in the next, and its focus would already be lost.
    SetUp();
    if (c.phase != Phase::kNeverOpened) {
      dialog->Open();
      Frame();
    }
    if (c.phase == Phase::kClosedByProgram) dialog->Close(-1);
    if (c.phase == Phase::kClosedByItsButton) PressAt(*closeButton);
    EXPECT_EQ(dialog->IsOpen(), c.phase == Phase::kOpen);
    // The four reactions stand or fall together: a dialog that blocked only some of them would
    // fail here.
    const Seen all{c.reacts, c.reacts, c.reacts, c.reacts};
    EXPECT_EQ(PlayBehind(), all);
    EXPECT_EQ(behindInput->switch_, c.reacts ? 0 : 1)
        << "a press elsewhere takes its focus; one that did not reach it leaves it";
  }
}

// A drag that began before the dialog opened ends with it: neither a slider's knob nor a scroll
// bar's thumb follows the pointer behind the dialog.
TEST_F(ModalCaptureTest, ADragUnderwayEndsWhenADialogOpens) {
  // The slider lies under the dialog's area and its knob starts at the left end, so the press at
  // (302, 304) grabs it. A drag that went on would follow the pointer 150 pixels to the right and
  // raise the value.
  auto slider = TSlider::CreateSlider(300, 300, 200, 10, MakeImage(200, 10), nullptr);
  slider->InitSlider(MakeImage(10, 10), 0, 0, 100, 1, 0);
  window->AddGadget(slider);
  auto bar = TScrollBar::CreateScrollBar(700, 100, 12, 400, nullptr, nullptr);
  bar->SetRange(4000, 400);
  window->AddGadget(bar);
  // The button stays down while the dialog opens and the pointer moves, which is when a surviving
  // drag would show. The frame after closing checks that the drag does not resume.
  const auto dragUnderDialog = [this](int x, int y) {
    platform.HoldLeftButton(true);
    platform.SetPointer(x, y);
    Frame(1);
    dialog->Open();
    Frame();
    platform.SetPointer(x + 150, y + 150);
    Frame();
    platform.HoldLeftButton(false);
    dialog->Close(-1);
    Frame();
  };
  dragUnderDialog(302, 304);
  EXPECT_EQ(slider->value, 0);
  EXPECT_EQ(slider->dragged, 0);
  // This grabs the thumb at the top of the bar. The bar is outside the dialog, so being covered is
  // not what ends the drag.
  dragUnderDialog(705, 102);
  EXPECT_EQ(bar->Offset(), 0);
  EXPECT_FALSE(bar->Dragging());
}

TEST_F(ModalCaptureTest, TheDialogsOwnGadgetsTakeInput) {
  dialog->Open();
  Frame();
  PressAt(*ownButton);
  EXPECT_EQ(ownButton->state, 2);
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", ownButton.get()}}));
  PressAt(*ownInput);
  EXPECT_EQ(ownInput->switch_, 1);
  // One key is typed per frame. The input behind still has its focus flag set from SetUp, so only
  // the modal dialog keeps these keys from it.
  for (const char16_t* key : {u"h", u"i"}) {
    platform.Type(key);
    Frame();
  }
  EXPECT_EQ(ownInput->Text(), "hi");
  EXPECT_EQ(behindInput->Text(), "") << "the focused input behind took none of it";
  EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
}  // namespace brindlecove
