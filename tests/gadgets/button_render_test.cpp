// A button drawn through the real canvas: its frames and its caption, read back as pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

// The three frame colours differ from one another and none is white, so a pixel tells its frame,
// and white pixels inside the button must come from the caption.
constexpr Rgba kNormal = {255, 0, 0, 255};
constexpr Rgba kOver = {0, 255, 0, 255};
constexpr Rgba kPressed = {255, 255, 0, 255};

class ButtonRenderTest : public GadgetCanvasTest {
 protected:
  void SetUp() override {
    GadgetCanvasTest::SetUp();
    // Three frames of 2 x 2 pixels lie one after another, 12 pixels together, in the order of the
    // frame numbers: 0 normal, 1 over, 2 pressed.
    std::vector<Rgba> strip = Filled(4, kNormal);
    for (const Rgba& color : {kOver, kPressed}) {
      const auto frame = Filled(4, color);
      strip.insert(strip.end(), frame.begin(), frame.end());
    }
    button = TButton::CreateButton(10, 10, 40, 20, MakeImage(2, 2, strip), nullptr);
  }

  void DrawFrame(int x, int y, int hitCount) {
    ClearCanvas();
    Pointer().Place(x, y);
    button->Update(hitCount);
    button->DrawGadget(0);
  }

  std::shared_ptr<TButton> button;
};

TEST_F(ButtonRenderTest, TheStripFrameFollowsThePointer) {
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  struct {
    int x, y, hitCount;
    Rgba color;
  } const cases[] = {{0, 0, 0, kNormal}, {30, 20, 0, kOver}, {30, 20, 1, kPressed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "pointer " << c.x << ", " << c.y << " hits " << c.hitCount);
    DrawFrame(c.x, c.y, c.hitCount);
    // The button spans 10 to 49 across and 10 to 29 down. Its first, middle and last pixels show
    // the small frame stretched over the whole of it, and (50, 30) lies just past the corner.
    EXPECT_EQ(Pixel(10, 10), c.color);
    EXPECT_EQ(Pixel(30, 20), c.color);
    EXPECT_EQ(Pixel(49, 29), c.color);
    EXPECT_EQ(Pixel(50, 30), kClear);
  }
}

TEST_F(ButtonRenderTest, HoldPressedKeepsThePressedFrameWhileTheButtonIsDown) {
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  button->holdPressed = 1;
  struct {
    int x, hitCount;
    bool held;
    Rgba color;
  } const frames[] = {{30, 1, true, kPressed},
                      {30, 0, true, kPressed},
                      {0, 0, true, kNormal},
                      {45, 0, true, kPressed},
                      {45, 0, false, kOver}};
  // The rows run in order on one button. The pointer leaves while held and returns at x 45, still
  // inside 10 to 49, and the pressed frame comes back without a new hit.
  for (const auto& f : frames) {
    SCOPED_TRACE(::testing::Message() << "pointer x " << f.x << " held " << f.held);
    Pointer().HoldLeftButton(f.held);
    DrawFrame(f.x, 20, f.hitCount);
    EXPECT_EQ(Pixel(30, 20), f.color);
  }
}

TEST_F(ButtonRenderTest, TheCaptionLandsAtPosPlusOffset) {
  // The default font's 8 x 16 cell, left-aligned in a 20 pixel high button: offset (2, 2).
  button->InitButton(u"D", 1, TButton::kPushCode, TButton::kLeft);
  DrawFrame(0, 0, 0);
  EXPECT_GT(WhiteIn(12, 12, 8, 16), 0);
  // Equal counts for the whole button and for the 8 x 16 cell mean that no caption pixel in the
  // button lies outside the cell.
  EXPECT_EQ(WhiteIn(10, 10, 40, 20), WhiteIn(12, 12, 8, 16));

  // Position (10, 10) plus offset (25, 3) puts the cell at (35, 13), clear of the old one, which
  // ends at x 19.
  button->SetOffset(25, 3);
  DrawFrame(0, 0, 0);
  EXPECT_EQ(WhiteIn(12, 12, 8, 16), 0);
  EXPECT_GT(WhiteIn(35, 13, 8, 16), 0);
  EXPECT_EQ(WhiteIn(10, 10, 40, 20), WhiteIn(35, 13, 8, 16));
}

}  // namespace
}  // namespace brindlecove::testing
