// The root: it follows the canvas, lays its gadgets out in the theme's column, and tells the
// platform the least canvas that shows them, once for each change.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/root.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

// Keeps every minimum size the root tells, not only the last.
class MinimumPlatform : public RecordingPlatform {
 public:
  void SetCanvasMinimumSize(int width, int height) override {
    RecordingPlatform::SetCanvasMinimumSize(width, height);
    minimums.emplace_back(width, height);
  }
  std::vector<std::pair<int, int>> minimums;
};

class RootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePlatform(&platform);
    TTheme theme = TTheme::Dark();
    theme.spacing = 4;
    theme.Style(ThemeRole::kWindow).padding = {10, 12, 14, 16.5F};
    theme.Style(ThemeRole::kWindow).states[0].fill = Color::Rgb(1, 2, 3);
    FrameContext().SetTheme(theme);
    root = TRoot::Create();
  }
  void TearDown() override { UsePlatform(nullptr); }

  void Frame() {
    root->Update(0);
    root->Draw();
    platform.EndFrame();
  }

  MinimumPlatform platform;
  std::shared_ptr<TRoot> root;
};

TEST_F(RootTest, ItFollowsTheCanvasAndTheTheme) {
  EXPECT_TRUE(root->Themed());
  EXPECT_FLOAT_EQ(root->size.x, 800);
  EXPECT_FLOAT_EQ(root->size.y, 600);
  TLabel& label = root->Add<TLabel>("Hello");
  Frame();
  EXPECT_FLOAT_EQ(label.pos.x, 10);
  EXPECT_FLOAT_EQ(label.pos.y, 12);
  EXPECT_EQ(root->showTooltips, 1);
  EXPECT_TRUE(KeyboardFocus().Navigation());

  platform.canvasWidth = 1024;
  platform.canvasHeight = 300;
  root->Move(5, 5);
  TTheme wider = FrameContext().Theme();
  wider.spacing = 9;
  wider.Style(ThemeRole::kWindow).padding = LayoutPadding::All(2);
  FrameContext().SetTheme(wider);
  TLabel& second = root->Add<TLabel>("There");
  Frame();
  EXPECT_EQ((LayoutBox{root->pos.x, root->pos.y, root->size.x, root->size.y}),
            (LayoutBox{0, 0, 1024, 300}));
  EXPECT_FLOAT_EQ(label.pos.y, 2);
  EXPECT_FLOAT_EQ(second.pos.y, 2 + 16 + 9);
}

TEST_F(RootTest, AnUnknownCanvasLeavesTheSizeAlone) {
  platform.canvasWidth = 0;
  Frame();
  EXPECT_FLOAT_EQ(root->size.x, 800);
}

TEST_F(RootTest, TheMinimumSizeIsToldOnceForEachChangeRoundedUp) {
  EXPECT_FLOAT_EQ(root->MinimumSize().x, 0);
  Frame();
  // The padding alone, its half pixel rounded up.
  ASSERT_EQ(platform.minimums.size(), 1U);
  EXPECT_EQ(platform.minimums.back(), (std::pair{24, 29}));
  Frame();
  EXPECT_EQ(platform.minimums.size(), 1U);

  root->Add<TLabel>("Twelve chars");  // 96 x 16
  Frame();
  Frame();
  ASSERT_EQ(platform.minimums.size(), 2U);
  EXPECT_EQ(platform.minimums.back(), (std::pair{96 + 24, 16 + 29}));
  EXPECT_FLOAT_EQ(root->MinimumSize().x, 120);
  EXPECT_FLOAT_EQ(root->MinimumSize().y, 45);

  platform.canvasWidth = 500;  // the canvas's own size is no change of content
  Frame();
  EXPECT_EQ(platform.minimums.size(), 2U);
}

TEST_F(RootTest, ItFillsTheCanvasWithTheThemesWindowColour) {
  platform.canvasWidth = 320;
  platform.canvasHeight = 200;
  Frame();
  ASSERT_FALSE(platform.rects.empty());
  EXPECT_EQ(platform.rects.front(), (RectDraw{0, 0, 320, 200}));
  EXPECT_EQ(platform.rectColors.front(), Color::Rgb(1, 2, 3));

  // Without the built-in look it draws as a panel does: nothing of its own by default.
  root->UseTheme(false);
  platform.ClearRecords();
  Frame();
  EXPECT_TRUE(platform.rects.empty());
}

}  // namespace
}  // namespace brindlecove
