/*
 * Checks the behaviour that gadgets share: hit testing, presses, the visible and enabled bytes,
 * placement relative to a parent, and how long children, images and callbacks live. Most tests
 * build a ProbeGadget, place the platform's pointer and run UpdateGadget, which turns the position
 * and the press count into a state: 0 outside, 1 over, 2 pressed. For a child, that update first
 * works out the position from the parent's and the stored offset, so the offset has to be right
 * before the hit test. Drawing is judged by the probe's count of Draw calls.
 */
#include "brindlecove/gadgets/gadget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

class GadgetTest : public PlatformTest {
 protected:
  static std::shared_ptr<ProbeGadget> MakeGadget(float x, float y, float w, float h,
                                                 const std::shared_ptr<TGadget>& parent = nullptr) {
    auto gadget = std::make_shared<ProbeGadget>();
    gadget->InitGadget(x, y, w, h, MakeImage(), parent);
    return gadget;
  }

  // Calls UpdateGadget directly, past the enabled and visible test in ProbeGadget::Update, so
  // those two bytes do not hold the update back there.
  int UpdateAt(TGadget& gadget, int x, int y, int hitCount) {
    platform.SetPointer(x, y);
    gadget.UpdateGadget(hitCount);
    return gadget.state;
  }

  CallbackLog callbacks;
};

struct HitCase {
  Vector2 pos;
  Vector2 size;
  int x;
  int y;
  bool inside;
};
// GoogleTest finds this by argument-dependent lookup to print the parameter of a failing case, so
// it must stay in HitCase's namespace; without it the raw bytes would be shown.
void PrintTo(const HitCase& c, std::ostream* out) {
  *out << c.size.x << " x " << c.size.y << " at (" << c.pos.x << ", " << c.pos.y << "), pointer ("
       << c.x << ", " << c.y << ") " << (c.inside ? "inside" : "outside");
}

class HitTest : public GadgetTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, EveryBoundIsInclusive) {
  const HitCase& c = GetParam();
  auto gadget = MakeGadget(c.pos.x, c.pos.y, c.size.x, c.size.y);
  EXPECT_EQ(UpdateAt(*gadget, c.x, c.y, 0), c.inside ? 1 : 0);
  EXPECT_EQ(UpdateAt(*gadget, c.x, c.y, 1), c.inside ? 2 : 0);
}

// Both edges count: x from 10 to 10 + 30 = 40 hits, while 9 and 41 miss. Zero size still leaves
// the single point (5, 5). With x at 0.5 and a width of 1 the span is 0.5 to 1.5, so pixel 0
// misses and 1 hits.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, HitTest,
    ::testing::Values(
        HitCase{{10, 20}, {30, 40}, 10, 20, true}, HitCase{{10, 20}, {30, 40}, 40, 60, true},
        HitCase{{10, 20}, {30, 40}, 9, 20, false}, HitCase{{10, 20}, {30, 40}, 10, 19, false},
        HitCase{{10, 20}, {30, 40}, 41, 60, false}, HitCase{{10, 20}, {30, 40}, 40, 61, false},
        HitCase{{5, 5}, {0, 0}, 5, 5, true}, HitCase{{5, 5}, {0, 0}, 6, 5, false},
        HitCase{{5, 5}, {0, 0}, 5, 6, false}, HitCase{{5, 5}, {0, 0}, 4, 4, false},
        HitCase{{0.5F, 0}, {1, 1}, 0, 0, false}, HitCase{{0.5F, 0}, {1, 1}, 1, 1, true}));

TEST_F(GadgetTest, AGadgetThirtyWideTakesThirtyOneColumns) {
  auto gadget = MakeGadget(10, 20, 30, 40);
  int columns = 0;
  // With no press the state is 1 over the gadget and 0 elsewhere, so adding the states counts
  // columns 10 to 40.
  for (int x = 0; x < 60; ++x) columns += UpdateAt(*gadget, x, 30, 0);
  EXPECT_EQ(columns, 31);
}

TEST_F(GadgetTest, PressesInSuccessiveFramesFlipTheSwitchAndCallInOrder) {
  auto gadget = MakeGadget(0, 0, 10, 10);
  gadget->OnClick = callbacks.Click();
  gadget->OnSwitch = callbacks.Switch();

  UpdateAt(*gadget, 5, 5, 1);
  EXPECT_EQ(gadget->switch_, 1);
  UpdateAt(*gadget, 5, 5, 1);
  EXPECT_EQ(gadget->switch_, 0);
  // The first press turns the switch on and calls OnSwitch before OnClick; the second turns it off
  // and calls OnClick alone.
  const std::vector<CallbackCall> expected = {
      {"switch", gadget.get()}, {"click", gadget.get()}, {"click", gadget.get()}};
  EXPECT_EQ(callbacks.calls, expected);
}

TEST_F(GadgetTest, SeveralPressesInOneFrameCountAsOne) {
  auto gadget = MakeGadget(0, 0, 10, 10);
  gadget->OnClick = callbacks.Click();
  gadget->OnSwitch = callbacks.Switch();
  // Were the two presses handled one by one, the switch would be back at 0 and three calls logged.
  EXPECT_EQ(UpdateAt(*gadget, 5, 5, 2), 2);
  EXPECT_EQ(gadget->switch_, 1);
  EXPECT_EQ(callbacks.calls.size(), 2U);
}

TEST_F(GadgetTest, NoPressOrAPressOutsideLeavesSwitchAndCallbacksAlone) {
  auto gadget = MakeGadget(0, 0, 10, 10);
  gadget->OnClick = callbacks.Click();
  gadget->OnSwitch = callbacks.Switch();
  EXPECT_EQ(UpdateAt(*gadget, 5, 5, 0), 1);
  EXPECT_EQ(UpdateAt(*gadget, 50, 5, 1), 0);
  EXPECT_EQ(gadget->switch_, 0);
  EXPECT_TRUE(callbacks.calls.empty());
}

TEST_F(GadgetTest, UnsetCallbacksStillLetAPressFlipTheSwitch) {
  auto gadget = MakeGadget(0, 0, 10, 10);
  EXPECT_EQ(UpdateAt(*gadget, 5, 5, 1), 2);
  EXPECT_EQ(gadget->switch_, 1);
}

TEST_F(GadgetTest, ConstructionLeavesTheGadgetHiddenDisabledAndUndrawn) {
  ProbeGadget gadget;
  EXPECT_EQ(gadget.visible, 0);
  EXPECT_EQ(gadget.enabled, 0);
  EXPECT_EQ(gadget.isChild, 0);
  EXPECT_EQ(gadget.flag, 0);
  EXPECT_FALSE(gadget.relPos.has_value());
  EXPECT_EQ(gadget.parent.lock(), nullptr);
  EXPECT_EQ(gadget.gfx, nullptr);
  EXPECT_EQ(gadget.OnClick, nullptr);
  gadget.DrawGadget(0);
  EXPECT_EQ(gadget.draws, 0);
}

TEST_F(GadgetTest, InitGadgetPlacesShowsAndEnables) {
  auto gadget = MakeGadget(1, 2, 3, 4);
  EXPECT_FLOAT_EQ(gadget->pos.x, 1);
  EXPECT_FLOAT_EQ(gadget->pos.y, 2);
  EXPECT_FLOAT_EQ(gadget->size.x, 3);
  EXPECT_FLOAT_EQ(gadget->size.y, 4);
  EXPECT_EQ(gadget->visible, 1);
  EXPECT_EQ(gadget->enabled, 1);
  EXPECT_EQ(gadget->flag, 0);
  gadget->DrawGadget(0);
  EXPECT_EQ(gadget->draws, 1);
}

TEST_F(GadgetTest, InitGadgetWithoutImageSetsFlagAndIsNeverDrawn) {
  ProbeGadget gadget;
  gadget.InitGadget(0, 0, 10, 10, nullptr, nullptr);
  // A flag of 1 marks a gadget without a picture and blocks drawing on its own, even with visible
  // at 1.
  EXPECT_EQ(gadget.flag, 1);
  EXPECT_EQ(gadget.visible, 1);
  gadget.DrawGadget(0);
  EXPECT_EQ(gadget.draws, 0);
  // It still takes presses.
  gadget.OnClick = callbacks.Click();
  EXPECT_EQ(UpdateAt(gadget, 5, 5, 1), 2);
  EXPECT_EQ(callbacks.calls.size(), 1U);
}

// After a picture failed to load (a wrong skin folder), a gadget left without one draws the
// built-in look rather than nothing; one given a picture, or made before any failure, is as ever.
TEST_F(GadgetTest, AFailedPictureLoadLeavesPicturelessGadgetsInTheBuiltInLook) {
  ProbeGadget before;
  before.InitGadget(0, 0, 10, 10, nullptr, nullptr);
  // The gadgets before and after get the same arguments and differ only in whether InitGadget ran
  // ahead of the failure, so the look is settled there and a later failure does not alter it.
  platform.missingImageFolders = 1;
  ProbeGadget after;
  after.InitGadget(0, 0, 10, 10, nullptr, nullptr);
  const auto pictured = MakeGadget(0, 0, 10, 10);
  EXPECT_FALSE(before.Themed());
  EXPECT_EQ(before.flag, 1);
  EXPECT_TRUE(after.Themed());
  EXPECT_EQ(after.flag, 0);
  after.DrawGadget(0);
  EXPECT_EQ(after.draws, 1);
  EXPECT_FALSE(pictured->Themed());
}

// The flags are bytes stored as given: a swap turns any non-zero value into 0, and only a visible
// flag of exactly 1 is drawn.
TEST_F(GadgetTest, SwapsAndSettersDecideWhatIsDrawn) {
  auto gadget = MakeGadget(0, 0, 1, 1);
  // Lambdas without captures convert to plain function pointers, so the table can hold them. The
  // visible byte starts at 1 and goes 0, 1, 7, 0, 1, so only the second and fifth steps draw.
  const struct {
    void (*change)(TGadget&);
    int visible;
  } steps[] = {
      {[](TGadget& g) { g.SwapVisible(); }, 0}, {[](TGadget& g) { g.SwapVisible(); }, 1},
      {[](TGadget& g) { g.SetVisible(7); }, 7}, {[](TGadget& g) { g.SwapVisible(); }, 0},
      {[](TGadget& g) { g.SetVisible(1); }, 1},
  };
  int draws = 0;
  for (const auto& step : steps) {
    step.change(*gadget);
    EXPECT_EQ(gadget->visible, step.visible);
    gadget->DrawGadget(0);
    draws += step.visible == 1 ? 1 : 0;
    EXPECT_EQ(gadget->draws, draws) << "visible " << step.visible;
  }
  gadget->SetEnabled(7);
  gadget->SwapEnabled();
  EXPECT_EQ(gadget->enabled, 0);
  gadget->SwapEnabled();
  EXPECT_EQ(gadget->enabled, 1);
}

TEST_F(GadgetTest, AChildFollowsItsParentBeforeTheHitTest) {
  auto parent = MakeGadget(100, 100, 400, 400);
  auto gadget = MakeGadget(350, 250, 100, 50, parent);
  EXPECT_EQ(gadget->isChild, 1);
  ASSERT_TRUE(gadget->relPos.has_value());
  EXPECT_FLOAT_EQ(gadget->relPos->x, 250);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 150);

  parent->SetPostion(120, 100);
  EXPECT_FLOAT_EQ(gadget->pos.x, 350);  // only its next update moves it
  // 460 lies beyond the old right edge (450) but within the new one (470).
  EXPECT_EQ(UpdateAt(*gadget, 460, 300, 0), 1);
  EXPECT_FLOAT_EQ(gadget->pos.x, 370);
  EXPECT_FLOAT_EQ(gadget->pos.y, 250);
}

TEST_F(GadgetTest, SetParentWithNullChangesNothing) {
  auto gadget = MakeGadget(350, 250, 10, 10);
  gadget->SetParent(nullptr);
  EXPECT_EQ(gadget->isChild, 0);
  EXPECT_FALSE(gadget->relPos.has_value());
  EXPECT_EQ(gadget->parent.lock(), nullptr);
}

TEST_F(GadgetTest, SetParentKeepsThePlaceAndOverwritesTheOffset) {
  auto first = MakeGadget(100, 100, 400, 400);
  auto second = MakeGadget(300, 200, 10, 10);
  auto gadget = MakeGadget(350, 250, 10, 10);

  gadget->SetParent(first);
  EXPECT_EQ(gadget->isChild, 1);
  EXPECT_EQ(gadget->parent.lock(), first);
  ASSERT_TRUE(gadget->relPos.has_value());
  // The address is kept to show that the second SetParent overwrites the value already held in
  // relPos. The new offset is (350 - 300, 250 - 200) = (50, 50).
  const Vector2* offset = &*gadget->relPos;
  EXPECT_FLOAT_EQ(gadget->relPos->x, 250);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 150);

  gadget->SetParent(second);
  EXPECT_EQ(gadget->parent.lock(), second);
  EXPECT_EQ(&*gadget->relPos, offset);
  EXPECT_FLOAT_EQ(gadget->relPos->x, 50);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 50);
  EXPECT_FLOAT_EQ(gadget->pos.x, 350);
  EXPECT_FLOAT_EQ(gadget->pos.y, 250);
}

TEST_F(GadgetTest, MovingAChildShiftsItsOffsetForGood) {
  auto parent = MakeGadget(100, 100, 400, 400);
  auto gadget = MakeGadget(350, 250, 10, 10, parent);
  // Each update sets pos from the parent and the offset, so Move and SetPostion must change relPos
  // too; otherwise the next update would pull the gadget back to 350.
  gadget->Move(5, 0);
  EXPECT_FLOAT_EQ(gadget->pos.x, 355);
  EXPECT_FLOAT_EQ(gadget->relPos->x, 255);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 150);
  gadget->SetPostion(110, 120);
  EXPECT_FLOAT_EQ(gadget->relPos->x, 10);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 20);
  UpdateAt(*gadget, 0, 0, 0);
  EXPECT_FLOAT_EQ(gadget->pos.x, 110);
  EXPECT_FLOAT_EQ(gadget->pos.y, 120);
}

TEST_F(GadgetTest, MovingAGadgetWithoutParentMovesOnlyIt) {
  auto gadget = MakeGadget(10, 20, 10, 10);
  gadget->Move(-5, 2.5F);
  EXPECT_FLOAT_EQ(gadget->pos.x, 5);
  EXPECT_FLOAT_EQ(gadget->pos.y, 22.5F);
  EXPECT_FALSE(gadget->relPos.has_value());
}

TEST_F(GadgetTest, ResizeChangesOnlyTheSizeAndTheNextHitTest) {
  auto gadget = MakeGadget(10, 20, 30, 40);
  EXPECT_EQ(UpdateAt(*gadget, 60, 20, 0), 0);
  // The right edge goes from 40 to 60, so the pointer at 60 now lies on it.
  gadget->Resize(50, 40);
  EXPECT_FLOAT_EQ(gadget->pos.x, 10);
  EXPECT_FLOAT_EQ(gadget->pos.y, 20);
  EXPECT_EQ(UpdateAt(*gadget, 60, 20, 0), 1);
}

// Overrides the offset step, as a derived type may, to see that placement goes through it.
class CountingGadget : public ProbeGadget {
 public:
  void UpdateRelPos() override {
    ++relPosUpdates;
    ProbeGadget::UpdateRelPos();
  }
  int relPosUpdates = 0;
};

TEST_F(GadgetTest, PlacementRecomputesTheOffsetThroughTheVirtualStep) {
  auto parent = MakeGadget(0, 0, 10, 10);
  auto gadget = std::make_shared<CountingGadget>();
  // SetParent, Move and SetPostion each go through the override once, giving three.
  gadget->SetParent(parent);
  gadget->Move(1, 1);
  gadget->SetPostion(2, 2);
  EXPECT_EQ(gadget->relPosUpdates, 3);
}

TEST_F(GadgetTest, SetTooltippHoldsItsImageUntilReplaced) {
  auto gadget = MakeGadget(0, 0, 1, 1);
  ImageRef image = MakeImage();
  const std::weak_ptr<TImage> watchImage = image;
  // Moving hands over the only strong reference; a copy kept here would hold the image alive and
  // hide whether the gadget lets go of it.
  gadget->SetTooltipp(u"tip", std::move(image));
  EXPECT_FALSE(watchImage.expired());
  gadget->SetTooltipp(u"other", nullptr);
  EXPECT_TRUE(watchImage.expired());
  EXPECT_EQ(gadget->toolTipp, u"other");
}

// At namespace scope because a plain function cannot capture; it outlives the test, which
// therefore zeroes it before use.
int plainClicks = 0;

int CountPlainClick(TGadget& /*gadget*/) {
  ++plainClicks;
  return 0;
}

TEST_F(GadgetTest, CallbacksMayBePlainFunctionsCapturingLambdasOrBoundMembers) {
  struct Counter {
    int Count(TGadget& /*gadget*/) {
      ++switches;
      return 0;
    }
    int switches = 0;
  } counter;
  int clicks = 0;
  auto gadget = MakeGadget(0, 0, 10, 10);
  gadget->OnClick = [&clicks](TGadget& /*gadget*/) { return ++clicks; };
  // Bound by address, so counter must outlive the presses that reach it. Two presses turn the
  // switch on and then off, hence two clicks and one switch call.
  gadget->OnSwitch = std::bind_front(&Counter::Count, &counter);
  UpdateAt(*gadget, 5, 5, 1);
  UpdateAt(*gadget, 5, 5, 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(counter.switches, 1);

  plainClicks = 0;
  gadget->OnClick = CountPlainClick;
  UpdateAt(*gadget, 5, 5, 1);
  EXPECT_EQ(plainClicks, 1);
}

TEST_F(GadgetTest, ACallbackMayClearItsOwnFieldWhileItRuns) {
  auto gadget = MakeGadget(0, 0, 10, 10);
  // A capture too big to sit inside the callback field, so a closure freed mid-call is caught.
  const std::vector<int> calls(4, 0);
  int clicks = 0;
  // Clearing OnClick gives up the field's closure, yet the captured calls is read afterwards, so
  // UpdateGadget has to run a callable that survives the assignment. The second press finds the
  // field empty, leaving clicks at 1.
  gadget->OnClick = [calls, &clicks](TGadget& self) {
    self.OnClick = nullptr;
    clicks += 1 + calls.front();
    return 0;
  };
  UpdateAt(*gadget, 5, 5, 1);
  UpdateAt(*gadget, 5, 5, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(gadget->OnClick);
}

TEST_F(GadgetTest, AGadgetKeepsAChildThatNothingElseHolds) {
  auto gadget = MakeGadget(0, 0, 1, 1);
  // The temporary pointer goes away at the end of this statement, so the gadget's own strong link
  // is all that keeps the child.
  gadget->SetChild(MakeGadget(5, 5, 1, 1));
  ASSERT_NE(gadget->child, nullptr);
  EXPECT_FLOAT_EQ(gadget->child->pos.x, 5);
  gadget->SetChild(nullptr);
  EXPECT_EQ(gadget->child, nullptr);
}

// Child links hold strongly, so a ring of them is the caller's to break before letting go.
TEST_F(GadgetTest, APairNamingEachOtherLivesUntilTheRingIsBroken) {
  auto first = MakeGadget(0, 0, 1, 1);
  auto second = MakeGadget(0, 0, 1, 1);
  first->SetChild(second);
  second->SetChild(first);
  const std::weak_ptr<TGadget> watchFirst = first;
  const std::weak_ptr<TGadget> watchSecond = second;
  // The child link of second still holds first. Cutting it destroys first, which drops its hold on
  // second, so the local pointer is then the last owner of second.
  first.reset();
  EXPECT_FALSE(watchFirst.expired());
  second->SetChild(nullptr);
  EXPECT_TRUE(watchFirst.expired());
  second.reset();
  EXPECT_TRUE(watchSecond.expired());
}

// isChild is a public byte; set without SetParent it comes with no offset to follow.
TEST_F(GadgetTest, AChildFlagWithoutAnOffsetMovesNothing) {
  auto parent = MakeGadget(100, 100, 10, 10);
  auto gadget = MakeGadget(10, 20, 30, 40);
  // Parent and flag are set but relPos stays empty, so there is no offset to apply. The hit at the
  // corner (10, 20) shows that the update left the gadget in place, and the moves after it do not
  // create an offset.
  gadget->isChild = 1;
  gadget->parent = parent;
  EXPECT_EQ(UpdateAt(*gadget, 10, 20, 0), 1);
  gadget->Move(1, 2);
  gadget->SetPostion(3, 4);
  EXPECT_FLOAT_EQ(gadget->pos.x, 3);
  EXPECT_FLOAT_EQ(gadget->pos.y, 4);
  EXPECT_FALSE(gadget->relPos.has_value());
}

}  // namespace
}  // namespace brindlecove
