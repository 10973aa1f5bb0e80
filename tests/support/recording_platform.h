// A toolkit platform that records what gadgets draw and plays back staged input.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {

struct ImageDraw {
  const TImage* image = nullptr;
  float x = 0, y = 0, width = 0, height = 0;
  int frame = 0;
  Color color;  // current when drawn
};

struct ImagePartDraw {
  const TImage* image = nullptr;
  int frame = 0;
  PixelRect source;
  float x = 0, y = 0, width = 0, height = 0;
};

struct RectDraw {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const RectDraw&) const = default;
};

struct TextDraw {
  std::u16string text;
  float x = 0, y = 0;
  FontRef font;                  // current when drawn
  std::optional<RectDraw> clip;  // the clip rectangle when drawn
  Color color;                   // current when drawn
};

class RecordingPlatform : public ToolkitPlatform {
 public:
  RecordingPlatform();

  // A font whose every UTF-16 unit advances `advance` pixels, with the given line height.
  FontRef MakeFont(int advance, int lineHeight);
  const FontRef& DefaultFont() const { return defaultFont_; }

  void SetPointer(int x, int y);
  void HoldLeftButton(bool held) { leftHeld_ = held; }
  void TurnWheel(int steps) { wheel_ += steps; }
  void Type(std::u16string_view units);
  void TypeCode(int code);
  std::size_t QueuedChars() const { return typed_.size(); }
  // Ctrl+key as a person types it: Ctrl held, one press of the key (a capital letter's code).
  void PressWithCtrl(int key);
  // One press of the key, made while exactly these modifiers were held, as the counts that the
  // key queries answer from and the keyboard events (StageKey) both have it; holds nothing.
  void PressKey(int key, KeyModifiers modifiers = KeyModifiers::kNone);
  void HoldKey(int key, bool held);
  // Queues what NextKeyboardEvent gives back: a key going down, or typed UTF-8 text. The counts
  // that KeyPresses and the typed units answer from are left alone.
  void StageKey(int key, KeyModifiers modifiers = KeyModifiers::kNone, bool repeat = false);
  void StageText(std::string_view utf8);
  std::size_t StagedKeyboardEvents() const { return keyboard_.size(); }
  // Queues a pad's button going down (and, with tap, up again) for NextPadEvent; the device used
  // last becomes the pad.
  void StagePad(PadButton button, bool pressed = true, int pad = 0) {
    pads_.push_back({pad, button, pressed});
    lastDevice = InputDevice::kPad;
  }
  void TapPad(PadButton button) {
    StagePad(button, true);
    StagePad(button, false);
  }
  bool NextPadEvent(PadEvent& event) override {
    if (pads_.empty()) return false;
    event = pads_.front();
    pads_.pop_front();
    return true;
  }
  float PadAxisValue(PadAxis axis) override { return padAxes[static_cast<int>(axis)]; }
  InputDevice LastInputDevice() override { return lastDevice; }
  std::array<float, kPadAxisCount> padAxes{};
  InputDevice lastDevice = InputDevice::kKeyboardAndPointer;
  // The unit's advance in the font, instead of the font's single advance.
  void SetAdvance(const FontRef& font, char16_t unit, int advance);
  void ClearRecords();

  int PointerX() override { return pointerX_; }
  int PointerY() override { return pointerY_; }
  int NextTypedChar() override;
  void FlushKeyboard() override;
  void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                       int frame) override;
  void DrawText(std::u16string_view text, float x, float y) override;
  FontRef CurrentFont() override;
  void SetCurrentFont(FontRef font) override;
  int TextWidth(std::u16string_view text) override;
  int TextHeight() override;
  // Where drawnStops is set, it gives the caret stops, as a shaping font would for text it draws
  // in another order than it is stored in; otherwise they are measured prefix by prefix.
  std::function<std::vector<int>(std::u16string_view)> drawnStops;
  void CaretStops(std::u16string_view text, std::vector<int>& stops) override {
    if (drawnStops) {
      stops = drawnStops(text);
      return;
    }
    ToolkitPlatform::CaretStops(text, stops);
  }
  // A line opening with a Hebrew or Arabic letter, as a shaping font would tell.
  bool TextIsRightToLeft(std::u16string_view text) override {
    return !text.empty() && text.front() >= u'\u0590' && text.front() <= u'\u08FF';
  }
  int ButtonHeld(int button) override;
  int WheelSteps() override;
  int CanvasWidth() override;
  int CanvasHeight() override;
  float CanvasScale() override { return canvasScale; }
  void SetCanvasMinimumSize(int width, int height) override;
  // A picture of imageFileSize (or of the cells asked for), or null for a path in missingFiles;
  // each path asked is recorded.
  ImageRef LoadImageFile(const std::string& path, int cellWidth = 0, int cellHeight = 0,
                         int cells = 0) override;
  // A font whose every unit advances half the size, the size high, or null as for pictures.
  FontRef LoadFontFile(const std::string& path, int sizePixels) override;
  // As the real platform makes it; each is kept in imagesMade.
  ImageRef ImageFromPixels(int width, int height, std::vector<std::uint8_t> pixels) override;
  int MissingImageFolders() override { return missingImageFolders; }
  int ImageWidth(const TImage* image) override;
  int ImageHeight(const TImage* image) override;
  int ImageFrames(const TImage* image) override;
  int KeyHeld(int key) override;
  int KeyPresses(int key) override;
  int ShortcutPresses(int key, KeyModifiers modifiers) override;
  std::u16string ClipboardText() override;
  bool NextKeyboardEvent(KeyboardEvent& event) override;
  std::string ComposingText() override { return composing; }
  void SetTextInputRect(int x, int y, int width, int height) override;
  void SetClipboardText(std::u16string_view text) override;
  void SetClip(float x, float y, float width, float height) override;
  void ClearClip() override;
  void FillRect(float x, float y, float width, float height) override;
  void SetColor(Color color) override;
  Color CurrentColor() override;
  void SetBlendMode(BlendMode mode) override;
  BlendMode CurrentBlendMode() override;
  void DrawImagePart(const TImage* image, int frame, PixelRect source, float x, float y,
                     float width, float height) override;

  std::vector<ImageDraw> images;
  std::vector<TextDraw> texts;
  std::vector<RectDraw> rects;                 // FillRect
  std::vector<Color> rectColors;               // the colour of each of rects
  std::vector<ImagePartDraw> imageParts;       // DrawImagePart
  std::vector<BlendMode> blendModes;           // every SetBlendMode argument
  std::vector<std::optional<RectDraw>> clips;  // every SetClip (its rectangle) and ClearClip
  std::u16string clipboard;
  std::string composing;                 // what ComposingText answers
  std::vector<RectDraw> textInputRects;  // every SetTextInputRect
  std::vector<FontRef> fontsSet;         // every SetCurrentFont argument, null included
  int fontQueries = 0;
  int flushes = 0;
  int canvasWidth = 800;
  int canvasHeight = 600;
  float canvasScale = 1;
  std::optional<std::pair<int, int>> canvasMinimum;  // the last SetCanvasMinimumSize
  std::vector<std::string> filesLoaded;              // every LoadImageFile and LoadFontFile path
  int missingImageFolders = 0;                       // what MissingImageFolders answers
  std::vector<std::string> missingFiles;             // paths that load as null
  std::vector<ImageRef> imagesMade;                  // by ImageFromPixels
  PixelRect imageFileSize{0, 0, 16, 16};             // the pictures' width and height
  // Calls of what only the gadgets' newer options use (held button, sizes, keys, the clipboard,
  // clipping, plain rectangles, colours, blending, picture parts). Not the wheel's steps nor the
  // keyboard events: the frame takes those once as it begins, for every gadget.
  int optionQueries = 0;

 private:
  std::deque<PadEvent> pads_;
  struct Metric {
    int advance = 0;
    int lineHeight = 0;
    std::map<char16_t, int> advances;  // units that differ from advance
  };
  const Metric& CurrentMetric() const;

  FontRef defaultFont_;
  FontRef current_;
  std::map<const TImageFont*, Metric> metrics_;
  int pointerX_ = -1000;
  int pointerY_ = -1000;
  std::deque<int> typed_;
  std::deque<KeyboardEvent> keyboard_;
  std::map<int, bool> keysHeld_;
  std::map<int, int> keyPresses_;
  std::map<std::pair<int, KeyModifiers>, int> shortcutPresses_;
  std::optional<RectDraw> clip_;
  Color color_;
  BlendMode blend_ = BlendMode::kMasked;
  bool leftHeld_ = false;
  int wheel_ = 0;
};

}  // namespace brindlecove
