// Modal dialogs: made, laid out and centred, closed by their buttons, drawn above every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// The default look's room around the body: a 1-pixel border, the title bar (the default font's
// 16-pixel lines and 4 above and below), 8 of padding, and 8 between the body and the buttons.
constexpr float kBorder = 1;
constexpr float kTitle = 24;
constexpr float kPadding = 8;
constexpr float kRoomX = 2 * kBorder + 2 * kPadding;
// The sums are 18 across and 2 + 24 + 16 + 8 = 50 down. The last 8 is expected even in a dialog
// without buttons, as the taller content case below shows.
constexpr float kRoomY = 2 * kBorder + kTitle + 2 * kPadding + 8;

// A window over the canvas with a button over all of it, whose presses are logged.
class DialogTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
    behind = TButton::CreateButton(0, 0, 800, 600, MakeImage(), nullptr);
    behind->InitButton("", false, ButtonKind::kPush, CaptionAlign::kCentred);
    behind->OnClick = log.Click();
    window->AddGadget(behind);
  }

  // Dialogs are never added to this window, yet a frame of it is what updates and draws the open
  // ones.
  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }

  // Drops fractions of a pixel, so callers aim at least 1 pixel inside a gadget's corner to be
  // sure of hitting it.
  void PressAt(float x, float y) {
    platform.SetPointer(static_cast<int>(x), static_cast<int>(y));
    Frame(1);
  }

  // Records each OnClose.
  TDialog::CloseCallback Closes() {
    return [this](TDialog& dialog, int button) { closes.emplace_back(&dialog, button); };
  }

  CallbackLog log;
  // The pointers serve for comparison only; an entry does not keep its dialog alive.
  std::vector<std::pair<const TDialog*, int>> closes;
  std::shared_ptr<TWindow> window;
  std::shared_ptr<TButton> behind;
};

// Making and initialising a dialog does not put it in the popup layer; only Open does, so the
// layer's count is still 0.
TEST_F(DialogTest, AMadeDialogIsClosedAndShowsAFilledPanelWithATitle) {
  auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
  dialog->InitDialog("Settings");
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(dialog->ClosedBy(), -1);
  EXPECT_EQ(dialog->Title(), "Settings");
  EXPECT_TRUE(dialog->background.fill.has_value());
  EXPECT_TRUE(dialog->background.border.has_value());
  EXPECT_TRUE(dialog->titleFill.has_value());
  EXPECT_FLOAT_EQ(dialog->titleHeight, kTitle);
  ASSERT_NE(dialog->Body(), nullptr);
  ASSERT_NE(dialog->Body()->Layout(), nullptr);
  EXPECT_EQ(dialog->Body()->Layout()->settings.kind, LayoutKind::kColumn);
  EXPECT_EQ(dialog->Body()->parent.lock(), dialog);
  EXPECT_EQ(PopupLayer().Count(), 0U);
}

// Each side is the larger of the size given and the body plus its room: a body 80 high needs 80 +
// 50 = 130, so y is (600 - 130) / 2 = 235; one 400 wide needs 418, so x is 191. Half pixels are
// dropped, 250.5 to 250, and a dialog larger than the canvas starts at 0 rather than at a negative
// position.
TEST_F(DialogTest, ItOpensCentredAtTheSizeGivenOrItsContentWhereThatIsLarger) {
  struct {
    const char* what;
    int canvasWidth, canvasHeight;
    float width, height;  // given
    float bodyW, bodyH;   // what the body holds
    float x, y, w, h;     // as opened
  } const cases[] = {
      {"the size given", 800, 600, 300, 200, 100, 50, 250, 200, 300, 200},
      {"taller content", 800, 600, 300, 100, 100, 80, 250, 235, 300, 80 + kRoomY},
      {"wider content", 800, 600, 100, 200, 400, 10, 191, 200, 400 + kRoomX, 200},
      {"on whole pixels", 801, 601, 300, 200, 10, 10, 250, 200, 300, 200},
      {"a canvas smaller than it", 200, 100, 300, 200, 10, 10, 0, 0, 300, 200},
      {"a canvas of unknown size", 0, 0, 300, 200, 10, 10, 40, 30, 300, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.canvasWidth = c.canvasWidth;
    platform.canvasHeight = c.canvasHeight;
    auto dialog = TDialog::CreateDialog(0, 0, c.width, c.height, nullptr, nullptr);
    dialog->InitDialog("Size");
    // Shows up only in the case of unknown canvas size, where there is nothing to centre in and
    // the dialog stays at (40, 30). Centring replaces it in the others.
    dialog->SetPostion(40, 30);
    dialog->Body()->AddToLayout(std::make_shared<ProbeGadget>(),
                                LayoutItem{.fixedWidth = c.bodyW, .fixedHeight = c.bodyH});
    dialog->Open();
    // The first pass reads the place straight after Open, before any frame; the second proves that
    // a frame does not shift or resize it.
    for (int frame = 0; frame < 2; ++frame) {
      SCOPED_TRACE(frame == 0 ? "as opened" : "a frame later");
      EXPECT_FLOAT_EQ(dialog->pos.x, c.x);
      EXPECT_FLOAT_EQ(dialog->pos.y, c.y);
      EXPECT_FLOAT_EQ(dialog->size.x, c.w);
      EXPECT_FLOAT_EQ(dialog->size.y, c.h);
      Frame();
    }
    const TPanel& body = *dialog->Body();
    // The body starts 1 + 8 = 9 pixels in and 1 + 24 + 8 = 33 down, at (259, 233) for the first
    // case.
    EXPECT_FLOAT_EQ(body.pos.x, c.x + kBorder + kPadding);
    EXPECT_FLOAT_EQ(body.pos.y, c.y + kBorder + kTitle + kPadding);
    // The popup layer keeps an open dialog alive, so without this the next case would open above
    // the old one.
    dialog->Close(-1);
  }
}

TEST_F(DialogTest, ItStaysCentredWhenTheCanvasResizes) {
  auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
  dialog->InitDialog("Resized");
  auto button = dialog->AddButton("OK", MakeImage());
  dialog->Open();
  Frame();
  // Measured from the dialog's own corner, so it must stay the same when the dialog moves to
  // ((1000 - 300) / 2, (800 - 200) / 2) = (350, 300).
  const float buttonFromLeft = button->pos.x - dialog->pos.x;
  platform.canvasWidth = 1000;
  platform.canvasHeight = 800;
  Frame();
  EXPECT_FLOAT_EQ(dialog->pos.x, 350);
  EXPECT_FLOAT_EQ(dialog->pos.y, 300);
  EXPECT_FLOAT_EQ(button->pos.x - dialog->pos.x, buttonFromLeft) << "its gadgets move with it";
}

// Buttons are numbered from 0 in the order added, and that number is what OnClose and ClosedBy
// report. Every pass makes a new dialog, so an earlier answer cannot stand in for this one.
TEST_F(DialogTest, EachButtonClosesItWithItsNumber) {
  for (int pressed = 0; pressed < 3; ++pressed) {
    SCOPED_TRACE(pressed);
    closes.clear();
    auto dialog = TDialog::CreateDialog(0, 0, 400, 200, nullptr, nullptr);
    dialog->InitDialog("Pick");
    std::vector<std::shared_ptr<TButton>> buttons;
    for (const char* caption : {"Yes", "No", "Later"}) {
      buttons.push_back(dialog->AddButton(caption, MakeImage()));
    }
    dialog->OnClose = Closes();
    dialog->Open();
    Frame();
    // In a row at the bottom right, in the order added.
    const float right = dialog->pos.x + dialog->size.x - kBorder - kPadding;
    // The row ends 9 pixels inside the dialog's edges: 400 x 200 centred in 800 x 600 ends at
    // (600, 400), so the last button ends at (591, 391).
    const float bottom = dialog->pos.y + dialog->size.y - kBorder - kPadding;
    EXPECT_FLOAT_EQ(buttons[2]->pos.x + buttons[2]->size.x, right);
    EXPECT_LT(buttons[0]->pos.x + buttons[0]->size.x, buttons[1]->pos.x);
    EXPECT_LT(buttons[1]->pos.x + buttons[1]->size.x, buttons[2]->pos.x);
    EXPECT_FLOAT_EQ(buttons[0]->pos.y + buttons[0]->size.y, bottom);
    EXPECT_EQ(buttons[pressed]->Caption(),
              std::vector<std::string>({"Yes", "No", "Later"})[pressed]);
    EXPECT_EQ(dialog->Button(pressed), buttons[pressed]);
    // Numbers outside the row give null, on both sides of the range.
    EXPECT_EQ(dialog->Button(3), nullptr);
    EXPECT_EQ(dialog->Button(-1), nullptr);

    PressAt(buttons[pressed]->pos.x + 1, buttons[pressed]->pos.y + 1);
    EXPECT_EQ(closes, (std::vector<std::pair<const TDialog*, int>>{{dialog.get(), pressed}}));
    EXPECT_EQ(dialog->ClosedBy(), pressed);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(PopupLayer().ModalOwner(), nullptr);
  }
}

// The button behind covers the same point, so it would log a click if the press went on after
// closing the dialog. The same press repeated in the next frame must reach it, which shows that
// the block ends with the dialog.
TEST_F(DialogTest, ThePressThatClosesItDoesNotReachTheWindowBehind) {
  auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
  dialog->InitDialog("Close");
  auto ok = dialog->AddButton("OK", MakeImage());
  dialog->OnClose = Closes();
  dialog->Open();
  Frame();
  PressAt(ok->pos.x + 1, ok->pos.y + 1);
  ASSERT_EQ(closes.size(), 1U);
  EXPECT_EQ(behind->state, 0);
  EXPECT_TRUE(log.calls.empty());
  PressAt(ok->pos.x + 1, ok->pos.y + 1);
  EXPECT_EQ(log.calls.size(), 1U) << "the next press is the window's";
  EXPECT_EQ(closes.size(), 1U);
}

TEST_F(DialogTest, CloseRunsOnCloseOnceAndOnCloseMayOpenItAgain) {
  auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
  dialog->InitDialog("Again");
  dialog->OnClose = Closes();
  // Closing a dialog that is not open neither runs OnClose nor records an answer, so ClosedBy
  // keeps its -1.
  dialog->Close(kDialogOk);
  EXPECT_TRUE(closes.empty()) << "not open: ignored";
  EXPECT_EQ(dialog->ClosedBy(), -1);

  dialog->Open();
  dialog->Close(-1);
  // The dialog is already closed by now, so this second call must not replace the recorded -1 or
  // add another entry.
  dialog->Close(kDialogCancel);
  EXPECT_EQ(closes, (std::vector<std::pair<const TDialog*, int>>{{dialog.get(), -1}}));
  EXPECT_EQ(dialog->ClosedBy(), -1);

  // Opening from inside the callback has to last, so Close must be done with its own changes by
  // the time it runs OnClose. ClosedBy still tells the last answer while the dialog is open again.
  dialog->OnClose = [](TDialog& closed, int /*button*/) { closed.Open(); };
  dialog->Open();
  dialog->Close(kDialogOk);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->ClosedBy(), kDialogOk);
}

TEST_F(DialogTest, TheLayerKeepsAnOpenDialogAlive) {
  // A weak pointer lets the test watch the dialog without holding it; once the block ends, only
  // the layer can keep it.
  std::weak_ptr<TDialog> kept;
  {
    auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
    dialog->InitDialog("Kept");
    dialog->AddButton("OK", MakeImage());
    dialog->Open();
    kept = dialog;
  }
  Frame();
  ASSERT_FALSE(kept.expired());
  // The temporary from lock() holds the dialog through the call and is gone at the end of the
  // statement, so expired() is asked in the next one.
  kept.lock()->Close(-1);  // the layer held the last reference and lets it go
  EXPECT_TRUE(kept.expired());
}

TEST_F(DialogTest, ItIsDrawnAboveEveryWindow) {
  window->background.fill = Color::Rgb(0, 0, 255);
  auto dialog = TDialog::CreateDialog(0, 0, 300, 200, nullptr, nullptr);
  dialog->InitDialog("Ask");
  dialog->Open();
  Frame();
  ASSERT_GE(platform.rects.size(), 3U);
  // Drawing order decides what covers what, so the position in the list matters here: what is
  // recorded later lies on top.
  EXPECT_EQ(platform.rects[0], (RectDraw{0, 0, 800, 600})) << "the window first";
  EXPECT_EQ(platform.rects[1], (RectDraw{250, 200, 300, 200})) << "then the dialog's fill";
  EXPECT_NE(platform.rectColors[1], Color::Rgb(0, 0, 255));
  // The bar lies inside the 1-pixel border: x 250 + 1, y 200 + 1, width 300 - 2. It is searched
  // for because its place among the dialog's other rectangles is not fixed by this test.
  const bool titleBar = std::ranges::any_of(platform.rects, [](const RectDraw& rect) {
    return rect == RectDraw{251, 201, 298, kTitle};
  });
  EXPECT_TRUE(titleBar);
  ASSERT_FALSE(platform.texts.empty());
  EXPECT_EQ(platform.texts.back().text, u"Ask");
  // The title's text starts below the border and the 4 pixels above its line: 200 + 1 + 4 = 205.
  EXPECT_FLOAT_EQ(platform.texts.back().y, 205);
}

// The default font is 8 pixels a character: the 320-wide dialog's message wraps at 302 pixels.
TEST_F(DialogTest, AMessageDialogWrapsItsMessageAndAnswersOkOrCancel) {
  const std::string message =
      "The file has unsaved changes. Close it anyway and lose them, or go back to it?";
  // Both answers are tried on a fresh dialog, and the press at the end of a pass closes it before
  // the next one opens.
  for (const auto& [caption, answer] : {std::pair{u"OK", kDialogOk}, {u"Cancel", kDialogCancel}}) {
    SCOPED_TRACE(answer);
    closes.clear();
    auto dialog = OpenMessageDialog("Unsaved", message, MakeImage(), Closes());
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(PopupLayer().ModalOwner(), dialog);
    // Leaves only the texts of the coming frame, so no line is joined twice.
    platform.texts.clear();
    Frame();
    std::u16string joined;
    float lastLineBottom = 0;
    const TextDraw* button = nullptr;
    for (const TextDraw& text : platform.texts) {
      if (text.text == caption) button = &text;
      // What is left after the title and the two captions is the message, line by line.
      if (text.text == u"OK" || text.text == u"Cancel" || text.text == u"Unsaved") continue;
      // 320 less 18 of room leaves 302, so at 8 pixels a character a line holds up to 37.
      EXPECT_LE(static_cast<float>(text.text.size()) * 8, 302) << "a line fits";
      EXPECT_GE(text.x, dialog->pos.x + kBorder + kPadding);
      // A line break takes the place of one space, so joining with spaces must give back the whole
      // message, with no word lost or repeated.
      joined += joined.empty() ? text.text : u" " + text.text;
      lastLineBottom = text.y + 16;
    }
    EXPECT_EQ(joined,
              u"The file has unsaved changes. Close it anyway and lose them, or go back "
              u"to it?");
    ASSERT_NE(button, nullptr);
    EXPECT_LT(lastLineBottom, button->y) << "the dialog grew to show every line above its buttons";
    // Only the height grows to fit the lines; the width stays at 320.
    EXPECT_FLOAT_EQ(dialog->size.x, 320);

    // The caption lies on its button, so its position serves as the point to press. The
    // coordinates are passed by value, before the new frame adds to the texts that button points
    // into.
    PressAt(button->x, button->y);
    EXPECT_EQ(closes, (std::vector<std::pair<const TDialog*, int>>{{dialog.get(), answer}}));
  }
}

}  // namespace
}  // namespace brindlecove
