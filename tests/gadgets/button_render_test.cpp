// A button drawn through the real canvas: its frames and its caption, read back as pixels.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {
namespace {

// The real platform with a pointer that the test places.
class PlacedPointer final : public ToolkitPlatform {
 public:
  explicit PlacedPointer(ToolkitPlatform& real) : real_(real) {}

  void Place(int x, int y) {
    x_ = x;
    y_ = y;
  }

  int PointerX() override { return x_; }
  int PointerY() override { return y_; }
  int NextTypedChar() override { return real_.NextTypedChar(); }
  void FlushKeyboard() override { real_.FlushKeyboard(); }
  void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                       int frame) override {
    real_.DrawImageScaled(image, x, y, width, height, frame);
  }
  void DrawText(std::u16string_view text, float x, float y) override { real_.DrawText(text, x, y); }
  FontRef CurrentFont() override { return real_.CurrentFont(); }
  void SetCurrentFont(FontRef font) override { real_.SetCurrentFont(std::move(font)); }
  int TextWidth(std::u16string_view text) override { return real_.TextWidth(text); }
  int TextHeight() override { return real_.TextHeight(); }

 private:
  ToolkitPlatform& real_;
  int x_ = 0;
  int y_ = 0;
};

constexpr Rgba kNormal = {255, 0, 0, 255};
constexpr Rgba kOver = {0, 255, 0, 255};
constexpr Rgba kPressed = {255, 255, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};

class ButtonRenderTest : public CanvasTest {
 protected:
  static void SetUpTestSuite() {
    StartPlatform(0, nullptr);
    StartToolkit();
    CanvasTest::SetUpTestSuite();
  }

  void SetUp() override {
    CanvasTest::SetUp();
    real_ = &ActivePlatform();
    pointer_ = std::make_unique<PlacedPointer>(*real_);
    UsePlatform(pointer_.get());
    std::vector<Rgba> strip = Filled(4, kNormal);
    for (const Rgba& color : {kOver, kPressed}) {
      const auto frame = Filled(4, color);
      strip.insert(strip.end(), frame.begin(), frame.end());
    }
    button = TButton::CreateButton(10, 10, 40, 20, MakeImage(2, 2, strip), nullptr);
  }

  void TearDown() override { UsePlatform(real_); }

  void DrawFrame(int x, int y, int hitCount) {
    ClearCanvas();
    pointer_->Place(x, y);
    button->Update(hitCount);
    button->DrawGadget(0);
  }

  static int WhiteIn(int x, int y, int width, int height) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    int white = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      white += Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} == kWhite ? 1 : 0;
    }
    return white;
  }

  std::shared_ptr<TButton> button;

 private:
  ToolkitPlatform* real_ = nullptr;
  std::unique_ptr<PlacedPointer> pointer_;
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
    EXPECT_EQ(Pixel(10, 10), c.color);
    EXPECT_EQ(Pixel(30, 20), c.color);
    EXPECT_EQ(Pixel(49, 29), c.color);
    EXPECT_EQ(Pixel(50, 30), kClear);
  }
}

TEST_F(ButtonRenderTest, TheCaptionLandsAtPosPlusOffset) {
  // The default font's 8 x 16 cell, left-aligned in a 20 pixel high button: offset (2, 2).
  button->InitButton(u"D", 1, TButton::kPushCode, TButton::kLeft);
  DrawFrame(0, 0, 0);
  EXPECT_GT(WhiteIn(12, 12, 8, 16), 0);
  EXPECT_EQ(WhiteIn(10, 10, 40, 20), WhiteIn(12, 12, 8, 16));

  button->SetOffset(25, 3);
  DrawFrame(0, 0, 0);
  EXPECT_EQ(WhiteIn(12, 12, 8, 16), 0);
  EXPECT_GT(WhiteIn(35, 13, 8, 16), 0);
  EXPECT_EQ(WhiteIn(10, 10, 40, 20), WhiteIn(35, 13, 8, 16));
}

}  // namespace
}  // namespace brindlecove::testing
