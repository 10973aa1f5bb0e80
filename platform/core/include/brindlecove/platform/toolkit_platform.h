// The narrow part of the platform that the gadget toolkit uses. Tests replace it with a
// recording double, so gadget logic runs without a window or OpenGL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/color.h"
#include "brindlecove/platform/core_export.h"
#include "brindlecove/platform/keys.h"
#include "brindlecove/platform/pad.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

// A gadget's claim on the drawing that the platform keeps for it. `owner` is unique for the
// program's life; `slot` is where the platform last kept it, a hint that it checks against owner.
struct KeptDrawing {
  std::uint64_t owner = 0;
  std::uint32_t slot = 0;
};

class BRINDLECOVE_PLATFORM_CORE_EXPORT ToolkitPlatform {
 public:
  ToolkitPlatform() = default;
  ToolkitPlatform(const ToolkitPlatform&) = delete;
  ToolkitPlatform& operator=(const ToolkitPlatform&) = delete;
  // Takes itself away first if it is the platform in use.
  virtual ~ToolkitPlatform();

  virtual int PointerX() = 0;
  virtual int PointerY() = 0;
  virtual int NextTypedChar() = 0;
  virtual void FlushKeyboard() = 0;

  virtual void DrawImageScaled(const TImage* image, float x, float y, float width, float height,
                               int frame) = 0;
  virtual void DrawText(std::u16string_view text, float x, float y) = 0;
  virtual FontRef CurrentFont() = 0;
  virtual void SetCurrentFont(FontRef font) = 0;  // null selects the default font
  virtual int TextWidth(std::u16string_view text) = 0;
  virtual int TextHeight() = 0;

  // Queries that later gadgets and options use. Their defaults suit a platform that cannot
  // answer: nothing held, no wheel, sizes unknown (0). Gadgets made as before never ask them.
  virtual int ButtonHeld(int /*button*/) { return 0; }  // 1 while down; 1 left, 2 right, 3 middle
  // Wheel steps since the last call, up > 0; reading resets it. The toolkit's own count: the
  // program's own wheel query counts apart, so that neither takes the other's steps.
  virtual int WheelSteps() { return 0; }
  virtual int CanvasWidth() { return 0; }
  virtual int CanvasHeight() { return 0; }
  // Real pixels per canvas unit, for what is drawn smooth at the screen's density.
  virtual float CanvasScale() { return 1; }
  // The least size that the program's window may be made, in canvas units.
  virtual void SetCanvasMinimumSize(int /*width*/, int /*height*/) {}
  // A picture (kImageAutoFlags), with cells frames of cellWidth x cellHeight taken row by row
  // when cells is above 0, or a font of that size in pixels, from a file that a theme names; null
  // where the platform cannot load one.
  virtual ImageRef LoadImageFile(const std::string& /*path*/, int /*cellWidth*/ = 0,
                                 int /*cellHeight*/ = 0, int /*cells*/ = 0) {
    return nullptr;
  }
  // Pictures that failed to load because their folder is missing: a gadget made without a
  // picture after one did draws the built-in look rather than nothing.
  virtual int MissingImageFolders() { return 0; }
  virtual FontRef LoadFontFile(const std::string& /*path*/, int /*sizePixels*/) { return nullptr; }
  // A one-frame picture of straight RGBA pixels (width x height x 4 bytes), drawn unfiltered;
  // null where the platform cannot make one. By value: a platform keeps the pixels it is given.
  virtual ImageRef ImageFromPixels(
      int /*width*/, int /*height*/,
      std::vector<std::uint8_t> /*pixels*/) {  // NOLINT(performance-unnecessary-value-param)
    return nullptr;
  }
  virtual int ImageWidth(const TImage* /*image*/) { return 0; }  // of one frame
  virtual int ImageHeight(const TImage* /*image*/) { return 0; }
  virtual int ImageFrames(const TImage* /*image*/) { return 0; }

  // Keys in virtual-key numbering (keys.h: kKeyCtrl, KeyLetter('V')).
  virtual int KeyHeld(int /*key*/) { return 0; }     // 1 while down
  virtual int KeyPresses(int /*key*/) { return 0; }  // since the last call; reading resets it
  // Presses of the key made while exactly these modifiers were held, as each press's own event
  // tells, since the last call for this key and these modifiers; reading resets that count.
  virtual int ShortcutPresses(int /*key*/, KeyModifiers /*modifiers*/) { return 0; }
  // The system clipboard; empty when it holds no text or cannot be read.
  virtual std::u16string ClipboardText() { return {}; }
  virtual void SetClipboardText(std::u16string_view /*text*/) {}
  // The system clipboard's text cut to at most maxUnits UTF-16 units, never inside a surrogate
  // pair; a platform that can, converts no more than that.
  virtual std::u16string ClipboardTextUpTo(std::size_t maxUnits);
  // True when the last clipboard read failed (its owner refused or did not answer), apart from a
  // clipboard that holds no text.
  virtual bool ClipboardReadFailed() { return false; }
  // The keyboard's keys and typed text in order, oldest first; false when none is waiting. The
  // platform keeps a bounded number and drops what nobody reads.
  virtual bool NextKeyboardEvent(KeyboardEvent& /*event*/) { return false; }
  // Pads' buttons going down and up, oldest first; false when none is waiting, and always while
  // the program has not turned pads on.
  virtual bool NextPadEvent(PadEvent& /*event*/) { return false; }
  // The axis of whichever pad pushes it furthest, from -1 to 1 (a trigger from 0 to 1); 0 with
  // pads off.
  virtual float PadAxisValue(PadAxis /*axis*/) { return 0; }
  // Whether a pad or the keyboard and pointer were used last.
  virtual InputDevice LastInputDevice() { return InputDevice::kKeyboardAndPointer; }
  // Text that an input method is composing and has not committed yet, UTF-8; empty when none.
  virtual std::string ComposingText() { return {}; }
  // Where the text being edited lies on the canvas, so that an input method shows its choices
  // next to it.
  virtual void SetTextInputRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  // Where a caret stands before each UTF-16 unit of the text, in the current font, and after the
  // last: stops gets text.size() + 1 offsets from the text's left end, as DrawText would place
  // the glyphs. Inside a surrogate pair the offset repeats the one before.
  virtual void CaretStops(std::u16string_view text, std::vector<int>& stops);
  // True when the current font shapes and the text's paragraph runs right to left: a line that
  // belongs at the right.
  virtual bool TextIsRightToLeft(std::u16string_view /*text*/) { return false; }
  // Drawing after SetClip shows only what lies inside the rectangle, until ClearClip.
  virtual void SetClip(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
  virtual void ClearClip() {}
  // A rectangle filled with the drawing colour.
  virtual void FillRect(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
  // The drawing colour tints pictures and glyphs and fills rectangles; its alpha scales theirs.
  // The canvas opens with opaque white and masked blending.
  virtual void SetColor(Color /*color*/) {}
  virtual Color CurrentColor() { return {}; }
  virtual void SetBlendMode(BlendMode /*mode*/) {}
  virtual BlendMode CurrentBlendMode() { return BlendMode::kMasked; }
  // The part `source` (in pixels of one frame) of a picture's frame, stretched over the
  // rectangle; the pieces of a nine-slice picture. A source outside the frame is cut to it.
  virtual void DrawImagePart(const TImage* /*image*/, int /*frame*/, PixelRect /*source*/,
                             float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}

  // Retained drawing. DrawKept draws again, in this place of the frame, what was drawn between
  // BeginKeeping and EndKeeping under the same claim, and answers whether it could: it cannot
  // when nothing is kept (a platform that keeps nothing), when the textures behind it or the
  // clip rectangle changed, or inside another keeping. Keepings do not nest: an inner one just
  // draws into the outer.
  virtual bool DrawKept(KeptDrawing& /*kept*/) { return false; }
  virtual void BeginKeeping(KeptDrawing& /*kept*/) {}
  virtual void EndKeeping() {}

  // What the toolkit draws last in a frame, above everything else: the platform runs the hook as
  // the frame ends, before it is shown. One hook; setting another replaces it.
  void SetFrameEndHook(std::function<void()> hook);
  bool HasFrameEndHook() const { return static_cast<bool>(frameEndHook_); }
  // Runs the hook, if any; the platform calls it once per frame.
  void EndFrame();

  // What the toolkit keeps for this platform's canvas (the gadgets' frame context), held here so
  // that each canvas has its own. UsePlatform drops it as the platform is installed and again as
  // it is taken away, so that nothing of an earlier use comes back.
  const std::shared_ptr<void>& ToolkitState() const { return toolkitState_; }
  void SetToolkitState(std::shared_ptr<void> state) { toolkitState_ = std::move(state); }
  void DropToolkitState();

 private:
  std::function<void()> frameEndHook_;
  std::shared_ptr<void> toolkitState_;
};

// The platform that gadgets draw and read input through. Starting the 2D graphics layer
// installs the real one (EndPlatform takes it away again); tests install a double. Using it
// before either is a run-time error.
BRINDLECOVE_PLATFORM_CORE_EXPORT ToolkitPlatform& ActivePlatform();
// The same, or null when none is installed.
BRINDLECOVE_PLATFORM_CORE_EXPORT ToolkitPlatform* InstalledPlatform();
BRINDLECOVE_PLATFORM_CORE_EXPORT void UsePlatform(ToolkitPlatform* platform);
// Changes with every UsePlatform.
BRINDLECOVE_PLATFORM_CORE_EXPORT std::uint64_t PlatformGeneration();

}  // namespace brindlecove
