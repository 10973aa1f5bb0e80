// Random input over a window with a list of each selection mode and a dropdown: thousands of
// frames of pointer moves, presses, drags, the wheel, Escape, item changes, resizes and moves,
// with the invariants of the lists and the dropdown checked after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/keys.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Drives real list and dropdown gadgets with random input and checks, after each frame, properties
// that must hold in whatever state they have reached, since no exact outcome is known in advance.
// SetUp builds the window, RandomFrame feeds the platform and runs one update and draw, and the
// Check methods then read the gadgets' state back. The random choices come from one generator
// through Pick, so the number and order of the draws shape the whole run. Counters kept beside the
// checks show that the run was not idle.
constexpr int kFrames = 4000;

class ListSoakTest : public PlatformTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    for (const ListSelection mode : {ListSelection::kSingle, ListSelection::kMultiple}) {
      auto list = TListBox::CreateListBox(lists.empty() ? 20 : 260, 20, 200, 150, nullptr, window);
      list->InitListBox(mode);
      window->AddGadget(list);
      lists.push_back(list);
    }
    dropdown = TDropdown::CreateDropdown(520, 20, 160, 20, nullptr, window);
    window->AddGadget(dropdown);
    dropdown->InitDropdown({"a", "b", "c"}, 1);
  }
  void TearDown() override {
    // A run can end with the dropdown open, so its list is taken off the layer before the base
    // class tears down.
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

  // Both ends are included: Pick(0, 2) == 0 is true one time in three, and low must not exceed
  // high.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  void ChangeItems(TListBox& list) {
    switch (Pick(0, 5)) {
      case 0:
        list.SetItems(std::vector<std::string>(static_cast<std::size_t>(Pick(0, 40)), "x"));
        break;
      case 1:
        list.ClearItems();
        break;
      case 2:
        // The index may lie past the last item, so removing a missing item is exercised too.
        list.RemoveItem(static_cast<std::size_t>(Pick(0, 45)));
        break;
      case 3:
        list.Resize(static_cast<float>(Pick(0, 300)), static_cast<float>(Pick(0, 300)));
        break;
      // Draws 4 and 5 both land here, so a third of the changes add items, against a sixth for
      // each other kind.
      default:
        for (int i = Pick(1, 20); i > 0; --i) list.AddItem("item");
    }
  }

  void ChangeDropdown() {
    switch (Pick(0, 3)) {
      case 0:
        dropdown->SetPostion(static_cast<float>(Pick(-50, 800)),
                             static_cast<float>(Pick(-50, 620)));
        break;
      case 1:
        dropdown->AddChoice("more");
        break;
      case 2:
        dropdown->Choose(static_cast<std::size_t>(Pick(0, 30)));
        break;
      default:
        // The count and the index are drawn apart: no choices at all, or 3 choices with index 20,
        // are both possible.
        dropdown->InitDropdown(std::vector<std::string>(static_cast<std::size_t>(Pick(0, 30)), "y"),
                               static_cast<std::size_t>(Pick(0, 30)));
    }
  }

  // Anywhere, or mostly near one of the gadgets, where random points seldom land.
  void AimPointer() {
    const std::vector<const TGadget*> targets = {lists[0].get(), lists[1].get(), dropdown.get(),
                                                 dropdown->List().get()};
    // One value more than there are targets: 0 to 3 pick a gadget, 4 means anywhere, so four
    // frames in five aim at a gadget.
    const int aim = Pick(0, static_cast<int>(targets.size()));
    if (aim == static_cast<int>(targets.size())) {
      platform.SetPointer(Pick(-20, 820), Pick(-20, 620));
      return;
    }
    const TGadget& target = *targets[static_cast<std::size_t>(aim)];
    // Five units beyond each edge are included, so a list at x 20 and 200 wide gets x from 15 to
    // 225.
    platform.SetPointer(
        static_cast<int>(target.pos.x) + Pick(-5, static_cast<int>(target.size.x) + 5),
        static_cast<int>(target.pos.y) + Pick(-5, static_cast<int>(target.size.y) + 5));
  }

  void RandomFrame() {
    AimPointer();
    // Drawn afresh each frame, so a drag arises when held frames follow one another while the
    // pointer jumps.
    platform.HoldLeftButton(Pick(0, 2) == 0);
    if (Pick(0, 4) == 0) platform.TurnWheel(Pick(-5, 5));
    if (Pick(0, 30) == 0) platform.PressKey(kKeyEscape);
    // Changes come before Update, so it meets items and sizes that differ from those last drawn.
    if (Pick(0, 20) == 0) ChangeItems(*lists[static_cast<std::size_t>(Pick(0, 1))]);
    if (Pick(0, 40) == 0) ChangeDropdown();
    window->Update(Pick(0, 2) == 0 ? 1 : 0);
    window->Draw();
    platform.EndFrame();
  }

  static void CheckList(const TListBox& list) {
    const std::vector<std::size_t> selected = list.SelectedItems();
    EXPECT_TRUE(std::ranges::is_sorted(selected));
    // In a sorted list equal indices are neighbours, so this rules out duplicates, and the last
    // index is the largest, which lets one bound check cover them all.
    EXPECT_EQ(std::ranges::adjacent_find(selected), selected.end());
    if (!selected.empty()) {
      EXPECT_LT(selected.back(), list.ItemCount());
    }
    if (list.Selected()) {
      EXPECT_TRUE(list.IsSelected(*list.Selected()));
    }
    if (list.selection == ListSelection::kSingle) {
      EXPECT_LE(selected.size(), 1U);
    }
    const float content = static_cast<float>(list.ItemCount()) * list.rowHeight;
    // Ten rows of 20 in an area 150 high give 200 - 150 = 50; content that fits gives 0, which
    // pins the offset to 0.
    const float range = std::max(0.0F, content - list.RowsRect().height);
    EXPECT_GE(list.ScrollOffset(), 0);
    EXPECT_LE(list.ScrollOffset(), range);
    EXPECT_LE(list.FirstVisibleItem() + list.VisibleRows(), list.ItemCount());
  }

  void CheckDropdown() const {
    const TListBox& list = *dropdown->List();
    EXPECT_EQ(dropdown->IsOpen(), PopupLayer().IsShown(list));
    if (dropdown->Chosen()) {
      EXPECT_LT(*dropdown->Chosen(), dropdown->ChoiceCount());
    }
    CheckList(list);
    if (!dropdown->IsOpen()) return;
    EXPECT_GT(dropdown->ChoiceCount(), 0U);
    EXPECT_GE(list.pos.x, 0);
    EXPECT_GE(list.pos.y, 0);
    // The window's size from SetUp. The open list must fit inside it even when ChangeDropdown has
    // put the dropdown partly or wholly outside.
    EXPECT_LE(list.pos.x + list.size.x, 800);
    EXPECT_LE(list.pos.y + list.size.y, 600);
  }

  std::mt19937 random{GetParam()};
  std::shared_ptr<TWindow> window;
  std::vector<std::shared_ptr<TListBox>> lists;
  std::shared_ptr<TDropdown> dropdown;
};

TEST_P(ListSoakTest, RandomInputKeepsSelectionScrollAndTheLayerConsistent) {
  int opened = 0;
  std::vector<int> selectedFrames(lists.size());
  // EXPECT does not stop the test, so the loop ends at the first bad frame instead of repeating
  // its failure thousands of times.
  for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
    RandomFrame();
    SCOPED_TRACE(frame);
    for (std::size_t i = 0; i < lists.size(); ++i) {
      CheckList(*lists[i]);
      selectedFrames[i] += lists[i]->SelectedItems().empty() ? 0 : 1;
    }
    CheckDropdown();
    opened += dropdown->IsOpen() ? 1 : 0;
  }
  // The input reached what it was meant to exercise.
  EXPECT_GT(opened, 0);
  // Without any selection the selection checks would pass on empty data. After an early stop these
  // counts may fail as well, so read the first failure.
  for (const int frames : selectedFrames) EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListSoakTest, ::testing::Values(1U, 7U, 2024U));

}  // namespace
}  // namespace brindlecove
