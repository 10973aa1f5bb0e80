// Gadgets drawn through the real canvas, offscreen, with the pointer and the held left button
// that the test sets.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "tests/render/render_test_support.h"

namespace brindlecove::testing {

// Puts a thin layer between the gadgets and the real platform: pointer position, mouse buttons and
// wheel are answered from what the test set, and the other overrides pass straight through, so
// drawing still lands on the real canvas. The fixture starts the platform and toolkit once for the
// suite, installs a new layer before each test and takes it out afterwards. A test places the
// pointer, lets gadgets update and draw, then counts white pixels to see the result.
class PlacedPointer final : public ToolkitPlatform {
 public:
  explicit PlacedPointer(ToolkitPlatform& real) : real_(real) {}

  void Place(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void HoldLeftButton(bool held) { held_ = held; }

  int PointerX() override { return x_; }
  int PointerY() override { return y_; }
  // Button 1 is the left one; the others read as up even while it is held.
  int ButtonHeld(int button) override { return button == 1 && held_ ? 1 : 0; }
  // Keeps a real wheel from scrolling a gadget in the middle of a test.
  int WheelSteps() override { return 0; }

  int NextTypedChar() override { return real_.NextTypedChar(); }
  void FlushKeyboard() override { real_.FlushKeyboard(); }
  void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                       int frame) override {
    real_.DrawImageScaled(image, x, y, width, height, frame);
  }
  void DrawText(std::u16string_view text, float x, float y) override { real_.DrawText(text, x, y); }
  // Font, colour and blend mode are not remembered here: setter and getter both go to the real
  // platform, so the two cannot disagree.
  FontRef CurrentFont() override { return real_.CurrentFont(); }
  void SetCurrentFont(FontRef font) override { real_.SetCurrentFont(std::move(font)); }
  int TextWidth(std::u16string_view text) override { return real_.TextWidth(text); }
  int TextHeight() override { return real_.TextHeight(); }
  int CanvasWidth() override { return real_.CanvasWidth(); }
  int CanvasHeight() override { return real_.CanvasHeight(); }
  float CanvasScale() override { return real_.CanvasScale(); }
  ImageRef LoadImageFile(const std::string& path, int cellWidth, int cellHeight,
                         int cells) override {
    return real_.LoadImageFile(path, cellWidth, cellHeight, cells);
  }
  FontRef LoadFontFile(const std::string& path, int sizePixels) override {
    return real_.LoadFontFile(path, sizePixels);
  }
  ImageRef ImageFromPixels(int width, int height, std::vector<std::uint8_t> pixels) override {
    return real_.ImageFromPixels(width, height, std::move(pixels));
  }
  int ImageWidth(const TImage* image) override { return real_.ImageWidth(image); }
  int ImageHeight(const TImage* image) override { return real_.ImageHeight(image); }
  int ImageFrames(const TImage* image) override { return real_.ImageFrames(image); }
  int KeyHeld(int key) override { return real_.KeyHeld(key); }
  int KeyPresses(int key) override { return real_.KeyPresses(key); }
  int ShortcutPresses(int key, KeyModifiers modifiers) override {
    return real_.ShortcutPresses(key, modifiers);
  }
  std::u16string ClipboardText() override { return real_.ClipboardText(); }
  std::u16string ClipboardTextUpTo(std::size_t maxUnits) override {
    return real_.ClipboardTextUpTo(maxUnits);
  }
  bool NextKeyboardEvent(KeyboardEvent& event) override { return real_.NextKeyboardEvent(event); }
  void SetClipboardText(std::u16string_view text) override { real_.SetClipboardText(text); }
  void SetClip(float x, float y, float width, float height) override {
    real_.SetClip(x, y, width, height);
  }
  void ClearClip() override { real_.ClearClip(); }
  void FillRect(float x, float y, float width, float height) override {
    real_.FillRect(x, y, width, height);
  }
  void SetColor(Color color) override { real_.SetColor(color); }
  Color CurrentColor() override { return real_.CurrentColor(); }
  void SetBlendMode(BlendMode mode) override { real_.SetBlendMode(mode); }
  BlendMode CurrentBlendMode() override { return real_.CurrentBlendMode(); }
  void DrawImagePart(const TImage* image, int frame, PixelRect source, float x, float y,
                     float width, float height) override {
    real_.DrawImagePart(image, frame, source, x, y, width, height);
  }
  bool DrawKept(KeptDrawing& kept) override { return real_.DrawKept(kept); }
  void BeginKeeping(KeptDrawing& kept) override { real_.BeginKeeping(kept); }
  void EndKeeping() override { real_.EndKeeping(); }

 private:
  // Not owned, so the real platform must outlive this object.
  ToolkitPlatform& real_;
  int x_ = 0;
  int y_ = 0;
  bool held_ = false;
};

// Alpha counts too: white that is partly transparent does not equal this.
constexpr Rgba kWhite = {255, 255, 255, 255};

class GadgetCanvasTest : public CanvasTest {
 protected:
  // Hides the base class's function of the same name, and GoogleTest calls just this one, so the
  // base's has to be called by hand.
  static void SetUpTestSuite() {
    StartPlatform(0, nullptr);
    StartToolkit();
    CanvasTest::SetUpTestSuite();
  }

  void SetUp() override {
    CanvasTest::SetUp();
    // Must be read before UsePlatform below; afterwards the active platform would be the layer
    // itself, and TearDown would have nothing real to put back.
    real_ = &ActivePlatform();
    // Made anew for each test, so the pointer starts at 0, 0 with the button up.
    pointer_ = std::make_unique<PlacedPointer>(*real_);
    UsePlatform(pointer_.get());
  }

  // Runs before the fixture, and pointer_ with it, is destroyed; otherwise the active platform
  // would be left pointing at a dead object.
  void TearDown() override { UsePlatform(real_); }

  PlacedPointer& Pointer() { return *pointer_; }

  // Counts exact matches, four bytes to a pixel: a fully white 10 by 4 area is 160 bytes and gives
  // 40. A pixel blended even slightly, such as one at a smoothed edge, is not counted.
  static int WhiteIn(int x, int y, int width, int height) {
    const auto bytes = ReadCanvasPixels(x, y, width, height);
    int white = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      white += Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} == kWhite ? 1 : 0;
    }
    return white;
  }

 private:
  ToolkitPlatform* real_ = nullptr;
  std::unique_ptr<PlacedPointer> pointer_;
};

}  // namespace brindlecove::testing
