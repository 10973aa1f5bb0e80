// The list box against the recording platform: selection, the scrolling arithmetic, the wheel
// and the bar, and that a frame touches only the rows that show.
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/frame_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/image.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

using Indices = std::vector<std::size_t>;

// Drives one list box through a recording platform and checks its selection, scrolling, pointer
// input, drawing and look key. The fixture creates a fresh list for each test, Make fills it and
// counts the calls of OnSelect, and Frame plays one round of input; drawing is asked for
// separately where a test needs it. Most tests walk a table of cases over the same list, so they
// depend on Make or SetScrollOffset to bring it back to a known state before each case. The
// expected figures all follow from the box and row sizes given at the fixture.
GadgetRect Rect(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

// The number in a text is the item's index at the start, so after removals the text still tells
// which item has moved to an index.
std::vector<std::string> Numbered(std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back("Item " + std::to_string(i));
  return texts;
}

// 200 x 102 with a 1-pixel border: rows of 20 (16-pixel text + 4) in 198 x 100, five whole rows,
// starting at (11, 11); with 100 items the bar takes the right 12 pixels and the offsets run
// from 0 to 1900.
class ListBoxTest : public PlatformTest {
 protected:
  // The list is created but not initialised: each test calls InitListBox, directly or through
  // Make, to choose the mode and row height.
  void SetUp() override {
    PlatformTest::SetUp();
    list = TListBox::CreateListBox(10, 10, 200, 102, nullptr, nullptr);
  }
  // The popup layer is reached through a free function and does not belong to the fixture, so a
  // popup left showing could cover the list of a later test.
  void TearDown() override {
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

  // May be called again on the same list, since SetItems drops the old selection and scrolls to
  // the top. It leaves the count in selects alone; a test that loops over cases resets it itself.
  void Make(ListSelection mode, std::size_t items) {
    list->InitListBox(mode);
    list->SetItems(Numbered(items));
    list->OnSelect = [this](TGadget&) {
      ++selects;
      return 0;
    };
  }

  // The pointer is set before Update, which reads it, and EndFrame closes the frame so that the
  // next call starts a new one. A hits of 1 stands for a press in this frame, 0 for a pointer that
  // merely rests or drags. Nothing is drawn here.
  void Frame(int x, int y, int hits) {
    platform.SetPointer(x, y);
    list->Update(hits);
    platform.EndFrame();
  }

  std::shared_ptr<TListBox> list;
  // Calls of OnSelect, counted by the handler that Make installs.
  int selects = 0;
};

TEST_F(ListBoxTest, InitTakesTheRowHeightFromTheFontUnlessGiven) {
  list->InitListBox();
  EXPECT_FLOAT_EQ(list->rowHeight, 20);
  // A line of 30 gives rows of 34, the same 4 pixels over the text as 16 gives 20. InitListBox has
  // to run again to take the height from the new font.
  list->font = platform.MakeFont(8, 30);
  list->InitListBox();
  EXPECT_FLOAT_EQ(list->rowHeight, 34);
  list->InitListBox(ListSelection::kSingle, 25);
  EXPECT_FLOAT_EQ(list->rowHeight, 25);
}

struct SelectionCase {
  const char* name;
  ListSelection mode;
  // Each step: an index, pressed (true) or passed to Select (false).
  std::vector<std::pair<std::size_t, bool>> steps;
  // In ascending order, whatever the order of the steps.
  Indices selected;
  // The item selected last, or nothing once that item is deselected, even while others stay
  // selected.
  std::optional<std::size_t> last;
  // Expected calls of OnSelect. Deselecting by a press counts; a step that changes nothing does
  // not.
  int selects;
};

// In "last again after others", 5 and 2 are pressed and then Select(5) leaves the set at {2, 5},
// yet OnSelect runs a third time because 5 becomes the last item again. In "multiple Select
// keeps", 5 is the last item already, so the second Select is silent.
TEST_F(ListBoxTest, SelectionFollowsTheModeAndIgnoresIndicesPastTheEnd) {
  using enum ListSelection;
  const std::vector<SelectionCase> cases = {
      {"single replaces", kSingle, {{3, false}, {5, false}}, {5}, 5, 2},
      {"single again changes nothing", kSingle, {{3, false}, {3, false}, {3, true}}, {3}, 3, 1},
      {"single press selects", kSingle, {{3, true}, {7, true}}, {7}, 7, 2},
      {"multiple adds, ascending",
       kMultiple,
       {{5, false}, {2, false}, {9, false}},
       {2, 5, 9},
       9,
       3},
      {"multiple Select keeps", kMultiple, {{5, false}, {5, false}}, {5}, 5, 1},
      {"multiple press toggles", kMultiple, {{5, true}, {2, true}, {5, true}}, {2}, 2, 3},
      {"deselecting the last", kMultiple, {{5, true}, {2, true}, {2, true}}, {5}, std::nullopt, 3},
      {"last again after others", kMultiple, {{5, true}, {2, true}, {5, false}}, {2, 5}, 5, 3},
      {"single past the end", kSingle, {{3, false}, {10, false}, {99, false}}, {3}, 3, 1},
      {"multiple past the end", kMultiple, {{10, false}, {10, true}}, {}, std::nullopt, 0},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before Make, because from the second case on the handler is already installed: a call
    // made while the items are replaced would be counted and fail the case.
    selects = 0;
    Make(c.mode, 10);
    for (const auto& [index, pressed] : c.steps) {
      if (pressed) {
        list->PressItem(index);
      } else {
        list->Select(index);
      }
    }
    EXPECT_EQ(list->SelectedItems(), c.selected);
    EXPECT_EQ(list->Selected(), c.last);
    EXPECT_EQ(selects, c.selects);
    // Runs two past the ten items, so that indices past the end are shown to be unselected too.
    for (std::size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(list->IsSelected(i), std::ranges::find(c.selected, i) != c.selected.end()) << i;
    }
  }
}

TEST_F(ListBoxTest, ReplacingOrClearingItemsDropsTheSelectionAndGoesBackToTheTop) {
  const std::vector<std::pair<const char*, std::function<void(TListBox&)>>> cases = {
      {"SetItems",
       [](TListBox& l) {
         l.SetItems({"a", "b", "c"});
       }},
      {"ClearItems", [](TListBox& l) { l.ClearItems(); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    Make(ListSelection::kMultiple, 100);
    list->Select(40);
    list->Select(60);
    list->SetScrollOffset(900);
    // Clears the two calls made by the Selects above; dropping a selection with its items must not
    // call OnSelect.
    selects = 0;
    change(*list);
    EXPECT_TRUE(list->SelectedItems().empty());
    EXPECT_EQ(list->Selected(), std::nullopt);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(selects, 0);
  }
}

TEST_F(ListBoxTest, RemovingAnItemShiftsTheSelectionAfterIt) {
  Make(ListSelection::kMultiple, 10);
  // The order matters: 5 comes last, so removing it also takes away what Selected() answers.
  for (const std::size_t i : {2, 8, 5}) list->Select(i);
  list->RemoveItem(5);
  EXPECT_EQ(list->SelectedItems(), (Indices{2, 7}));
  EXPECT_EQ(list->Selected(), std::nullopt);  // the item selected last went
  // Item 8 has moved to 7 and is still selected; selecting it again makes it the last one. The
  // next removal shifts both the set and the last item down by one, to {1, 6} and 6.
  list->Select(7);
  list->RemoveItem(0);
  EXPECT_EQ(list->SelectedItems(), (Indices{1, 6}));
  EXPECT_EQ(list->Selected(), 6U);
  list->RemoveItem(9);  // past the end
  EXPECT_EQ(list->ItemCount(), 8U);
  EXPECT_EQ(list->ItemText(0), "Item 1");
  EXPECT_EQ(list->ItemText(6), "Item 8");
}

TEST_F(ListBoxTest, ItemsKeepTheirUtf8TextAndNothingLiesPastTheEnd) {
  list->InitListBox();
  list->AddItem("Grüße ✓");
  list->AddItem("");
  EXPECT_EQ(list->ItemCount(), 2U);
  EXPECT_EQ(list->ItemText(0), "Grüße ✓");
  EXPECT_EQ(list->ItemText(1), "");
  // Past the end the answer is the same empty text as for the empty item 1, so ItemCount is what
  // tells them apart.
  EXPECT_EQ(list->ItemText(2), "");
}

TEST_F(ListBoxTest, TheBarShowsOnlyWhileTheRowsDoNotFit) {
  // Five rows of 20 fill the 100 exactly and need no bar; six need 120. Going from six to five
  // also checks that the bar goes away again.
  const std::vector<std::pair<std::size_t, bool>> cases = {{0, false}, {6, true}, {5, false}};
  for (const auto& [items, shown] : cases) {
    SCOPED_TRACE(items);
    Make(ListSelection::kSingle, items);
    EXPECT_EQ(list->ScrollBar()->visible != 0, shown);
    EXPECT_FLOAT_EQ(list->RowsRect().width, shown ? 186 : 198);
  }
  list->AddItem("one more");  // six rows now: the bar appears at once
  EXPECT_NE(list->ScrollBar()->visible, 0);
  // No Update has run since the item was added. The bar ends at the inner right edge, 11 + 198 =
  // 209, and so starts at 197.
  EXPECT_EQ(Rect(*list->ScrollBar()), (GadgetRect{197, 11, 12, 100}));
}

struct ScrollCase {
  float offset;
  float clamped;
  std::size_t first;
  std::size_t rows;
};

TEST_F(ListBoxTest, TheOffsetGivesTheRowsThatShow) {
  Make(ListSelection::kSingle, 100);
  // A row that shows in part counts. At 39.5 the view covers 39.5 to 139.5, from the last half
  // pixel of row 1 into row 6, which makes six rows; at 20 it covers rows 1 to 5 exactly. Offsets
  // outside 0 to 1900 are clamped.
  const std::vector<ScrollCase> cases = {
      {0, 0, 0, 5},        {10, 10, 0, 6},      {20, 20, 1, 5}, {39.5F, 39.5F, 1, 6},
      {1900, 1900, 95, 5}, {5000, 1900, 95, 5}, {-30, 0, 0, 5}, {1e30F, 1900, 95, 5},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.offset);
    list->SetScrollOffset(c.offset);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), c.clamped);
    EXPECT_EQ(list->FirstVisibleItem(), c.first);
    EXPECT_EQ(list->VisibleRows(), c.rows);
  }
}

TEST_F(ListBoxTest, AShortListShowsEveryItemAndCannotScroll) {
  Make(ListSelection::kSingle, 3);
  // Three rows take 60 of the 100, so the furthest offset is 0 and not -40.
  list->SetScrollOffset(50);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
  EXPECT_EQ(list->FirstVisibleItem(), 0U);
  EXPECT_EQ(list->VisibleRows(), 3U);
}

struct PointCase {
  float offset;
  float x, y;
  std::optional<std::size_t> item;
};

TEST_F(ListBoxTest, ItemAtFindsTheRowUnderAPointOnlyInsideTheRows) {
  Make(ListSelection::kSingle, 100);
  // The near edges belong to the rows and the far ones do not: y 11 hits, 110.9 hits and 111
  // misses. The row is (y - 11 + offset) / 20 rounded down, so y 21 at offset 10 gives 20 / 20 =
  // 1, and y 110 at offset 1900 gives 1999 / 20 = 99.
  const std::vector<PointCase> cases = {
      {0, 11, 11, 0},
      {0, 196, 30.9F, 0},
      {0, 20, 31, 1},
      {0, 20, 110.9F, 4},
      {10, 20, 11, 0},
      {10, 20, 21, 1},
      {1900, 20, 11, 95},
      {1900, 20, 110, 99},
      {0, 10.5F, 50, std::nullopt},
      {0, 200, 50, std::nullopt} /* over the bar */,
      {0, 20, 111, std::nullopt},
      {0, 20, 10.5F, std::nullopt},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " at " << c.x << ", " << c.y);
    list->SetScrollOffset(c.offset);
    EXPECT_EQ(list->ItemAt(c.x, c.y), c.item);
  }
  list->SetItems(Numbered(2));
  EXPECT_EQ(list->ItemAt(20, 60), std::nullopt);  // below the last item
}

struct ScrollToCase {
  float from;
  std::size_t item;
  float to;
};

TEST_F(ListBoxTest, ScrollToItemMovesTheLeastThatShowsItWhole) {
  Make(ListSelection::kSingle, 100);
  // An item below the view is brought to its lower edge: item 7 ends at 160, so the offset becomes
  // 160 - 100 = 60. One above, or cut off at the top, is brought to the upper edge: item 10 from
  // 205 gives 200. An item already whole in view, or an index past the end, leaves the offset as
  // it is.
  const std::vector<ScrollToCase> cases = {
      {0, 2, 0},      {0, 4, 0},      {0, 5, 20},    {0, 7, 60},      {200, 3, 60},
      {200, 10, 200}, {205, 10, 200}, {0, 99, 1900}, {300, 100, 300}, {300, 15, 300},
  };
  for (const ScrollToCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to item " << c.item);
    list->SetScrollOffset(c.from);
    list->ScrollToItem(c.item);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), c.to);
  }
}

TEST_F(ListBoxTest, TheOffsetStaysInRangeWhenItemsGoOrTheListGrows) {
  Make(ListSelection::kSingle, 100);
  list->SetScrollOffset(1900);
  list->RemoveItem(0);
  // 99 rows of 20 less the view of 100. The offset was at its limit, so it has to come down with
  // it.
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 1880);
  for (int i = 0; i < 90; ++i) list->RemoveItem(0);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 80);  // nine rows in a view of five
  list->Resize(200, 162);                     // eight rows now show
  // The view is now 162 - 2 = 160 high, and 9 * 20 - 160 = 20. At a height of 402 all nine rows
  // fit, so the offset falls to 0 and the bar goes.
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 20);
  list->Resize(200, 402);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
  EXPECT_EQ(list->ScrollBar()->visible, 0);
}

TEST_F(ListBoxTest, TheWheelStepsOneRowPerStepOnlyWithThePointerOver) {
  Make(ListSelection::kSingle, 100);
  Frame(300, 50, 0);  // the wheel goes where the gadgets were in the frame before
  platform.TurnWheel(-3);
  Frame(300, 50, 0);  // outside: the wheel is left for others
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
  EXPECT_FALSE(FrameContext().TookWheel());
  // The turn that nobody took is not kept: after this one the offset is 3 * 20 = 60, not 120.
  platform.TurnWheel(-3);
  Frame(50, 50, 0);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 60);
  EXPECT_TRUE(FrameContext().TookWheel());
  platform.TurnWheel(1);
  Frame(200, 50, 0);  // over the bar
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 40);
  // Far more than the list holds, so the offset stops at 1900.
  platform.TurnWheel(-1000);
  Frame(50, 50, 0);
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 1900);
  EXPECT_TRUE(list->SelectedItems().empty());
}

TEST_F(ListBoxTest, TheBarPagesAndDragsWithoutSelecting) {
  Make(ListSelection::kSingle, 100);
  const GadgetRect thumb = list->ScrollBar()->ThumbRect();
  // These two are asserted because the figures for the drag below rest on them.
  ASSERT_FLOAT_EQ(thumb.y, 11);
  ASSERT_FLOAT_EQ(thumb.height, 16);  // the shortest thumb: 100 / 2000 of the track is less
  Frame(203, 100, 1);                 // the track below the thumb: a page
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 100);

  const GadgetRect moved = list->ScrollBar()->ThumbRect();
  // The thumb now starts at 11 + 84 * 100 / 1900, about 15.42, and the pointer takes whole pixels,
  // so it is grabbed at 17, about 1.58 below its upper edge. Dragged to 60, the offset comes to
  // about 1072.6.
  const int grabY = static_cast<int>(moved.y) + 2;
  // The button is held before the frame with the press and stays held through the next, where the
  // pointer moves without a new press.
  platform.HoldLeftButton(true);
  Frame(203, grabY, 1);
  Frame(203, 60, 0);
  platform.HoldLeftButton(false);
  Frame(203, 60, 0);
  // The thumb keeps the point it was taken at under the pointer; it has 84 pixels to travel.
  const float dragged = (60 - (static_cast<float>(grabY) - moved.y) - 11) / 84 * 1900;
  EXPECT_NEAR(list->ScrollOffset(), dragged, 0.05);
  Frame(203, 109, 0);  // let go: no longer follows
  EXPECT_NEAR(list->ScrollOffset(), dragged, 0.05);
  EXPECT_TRUE(list->SelectedItems().empty());
  EXPECT_EQ(selects, 0);
}

TEST_F(ListBoxTest, APressSelectsTheRowUnderThePointerUnlessAPopupCoversIt) {
  Make(ListSelection::kSingle, 100);
  list->SetScrollOffset(30);  // row 1 starts at 11 + 20 - 30 = 1, row 2 at 21
  Frame(50, 25, 1);
  EXPECT_EQ(list->Selected(), 2U);
  EXPECT_EQ(selects, 1);

  // A second list box serves as the popup just for its area, 40 to 90 both ways. The point (50,
  // 60) lies in it and over row 3 of the list, so a press that got through would change the
  // selection from 2 to 3.
  auto cover = TListBox::CreateListBox(40, 40, 50, 50, nullptr, nullptr);
  PopupLayer().Show(cover);
  Frame(50, 60, 1);
  EXPECT_EQ(list->Selected(), 2U);
  Frame(120, 60, 1);  // beside the popup
  EXPECT_EQ(list->Selected(), 3U);

  list->SetEnabled(0);
  // The point is over row 2 while row 3 is selected, so a disabled list that still took the press
  // would show it.
  Frame(120, 30, 1);
  EXPECT_EQ(list->Selected(), 3U);
  EXPECT_EQ(selects, 2);
}

TEST_F(ListBoxTest, AFrameDrawsAndHitTestsOnlyTheRowsThatShow) {
  list->InitListBox();
  for (std::size_t i = 0; i < 1'000'000; ++i) list->AddItem("Item " + std::to_string(i));
  // Half a row past item 500000, so six rows show in part or whole. The offset of 10,000,010 is
  // below 2^24, where a float still holds every whole number.
  list->SetScrollOffset(500'000 * 20 + 10);
  // Drops what was recorded so far, so the texts counted next come from this one Draw.
  platform.ClearRecords();
  list->Draw();
  ASSERT_EQ(platform.texts.size(), 6U);
  EXPECT_EQ(platform.texts.front().text, u"Item 500000");
  EXPECT_FLOAT_EQ(platform.texts.front().y, 11 - 10 + 2);
  EXPECT_EQ(platform.texts.back().text, u"Item 500005");
  // (55 - 11 + 10) / 20 is 2.7, so the press lands on the third row showing, 500002.
  Frame(50, 55, 1);  // 44 + 10 pixels into the rows
  EXPECT_EQ(list->Selected(), 500'002U);
}

TEST_F(ListBoxTest, RowsDrawTheirFillsPicturesAndColoursInsideTheClip) {
  Make(ListSelection::kMultiple, 3);
  auto picture = std::make_shared<TImage>();
  // The fourth row, at 11 + 3 * 20 = 71. Four rows take 80 of the 100, so there is no bar and the
  // rows are the full 198 wide.
  list->AddItem("Pictured", picture);
  list->Select(1);
  list->Select(3);
  list->textColor = Color::Rgb(1, 2, 3);
  list->selectedTextColor = Color::Rgb(4, 5, 6);
  platform.ClearRecords();
  // The pointer has to pass through an Update before Draw, or row 0 would not count as hovered.
  Frame(50, 12, 0);  // over row 0
  list->Draw();

  ASSERT_EQ(platform.texts.size(), 4U);
  EXPECT_EQ(platform.texts[0].color, Color::Rgb(1, 2, 3));
  EXPECT_EQ(platform.texts[1].color, Color::Rgb(4, 5, 6));
  EXPECT_FLOAT_EQ(platform.texts[0].x, 15);
  EXPECT_FLOAT_EQ(platform.texts[3].x, 11 + 20 + 4);  // after the picture
  EXPECT_EQ(platform.texts[0].clip, (RectDraw{11, 11, 198, 100}));

  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_EQ(platform.images[0].image, picture.get());
  EXPECT_EQ((RectDraw{platform.images[0].x, platform.images[0].y, platform.images[0].width,
                      platform.images[0].height}),
            (RectDraw{11, 71, 20, 20}));

  // Background and border, then the hovered row 0 and the selected rows 1 and 3.
  const std::vector<RectDraw> rows(platform.rects.end() - 3, platform.rects.end());
  EXPECT_EQ(rows, (std::vector<RectDraw>{{11, 11, 198, 20}, {11, 31, 198, 20}, {11, 71, 198, 20}}));
  const std::vector<Color> fills(platform.rectColors.end() - 3, platform.rectColors.end());
  // Row 0 is hovered and not selected, so it has the hover fill; rows 1 and 3 have the selection
  // fill.
  EXPECT_EQ(fills,
            (std::vector<Color>{*list->hoverFill, *list->selectionFill, *list->selectionFill}));
}

TEST_F(ListBoxTest, TheLookChangesWithWhatTheRowsShow) {
  Make(ListSelection::kSingle, 100);
  // Starts from a fresh key on each call, so two values differ when what the list adds to the key
  // differs.
  const auto look = [this] {
    LookKey key;
    list->AddLook(key);
    return key.Value();
  };
  // The changes build on each other and the order counts: the item selected first moves from 3 to
  // 2 when item 0 is removed, and is still selected when the last step clears it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"select", [this] { list->Select(3); }},
      {"scroll", [this] { list->SetScrollOffset(45); }},
      {"add", [this] { list->AddItem("more"); }},
      {"remove", [this] { list->RemoveItem(0); }},
      {"hover", [this] { Frame(50, 50, 0); }},
      {"colour", [this] { list->selectionFill = Color::Rgb(9, 9, 9); }},
      {"row height", [this] { list->rowHeight = 21; }},
      {"clear selection", [this] { list->ClearSelection(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const std::uint64_t before = look();
    change();
    EXPECT_NE(look(), before);
    // Asking twice with no change between must give the same value; a key that varied by itself
    // would pass the check above for the wrong reason.
    EXPECT_EQ(look(), look());
  }
}

TEST_F(ListBoxTest, ContentSizeAsksForThreeRowsAtTheWidthGiven) {
  list->InitListBox();
  EXPECT_FLOAT_EQ(list->ContentSize().x, 200);
  // 3 * 20 and the two border pixels; eight rows give 8 * 20 + 2 = 162 in the same way.
  EXPECT_FLOAT_EQ(list->ContentSize().y, 62);
  EXPECT_FLOAT_EQ(list->HeightForRows(8), 162);
}

}  // namespace
}  // namespace brindlecove
