// The focus ring drawn through the real canvas: one pixel just outside the focused gadget, in the
// ring colour, leaving the drawing colour as it was.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kBack = {0, 0, 255, 255};
constexpr Rgba kFill = {255, 0, 0, 255};
constexpr Rgba kRing = {255, 255, 0, 255};

Color ColorOf(const Rgba& rgba) {
  return Color::Rgb(rgba[0], rgba[1], rgba[2]);
}

// Fills its rectangle in its own colour, or the current one when it has none.
class Block : public TGadget {
 public:
  void Update(int hitCount) override { UpdateGadget(hitCount); }
  void Draw() override {
    const ColorScope scope(fill);
    ActivePlatform().FillRect(pos.x, pos.y, size.x, size.y);
  }
  bool TakesFocus() const override { return focusable; }

  std::optional<Color> fill;
  bool focusable = false;
};

std::shared_ptr<Block> MakeBlock(float x, float y, float w, float h) {
  auto block = std::make_shared<Block>();
  block->InitGadget(x, y, w, h, nullptr, nullptr);
  block->flag = 0;  // drawn without a picture
  return block;
}

using FocusRenderTest = GadgetCanvasTest;

// The focused block from (20, 20) to (49, 39); the ring from (19, 19) to (50, 40). The second
// block, drawn after it in the current colour, shows that colour is white again.
TEST_F(FocusRenderTest, TheRingSurroundsTheFocusedGadgetAfterKeyboardUse) {
  auto window = TWindow::CreateWindow(0, 0, kCanvasWidth, kCanvasHeight, nullptr, nullptr);
  window->background.fill = ColorOf(kBack);
  auto focused = MakeBlock(20, 20, 30, 20);
  focused->fill = ColorOf(kFill);
  focused->focusable = true;
  auto after = MakeBlock(60, 20, 10, 10);
  window->AddGadget(focused);
  window->AddGadget(after);
  KeyboardFocus().ringColor = ColorOf(kRing);
  ASSERT_TRUE(KeyboardFocus().MoveFocus(false));
  ASSERT_TRUE(KeyboardFocus().RingShown());
  window->Update(0);
  window->Draw();
  FrameContext().EndFrame();

  struct {
    int x, y;
    Rgba expected;
  } const cases[] = {
      {19, 19, kRing}, {50, 40, kRing}, {35, 19, kRing},  {35, 40, kRing}, {19, 30, kRing},
      {50, 30, kRing}, {20, 20, kFill}, {49, 39, kFill},  {18, 30, kBack}, {51, 30, kBack},
      {35, 18, kBack}, {35, 41, kBack}, {65, 25, kWhite},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
  }
  KeyboardFocus().Clear();
  KeyboardFocus().ringColor = Color::Rgb(255, 255, 255);
}

}  // namespace
}  // namespace brindlecove::testing
