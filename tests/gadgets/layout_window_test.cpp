// Layouts in windows: placing, following the window, nesting, and buttons measured for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/gadgets/layout_print.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// The default font of the recording platform: 8 pixels a character, lines of 16. A button with
// a 0 x 0 picture measures as its caption: 8 per character plus 12, and 16 plus 6.
class LayoutWindowTest : public PlatformTest {
 protected:
  static std::shared_ptr<TButton> MakeButton(std::u16string caption) {
    auto button = TButton::CreateButton(0, 0, 10, 10, MakeImage(), nullptr);
    button->InitButton(std::move(caption), false, ButtonKind::kPush, CaptionAlign::kCentred);
    return button;
  }

  // With a picture, so that a window inside a window is drawn.
  static std::shared_ptr<TWindow> MakeWindow(float x, float y, float w, float h,
                                             std::unique_ptr<TLayout> layout) {
    auto window = TWindow::CreateWindow(x, y, w, h, MakeImage(), nullptr);
    window->SetLayout(std::move(layout));
    return window;
  }

  // One frame of the loop; what the buttons drew is in platform.images.
  static void Frame(TWindow& window) {
    window.Update(0);
    window.Draw();
  }

  // Where the button was last drawn, as a box.
  LayoutBox Drawn(const TButton& button) const {
    for (auto at = platform.images.rbegin(); at != platform.images.rend(); ++at) {
      if (at->image == button.gfx.get()) return {at->x, at->y, at->width, at->height};
    }
    ADD_FAILURE() << "the button was not drawn";
    return {};
  }
};

std::unique_ptr<TLayout> FilledColumn() {
  auto column = TLayout::CreateColumn(4);
  column->settings.padding = LayoutPadding::All(10);
  column->settings.itemAlign = LayoutAlign::kFill;
  return column;
}

TEST_F(LayoutWindowTest, ItemsFollowTheWindowsSizeAndPlaceInTheSameFrame) {
  auto window = MakeWindow(100, 50, 300, 200, FilledColumn());
  auto ok = MakeButton(u"OK");
  auto cancel = MakeButton(u"Cancel");
  auto byHand = MakeButton(u"Here");
  byHand->SetPostion(120, 300);
  window->AddToLayout(ok);
  window->AddGadget(byHand);
  window->AddToLayout(cancel);

  Frame(*window);
  EXPECT_EQ(Drawn(*ok), (LayoutBox{110, 60, 280, 22}));
  EXPECT_EQ(Drawn(*cancel), (LayoutBox{110, 86, 280, 22}));

  // Moved and resized between frames: drawn at the new place and size in the very next frame.
  window->SetPostion(20, 30);
  window->Resize(400, 100);
  Frame(*window);
  EXPECT_EQ(Drawn(*ok), (LayoutBox{30, 40, 380, 22}));
  EXPECT_EQ(Drawn(*cancel), (LayoutBox{30, 66, 380, 22}));
  EXPECT_FLOAT_EQ(ok->offset.x, 190 - 8);  // the caption centred again in the new width
  EXPECT_EQ(Drawn(*byHand), (LayoutBox{40, 280, 10, 10}));  // followed the window, as before
}

TEST_F(LayoutWindowTest, ALongerCaptionMovesItsNeighboursInTheSameUpdate) {
  auto window = MakeWindow(100, 50, 300, 40, TLayout::CreateRow());
  auto first = MakeButton(u"OK");
  auto second = MakeButton(u"Go");
  window->AddToLayout(first);
  window->AddToLayout(second);
  window->Update(0);
  EXPECT_FLOAT_EQ(second->pos.x, 128);

  first->caption = u"Okay then";
  window->Update(0);
  EXPECT_FLOAT_EQ(first->size.x, 84);
  EXPECT_FLOAT_EQ(first->offset.x, 42 - 36);
  EXPECT_FLOAT_EQ(second->pos.x, 184);
}

TEST_F(LayoutWindowTest, PlacesOnlyWhenSomethingChanged) {
  auto window = MakeWindow(0, 0, 300, 200, TLayout::CreateColumn());
  auto button = MakeButton(u"OK");
  window->AddToLayout(button);
  window->Update(0);
  EXPECT_FALSE(window->Layout()->Arrange(window->Inside()));

  button->Move(5, 0);  // kept while nothing changes
  window->Update(0);
  EXPECT_FLOAT_EQ(button->pos.x, 5);
  window->Layout()->settings.spacing = 2;
  window->Update(0);
  EXPECT_FLOAT_EQ(button->pos.x, 0);
  button->Move(5, 0);
  EXPECT_TRUE(window->Layout()->Arrange(window->Inside(), true));
  EXPECT_FLOAT_EQ(button->pos.x, 0);
}

// A window in a window, each with a layout: the inner one measures as its layout's minimum, and
// its gadgets are where it is placed in the frame it is placed, not a frame later.
TEST_F(LayoutWindowTest, ANestedLayoutRunsInTheSameFrameAsItsParents) {
  auto outerLayout = TLayout::CreateColumn();
  outerLayout->settings.padding = LayoutPadding::All(10);
  auto outer = MakeWindow(0, 0, 300, 200, std::move(outerLayout));
  auto innerLayout = TLayout::CreateRow(2);
  innerLayout->settings.padding = LayoutPadding::All(5);
  auto inner = MakeWindow(0, 0, 0, 0, std::move(innerLayout));
  auto top = MakeButton(u"OK");
  auto a = MakeButton(u"A");
  auto bb = MakeButton(u"BB");
  outer->AddToLayout(top);
  outer->AddToLayout(inner);
  inner->AddToLayout(a);
  inner->AddToLayout(bb);

  Frame(*outer);
  EXPECT_FLOAT_EQ(inner->ContentSize().x, 60);
  EXPECT_FLOAT_EQ(inner->ContentSize().y, 32);
  EXPECT_EQ((LayoutBox{inner->pos.x, inner->pos.y, inner->size.x, inner->size.y}),
            (LayoutBox{10, 32, 60, 32}));
  EXPECT_EQ(Drawn(*a), (LayoutBox{15, 37, 20, 22}));
  EXPECT_EQ(Drawn(*bb), (LayoutBox{37, 37, 28, 22}));

  outer->Layout()->settings.align = LayoutAlign::kCentre;
  outer->SetPostion(100, 100);
  outer->Resize(300, 300);
  Frame(*outer);
  EXPECT_EQ(Drawn(*top), (LayoutBox{110, 223, 28, 22}));
  EXPECT_EQ(Drawn(*a), (LayoutBox{115, 250, 20, 22}));
  EXPECT_FLOAT_EQ(outer->ContentSize().x, 80);
  EXPECT_FLOAT_EQ(outer->ContentSize().y, 74);

  outer->SetPostion(0, 0);  // moved alone: no layout has to run, and still no frame's lag
  Frame(*outer);
  EXPECT_EQ(Drawn(*a), (LayoutBox{15, 150, 20, 22}));
}

TEST_F(LayoutWindowTest, AnEmptyWeightedSlotPushesTheButtonsToTheEnd) {
  auto window = MakeWindow(100, 0, 300, 40, TLayout::CreateRow());
  window->Layout()->Add(nullptr, {.weight = 1});
  auto ok = MakeButton(u"OK");
  auto cancel = MakeButton(u"Cancel");
  window->AddToLayout(ok);
  window->AddToLayout(cancel);
  window->Update(0);
  EXPECT_FLOAT_EQ(ok->pos.x, 312);
  EXPECT_FLOAT_EQ(cancel->pos.x, 340);
  ASSERT_NE(window->Layout()->ItemOf(*cancel), nullptr);
  window->Layout()->ItemOf(*cancel)->fixedWidth = 100;
  window->Update(0);
  EXPECT_FLOAT_EQ(ok->pos.x, 272);
  EXPECT_EQ(window->Layout()->ItemOf(*window), nullptr);
}

TEST_F(LayoutWindowTest, WithoutALayoutNothingIsPlacedAndTheWindowMeasuresAsItsSize) {
  auto window = TWindow::CreateWindow(0, 0, 300, 200, nullptr, nullptr);
  auto button = MakeButton(u"OK");
  button->SetPostion(40, 50);
  window->AddToLayout(button);
  window->Update(0);
  EXPECT_EQ(window->gadgets->Count(), 1U);
  EXPECT_EQ((LayoutBox{button->pos.x, button->pos.y, button->size.x, button->size.y}),
            (LayoutBox{40, 50, 10, 10}));
  EXPECT_FLOAT_EQ(window->ContentSize().x, 300);
  EXPECT_FLOAT_EQ(window->ContentSize().y, 200);
}

struct ContentCase {
  const char* name;
  int pictureWidth;
  int pictureHeight;
  int fontAdvance;  // 0: the current font
  Vector2 expected;
};

class ButtonContentSizeTest : public PlatformTest,
                              public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ButtonContentSizeTest, IsTheCaptionWithPaddingAndAtLeastOneFrame) {
  const ContentCase& c = GetParam();
  auto button =
      TButton::CreateButton(0, 0, 10, 10, MakeImage(c.pictureWidth, c.pictureHeight), nullptr);
  if (c.fontAdvance != 0) button->font = platform.MakeFont(c.fontAdvance, 10);
  button->InitButton(u"OK", false, ButtonKind::kPush, CaptionAlign::kCentred);
  const Vector2 content = button->ContentSize();
  EXPECT_FLOAT_EQ(content.x, c.expected.x);
  EXPECT_FLOAT_EQ(content.y, c.expected.y);
  EXPECT_EQ(platform.CurrentFont(), platform.DefaultFont());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonContentSizeTest,
    ::testing::Values(ContentCase{"CaptionInTheCurrentFont", 0, 0, 0, {28, 22}},
                      ContentCase{"LargerPictureFrame", 40, 30, 0, {40, 30}},
                      ContentCase{"PictureWiderOnly", 40, 5, 0, {40, 22}},
                      ContentCase{"CaptionInItsOwnFont", 0, 0, 5, {22, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutWindowTest, PlacingAlignsTheCaptionAgainButNotOneSetByHand) {
  auto button = TButton::CreateButton(0, 0, 100, 50, MakeImage(), nullptr);
  button->InitButton(u"OK", false, ButtonKind::kPush, CaptionAlign::kCentred);
  button->Resize(200, 60);  // outside a layout the caption stays where it was aligned
  EXPECT_FLOAT_EQ(button->offset.x, 42);
  button->Place(0, 0, 200, 60);
  EXPECT_FLOAT_EQ(button->offset.x, 92);
  EXPECT_FLOAT_EQ(button->offset.y, 22);

  button->SetOffset(18, 3);
  button->Place(0, 0, 100, 50);
  EXPECT_FLOAT_EQ(button->offset.x, 18);
  EXPECT_FLOAT_EQ(button->offset.y, 3);

  button->SetAlign(CaptionAlign::kRight);
  button->Place(0, 0, 80, 40);
  EXPECT_FLOAT_EQ(button->offset.x, 80 - 2 - 16);
  EXPECT_FLOAT_EQ(button->offset.y, 12);
}

// A panel's title bar and border are not room for gadgets: the layout places inside them, and the
// panel measures them on top of its layout's minimum.
TEST_F(LayoutWindowTest, APanelLaysOutInsideItsTitleBarAndBorder) {
  auto panel = TPanel::CreatePanel(100, 50, 300, 200, nullptr, nullptr);
  panel->titleHeight = 20;
  panel->background.border = Color::Rgb(1, 2, 3);
  panel->background.borderWidth = 2;
  panel->SetLayout(FilledColumn());
  auto button = MakeButton(u"OK");
  panel->AddToLayout(button);
  Frame(*panel);

  EXPECT_EQ(Drawn(*button), (LayoutBox{112, 82, 276, 22}));
  const Vector2 content = panel->ContentSize();
  EXPECT_FLOAT_EQ(content.x, 2 + 10 + 28 + 10 + 2);
  EXPECT_FLOAT_EQ(content.y, 2 + 20 + 10 + 22 + 10 + 2);

  // Measured before it has a size, as an enclosing layout first does.
  auto unplaced = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  unplaced->titleHeight = 20;
  unplaced->background = panel->background;
  unplaced->SetLayout(FilledColumn());
  unplaced->AddToLayout(MakeButton(u"OK"));
  EXPECT_FLOAT_EQ(unplaced->ContentSize().y, content.y);

  panel->titleHeight = 0;  // more room, so the layout places again
  Frame(*panel);
  EXPECT_EQ(Drawn(*button), (LayoutBox{112, 62, 276, 22}));
}

// A gadget measured by the base answers the size it was given by hand, not the one a layout
// stretched it to, so it follows a window that grows and then shrinks.
TEST_F(LayoutWindowTest, AStretchedGadgetShrinksBackWithItsWindow) {
  auto window = MakeWindow(0, 0, 300, 50, TLayout::CreateRow());
  auto bar = std::make_shared<ProbeGadget>();
  bar->InitGadget(0, 0, 40, 10, MakeImage(), nullptr);
  window->AddToLayout(bar, {.weight = 1});
  Frame(*window);
  EXPECT_FLOAT_EQ(bar->size.x, 300);
  EXPECT_FLOAT_EQ(bar->ContentSize().x, 40);

  window->Resize(100, 50);
  Frame(*window);
  EXPECT_FLOAT_EQ(bar->size.x, 100);
  EXPECT_FLOAT_EQ(window->ContentSize().x, 40);

  bar->Resize(120, 10);  // by hand: the new least size
  EXPECT_FLOAT_EQ(bar->ContentSize().x, 120);
  Frame(*window);
  EXPECT_FLOAT_EQ(bar->size.x, 120);
}

}  // namespace
}  // namespace brindlecove
