// Random input over a scroll area that holds a long form with tabs in it, beside tabs of their
// own: pointer moves, presses, held buttons, the wheel, resizes down to nothing, odd offsets and
// tab choices, with the invariants of the area and the tabs checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/tabs.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// An empty clip shows nothing, wherever it lies.
bool Within(const RectDraw& inner, const GadgetRect& outer) {
  // Edges are sums of floats, so two that should coincide may differ by a rounding error.
  constexpr float kSlack = 0.001F;
  if (inner.width <= 0 || inner.height <= 0) return true;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// All four edges count as inside, so a press exactly on the border of the view is accepted.
bool Holds(const GadgetRect& r, float px, float py) {
  return px >= r.x && py >= r.y && px <= r.x + r.width && py <= r.y + r.height;
}

// The fixture keeps the window, the area and both sets of tabs, so the random steps can act on
// them directly and the checks can read them after each frame. Pointer positions of button clicks
// gather in clicks_ until a check has read them.
class ScrollSoakTest : public PlatformTest {
 protected:
  // A window with the area at (10, 10), 200 x 150, and beside it tabs of their own. The form is a
  // column of labels and buttons with tabs in the middle, each page holding a label.
  void BuildScreen() {
    window_ = TWindow::CreateWindow(0, 0, 420, 320, nullptr, nullptr);
    area_ = TScrollArea::CreateScrollArea(10, 10, 200, 150, nullptr, nullptr);
    window_->AddGadget(area_);
    auto form = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
    form->SetLayout(TLayout::CreateColumn(4));
    for (int row = 0; row < 30; ++row) {
      // These tabs go in ahead of row 12's label and are the first entry of tabs_. The "in" prefix
      // on their texts, as on the row labels, marks what must be clipped to the area's view.
      if (row == 12) form->AddToLayout(MakeTabs("in"), {.fixedWidth = 260, .fixedHeight = 120});
      auto label = TLabel::CreateLabel(0, 0, 10, 10, nullptr, nullptr);
      label->InitLabel("in row " + std::to_string(row));
      form->AddToLayout(label);
      auto button = std::make_shared<ProbeGadget>();
      // Widths run from 80 to 283, so the later buttons are wider than the area's first width of
      // 200 and give it something to scroll sideways.
      button->InitGadget(0, 0, 80 + static_cast<float>(row * 7), 20, MakeImage(), nullptr);
      // Records where the pointer was at the click, so that it can be compared with the view
      // later. The capture of this needs the fixture to outlive the button's callbacks.
      button->OnClick = [this](TGadget& /*gadget*/) {
        clicks_.push_back(
            {static_cast<float>(platform.PointerX()), static_cast<float>(platform.PointerY())});
        return 0;
      };
      form->AddToLayout(button);
    }
    area_->SetContent(form);
    window_->AddGadget(MakeTabs("out"));
    // MakeTabs appends to tabs_, so back() is the outer set just added. It starts at x 220, clear
    // of the area, which first ends at 210.
    tabs_.back()->SetPostion(220, 10);
    tabs_.back()->Resize(190, 200);
  }

  std::shared_ptr<TTabs> MakeTabs(const std::string& where) {
    auto tabs = TTabs::CreateTabs(0, 0, 100, 100, nullptr, nullptr);
    for (const char* title : {"A", "Bee", "Sea"}) {
      auto label = TLabel::CreateLabel(0, 0, 10, 10, nullptr, nullptr);
      label->InitLabel(where + " page " + title);
      tabs->AddTab(where + title)->AddGadget(label);
    }
    tabs_.push_back(tabs);
    return tabs;
  }

  // Takes one action a frame, by percentage: 50 move the pointer, 10 set the button, 15 turn the
  // wheel, 7 resize the area, 8 scroll it and 10 choose a tab. The ranges below are cumulative, so
  // changing one bound shifts the share of its neighbour.
  void RandomInput(std::mt19937& random) {
    std::uniform_int_distribution<int> pick(0, 99);
    const int what = pick(random);
    if (what < 50) {
      // The range goes 20 past each side of the 420 x 320 window, so the pointer also leaves it.
      platform.SetPointer(std::uniform_int_distribution<int>(-20, 440)(random),
                          std::uniform_int_distribution<int>(-20, 340)(random));
    } else if (what < 60) {
      platform.HoldLeftButton(pick(random) < 50);
    } else if (what < 75) {
      platform.TurnWheel(std::uniform_int_distribution<int>(-3, 3)(random));
    } else if (what < 82) {
      const float sizes[] = {0, 1, 11, 12, 13, 40, 150, 260, 600, -5};
      std::uniform_int_distribution<std::size_t> size(0, std::size(sizes) - 1);
      // The order in which the two arguments draw from the generator is unspecified in C++, so one
      // seed may give width and height swapped under another compiler.
      area_->Resize(sizes[size(random)], sizes[size(random)]);
    } else if (what < 90) {
      const float offsets[] = {-10, 0, 35, 500, 1e9F, kNaN, kInf, -kInf};
      std::uniform_int_distribution<std::size_t> offset(0, std::size(offsets) - 1);
      area_->ScrollTo(offsets[offset(random)], offsets[offset(random)]);
    } else {
      // Each set has three pages, so indexes 3 and 4 name none; CheckTabs still expects exactly
      // one page shown afterwards.
      tabs_[pick(random) % tabs_.size()]->SelectTab(static_cast<std::size_t>(pick(random) % 5));
    }
  }

  // Content is never smaller than the view, which keeps the largest offset, content less view,
  // from going negative. A NaN offset fails too, since every ordered comparison with NaN is false.
  void CheckArea(int frame) {
    const GadgetRect view = area_->ViewRect();
    const Vector2 offset = area_->ScrollOffset();
    const TGadget& content = *area_->Content();
    EXPECT_GE(view.width, 0) << frame;
    EXPECT_GE(view.height, 0) << frame;
    EXPECT_GE(content.size.x, view.width) << frame;
    EXPECT_GE(content.size.y, view.height) << frame;
    EXPECT_GE(offset.x, 0) << frame;
    EXPECT_GE(offset.y, 0) << frame;
    EXPECT_LE(offset.x, content.size.x - view.width) << frame;
    EXPECT_LE(offset.y, content.size.y - view.height) << frame;
    // Scrolling moves the content itself: with the view at x 10 and an offset of 35, it lies at
    // -25.
    EXPECT_EQ(content.pos.x, view.x - offset.x) << frame;
    EXPECT_EQ(content.pos.y, view.y - offset.y) << frame;
    EXPECT_EQ(area_->VerticalBar()->visible != 0, content.size.y > view.height) << frame;
    EXPECT_EQ(area_->HorizontalBar()->visible != 0, content.size.x > view.width) << frame;
  }

  void CheckTabs(int frame) {
    for (const auto& tabs : tabs_) {
      int shown = 0;
      for (std::size_t index = 0; index < tabs->TabCount(); ++index) {
        shown += tabs->Page(index)->visible != 0 ? 1 : 0;
      }
      // One page shown and the active page visible together mean that the page shown is the active
      // one.
      EXPECT_EQ(shown, 1) << frame;
      EXPECT_EQ(tabs->Page(tabs->ActiveTab())->visible, 1) << frame;
    }
  }

  // What the form draws (its texts say "in") is cut to the view; a press reached its buttons only
  // inside the view.
  void CheckDrawingAndPresses(int frame) {
    const GadgetRect view = area_->ViewRect();
    for (const TextDraw& text : platform.texts) {
      if (text.text.starts_with(u"out")) continue;
      // A fatal failure leaves only this function, before clicks_ is cleared; the frame loop then
      // stops on HasFailure.
      ASSERT_TRUE(text.clip.has_value()) << frame;
      EXPECT_TRUE(Within(*text.clip, view))
          << frame << " " << text.clip->x << "," << text.clip->y << " " << text.clip->width << "x"
          << text.clip->height << " in " << view.x << "," << view.y << " " << view.width << "x"
          << view.height << " " << std::string(text.text.begin(), text.text.end());
    }
    for (const auto& [x, y] : clicks_) EXPECT_TRUE(Holds(view, x, y)) << frame;
    clicks_.clear();
  }

  std::shared_ptr<TWindow> window_;
  std::shared_ptr<TScrollArea> area_;
  std::vector<std::shared_ptr<TTabs>> tabs_;
  std::vector<std::pair<float, float>> clicks_;
};

TEST_F(ScrollSoakTest, OffsetsStayInRangeOnePageShowsAndTheFormStaysInItsView) {
  BuildScreen();
  // A fixed seed repeats the same run with the same build, so a failing frame number can be
  // reached again.
  std::mt19937 random(20240613);
  std::uniform_int_distribution<int> hits(0, 3);
  int pressesInView = 0;
  int framesScrolled = 0;
  for (int frame = 0; frame < 4000; ++frame) {
    RandomInput(random);
    // About one frame in four passes a hit to the window, independently of whether RandomInput
    // holds the left button.
    const int hitCount = hits(random) == 0 ? 1 : 0;
    window_->Update(hitCount);
    // Must be read before CheckDrawingAndPresses, which empties clicks_.
    pressesInView += static_cast<int>(clicks_.size());
    framesScrolled += area_->ScrollOffset().y > 0 ? 1 : 0;
    // Cleared between Update and Draw so that the texts checked are those of this frame's drawing
    // alone.
    platform.ClearRecords();
    window_->Draw();
    platform.EndFrame();
    CheckArea(frame);
    CheckTabs(frame);
    CheckDrawingAndPresses(frame);
    // Stops at the first bad frame, as a broken state could otherwise repeat its failure for
    // thousands more.
    if (HasFailure()) break;
  }
  // The input reached what it is meant to try.
  EXPECT_GT(pressesInView, 0);
  // Guards against a run that passes only because the form hardly ever left its top.
  EXPECT_GT(framesScrolled, 100);
}

}  // namespace
}  // namespace brindlecove
