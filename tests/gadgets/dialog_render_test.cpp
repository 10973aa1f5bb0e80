// A dialog drawn through the real canvas: centred, over the window behind it, with its border and
// title bar.
#include <gtest/gtest.h>

#include <memory>

#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kWindow = {255, 0, 0, 255};
constexpr Rgba kFill = {0, 255, 0, 255};
constexpr Rgba kBorder = {255, 255, 0, 255};
constexpr Rgba kTitle = {255, 0, 255, 255};

Color ColorOf(const Rgba& rgba) {
  return Color::Rgb(rgba[0], rgba[1], rgba[2]);
}

using DialogRenderTest = GadgetCanvasTest;

// 60 x 50 on the 96 x 64 canvas: from (18, 7) to (77, 56); the title bar 24 high inside the
// 1-pixel border, from y 8 to 31.
TEST_F(DialogRenderTest, ItIsDrawnCentredOverTheWindowBehindIt) {
  auto window = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  window->background.fill = ColorOf(kWindow);
  auto dialog = TDialog::CreateDialog(0, 0, 60, 50, nullptr, nullptr);
  dialog->InitDialog("");
  dialog->background.fill = ColorOf(kFill);
  dialog->background.border = ColorOf(kBorder);
  dialog->titleFill = ColorOf(kTitle);
  dialog->Open();
  window->Update(0);
  window->Draw();
  FrameContext().EndFrame();

  struct {
    int x, y;
    Rgba expected;
  } const cases[] = {
      {17, 30, kWindow}, {18, 30, kBorder}, {77, 30, kBorder}, {78, 30, kWindow},
      {18, 7, kBorder},  {47, 6, kWindow},  {47, 56, kBorder}, {47, 57, kWindow},
      {19, 8, kTitle},   {76, 31, kTitle},  {19, 32, kFill},   {76, 55, kFill},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
  }
  dialog->Close(-1);
}

}  // namespace
}  // namespace brindlecove::testing
