// The toolkit's platform seam on the real canvas, fonts and input.
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/input.h"
#include "brindlecove/platform/pads.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "platform/gl/canvas_layer.h"
#include "platform/gl/renderer.h"
#include "platform/input/events.h"

namespace brindlecove {
namespace {

// Hands the gadgets' calls to the free functions of the canvas, font and input layers. Where a
// method has the name of the function it calls, the brindlecove:: in front is needed: a plain
// PointerX() would find the method itself and recurse without end.
class RealPlatform final : public ToolkitPlatform {
 public:
  int PointerX() override { return brindlecove::PointerX(); }
  int PointerY() override { return brindlecove::PointerY(); }
  int NextTypedChar() override { return brindlecove::NextTypedChar(); }
  void FlushKeyboard() override { brindlecove::FlushKeyboard(); }

  void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                       int frame) override {
    brindlecove::DrawImageScaled(image, x, y, width, height, frame);
  }
  void DrawText(std::u16string_view text, float x, float y) override {
    brindlecove::DrawText(text, x, y);
  }
  FontRef CurrentFont() override { return brindlecove::CurrentFont(); }
  void SetCurrentFont(FontRef font) override { brindlecove::SetCurrentFont(std::move(font)); }
  int TextWidth(std::u16string_view text) override { return brindlecove::TextWidth(text); }
  int TextHeight() override { return brindlecove::TextHeight(); }

  int ButtonHeld(int button) override { return brindlecove::ButtonHeld(button); }
  int WheelSteps() override { return TakeToolkitWheelSteps(); }
  int CanvasWidth() override { return brindlecove::CanvasWidth(); }
  int CanvasHeight() override { return brindlecove::CanvasHeight(); }
  float CanvasScale() override { return brindlecove::CanvasScale(); }
  void SetCanvasMinimumSize(int width, int height) override {
    brindlecove::SetCanvasMinimumSize(width, height);
  }
  int MissingImageFolders() override { return brindlecove::MissingImageFolders(); }
  // The cell count picks the loader: at 0 or less the file is read as a single picture and the
  // cell size is ignored, while 32, 24, 4 asks for a strip of four cells of 32 x 24.
  ImageRef LoadImageFile(const std::string& path, int cellWidth, int cellHeight,
                         int cells) override {
    if (cells <= 0) return LoadImage(path, kImageAutoFlags);
    return LoadImageStrip(path, cellWidth, cellHeight, 0, cells, kImageAutoFlags);
  }
  FontRef LoadFontFile(const std::string& path, int sizePixels) override {
    return LoadImageFont(path, sizePixels, 0);
  }
  // Makes a picture of one frame from four bytes a pixel, so 16 x 8 needs exactly 512 bytes;
  // anything else gives null. The bytes are moved into the picture, not copied.
  ImageRef ImageFromPixels(int width, int height, std::vector<std::uint8_t> pixels) override {
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The sides are tested as well as the byte count, because the count alone can match by
    // accident: 0 x 0 fits an empty vector, and -2 x -2 wraps round to 16 bytes.
    if (width <= 0 || height <= 0 || pixels.size() != expected) return nullptr;
    auto image = std::make_shared<TImage>();
    image->width = width;
    image->height = height;
    image->frames = 1;
    image->pixels = std::move(pixels);
    return image;
  }
  // In these three queries a null picture counts as 0 wide, 0 high and without frames.
  int ImageWidth(const TImage* image) override { return image != nullptr ? image->width : 0; }
  int ImageHeight(const TImage* image) override { return image != nullptr ? image->height : 0; }
  int ImageFrames(const TImage* image) override { return image != nullptr ? image->frames : 0; }

  int KeyHeld(int key) override { return brindlecove::KeyHeld(key); }
  int KeyPresses(int key) override { return brindlecove::KeyPresses(key); }
  int ShortcutPresses(int key, KeyModifiers modifiers) override {
    return brindlecove::ShortcutPresses(key, modifiers);
  }
  std::u16string ClipboardText() override { return brindlecove::ClipboardText(); }
  void SetClipboardText(std::u16string_view text) override { brindlecove::SetClipboardText(text); }
  bool ClipboardReadFailed() override { return brindlecove::ClipboardReadFailed(); }
  std::u16string ClipboardTextUpTo(std::size_t maxUnits) override {
    return brindlecove::ClipboardTextUpTo(maxUnits);
  }
  bool NextKeyboardEvent(KeyboardEvent& event) override {
    return brindlecove::NextKeyboardEvent(event);
  }
  bool NextPadEvent(PadEvent& event) override { return brindlecove::NextPadEvent(event); }
  float PadAxisValue(PadAxis axis) override { return brindlecove::PadAxisValue(axis); }
  InputDevice LastInputDevice() override { return brindlecove::LastInputDevice(); }
  std::string ComposingText() override { return brindlecove::ComposingText(); }
  void SetTextInputRect(int x, int y, int width, int height) override {
    brindlecove::SetTextInputRect(x, y, width, height);
  }
  void CaretStops(std::u16string_view text, std::vector<int>& stops) override {
    brindlecove::CaretStops(text, stops);
  }
  bool TextIsRightToLeft(std::u16string_view text) override {
    return brindlecove::TextIsRightToLeft(text);
  }
  void SetClip(float x, float y, float width, float height) override {
    SetClipRect(x, y, width, height);
  }
  void ClearClip() override { ClearClipRect(); }
  void FillRect(float x, float y, float width, float height) override {
    DrawRect(x, y, width, height);
  }
  void SetColor(Color color) override { brindlecove::SetColor(color); }
  Color CurrentColor() override { return brindlecove::CurrentColor(); }
  void SetBlendMode(BlendMode mode) override { brindlecove::SetBlendMode(mode); }
  BlendMode CurrentBlendMode() override { return brindlecove::CurrentBlendMode(); }
  void DrawImagePart(const TImage* image, int frame, PixelRect source, float x, float y,
                     float width, float height) override {
    brindlecove::DrawImagePart(image, frame, source, x, y, width, height);
  }
  // True means the kept quads are queued and the clip and paint are as the gadget's own drawing
  // left them. False asks the caller to draw: there is no canvas, another drawing is being kept,
  // the slot is gone, or the clip, paint or texture placements changed since.
  bool DrawKept(KeptDrawing& kept) override {
    QuadRenderer* renderer = CanvasRenderer();
    return renderer != nullptr && renderer->DrawKept(kept);
  }
  // Until the matching EndKeeping, quads go into the claim's slot instead of the frame. Calls
  // nest, and the outermost alone claims a slot: a gadget drawn inside another becomes part of the
  // outer drawing, its own claim untouched.
  void BeginKeeping(KeptDrawing& kept) override {
    if (QuadRenderer* renderer = CanvasRenderer()) renderer->BeginKeeping(kept);
  }
  // Needed once for each BeginKeeping. With two open, the first call lowers the depth from 2 to 1,
  // and the second records the clip and paint and queues the quads; without it they stay in the
  // slot, undrawn.
  void EndKeeping() override {
    if (QuadRenderer* renderer = CanvasRenderer()) renderer->EndKeeping();
  }
};

}  // namespace

// The one instance is built at the first call and lasts until the program ends, so the reference
// may be held.
ToolkitPlatform& RealToolkitPlatform() {
  static RealPlatform platform;
  return platform;
}

}  // namespace brindlecove
