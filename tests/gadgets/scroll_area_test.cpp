#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/frame_context.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using XY = std::pair<float, float>;

XY Of(Vector2 v) {
  return {v.x, v.y};
}

GadgetRect RectOf(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

// A gadget that measures as the size it was made with.
std::shared_ptr<ProbeGadget> Sized(float w, float h, float x = 0, float y = 0) {
  auto probe = std::make_shared<ProbeGadget>();
  probe->InitGadget(x, y, w, h, MakeImage(), nullptr);
  return probe;
}

// An area at (x, y), 100 x 100, onto a panel w x 400 at its corner that holds the gadgets, each
// placed by its position from that corner.
std::shared_ptr<TScrollArea> AreaOnto(float x, float y, float w,
                                      const std::vector<std::shared_ptr<TGadget>>& held) {
  auto area = TScrollArea::CreateScrollArea(x, y, 100, 100, nullptr, nullptr);
  auto content = TPanel::CreatePanel(x, y, w, 400, nullptr, nullptr);
  for (const auto& gadget : held) {
    gadget->Move(x, y);
    content->AddGadget(gadget);
  }
  area->SetContent(content);
  return area;
}

class ScrollAreaTest : public PlatformTest {
 protected:
  // One frame: the pointer, the presses, the area's update, the frame's end.
  void Frame(TGadget& root, int x, int y, int hitCount = 0) {
    platform.SetPointer(x, y);
    root.Update(hitCount);
    platform.EndFrame();
  }
};

TEST(NeededScrollBarsTest, OddSizesNeedNoBarOrCountTheBarAsNothing) {
  const Vector2 room = Vec2ICreate(200, 100);
  EXPECT_EQ(NeededScrollBars(Vec2ICreate(kNaN, kNaN), room, 12), ScrollBarsNeeded{});
  EXPECT_EQ(NeededScrollBars(Vec2ICreate(-50, -50), room, 12), ScrollBarsNeeded{});
  // A negative width takes no room, so a vertical bar leaves the width as it was.
  EXPECT_EQ(NeededScrollBars(Vec2ICreate(200, 101), room, -12), (ScrollBarsNeeded{false, true}));
  EXPECT_EQ(NeededScrollBars(Vec2ICreate(200, 101), room, 12), (ScrollBarsNeeded{true, true}));
}

// An area at (10, 20), 200 x 100, with bars 12 wide.
TEST_F(ScrollAreaTest, BarsShowWhereTheContentDoesNotFitAndEachMayCallForTheOther) {
  struct Case {
    const char* what;
    float contentWidth, contentHeight;
    bool vertical, horizontal;
    float viewWidth, viewHeight;
  };
  const Case cases[] = {
      {"fits", 100, 50, false, false, 200, 100},
      {"fits exactly", 200, 100, false, false, 200, 100},
      {"too tall", 100, 300, true, false, 188, 100},
      {"too tall, as wide as the view left", 188, 300, true, false, 188, 100},
      {"too wide", 300, 50, false, true, 200, 88},
      {"too wide, as tall as the view left", 300, 88, false, true, 200, 88},
      {"too tall, and the bar makes it too wide", 195, 300, true, true, 188, 88},
      {"too wide, and the bar makes it too tall", 300, 95, true, true, 188, 88},
      {"both", 400, 400, true, true, 188, 88},
  };
  for (const Case& c : cases) {
    auto area = TScrollArea::CreateScrollArea(10, 20, 200, 100, nullptr, nullptr);
    auto content = Sized(c.contentWidth, c.contentHeight);
    area->SetContent(content);
    Frame(*area, -100, -100);

    EXPECT_EQ(area->VerticalBar()->visible, c.vertical ? 1 : 0) << c.what;
    EXPECT_EQ(area->HorizontalBar()->visible, c.horizontal ? 1 : 0) << c.what;
    EXPECT_EQ(area->ViewRect(), (GadgetRect{10, 20, c.viewWidth, c.viewHeight})) << c.what;
    // The content is at least as large as the view, at the view's corner.
    const GadgetRect placed{10, 20, std::max(c.contentWidth, c.viewWidth),
                            std::max(c.contentHeight, c.viewHeight)};
    EXPECT_EQ(RectOf(*content), placed) << c.what;
    EXPECT_EQ(area->VerticalBar()->Content(), placed.height) << c.what;
    EXPECT_EQ(area->VerticalBar()->View(), c.viewHeight) << c.what;
    EXPECT_EQ(area->HorizontalBar()->Content(), placed.width) << c.what;
    EXPECT_EQ(area->HorizontalBar()->View(), c.viewWidth) << c.what;
    if (c.vertical) {
      EXPECT_EQ(RectOf(*area->VerticalBar()), (GadgetRect{10 + c.viewWidth, 20, 12, c.viewHeight}))
          << c.what;
    }
    if (c.horizontal) {
      EXPECT_EQ(RectOf(*area->HorizontalBar()),
                (GadgetRect{10, 20 + c.viewHeight, c.viewWidth, 12}))
          << c.what;
    }
  }
}

// A form: a column of ten rows 30 high in a panel, which the area makes as wide as its view.
TEST_F(ScrollAreaTest, AFormFillsTheWidthAndItsRowsFollowTheOffsetInTheSameFrame) {
  auto area = TScrollArea::CreateScrollArea(10, 20, 200, 100, nullptr, nullptr);
  auto form = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  form->SetLayout(TLayout::CreateColumn());
  form->Layout()->settings.itemAlign = LayoutAlign::kFill;
  std::vector<std::shared_ptr<ProbeGadget>> rows;
  for (int row = 0; row < 10; ++row) {
    rows.push_back(Sized(50, 30));
    form->AddToLayout(rows.back());
  }
  area->SetContent(form);
  EXPECT_EQ(area->Content(), form);
  Frame(*area, -100, -100);
  EXPECT_EQ(RectOf(*form), (GadgetRect{10, 20, 188, 300}));
  EXPECT_EQ(RectOf(*rows[0]), (GadgetRect{10, 20, 188, 30}));

  area->ScrollTo(0, 45);
  Frame(*area, -100, -100);
  EXPECT_EQ(Of(area->ScrollOffset()), (XY{0, 45}));
  EXPECT_EQ(RectOf(*form), (GadgetRect{10, -25, 188, 300}));
  EXPECT_EQ(RectOf(*rows[2]), (GadgetRect{10, 35, 188, 30}));

  area->ScrollTo(-5, 1e6F);
  EXPECT_EQ(Of(area->ScrollOffset()), (XY{0, 200}));
  EXPECT_EQ(form->pos.y, -180);  // placed at once, before any update
  area->ScrollTo(kNaN, kNaN);
  EXPECT_EQ(Of(area->ScrollOffset()), (XY{0, 0}));
}

// Content 50 x 300 in an area at (10, 20), 200 x 100: 200 pixels to scroll, 40 a wheel step.
TEST_F(ScrollAreaTest, TheWheelScrollsWhereverThePointerIsOverTheArea) {
  struct Case {
    const char* what;
    int x, y, steps;
    float offset;
    bool tookWheel;
  };
  const Case cases[] = {
      {"down a step", 50, 50, -1, 40, true},
      {"down three", 50, 50, -3, 120, true},
      {"down past the end", 50, 50, -10, 200, true},
      {"up from the start: nothing to scroll, left for others", 50, 50, 2, 0, false},
      {"over the bar", 205, 50, -1, 40, true},
      {"on the area's corner", 10, 20, -1, 40, true},
      {"beside the area: left for others", 215, 50, -1, 0, false},
      {"above the area", 50, 19, -1, 0, false},
  };
  for (const Case& c : cases) {
    auto area = TScrollArea::CreateScrollArea(10, 20, 200, 100, nullptr, nullptr);
    area->SetContent(Sized(50, 300));
    Frame(*area, c.x, c.y);
    platform.TurnWheel(c.steps);
    Frame(*area, c.x, c.y);
    EXPECT_EQ(area->ScrollOffset().y, c.offset) << c.what;
    EXPECT_EQ(FrameContext().TookWheel(), c.tookWheel) << c.what;
  }
}

// An outer area at (0, 0), 200 x 200, onto a panel 188 x 600 that holds an inner area at (10, 10),
// 100 x 100, onto content 50 x 400.
TEST_F(ScrollAreaTest, TheWheelScrollsTheInnermostAreaUnderThePointer) {
  struct Case {
    const char* what;
    int x, y;
    bool innerShown;
    float outer, inner;
  };
  const Case cases[] = {
      {"over the inner area", 50, 50, true, 0, 40},
      {"over the outer area beside it", 150, 150, true, 40, 0},
      {"over a hidden inner area", 50, 50, false, 40, 0},
  };
  for (const Case& c : cases) {
    auto outer = TScrollArea::CreateScrollArea(0, 0, 200, 200, nullptr, nullptr);
    auto form = TPanel::CreatePanel(0, 0, 188, 600, nullptr, nullptr);
    auto inner = TScrollArea::CreateScrollArea(10, 10, 100, 100, nullptr, nullptr);
    inner->SetContent(Sized(50, 400));
    inner->SetVisible(c.innerShown ? 1 : 0);
    form->AddGadget(inner);
    outer->SetContent(form);
    Frame(*outer, c.x, c.y);
    platform.TurnWheel(-1);
    Frame(*outer, c.x, c.y);
    EXPECT_EQ(outer->ScrollOffset().y, c.outer) << c.what;
    EXPECT_EQ(inner->ScrollOffset().y, c.inner) << c.what;
    EXPECT_EQ(platform.WheelSteps(), 0) << c.what;
  }
}

TEST_F(ScrollAreaTest, TheWheelDoesNotScrollBehindAModalPopupNorWhileHiddenOrDisabled) {
  auto area = TScrollArea::CreateScrollArea(10, 20, 200, 100, nullptr, nullptr);
  area->SetContent(Sized(50, 300));
  Frame(*area, 50, 50);
  auto dialog = Sized(20, 20);
  PopupLayer().Show(dialog, PopupKind::kModal);
  platform.TurnWheel(-1);
  Frame(*area, 50, 50);
  EXPECT_EQ(area->ScrollOffset().y, 0);
  PopupLayer().Hide(*dialog);

  for (const bool hide : {true, false}) {
    area->SetVisible(hide ? 0 : 1);
    area->SetEnabled(hide ? 1 : 0);
    platform.TurnWheel(-1);
    Frame(*area, 50, 50);
    EXPECT_EQ(area->ScrollOffset().y, 0) << hide;
  }
  area->SetEnabled(1);
  Frame(*area, 50, 50);
  EXPECT_EQ(area->ScrollOffset().y, 0) << "steps turned while it could not take them are gone";
  platform.TurnWheel(-1);
  Frame(*area, 50, 50);
  EXPECT_EQ(area->ScrollOffset().y, 40);
}

// An area at (0, 0), 100 x 100, with content 50 x 400: the bar at x 88 to 100, a thumb 25 long
// that travels 75 pixels for 300 of content.
TEST_F(ScrollAreaTest, DraggingTheThumbMovesTheContentAndWhatItHoldsInTheSameFrame) {
  auto deep = Sized(20, 20, 5, 200);
  auto area = AreaOnto(0, 0, 50, {deep});

  platform.HoldLeftButton(true);
  Frame(*area, 94, 5, 1);
  EXPECT_TRUE(area->VerticalBar()->Dragging());
  Frame(*area, 94, 35);  // the thumb 30 pixels down: 120 of content
  EXPECT_EQ(area->ScrollOffset().y, 120);
  EXPECT_EQ(area->Content()->pos.y, -120);
  EXPECT_EQ(deep->pos.y, 80);

  platform.HoldLeftButton(false);
  Frame(*area, 94, 60);
  Frame(*area, 94, 90);
  EXPECT_FALSE(area->VerticalBar()->Dragging());
  EXPECT_EQ(area->ScrollOffset().y, 120);

  Frame(*area, 94, 90, 1);  // a press on the track below the thumb: a page down
  EXPECT_EQ(area->ScrollOffset().y, 220);
}

TEST_F(ScrollAreaTest, AResizeClampsTheOffsetAgainAtOnceAndInsideALayout) {
  auto area = TScrollArea::CreateScrollArea(0, 0, 100, 100, nullptr, nullptr);
  area->SetContent(Sized(50, 400));
  area->ScrollTo(0, 300);
  area->Resize(100, 200);
  EXPECT_EQ(area->ScrollOffset().y, 200);
  area->Resize(100, 500);  // the content fits: no bar, no offset, filling the view
  EXPECT_EQ(area->ScrollOffset().y, 0);
  EXPECT_EQ(area->VerticalBar()->visible, 0);
  EXPECT_EQ(Of(area->Content()->size), (XY{100, 500}));

  auto window = TWindow::CreateWindow(0, 0, 100, 150, nullptr, nullptr);
  window->SetLayout(TLayout::CreateColumn());
  area->Resize(60, 40);
  window->AddToLayout(area, {.weight = 1});
  window->Layout()->settings.itemAlign = LayoutAlign::kFill;
  area->ScrollTo(0, 1000);
  Frame(*window, -100, -100);
  EXPECT_EQ(RectOf(*area), (GadgetRect{0, 0, 100, 150}));
  EXPECT_EQ(area->ScrollOffset().y, 250);
  EXPECT_EQ(Of(area->ContentSize()), (XY{60, 40}));  // the size given by hand

  window->Resize(100, 300);
  Frame(*window, -100, -100);
  EXPECT_EQ(area->ScrollOffset().y, 100);
}

// An area at (0, 50), 100 x 100, with content 88 x 400 (the view is 88 wide beside the bar)
// holding a button at (10, 0), 60 x 30, and a wide one at (70, 40), 60 x 30, that runs under the
// bar and past the area.
TEST_F(ScrollAreaTest, GadgetsInsideTakePressesOnlyWhereTheyShow) {
  struct Case {
    const char* what;
    float scroll;
    int x, y;
    bool button, wide;
  };
  const Case cases[] = {
      {"shown whole", 0, 20, 60, true, false},
      {"half out: the part shown", 20, 20, 55, true, false},
      {"half out: the part above the view", 20, 20, 40, false, false},
      {"scrolled out", 100, 20, -30, false, false},
      {"scrolled back in", 30, 20, 50, true, false},
      {"the wide one in the view", 0, 80, 100, false, true},
      {"the wide one under the bar", 0, 95, 100, false, false},
      {"the wide one past the area", 0, 105, 100, false, false},
  };
  for (const Case& c : cases) {
    auto button = Sized(60, 30, 10, 0);
    auto wide = Sized(60, 30, 70, 40);
    auto area = AreaOnto(0, 50, 88, {button, wide});
    CallbackLog log;
    button->OnClick = log.Click();
    wide->OnClick = log.Click();
    area->ScrollTo(0, c.scroll);
    Frame(*area, c.x, c.y, 1);

    std::vector<CallbackCall> expected;
    if (c.button) expected.push_back({"click", button.get()});
    if (c.wide) expected.push_back({"click", wide.get()});
    EXPECT_EQ(log.calls, expected) << c.what;
  }
}

// An area shown on the popup layer, over a window-wide gadget: as for a dropdown's list.
TEST_F(ScrollAreaTest, OnThePopupLayerItsBarAndContentTakeThePointerFromTheWindows) {
  auto window = TWindow::CreateWindow(0, 0, 400, 300, nullptr, nullptr);
  auto under = Sized(400, 300);
  window->AddGadget(under);
  auto button = Sized(60, 30, 10, 0);
  auto area = AreaOnto(0, 50, 88, {button});
  CallbackLog log;
  under->OnClick = log.Click();
  button->OnClick = log.Click();
  PopupLayer().Show(area);

  Frame(*window, 20, 60, 1);
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", button.get()}}));
  Frame(*window, 94, 140, 1);  // the track below the thumb: a page down
  EXPECT_EQ(area->ScrollOffset().y, 100);
  platform.TurnWheel(-1);
  Frame(*window, 50, 100);
  EXPECT_EQ(area->ScrollOffset().y, 140);
  Frame(*window, 200, 100, 1);  // beside the popup: the window's
  EXPECT_EQ(log.calls.size(), 2U);
  EXPECT_EQ(log.calls.back().gadget, under.get());
  PopupLayer().Hide(*area);
}

TEST_F(ScrollAreaTest, ReplacedContentIsNeitherUpdatedNorDrawn) {
  auto area = TScrollArea::CreateScrollArea(0, 0, 100, 100, nullptr, nullptr);
  auto first = Sized(50, 400);
  area->SetContent(first);
  area->ScrollTo(0, 350);
  auto second = Sized(50, 150);
  area->SetContent(second);
  EXPECT_EQ(area->ScrollOffset().y, 50);  // kept, clamped to the new content
  CallbackLog log;
  first->OnClick = log.Click();
  Frame(*area, 20, 20, 1);
  area->Draw();
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(first->draws, 0);
  EXPECT_EQ(second->draws, 1);

  area->SetContent(nullptr);
  EXPECT_EQ(area->Content(), nullptr);
  EXPECT_EQ(area->VerticalBar()->visible, 0);
  Frame(*area, 20, 20, 1);
}

// The content's drawing is cut to the view, and the bars are drawn beside it.
TEST_F(ScrollAreaTest, TheContentIsDrawnInsideTheViewOnly) {
  auto area = TScrollArea::CreateScrollArea(10, 20, 100, 80, nullptr, nullptr);
  auto content = Sized(300, 300);
  area->SetContent(content);
  area->ScrollTo(40, 40);
  platform.ClearRecords();
  area->Draw();
  EXPECT_EQ(content->draws, 1);
  const std::vector<std::optional<RectDraw>> clips = {RectDraw{10, 20, 88, 68}, std::nullopt};
  EXPECT_EQ(platform.clips, clips);
  EXPECT_FALSE(platform.rects.empty());  // the bars
}

}  // namespace
}  // namespace brindlecove
