/*
 * Checks a tab control against a recording platform: where its tabs and pages lie, which page is
 * shown, and what presses, drawing and layout do with it. The fixture builds three tabs and logs
 * the active index from OnChange. Frame drives one frame: it places the pointer, runs Update, then
 * ends the platform's frame. A press goes in as the hit count given to Update, and drawing is read
 * back from the rectangles and texts that the platform recorded. The expected tab rectangles
 * derive from the fixture's place and font, so changing either shifts them.
 */
#include "brindlecove/gadgets/tabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr Color kRed = Color::Rgb(255, 0, 0);
constexpr Color kYellow = Color::Rgb(255, 255, 0);

// Gathers place and size into one value, so that a single comparison covers all four numbers.
GadgetRect RectOf(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

std::shared_ptr<ProbeGadget> Sized(float x, float y, float w, float h) {
  auto probe = std::make_shared<ProbeGadget>();
  probe->InitGadget(x, y, w, h, MakeImage(), nullptr);
  return probe;
}

// Tabs at (10, 20), 300 x 200, in a font 8 pixels a letter: "One" and "Two" 40 wide with their
// padding, "Three" 56; the pages below the row, from y 44.
class TabsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    tabs = TTabs::CreateTabs(10, 20, 300, 200, nullptr, nullptr);
    tabs->font = platform.MakeFont(8, 10);
    for (const char* title : {"One", "Two", "Three"}) tabs->AddTab(title);
    // Set after the tabs are added, so the log starts empty whatever adding them does. ActiveTab
    // is read inside the callback, which therefore has to run after the new tab is active.
    tabs->OnChange = [this](TGadget& gadget) {
      EXPECT_EQ(&gadget, tabs.get());
      changes.push_back(tabs->ActiveTab());
      return 0;
    };
  }

  void Frame(int x, int y, int hitCount) {
    platform.SetPointer(x, y);
    tabs->Update(hitCount);
    platform.EndFrame();
  }

  std::shared_ptr<TTabs> tabs;
  // Grows over a whole test, so expectations list every change so far, not just the latest.
  std::vector<std::size_t> changes;
};

TEST_F(TabsTest, TabsSitInARowWithThePagesBelowAndTheFirstPageShown) {
  EXPECT_EQ(tabs->TabCount(), 3U);
  EXPECT_EQ(tabs->TabRect(0), (GadgetRect{10, 20, 40, 24}));
  EXPECT_EQ(tabs->TabRect(1), (GadgetRect{50, 20, 40, 24}));
  EXPECT_EQ(tabs->TabRect(2), (GadgetRect{90, 20, 56, 24}));
  // One index past the last tab is answered with an empty value rather than a failure: an empty
  // rectangle here, a null page and an empty title below.
  EXPECT_EQ(tabs->TabRect(3), GadgetRect{});
  EXPECT_EQ(tabs->PageRect(), (GadgetRect{10, 44, 300, 176}));
  EXPECT_EQ(tabs->ActiveTab(), 0U);
  for (std::size_t index = 0; index < 3; ++index) {
    ASSERT_NE(tabs->Page(index), nullptr);
    EXPECT_EQ(RectOf(*tabs->Page(index)), tabs->PageRect()) << index;
    EXPECT_EQ(tabs->Page(index)->visible, index == 0 ? 1 : 0) << index;
  }
  EXPECT_EQ(tabs->Page(3), nullptr);
  EXPECT_EQ(tabs->TabTitle(2), "Three");
  EXPECT_EQ(tabs->TabTitle(3), "");

  // Edges count as inside, and an edge shared by two tabs goes to the earlier one: x 50 ends the
  // first tab and starts the second, and gives 0. The row's bottom, y 44, still hits a tab
  // although the pages start there; y 45 does not.
  const struct {
    float x, y;
    std::optional<std::size_t> tab;
  } points[] = {
      {10, 20, 0},
      {50, 44, 0},
      {51, 44, 1},
      {145, 30, 2},
      {147, 30, std::nullopt},
      {60, 45, std::nullopt},
      {60, 19, std::nullopt},
      {9, 30, std::nullopt},
  };
  for (const auto& point : points) {
    EXPECT_EQ(tabs->TabAt(point.x, point.y), point.tab) << point.x << ", " << point.y;
  }
  // The literal is split because a hex escape takes every hex digit after it, and the final e
  // would be one. The title has seven bytes but five letters, so its width is 5 * 8 + 16 = 56;
  // counting bytes would give 72.
  tabs->AddTab(
      "Gr\xC3\xBC\xC3\x9F"
      "e");
  EXPECT_EQ(tabs->TabTitle(3),
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  EXPECT_EQ(tabs->TabRect(3).width, 56);  // five letters
}

TEST_F(TabsTest, APressOnATabSelectsItAndOnChangeRunsWhenItChanged) {
  struct Step {
    const char* what;
    int x, y, hitCount;
    std::size_t active;
    // The whole log after this step, so a step that repeats the previous list expects no call.
    std::vector<std::size_t> changes;
  };
  const Step steps[] = {
      {"the pointer over a tab, no press", 60, 30, 0, 0, {}},
      {"a press on the second tab", 60, 30, 1, 1, {1}},
      {"a press on the active tab", 60, 30, 1, 1, {1}},
      {"a press past the last tab", 200, 30, 1, 1, {1}},
      {"a press on a page", 20, 100, 1, 1, {1}},
      {"a press on the third tab", 100, 20, 1, 2, {1, 2}},
  };
  for (const Step& step : steps) {
    Frame(step.x, step.y, step.hitCount);
    EXPECT_EQ(tabs->ActiveTab(), step.active) << step.what;
    EXPECT_EQ(changes, step.changes) << step.what;
    for (std::size_t index = 0; index < 3; ++index) {
      EXPECT_EQ(tabs->Page(index)->visible, index == step.active ? 1 : 0) << step.what;
    }
  }

  // Neither call may reach OnChange: 3 is past the last tab, and 2 is already active.
  tabs->SelectTab(3);
  tabs->SelectTab(2);
  EXPECT_EQ(changes, (std::vector<std::size_t>{1, 2}));
  tabs->SelectTab(0);
  EXPECT_EQ(changes, (std::vector<std::size_t>{1, 2, 0}));

  // The press lands on the second tab, well outside the dialog, so only the modal popup can hold
  // it back. The dialog is hidden before the tabs are disabled, so that the second press tests the
  // disabled state alone.
  auto dialog = Sized(200, 200, 10, 10);
  PopupLayer().Show(dialog, PopupKind::kModal);
  Frame(60, 30, 1);
  EXPECT_EQ(tabs->ActiveTab(), 0U);
  PopupLayer().Hide(*dialog);
  tabs->SetEnabled(0);
  Frame(60, 30, 1);
  EXPECT_EQ(tabs->ActiveTab(), 0U);
}

// A button on each of the first two pages, at the same place.
TEST_F(TabsTest, OnlyTheActivePageTakesPressesAndDraws) {
  CallbackLog log;
  std::vector<std::shared_ptr<ProbeGadget>> buttons;
  for (std::size_t index = 0; index < 2; ++index) {
    buttons.push_back(Sized(20, 60, 50, 20));
    buttons.back()->OnClick = log.Click();
    tabs->Page(index)->AddGadget(buttons.back());
  }
  // The point lies in both buttons, which span x 20 to 70 and y 60 to 80, so only the active page
  // decides which one is clicked.
  Frame(30, 70, 1);
  tabs->Draw();
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", buttons[0].get()}}));
  EXPECT_EQ(buttons[0]->draws, 1);
  EXPECT_EQ(buttons[1]->draws, 0);

  Frame(60, 30, 1);
  Frame(30, 70, 1);
  tabs->Draw();
  EXPECT_EQ(log.calls,
            (std::vector<CallbackCall>{{"click", buttons[0].get()}, {"click", buttons[1].get()}}));
  // Still 1 after the second Draw: the first page is no longer drawn.
  EXPECT_EQ(buttons[0]->draws, 1);
  EXPECT_EQ(buttons[1]->draws, 1);
}

TEST_F(TabsTest, TheRowDrawsEachTabItsBackgroundAndTitleInsideTheRow) {
  EXPECT_TRUE(tabs->tab.fill.has_value());
  EXPECT_TRUE(tabs->activeTab.fill.has_value());
  EXPECT_NE(tabs->tab.fill, tabs->activeTab.fill);
  // Fresh backgrounds with nothing but a fill leave one rectangle for each tab, which the exact
  // comparison below relies on.
  tabs->tab = TBackground();
  tabs->tab.fill = kRed;
  tabs->activeTab = TBackground();
  tabs->activeTab.fill = kYellow;
  tabs->textColor = Color::Rgb(1, 2, 3);
  tabs->activeTextColor = Color::Rgb(4, 5, 6);
  tabs->SelectTab(1);
  platform.ClearRecords();
  tabs->Draw();

  const std::vector<RectDraw> rects = {{10, 20, 40, 24}, {50, 20, 40, 24}, {90, 20, 56, 24}};
  EXPECT_EQ(platform.rects, rects);
  EXPECT_EQ(platform.rectColors, (std::vector<Color>{kRed, kYellow, kRed}));
  ASSERT_EQ(platform.texts.size(), 3U);
  // Each title starts 8 pixels right of its tab's left edge: 10, 50 and 90 give 18, 58 and 98.
  const float xs[] = {18, 58, 98};
  for (std::size_t index = 0; index < 3; ++index) {
    const TextDraw& text = platform.texts[index];
    EXPECT_EQ(text.x, xs[index]) << index;
    EXPECT_EQ(text.y, 27) << index;  // (24 - 10) / 2 below the row's top
    EXPECT_EQ(text.font, tabs->font) << index;
    EXPECT_EQ(text.color, index == 1 ? Color::Rgb(4, 5, 6) : Color::Rgb(1, 2, 3)) << index;
    EXPECT_EQ(text.clip, (RectDraw{10, 20, 300, 24})) << index;
  }
  EXPECT_EQ(platform.texts[2].text, u"Three");
}

// Framed by a 2-pixel border, the pages hold a 100 x 50 gadget and a column of 250 x 30 and
// 10 x 80.
TEST_F(TabsTest, TheTabsMeasureTheRowOverTheLargestPageAndPlaceThePagesInALayout) {
  tabs->background.border = kRed;
  tabs->background.borderWidth = 2;
  tabs->Page(0)->SetLayout(TLayout::CreateColumn());
  tabs->Page(0)->AddToLayout(Sized(0, 0, 100, 50));
  tabs->Page(1)->SetLayout(TLayout::CreateColumn());
  auto first = Sized(0, 0, 250, 30);
  tabs->Page(1)->AddToLayout(first);
  tabs->Page(1)->AddToLayout(Sized(0, 0, 10, 80));
  // The second page is the larger both ways: 250 wide, and 30 + 80 = 110 high. The border adds 2
  // on each side, giving 254, and the row adds 24 to the height: 110 + 24 + 4 = 138.
  const Vector2 measured = tabs->ContentSize();
  EXPECT_EQ(measured.x, 254);
  EXPECT_EQ(measured.y, 138);

  auto window = TWindow::CreateWindow(0, 0, 400, 300, nullptr, nullptr);
  window->SetLayout(TLayout::CreateColumn());
  // Filling gives the tabs the window's width, and the weight of 1 gives them its height.
  window->Layout()->settings.itemAlign = LayoutAlign::kFill;
  window->AddToLayout(tabs, {.weight = 1});
  tabs->SelectTab(1);
  platform.SetPointer(-100, -100);
  window->Update(0);
  platform.EndFrame();
  EXPECT_EQ(RectOf(*tabs), (GadgetRect{0, 0, 400, 300}));
  // Inside the border and below the row: y is 2 + 24 = 26, the width 400 - 4 = 396 and the height
  // 300 - 4 - 24 = 272.
  EXPECT_EQ(RectOf(*tabs->Page(1)), (GadgetRect{2, 26, 396, 272}));
  EXPECT_EQ(RectOf(*first), (GadgetRect{2, 26, 250, 30}));

  window->Resize(500, 200);
  window->Update(0);
  platform.EndFrame();
  // The first page is hidden here but must follow the resize too, so that it is in place when its
  // tab is selected.
  EXPECT_EQ(RectOf(*tabs->Page(0)), (GadgetRect{2, 26, 496, 172}));
  EXPECT_EQ(RectOf(*tabs->Page(1)), (GadgetRect{2, 26, 496, 172}));
}

}  // namespace
}  // namespace brindlecove
