// The text field drawn through the real canvas, in the default font of 8 x 16 cells. The field
// sits at (4, 4), 88 x 24, with a one-pixel border: its text area runs from x 9 to 87 and the
// text's top is at y 8.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/text_field.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kFill = {24, 27, 33, 255};
constexpr Rgba kBorder = {150, 158, 172, 255};
constexpr Rgba kSelection = {60, 100, 170, 255};

class TextFieldRenderTest : public GadgetCanvasTest {
 protected:
  void SetUp() override {
    GadgetCanvasTest::SetUp();
    field = TTextField::CreateTextField(4, 4, 88, 24, nullptr, nullptr);
    field->caretBlinkFrames = 0;
    field->InitTextField(100);
    ASSERT_TRUE(KeyboardFocus().SetFocus(field));
  }
  void TearDown() override {
    KeyboardFocus().Clear();
    GadgetCanvasTest::TearDown();
  }
  void DrawFrame() {
    ClearCanvas();
    field->Update(0);
    field->DrawGadget(0);
  }
  static int CountIn(Rgba color, int x, int y, int width, int height) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    int count = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      count += Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} == color ? 1 : 0;
    }
    return count;
  }

  std::shared_ptr<TTextField> field;
};

TEST_F(TextFieldRenderTest, SelectionBehindTheTextAndTheCaretAfterIt) {
  field->SetText("hello");
  field->SetSelection(1, 5);  // "ello", caret at the end: x 9 + 40
  DrawFrame();
  for (int y = 8; y < 24; ++y) EXPECT_EQ(Pixel(49, y), kWhite) << y;
  EXPECT_EQ(Pixel(50, 12), kFill);
  EXPECT_EQ(Pixel(49, 25), kFill);
  const int selected = CountIn(kSelection, 17, 8, 32, 16);
  EXPECT_GT(selected, 32 * 16 / 2);                        // the band, less the glyphs on it
  EXPECT_GT(WhiteIn(17, 8, 32, 16), 20);                   // glyphs drawn over it
  EXPECT_EQ(CountIn(kSelection, 4, 4, 88, 24), selected);  // nowhere else
  EXPECT_GT(WhiteIn(9, 8, 8, 16), 10);                     // "h", unselected
  EXPECT_EQ(CountIn(kSelection, 9, 8, 8, 16), 0);
  KeyboardFocus().Clear();
  DrawFrame();
  EXPECT_EQ(CountIn(kSelection, 4, 4, 88, 24), 0);
  EXPECT_EQ(Pixel(49, 12), kFill);
}

TEST_F(TextFieldRenderTest, ScrolledTextStaysInsideThePadding) {
  field->SetText(std::string(30, 'W'));  // 240 pixels in 78
  DrawFrame();
  for (int y = 5; y < 27; ++y) {
    EXPECT_EQ(Pixel(4, y), kBorder) << y;
    EXPECT_EQ(Pixel(91, y), kBorder) << y;
    for (const int x : {5, 6, 7, 8, 87, 88, 89, 90}) EXPECT_EQ(Pixel(x, y), kFill) << x << "," << y;
  }
  EXPECT_EQ(InkCount(0, 0, kCanvasWidth, 4), 0);
  EXPECT_EQ(InkCount(0, 28, kCanvasWidth, kCanvasHeight - 28), 0);
  EXPECT_GT(WhiteIn(9, 8, 78, 16), 78);  // glyphs across the whole area
  for (int y = 8; y < 24; ++y) EXPECT_EQ(Pixel(86, y), kWhite) << y;  // the caret at the end
}

}  // namespace
}  // namespace brindlecove::testing
