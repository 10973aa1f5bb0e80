/*
 * Checks how panels and windows paint themselves, work out their inner area, clip their gadgets
 * and carry them along when moved. Each test builds real gadgets, calls Draw, DrawGadget or
 * Update, and compares what the recording platform noted with exact coordinates. Records pile up
 * in call order until ClearRecords, so an expected list also fixes the order of drawing. The area
 * that Inside returns, below the title bar and within the border, is also the area a clipping
 * panel limits its gadgets to.
 */
#include "brindlecove/gadgets/panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr Color kFill = Color::Rgb(40, 40, 40);
constexpr Color kBorder = Color::Rgb(200, 0, 0);
constexpr Color kBar = Color::Rgb(0, 0, 120);

using PanelTest = PlatformTest;

TEST_F(PanelTest, AWindowDrawsNothingOfItsOwnUntilGivenABackground) {
  auto window = TWindow::CreateWindow(10, 20, 100, 50, nullptr, nullptr);
  window->Draw();
  EXPECT_TRUE(platform.rects.empty());
  EXPECT_TRUE(platform.images.empty());
  EXPECT_EQ(platform.optionQueries, 0);

  auto probe = std::make_shared<ProbeGadget>();
  probe->InitGadget(12, 22, 5, 5, MakeImage(), nullptr);
  window->AddGadget(probe);
  window->background.fill = kFill;
  // The probe joined after the first Draw, so a count of 1 shows that the background neither
  // replaces nor repeats the drawing of the gadgets.
  window->Draw();
  ASSERT_EQ(platform.rects.size(), 1U);
  EXPECT_EQ(platform.rects[0], (RectDraw{10, 20, 100, 50}));
  EXPECT_EQ(platform.rectColors[0], kFill);
  EXPECT_EQ(probe->draws, 1);
}

TEST_F(PanelTest, ABackgroundDrawsFillThenPictureThenBorderInsideTheEdges) {
  TBackground background;
  background.fill = kFill;
  background.picture = MakeImage(12, 12);
  background.slices = NineSlice{4, 4, 4, 4};
  background.border = kBorder;
  background.borderWidth = 3;
  // This stands for the colour a caller was drawing with. Draw uses colours of its own and has to
  // put this one back.
  platform.SetColor(Color::Rgb(9, 9, 9));
  background.Draw({10, 20, 100, 50});

  // Four edge insets cut the picture into 3 x 3 parts, so it is recorded as nine parts and not as
  // one whole image.
  EXPECT_EQ(platform.imageParts.size(), 9U);
  EXPECT_TRUE(platform.images.empty());
  // The top and bottom strips span the full width, the lower one at 20 + 50 - 3 = 67. The sides
  // fit between them, from 23 and 50 - 6 = 44 high, so no corner is painted twice.
  const std::vector<RectDraw> rects = {
      {10, 20, 100, 50},                                                       // fill
      {10, 20, 100, 3},  {10, 67, 100, 3}, {10, 23, 3, 44}, {107, 23, 3, 44},  // border
  };
  EXPECT_EQ(platform.rects, rects);
  const std::vector<Color> colors = {kFill, kBorder, kBorder, kBorder, kBorder};
  EXPECT_EQ(platform.rectColors, colors);
  EXPECT_EQ(platform.CurrentColor(), Color::Rgb(9, 9, 9));

  background.slices.reset();  // the picture alone, stretched
  platform.ClearRecords();
  background.Draw({10, 20, 100, 50});
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_EQ(platform.images[0].width, 100);
  // The picture is drawn in the caller's colour, so the fill before it must not leave its own
  // colour set.
  EXPECT_EQ(platform.images[0].color, Color::Rgb(9, 9, 9));
}

TEST_F(PanelTest, InsideIsBelowTheTitleBarAndWithinTheBorder) {
  struct Case {
    const char* what;
    std::optional<Color> border;
    float borderWidth;
    float titleHeight;
    GadgetRect inside;
  };
  // A border width counts only when a border colour is set, which is why "plain" keeps the whole
  // rectangle despite its 5. With both, the top is 20 + 2 + 16 = 38 and the height 50 - 4 - 16 =
  // 30. A title bar of 80 is cut to the panel's 50, leaving a height of 0 at y 70, never a
  // negative one.
  const Case cases[] = {
      {"plain", std::nullopt, 5, 0, {10, 20, 100, 50}},
      {"border", kBorder, 2, 0, {12, 22, 96, 46}},
      {"title bar", std::nullopt, 5, 16, {10, 36, 100, 34}},
      {"both", kBorder, 2, 16, {12, 38, 96, 30}},
      {"title bar taller than the panel", std::nullopt, 5, 80, {10, 70, 100, 0}},
  };
  for (const Case& c : cases) {
    auto panel = TPanel::CreatePanel(10, 20, 100, 50, nullptr, nullptr);
    panel->background.border = c.border;
    panel->background.borderWidth = c.borderWidth;
    panel->titleHeight = c.titleHeight;
    EXPECT_EQ(panel->Inside(), c.inside) << c.what;
  }
}

TEST_F(PanelTest, TheTitleBarShowsTheTitleCentredInItsHeight) {
  auto panel = TPanel::CreatePanel(10, 20, 100, 50, nullptr, nullptr);
  panel->background.border = kBorder;
  panel->background.borderWidth = 2;
  panel->titleHeight = 24;
  panel->titleFill = kBar;
  panel->titleTextColor = Color::Rgb(255, 255, 0);
  panel->titleFont = platform.MakeFont(8, 11);
  // The two escaped bytes are one letter in UTF-8. The name is held as UTF-16, and Title converts
  // it back to the same bytes.
  panel->SetTitle("Audio \xC3\xA9");
  EXPECT_EQ(panel->name, u"Audio \u00E9");
  EXPECT_EQ(panel->Title(), "Audio \xC3\xA9");
  panel->DrawGadget(0);  // drawn although it has no picture

  ASSERT_EQ(platform.rects.size(), 5U);  // the border, then the bar
  // Indices 0 to 3 are the border's strips, as no fill is set. The bar starts inside the border at
  // 10 + 2 and is 100 - 4 wide.
  EXPECT_EQ(platform.rects[4], (RectDraw{12, 22, 96, 24}));
  EXPECT_EQ(platform.rectColors[4], kBar);
  ASSERT_EQ(platform.texts.size(), 1U);
  // The text starts 4 to the right of the bar's left edge at 12.
  EXPECT_FLOAT_EQ(platform.texts[0].x, 16);
  EXPECT_FLOAT_EQ(platform.texts[0].y, 28);  // (24 - 11) / 2, on a whole pixel
  EXPECT_EQ(platform.texts[0].color, Color::Rgb(255, 255, 0));
  EXPECT_EQ(platform.texts[0].font, panel->titleFont);
}

// An outer panel clipping at (0, 0) 100 x 100 holds an inner one at (50, 40) 100 x 100, also
// clipping; each holds a label.
TEST_F(PanelTest, NestedClipsIntersectAndTheOuterOneComesBack) {
  auto outer = TPanel::CreatePanel(0, 0, 100, 100, nullptr, nullptr);
  auto inner = TPanel::CreatePanel(50, 40, 100, 100, nullptr, nullptr);
  outer->clip = 1;
  inner->clip = 1;
  auto deep = TLabel::CreateLabel(60, 50, 40, 20, nullptr, nullptr);
  deep->InitLabel("deep");
  auto after = TLabel::CreateLabel(5, 5, 40, 20, nullptr, nullptr);
  after->InitLabel("after");
  inner->AddGadget(deep);
  outer->AddGadget(inner);
  outer->AddGadget(after);

  outer->Draw();
  ASSERT_EQ(platform.texts.size(), 2U);
  EXPECT_EQ(platform.texts[0].clip, (RectDraw{50, 40, 50, 60}));
  EXPECT_EQ(platform.texts[1].clip, (RectDraw{0, 0, 100, 100}));
  // The inner panel spans x 50 to 150 and y 40 to 140, and the outer one ends at 100, so 50 x 60
  // is left. The third entry is the outer clip set again for the label added after the inner
  // panel, and the last one removes clipping.
  const std::vector<std::optional<RectDraw>> clips = {
      RectDraw{0, 0, 100, 100}, RectDraw{50, 40, 50, 60}, RectDraw{0, 0, 100, 100}, std::nullopt};
  EXPECT_EQ(platform.clips, clips);
}

TEST_F(PanelTest, AClippingTextInputInAClippingPanelShowsOnlyWhatLiesInBoth) {
  auto panel = TPanel::CreatePanel(0, 0, 100, 100, nullptr, nullptr);
  panel->clip = 1;
  panel->titleHeight = 10;
  auto input = TInput::CreateInput(60, 5, 80, 40, MakeImage(), nullptr);
  input->InitInput(10, 1);
  input->clip = 1;
  input->padding = 2;
  panel->AddGadget(input);
  panel->Draw();
  // Padding shrinks the input to x 62 to 138 and y 7 to 43. The panel's inside is x 0 to 100 and y
  // 10 to 100, so the overlap is 38 x 33 at (62, 10).
  const std::vector<std::optional<RectDraw>> clips = {
      RectDraw{0, 10, 100, 90}, RectDraw{62, 10, 38, 33}, RectDraw{0, 10, 100, 90}, std::nullopt};
  EXPECT_EQ(platform.clips, clips);
}

TEST_F(PanelTest, APanelInAWindowIsUpdatedAndItsGadgetsFollowIt) {
  auto window = TWindow::CreateWindow(0, 0, 400, 300, nullptr, nullptr);
  auto panel = TPanel::CreatePanel(100, 100, 100, 100, nullptr, window);
  window->AddGadget(panel);
  auto probe = std::make_shared<ProbeGadget>();
  probe->InitGadget(110, 110, 10, 10, MakeImage(), nullptr);
  panel->AddGadget(probe);
  CallbackLog log;
  probe->OnClick = log.Click();

  panel->SetPostion(200, 150);
  // The move by (100, 50) takes the probe to (210, 160). This point lies in its new place and
  // outside the old one, so the click arrives only if the probe has moved before the press is
  // tested.
  platform.SetPointer(215, 165);
  window->Update(1);
  EXPECT_FLOAT_EQ(probe->pos.x, 210);
  EXPECT_FLOAT_EQ(probe->pos.y, 160);
  EXPECT_EQ(log.calls, (std::vector<CallbackCall>{{"click", probe.get()}}));
  window->Draw();
  EXPECT_EQ(probe->draws, 1);
}

}  // namespace
}  // namespace brindlecove
