// Random input over a window while dialogs open and close at random, some above others: after each
// frame the layer's modal owner is the last opened dialog still open, and while one is open
// nothing behind it reacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr int kFrames = 3000;
constexpr int kDialogs = 3;

// Each frame runs Act, then the window's update and draw, then the checks. The test keeps its own
// list of open dialogs, and the popup layer is compared with that list.
class DialogSoakTest : public PlatformTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Must come before the dialogs are made, because AddDialog draws their sizes from the same
    // generator.
    random.seed(GetParam());
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    window->showTooltips = 1;
    window->tooltipDelay = 2;
    // Four buttons 190 wide, one every 200 pixels, fill the window's height, so most pointer
    // positions have something behind a dialog that could react.
    for (int at = 0; at < 4; ++at) {
      auto button =
          TButton::CreateButton(static_cast<float>(at) * 200, 0, 190, 600, MakeImage(), nullptr);
      button->InitButton("Behind", true, ButtonKind::kPush, CaptionAlign::kCentred);
      button->SetTooltip("Tip");
      button->OnClick = [this](TGadget& /*pressed*/) { return ++behindClicks; };
      window->AddGadget(button);
      behind.push_back(button);
    }
    input = TInput::CreateInput(0, 0, 800, 20, MakeImage(), nullptr);
    input->InitInput(10000, 0);
    input->switch_ = 1;
    window->AddGadget(input);
    // The dialogs are not added to the window; they reach the popup layer when opened.
    for (int at = 0; at < kDialogs; ++at) AddDialog(at);
  }

  void AddDialog(int at) {
    auto dialog = TDialog::CreateDialog(0, 0, Pick(150, 500), Pick(100, 400), nullptr, nullptr);
    dialog->InitDialog("Soak");
    Dialog made{dialog, {}, TInput::CreateInput(0, 0, 100, 20, MakeImage(), nullptr)};
    made.input->InitInput(10000, 0);
    dialog->Body()->AddToLayout(made.input);
    for (const char* caption : {"OK", "Cancel"}) {
      made.buttons.push_back(dialog->AddButton(caption, MakeImage()));
    }
    // Captures the dialog's index, not a reference to its entry, since dialogs may move its
    // entries as it grows. The callback looks the entry up only when it runs, by which time it has
    // been stored.
    dialog->OnClose = [this, at](TDialog& closed, int button) {
      EXPECT_EQ(&closed, dialogs[at].dialog.get());
      // A number of 0 or more means a button closed it. Act's Close(-1) may close any open dialog,
      // even one under others, so that case is not held to the topmost.
      if (button >= 0) {
        EXPECT_EQ(at, topAtFrameStart) << "only the topmost dialog's buttons take the press";
      }
      // The one place where a closed dialog leaves the list, whether a button or the program
      // closed it.
      std::erase(open, at);
    };
    dialogs.push_back(std::move(made));
  }

  float Pick(int low, int high) {
    return static_cast<float>(std::uniform_int_distribution<int>(low, high)(random));
  }

  int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random); }

  void OpenOne() {
    const int at = Roll(kDialogs);
    // Opening a dialog that is already open must bring it to the top: with {0, 2} open, opening 0
    // gives {2, 0}, and 0 is the expected owner.
    std::erase(open, at);
    open.push_back(at);
    dialogs[at].dialog->Open();
  }

  // The chosen dialog may lie under another one, so this press may have to be kept from the button
  // it aims at.
  void PressAButtonOf(int at) {
    const TButton& button = *dialogs[at].buttons[Roll(2)];
    platform.SetPointer(static_cast<int>(button.pos.x) + 2, static_cast<int>(button.pos.y) + 2);
  }

  // Between frames: the program opens or closes dialogs, the pointer moves, keys are typed; the
  // frame's press count.
  int Act() {
    // Cases 0 to 4 come up once in eight each and a pointer move three times in eight; a third of
    // those moves also press.
    switch (Roll(8)) {
      case 0:
        OpenOne();
        return 0;
      case 1:
        if (!open.empty()) dialogs[open[Roll(static_cast<int>(open.size()))]].dialog->Close(-1);
        return 0;
      case 2:
        if (!open.empty()) PressAButtonOf(open[Roll(static_cast<int>(open.size()))]);
        return 1;
      case 3:
        // The canvas may become smaller than a dialog, so centring is exercised at its limits as
        // well.
        platform.canvasWidth = static_cast<int>(Pick(100, 1200));
        platform.canvasHeight = static_cast<int>(Pick(100, 900));
        return 0;
      case 4:
        platform.Type(u"k");
        return 0;
      default:
        // Reaches 10 pixels past each side of the 800 x 600 window.
        platform.SetPointer(static_cast<int>(Pick(-10, 810)), static_cast<int>(Pick(-10, 610)));
        return Roll(3) == 0 ? 1 : 0;
    }
  }

  void CheckOwner() {
    const std::shared_ptr<TGadget> expected =
        open.empty() ? nullptr : std::shared_ptr<TGadget>(dialogs[open.back()].dialog);
    ASSERT_EQ(PopupLayer().ModalOwner(), expected);
    // Also catches a dialog listed twice, since an open one must be in the list exactly once.
    for (int at = 0; at < kDialogs; ++at) {
      ASSERT_EQ(dialogs[at].dialog->IsOpen(), std::ranges::count(open, at) == 1) << at;
    }
    ASSERT_EQ(PopupLayer().Count(), open.size());
    if (expected) {
      // A modal owner takes the pointer everywhere, so a random point must give it even where the
      // dialog itself does not reach.
      ASSERT_EQ(PopupLayer().PointerOwner(Pick(0, 800), Pick(0, 600)), expected);
    }
  }

  void CheckNothingBehindReacted(int clicksBefore, const std::string& textBefore) {
    ASSERT_EQ(behindClicks, clicksBefore);
    ASSERT_EQ(input->Text(), textBefore);
    ASSERT_EQ(window->TooltipGadget(), nullptr);
    for (const auto& button : behind) ASSERT_EQ(button->state, 0);
  }

  // A dialog with the gadgets made for it. Its place in dialogs is the number that open and
  // topAtFrameStart use.
  struct Dialog {
    std::shared_ptr<TDialog> dialog;
    std::vector<std::shared_ptr<TButton>> buttons;
    std::shared_ptr<TInput> input;
  };

  std::mt19937 random;
  std::shared_ptr<TWindow> window;
  std::vector<std::shared_ptr<TButton>> behind;
  std::shared_ptr<TInput> input;
  std::vector<Dialog> dialogs;
  std::vector<int> open;  // the open dialogs, in the order opened
  int topAtFrameStart = -1;
  int behindClicks = 0;
};

TEST_P(DialogSoakTest, TheLastOpenedDialogOwnsAllInputAndNothingBehindReacts) {
  int framesWithADialog = 0;
  int framesBehindReacted = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    const int hitCount = Act();
    // Taken after Act, so a dialog just opened counts, and before Update, in which a button may
    // close it. The frame of the closing press is therefore still checked as the dialog's own.
    topAtFrameStart = open.empty() ? -1 : open.back();
    const int clicksBefore = behindClicks;
    const std::string textBefore = input->Text();
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
    if (topAtFrameStart >= 0) {
      ++framesWithADialog;
      CheckNothingBehindReacted(clicksBefore, textBefore);
    } else if (behindClicks != clicksBefore || input->Text() != textBefore) {
      ++framesBehindReacted;
    }
    CheckOwner();
  }
  // Guards against a run that proves nothing: more than 300 of the 3000 frames must have had a
  // dialog, and the gadgets behind must have reacted at least once without one.
  EXPECT_GT(framesWithADialog, kFrames / 10) << "the run opened dialogs";
  EXPECT_GT(framesBehindReacted, 0) << "the window behind took input while none was open";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DialogSoakTest, ::testing::Values(1U, 7U, 2026U));

}  // namespace
}  // namespace brindlecove
