// The demo's gadgets, run for real offscreen with injected input: what each frame shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brindlecove/platform/font.h"
#include "demo/demo.h"
#include "tests/demo/demo_driver.h"
#include "tests/demo/injected_input.h"

namespace brindlecove::testing {
namespace {

// Canvas places where the tests look for the gadgets; clicks are aimed inside them.
constexpr Rect kButton{350, 250, 100, 50};
constexpr Rect kSwitch{460, 250, 50, 50};
constexpr Rect kRadio{350, 310, 13, 13};
constexpr Rect kInput{350, 330, 200, 200};
// "clicked" at (0, 0) and "switched" at (0, 10) overlap in rows 10 to 15; these rows are theirs.
constexpr Rect kClickedOnly{0, 0, 64, 10};
constexpr Rect kSwitchedOnly{0, 16, 64, 10};
constexpr Rect kWindowText{0, 60, 48, 16};
constexpr Rect kTopLeftText{0, 0, 140, 80};

void Park() {
  PushMotion(700, 560);
}  // the cursor away from every gadget and text

bool Shows(const CanvasPicture& frame, Rect area) {
  return frame.CountOf(kWhite, area) > 0;
}

// Ink of the default font's glyph in the grid cell at (x, y), compared pixel by pixel.
bool ShowsGlyph(const CanvasPicture& frame, int x, int y, char16_t code) {
  // All 8 x 16 pixels must agree: white where the glyph has ink, and any other colour where it has
  // none, so a stray white pixel fails just like a missing one. The default font must have a glyph
  // for the code.
  const TImageFont& font = *DefaultFont();
  const Glyph* glyph = font.Find(code);
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 8; ++col) {
      // The offsets place the glyph inside its cell; cell pixels that fall outside the glyph's own
      // box count as having no ink.
      const int gx = col - glyph->offsetX, gy = row - glyph->offsetY;
      bool ink = false;
      if (gx >= 0 && gy >= 0 && gx < glyph->width && gy < glyph->height) {
        // A texel takes four bytes, and the fourth, its alpha, decides whether it is ink.
        const std::size_t i =
            (std::size_t(glyph->atlasY + gy) * font.atlasWidth + glyph->atlasX + gx) * 4;
        ink = font.atlasPixels[i + 3] >= 128;
      }
      if (ink != (frame.At(x + col, y + row) == kWhite)) return false;
    }
  }
  return true;
}

bool CellIsEmpty(const CanvasPicture& frame, int x, int y) {
  return frame.CountOf(kWhite, {x, y, 8, 16}) == 0;
}

using DemoGadgetsTest = DemoTest;

TEST_F(DemoGadgetsTest, FirstFrameShowsEveryGadgetInItsStartingFrame) {
  const auto frames = RunFrames({Park});
  const CanvasPicture& first = frames.at(0);
  EXPECT_EQ(first.ShownFrame(*demo::buttonGfx, kButton), 0);
  // The switch and the radio button start in frame 2, unlike the push button; one press takes the
  // switch to frame 0.
  EXPECT_EQ(first.ShownFrame(*demo::switchGfx, kSwitch), 2);
  EXPECT_EQ(first.ShownFrame(*demo::radioGfx, kRadio), 2);
  // Only the middle of the input, (450, 430), is sampled, to see that something covers the
  // background there.
  EXPECT_NE(first.At(kInput.x + 100, kInput.y + 100), kClearColour);
  EXPECT_FALSE(Shows(first, kTopLeftText));
}

TEST_F(DemoGadgetsTest, PointerRestingOnTheButtonShowsItsOverFrameAndNoText) {
  const auto frames = RunFrames({[] { PushMotion(445, 295); }, [] {}});
  // Ends before x 440 and y 290, while the cursor's picture begins at (445, 295).
  const Rect uncovered{350, 250, 90, 40};  // clear of the cursor drawn at the pointer
  EXPECT_EQ(frames.at(1).ShownFrame(*demo::buttonGfx, uncovered), 1);
  EXPECT_FALSE(Shows(frames.at(1), kTopLeftText));
  EXPECT_EQ(demo::window1->state, 0);  // the window's own hit test did not run
}

TEST_F(DemoGadgetsTest, PressesOnTheButtonReportSwitchedOnEveryOtherPress) {
  const auto press = [] { PushPress(355, 295); };
  // Presses land in frames 1, 3 and 5, with the pointer parked in between. Each one writes
  // "clicked", but the button's switch flips each time, so "switched" comes with the first and
  // third only.
  const auto frames = RunFrames({Park, press, Park, press, Park, press, Park});
  // The 32 x 32 cursor at (355, 295) covers x 355 to 386, so a rectangle that starts at x 390
  // misses it.
  const Rect uncovered{390, 252, 58, 40};  // clear of the cursor drawn at the pointer
  EXPECT_EQ(frames.at(1).ShownFrame(*demo::buttonGfx, uncovered), 2);
  const bool clicked[] = {false, true, false, true, false, true, false};
  const bool switched[] = {false, true, false, false, false, true, false};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(Shows(frames.at(i), kClickedOnly), clicked[i]);
    EXPECT_EQ(Shows(frames.at(i), kSwitchedOnly), switched[i]);
    // The press point also lies inside the window, whose own text must still stay away.
    EXPECT_FALSE(Shows(frames.at(i), kWindowText));
  }
}

TEST_F(DemoGadgetsTest, RadioButtonHidesAndShowsThePushButton) {
  const auto pressRadio = [] { PushPress(356, 316); };
  const auto frames =
      RunFrames({Park, pressRadio, Park, [] { PushPress(400, 290); }, Park, pressRadio, Park});
  // Frame 1 is the one that reads the press, and the button is already gone from it. The cursor at
  // (356, 316) lies below the button's last row, 299, so all 100 * 50 = 5000 pixels can be
  // background.
  EXPECT_EQ(frames.at(1).CountOf(kClearColour, kButton), kButton.width * kButton.height);
  // While the button is hidden, a press where it was belongs to the window.
  EXPECT_TRUE(Shows(frames.at(3), kWindowText));
  EXPECT_FALSE(Shows(frames.at(3), kClickedOnly));
  // The second press on the radio button came in frame 5; by frame 6 the push button is back in
  // its starting frame.
  EXPECT_EQ(frames.at(6).ShownFrame(*demo::buttonGfx, kButton), 0);
  EXPECT_EQ(demo::button1->visible, 1);
}

TEST_F(DemoGadgetsTest, SwitchOutsideTheWindowTakesPressesWithoutWindowText) {
  // x 505 is past the window's right edge at 500 but still on the switch, whose last column is
  // 509.
  const auto frames = RunFrames({Park, [] { PushPress(505, 275); }, Park});
  EXPECT_EQ(demo::switch1->switch_, 0);
  EXPECT_EQ(frames.at(2).ShownFrame(*demo::switchGfx, kSwitch), 0);
  EXPECT_FALSE(Shows(frames.at(1), kWindowText));
}

TEST_F(DemoGadgetsTest, TypedTextLandsOnTheInputGridAfterTheFocusingClick) {
  // The click gives the input its focus. It lands near the lower right corner, so the cursor keeps
  // clear of the first cells, where the text is checked.
  std::vector<std::function<void()>> steps{
      [] { PushText("xyz"); },  // typed before the click: discarded
      [] { PushPress(540, 520); },
      [] {
        Park();
        PushText("hello");
        PushBackspace();
        PushEnter();
        PushText("ok");
      }};
  // Typed characters are read one a frame. The step above queues five letters, Backspace, Enter
  // and two letters, nine keystrokes, so ten idle frames leave time for them all.
  for (int i = 0; i < 10; ++i) steps.emplace_back([] {});
  const auto frames = RunFrames(steps);
  const CanvasPicture& last = frames.back();
  const int x = kInput.x, y = kInput.y;
  EXPECT_TRUE(ShowsGlyph(last, x, y, u'h'));
  EXPECT_TRUE(ShowsGlyph(last, x + 8, y, u'e'));
  // Cells are 8 pixels wide, so x + 24 is the fourth: the second "l" of "hell".
  EXPECT_TRUE(ShowsGlyph(last, x + 24, y, u'l'));
  EXPECT_TRUE(CellIsEmpty(last, x + 32, y));  // the "o" that Backspace took
  // Enter went on to the next row, 16 pixels down, and back to the left edge.
  EXPECT_TRUE(ShowsGlyph(last, x, y + 16, u'o'));
  EXPECT_TRUE(ShowsGlyph(last, x + 8, y + 16, u'k'));
  EXPECT_TRUE(CellIsEmpty(last, x + 16, y + 16));
}

TEST_F(DemoGadgetsTest, EachTypedCharacterTakesOneFrame) {
  const auto frames = RunFrames({[] { PushPress(540, 520); },
                                 [] {
                                   Park();
                                   PushText("ab");
                                 },
                                 [] {}, [] {}});
  const int x = kInput.x, y = kInput.y;
  // Frame 0 read only the focusing click.
  EXPECT_TRUE(CellIsEmpty(frames.at(0), x, y));
  EXPECT_TRUE(ShowsGlyph(frames.at(1), x, y, u'a'));
  // Both letters were queued before this frame, yet the second has to wait for the next one.
  EXPECT_TRUE(CellIsEmpty(frames.at(1), x + 8, y));
  EXPECT_TRUE(ShowsGlyph(frames.at(2), x + 8, y, u'b'));
}

}  // namespace
}  // namespace brindlecove::testing
