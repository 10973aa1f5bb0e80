// A window's tooltips: which gadget's shows and when, and where it is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr int kDelay = 3;

// A window over the canvas with a button at (100, 100), 100 x 50, whose tooltip is "Help" over a
// picture, and a plain button at (300, 100).
class TooltipTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    window->showTooltips = 1;
    window->tooltipDelay = kDelay;
    helped = AddButton(100, 100);
    helped->SetTooltipp(u"Help", tipGfx);
    plain = AddButton(300, 100);
  }

  std::shared_ptr<TButton> AddButton(float x, float y) {
    auto button = TButton::CreateButton(x, y, 100, 50, MakeImage(), nullptr);
    button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
    window->AddGadget(button);
    return button;
  }

  void Frames(int count, int x, int y, int hitCount = 0) {
    platform.SetPointer(x, y);
    for (int i = 0; i < count; ++i) {
      window->Update(hitCount);
      platform.EndFrame();
    }
  }

  ImageRef tipGfx = MakeImage(10, 10);
  std::shared_ptr<TWindow> window;
  std::shared_ptr<TButton> helped;
  std::shared_ptr<TButton> plain;
};

TEST_F(TooltipTest, ATooltipShowsOnceThePointerHasRestedForTheDelay) {
  Frames(1, 150, 120);  // arrives
  Frames(kDelay - 1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  Frames(1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), helped);

  window->tooltipDelay = 0;
  Frames(1, 350, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr) << "a gadget without a tooltip shows none";
  Frames(1, 160, 120);
  EXPECT_EQ(window->TooltipGadget(), helped) << "delay 0: at once";
}

TEST_F(TooltipTest, ItStaysWhileThePointerStaysOverItsGadget) {
  Frames(kDelay + 1, 150, 120);
  Frames(1, 190, 140);
  EXPECT_EQ(window->TooltipGadget(), helped);
  Frames(1, 250, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  Frames(1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr) << "back over it, the rest starts again";
  Frames(kDelay, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), helped);
}

TEST_F(TooltipTest, APressTakesItAwayUntilThePointerRestsAgain) {
  Frames(kDelay + 1, 150, 120);
  Frames(1, 150, 120, 1);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  Frames(kDelay - 1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  Frames(1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), helped);
}

TEST_F(TooltipTest, TheTopmostGadgetUnderThePointerDecides) {
  auto over = AddButton(150, 100);  // added later: drawn over the helped button, no tooltip
  Frames(kDelay + 1, 170, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
  over->SetEnabled(0);
  Frames(kDelay + 1, 170, 121);
  EXPECT_EQ(window->TooltipGadget(), helped);
  helped->SetVisible(0);
  Frames(1, 170, 121);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
}

TEST_F(TooltipTest, AHiddenWindowDropsItsTooltip) {
  Frames(kDelay + 1, 150, 120);
  window->SetVisible(0);
  Frames(1, 150, 120);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
}

TEST_F(TooltipTest, TheTooltipIsDrawnAfterEveryGadgetTextOverPicture) {
  Frames(kDelay + 1, 150, 120);
  window->Draw();
  platform.EndFrame();  // the popup layer draws the tooltip as the frame ends
  // Both buttons, then the tooltip's picture: "Help" is 32 x 16, 3 more on every side.
  ASSERT_EQ(platform.images.size(), 3U);
  const ImageDraw& box = platform.images[2];
  EXPECT_EQ(box.image, tipGfx.get());
  EXPECT_FLOAT_EQ(box.x, 166);
  EXPECT_FLOAT_EQ(box.y, 144);
  EXPECT_FLOAT_EQ(box.width, 38);
  EXPECT_FLOAT_EQ(box.height, 22);
  ASSERT_EQ(platform.texts.size(), 3U);  // the two empty captions, then the tooltip
  EXPECT_EQ(platform.texts[2].text, u"Help");
  EXPECT_FLOAT_EQ(platform.texts[2].x, 169);
  EXPECT_FLOAT_EQ(platform.texts[2].y, 147);
  EXPECT_EQ(platform.texts[2].font, platform.DefaultFont()) << "in the current font";
}

TEST_F(TooltipTest, TheTooltipIsKeptInsideTheCanvas) {
  helped->SetPostion(0, 0);
  helped->Resize(800, 600);
  struct {
    int x, y, canvasWidth, canvasHeight;
    float boxX, boxY;
  } const cases[] = {
      {100, 100, 800, 600, 116, 124},  // below and right of the pointer
      {790, 100, 800, 600, 762, 124},  // at the right edge
      {100, 590, 800, 600, 116, 568},  // above the pointer at the bottom
      {790, 590, 800, 600, 762, 568},  // in the corner
      {100, 10, 800, 30, 116, 0},      // no room above or below: at the top
      {790, 590, 0, 0, 806, 614},      // a platform that cannot tell the canvas's size
      {20, 100, 30, 600, 0, 124},      // a canvas narrower than the box: from its left edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pointer " << c.x << ", " << c.y << " on " << c.canvasWidth
                                      << " x " << c.canvasHeight);
    platform.canvasWidth = c.canvasWidth;
    platform.canvasHeight = c.canvasHeight;
    Frames(kDelay + 1, c.x, c.y);
    platform.images.clear();
    window->DrawTooltip();
    platform.EndFrame();
    ASSERT_EQ(platform.images.size(), 1U);
    EXPECT_FLOAT_EQ(platform.images[0].x, c.boxX);
    EXPECT_FLOAT_EQ(platform.images[0].y, c.boxY);
  }
}

TEST_F(TooltipTest, APictureAloneIsDrawnAtItsOwnSizeTextAloneWithoutOne) {
  helped->SetTooltipp(u"", tipGfx);
  Frames(kDelay + 1, 150, 120);
  window->DrawTooltip();
  platform.EndFrame();
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_FLOAT_EQ(platform.images[0].width, 10);
  EXPECT_FLOAT_EQ(platform.images[0].height, 10);
  EXPECT_TRUE(platform.texts.empty());

  platform.ClearRecords();
  helped->SetTooltipp(u"Help", nullptr);
  window->DrawTooltip();
  platform.EndFrame();
  EXPECT_TRUE(platform.images.empty());
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_FLOAT_EQ(platform.texts[0].x, 169);
}

// The tooltip box of the pointer at (150, 120) lies at (166, 144), 38 x 22: a window added later,
// with a button over that place, is drawn before it, not over it.
TEST_F(TooltipTest, AWindowDrawnLaterDoesNotCoverTheTooltip) {
  auto later = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  auto cover = TButton::CreateButton(160, 140, 100, 50, MakeImage(), nullptr);
  cover->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  later->AddGadget(cover);
  platform.SetPointer(150, 120);
  for (int frame = 0; frame <= kDelay; ++frame) {
    platform.ClearRecords();
    window->Update(0);
    later->Update(0);
    window->Draw();
    later->Draw();
    platform.EndFrame();
  }
  ASSERT_EQ(window->TooltipGadget(), helped);
  ASSERT_EQ(platform.images.size(), 4U);
  EXPECT_EQ(platform.images[2].x, 160) << "the later window's button";
  EXPECT_EQ(platform.images.back().image, tipGfx.get()) << "the tooltip, last of all";
  EXPECT_EQ(platform.texts.back().text, u"Help");
}

// A window without showTooltips, and gadgets without the new options, ask the platform nothing
// new and draw what they drew before.
using OptInTest = PlatformTest;

TEST_F(OptInTest, GadgetsMadeAsBeforeAskNothingNew) {
  auto window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  window->tooltipDelay = 0;  // tooltips would show at once, were they switched on
  auto button = TButton::CreateButton(10, 10, 100, 50, MakeImage(100, 20), nullptr);
  button->InitButton(u"Click", 1, TButton::kPushCode, TButton::kCentred);
  button->SetTooltipp(u"Help", MakeImage(10, 10));
  auto radio = TButton::CreateButton(10, 70, 13, 13, MakeImage(13, 13), nullptr);
  radio->InitButton(u"", 1, TButton::kRadioCode, TButton::kCentred);
  radio->SetChild(button);
  auto input = TInput::CreateInput(10, 100, 200, 200, MakeImage(200, 200), nullptr);
  input->InitInput(10, 2);
  for (const auto& gadget : {std::shared_ptr<TGadget>(button), std::shared_ptr<TGadget>(radio),
                             std::shared_ptr<TGadget>(input)}) {
    window->AddGadget(gadget);
  }
  platform.HoldLeftButton(true);
  platform.TurnWheel(1);
  for (const int x : {20, 20, 20, 20, 20, 15, 15, 15, 15, 300}) {
    platform.SetPointer(x, 20);
    window->Update(x == 15 ? 1 : 0);
    window->Draw();
  }
  EXPECT_EQ(platform.optionQueries, 0);
  EXPECT_EQ(window->TooltipGadget(), nullptr);
}

}  // namespace
}  // namespace brindlecove
