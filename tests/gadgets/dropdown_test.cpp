// The dropdown against the recording platform: where its list goes, when it opens and closes,
// and what a choice does.
#include "brindlecove/gadgets/dropdown.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/keys.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// One call of PlaceDropdownList and its answer: the dropdown's own rectangle, the height the list
// would like, the canvas, and the rectangle the list should get.
struct PlaceCase {
  const char* name;
  GadgetRect anchor;
  float height;
  float canvasWidth, canvasHeight;
  GadgetRect place;
};

TEST(PlaceDropdownListTest, BelowUpwardOrOnTheRoomierSideAndAlwaysInsideTheCanvas) {
  // Room is measured from the anchor's edges. With the anchor at y 418 and 20 high, 438 + 162 =
  // 600 still fits; at y 560 it does not, so the list ends at the anchor's top, 560 - 162 = 398. A
  // height of 400 fits neither side of the anchor at y 250, which leaves 250 above and 330 below,
  // so it is cut to 330. A canvas of 0 x 0 switches the limits off, and a negative height counts
  // as 0.
  const std::vector<PlaceCase> cases = {
      {"below", {100, 100, 150, 20}, 162, 800, 600, {100, 120, 150, 162}},
      {"just fits below", {100, 418, 150, 20}, 162, 800, 600, {100, 438, 150, 162}},
      {"upward near the bottom", {100, 560, 150, 20}, 162, 800, 600, {100, 398, 150, 162}},
      {"cut to the roomier side below", {0, 250, 150, 20}, 400, 800, 600, {0, 270, 150, 330}},
      {"cut to the roomier side above", {0, 350, 150, 20}, 400, 800, 600, {0, 0, 150, 350}},
      {"taller than the canvas", {0, 0, 150, 20}, 2000, 800, 600, {0, 20, 150, 580}},
      {"kept inside on the right", {700, 100, 150, 20}, 50, 800, 600, {650, 120, 150, 50}},
      {"kept inside on the left", {-30, 100, 150, 20}, 50, 800, 600, {0, 120, 150, 50}},
      {"wider than the canvas", {-30, 100, 900, 20}, 50, 800, 600, {0, 120, 800, 50}},
      {"no room on either side", {0, 0, 150, 600}, 100, 800, 600, {0, 500, 150, 100}},
      {"anchor below the canvas", {0, 700, 150, 20}, 100, 800, 600, {0, 500, 150, 100}},
      {"canvas size unknown", {10, 900, 150, 20}, 100, 0, 0, {10, 920, 150, 100}},
      {"no height", {10, 10, 150, 20}, -5, 800, 600, {10, 30, 150, 0}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceDropdownList(c.anchor, c.height, c.canvasWidth, c.canvasHeight), c.place);
  }
}

GadgetRect Rect(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

// Texts count from 0 like the indexes, so "Choice 7" is the item with index 7.
std::vector<std::string> Choices(std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back("Choice " + std::to_string(i));
  return texts;
}

// A 150 x 20 dropdown at (100, 100) on an 800 x 600 canvas with 20 choices, the third chosen. Its
// list, 8 rows of 20 in a 1-pixel border, lies at (100, 120), 150 x 162: rows from (101, 121),
// the bar's 12 pixels at its inner right edge.
class DropdownTest : public PlatformTest {
 protected:
  // OnChange is set after InitDropdown, so the count starts with what the test itself does.
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    dropdown = TDropdown::CreateDropdown(100, 100, 150, 20, nullptr, window);
    window->AddGadget(dropdown);
    dropdown->InitDropdown(Choices(20), 2);
    dropdown->OnChange = [this](TGadget&) {
      ++changes;
      return 0;
    };
  }
  void TearDown() override {
    // The popup layer is shared and outlives the fixture, so a list left open would otherwise
    // still be shown in the next test.
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

  // The pointer is placed before Update, which decides by it what a press hits; hits is the number
  // of presses in this frame, 0 for a mere move.
  void Frame(int x, int y, int hits) {
    platform.SetPointer(x, y);
    window->Update(hits);
    window->Draw();
    platform.EndFrame();
  }

  // Asks the popup layer and not the dropdown, so that a test can tell whether IsOpen() agrees
  // with what is really shown.
  bool ListShown() const { return PopupLayer().IsShown(*dropdown->List()); }

  std::shared_ptr<TWindow> window;
  std::shared_ptr<TDropdown> dropdown;
  int changes = 0;
};

TEST_F(DropdownTest, InitShowsTheChosenItemAndChooseRunsOnChangeOnlyForAChange) {
  EXPECT_EQ(dropdown->ChoiceCount(), 20U);
  EXPECT_EQ(dropdown->Chosen(), 2U);
  EXPECT_EQ(dropdown->ChosenText(), "Choice 2");
  EXPECT_EQ(dropdown->Caption(), "Choice 2");
  // Neither call is a change: item 2 is chosen already, and 20 is one past the last index, 19.
  dropdown->Choose(2);
  dropdown->Choose(20);
  EXPECT_EQ(changes, 0);
  dropdown->Choose(7);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dropdown->Caption(), "Choice 7");
  EXPECT_EQ(dropdown->List()->Selected(), 7U);
  dropdown->AddChoice("Last");
  EXPECT_EQ(dropdown->ChoiceCount(), 21U);
  EXPECT_EQ(dropdown->Chosen(), 7U);

  // Index 3 is just past three choices, so nothing is chosen, and the earlier choice of 7 does not
  // survive in the list's selection either.
  dropdown->InitDropdown(Choices(3), 3);
  EXPECT_EQ(dropdown->Chosen(), std::nullopt);
  EXPECT_EQ(dropdown->ChosenText(), "");
  EXPECT_TRUE(dropdown->List()->SelectedItems().empty());
}

// One frame's input, and whether the list must be open once the frame is over.
struct Step {
  int x, y, hits;
  bool escape;
  bool open;  // after the frame
};

struct OpenCloseCase {
  const char* name;
  std::vector<Step> steps;
  std::size_t chosen;
};

TEST_F(DropdownTest, OpensOnAPressAndClosesOnAChoiceAPressOutsideEscapeOrItself) {
  const Step open = {110, 110, 1, false, true};
  // With item 2 chosen the list is not scrolled, so a row is (y - 121) / 20: y 230 gives row 5 and
  // y 170 gives row 2. The bar covers x 237 to 248, which 243 hits, and x 100 is the left border;
  // both belong to the list without choosing a row.
  const std::vector<OpenCloseCase> cases = {
      {"a press on itself closes", {open, {110, 110, 1, false, false}}, 2},
      {"a press outside closes", {open, {500, 500, 1, false, false}}, 2},
      {"a move outside does not", {open, {500, 500, 0, false, true}}, 2},
      {"Escape closes", {open, {500, 500, 0, true, false}}, 2},
      {"a choice closes", {open, {150, 230, 0, false, true}, {150, 230, 1, false, false}}, 5},
      {"the chosen item again", {open, {150, 170, 1, false, false}}, 2},
      {"the list's bar keeps it", {open, {243, 250, 1, false, true}}, 2},
      {"and so does its border", {open, {100, 250, 1, false, true}}, 2},
      {"open again", {open, {500, 500, 1, false, false}, open}, 2},
  };
  for (const OpenCloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    dropdown->Close();
    dropdown->Choose(2);
    // Zeroed after Choose(2), which itself runs OnChange when the case before has left another
    // item chosen.
    changes = 0;
    for (const Step& step : c.steps) {
      if (step.escape) platform.PressKey(kKeyEscape);
      Frame(step.x, step.y, step.hits);
      EXPECT_EQ(dropdown->IsOpen(), step.open);
      EXPECT_EQ(ListShown(), step.open);
    }
    EXPECT_EQ(dropdown->Chosen(), c.chosen);
    // Pressing the chosen item again closes the list but is no change, so OnChange must not run.
    EXPECT_EQ(changes, c.chosen != 2 ? 1 : 0);
    EXPECT_EQ(dropdown->switch_, 0);
  }
}

TEST_F(DropdownTest, EscapeIsReadOnlyWhileOpen) {
  platform.PressKey(kKeyEscape);
  Frame(500, 500, 0);
  EXPECT_EQ(platform.KeyPresses(kKeyEscape), 1);  // left for the program
}

TEST_F(DropdownTest, TheListLiesBelowAtMostMaxVisibleRowsHighScrolledToTheChoice) {
  dropdown->Choose(15);
  Frame(110, 110, 1);
  const auto list = dropdown->List();
  EXPECT_EQ(Rect(*list), (GadgetRect{100, 120, 150, 162}));
  // Row 15 ends at 15 * 20 + 20 = 320 and the rows have 160 pixels of height, so the offset is
  // 160: rows 8 to 15 show, the choice last.
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 15 * 20 + 20 - 160);

  dropdown->Close();
  dropdown->InitDropdown(Choices(3), 0);
  // The limit is a maximum: three choices need only 3 * 20 + 2 = 62 pixels, and nothing is left to
  // scroll.
  dropdown->maxVisibleRows = 8;
  Frame(110, 110, 1);
  EXPECT_EQ(Rect(*list), (GadgetRect{100, 120, 150, 62}));
  EXPECT_EQ(list->ScrollBar()->visible, 0);
}

TEST_F(DropdownTest, NearTheBottomTheListOpensUpward) {
  dropdown->SetPostion(100, 560);
  // Below the dropdown only 600 - 580 = 20 pixels are left for a list 162 high, so it ends at the
  // dropdown's top edge. Its rows start at 399, and y 420 falls in row 1.
  Frame(110, 570, 1);
  ASSERT_TRUE(dropdown->IsOpen());
  EXPECT_EQ(Rect(*dropdown->List()), (GadgetRect{100, 398, 150, 162}));
  Frame(150, 420, 1);  // row 1 of the list above
  EXPECT_EQ(dropdown->Chosen(), 1U);
}

TEST_F(DropdownTest, TheListFollowsTheDropdownAsItMoves) {
  Frame(110, 110, 1);
  window->Move(200, 30);
  // A frame without a press, so the pointer being outside does not close the list; the list is
  // placed anew under the moved dropdown, at 130 + 20 = 150.
  Frame(600, 10, 0);
  ASSERT_TRUE(dropdown->IsOpen());
  EXPECT_EQ(Rect(*dropdown), (GadgetRect{300, 130, 150, 20}));
  EXPECT_EQ(Rect(*dropdown->List()), (GadgetRect{300, 150, 150, 162}));
}

TEST_F(DropdownTest, AChoiceReachesNothingBeneathTheList) {
  // The button lies under rows 3 and 4 of the open list, since y 200 to 219 is within the list's
  // 120 to 281.
  auto below = TButton::CreateButton(100, 200, 150, 20, nullptr, window);
  int clicks = 0;
  below->OnClick = [&clicks](TGadget&) {
    ++clicks;
    return 0;
  };
  window->AddGadget(below);
  Frame(110, 110, 1);
  Frame(150, 210, 1);  // row 4 of the list, over the button
  EXPECT_EQ(dropdown->Chosen(), 4U);
  EXPECT_FALSE(dropdown->IsOpen());
  // The press closes the list in the same frame, yet must not fall through to the button that this
  // uncovers.
  EXPECT_EQ(clicks, 0);
  Frame(150, 210, 1);  // now the button has it
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(DropdownTest, HidingDisablingOrDroppingTheDropdownTakesItsListAway) {
  Frame(110, 110, 1);
  dropdown->SetVisible(0);
  Frame(500, 500, 0);
  EXPECT_FALSE(ListShown());

  dropdown->SetVisible(1);
  Frame(110, 110, 1);
  dropdown->SetEnabled(0);
  Frame(500, 500, 0);
  EXPECT_FALSE(ListShown());

  dropdown->SetEnabled(1);
  Frame(110, 110, 1);
  ASSERT_TRUE(ListShown());
  // A weak pointer, so that the test does not keep the list alive. The window holds the dropdown
  // too, so both pointers are dropped before the list can go, and no frame runs before the layer
  // is checked.
  const std::weak_ptr<TListBox> list = dropdown->List();
  window.reset();
  dropdown.reset();
  EXPECT_EQ(PopupLayer().Count(), 0U);
  EXPECT_TRUE(list.expired());
}

TEST_F(DropdownTest, WithoutChoicesItDoesNotOpen) {
  Frame(110, 110, 1);
  dropdown->InitDropdown({}, 0);  // closes what was open
  EXPECT_EQ(PopupLayer().Count(), 0U);
  Frame(110, 110, 1);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(PopupLayer().Count(), 0U);
}

TEST_F(DropdownTest, WithoutAStripItDrawsAFaceTheCaptionAndAnArrow) {
  platform.ClearRecords();
  Frame(500, 500, 0);
  // A single text shows that the closed list draws none of its rows.
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_EQ(platform.texts[0].text, u"Choice 2");
  EXPECT_EQ(platform.texts[0].color, *dropdown->captionColor);
  ASSERT_GE(platform.rects.size(), 9U);  // fill, four border sides, four arrow rows
  EXPECT_EQ(platform.rects[0], (RectDraw{100, 100, 150, 20}));
  EXPECT_EQ(platform.rectColors[0], *dropdown->face.fill);
  // The arrow is drawn last, as four rows one pixel high. From the first to the last it narrows
  // from 8 pixels to 2 while its left edge moves from 236 to 239, so it points down and stays
  // centred on x 240.
  const RectDraw top = platform.rects[platform.rects.size() - 4];
  const RectDraw tip = platform.rects.back();
  EXPECT_EQ(top, (RectDraw{236, 108, 8, 1}));
  EXPECT_EQ(tip, (RectDraw{239, 111, 2, 1}));
  EXPECT_EQ(platform.rectColors.back(), *dropdown->arrowColor);
}

}  // namespace
}  // namespace brindlecove
