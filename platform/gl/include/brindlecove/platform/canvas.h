// The drawing canvas: one window with an OpenGL context, its frame pacing and drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/color.h"
#include "brindlecove/platform/gl_export.h"
#include "brindlecove/platform/image.h"
#include "brindlecove/platform/result.h"

namespace brindlecove {

// The platform's start-up with the command line; once, again does nothing. When SDL cannot
// start, writes one line saying why to stderr and ends the process with exit code 1.
BRINDLECOVE_GL_EXPORT void StartPlatform(int argc, char** argv);
// Starts the 2D graphics layer and makes it the gadgets' platform; once, again does nothing.
BRINDLECOVE_GL_EXPORT void StartGraphics2D();
// The platform's shutdown: closes the canvas (or lets go of a host's window, host_window.h),
// quits the SDL subsystems that StartPlatform started, puts polled input, the current font, the
// mask colour and the canvas's settings back as they were at start-up, and uninstalls the
// gadgets' platform. The next StartPlatform and StartGraphics2D then run again in full. With
// nothing started, and a second time, it changes nothing.
BRINDLECOVE_GL_EXPORT void EndPlatform();

// Opens the window (depth 0: windowed). On failure writes one line saying why to stderr and
// ends the process with exit code 1. Unless SDL_VIDEODRIVER names a driver, the window opens
// only on a display that DISPLAY or WAYLAND_DISPLAY names, never unseen.
BRINDLECOVE_GL_EXPORT void OpenCanvas(int width, int height, int depth, int hertz, int flags);
// The same, giving the reason instead of ending the process.
BRINDLECOVE_GL_EXPORT Result<void> TryOpenCanvas(int width, int height, int depth, int hertz,
                                                 int flags);
// Closes the toolkit's own canvas, and lets go of a host's window.
BRINDLECOVE_GL_EXPORT void CloseCanvas();
// The toolkit's own canvas.
BRINDLECOVE_GL_EXPORT bool CanvasIsOpen();
// In pixels, as opened; while attached to a host's window (host_window.h), the size given there
// last (by a ResizeHostCanvas too, before the draw that applies it); 0 while neither.
BRINDLECOVE_GL_EXPORT int CanvasWidth();
BRINDLECOVE_GL_EXPORT int CanvasHeight();

BRINDLECOVE_GL_EXPORT void SetClearColor(int r, int g, int b);
BRINDLECOVE_GL_EXPORT void ClearCanvas();
// Ends the frame: sends what is still batched to the GPU; with sync other than 0 (usually -1)
// waits until the next frame is due at the hertz given to OpenCanvas (0 or less: never waits);
// presents; then reads the window system's events if no input query has read them in this frame.
// Does nothing while the toolkit's own canvas is not open.
BRINDLECOVE_GL_EXPORT void ShowFrame(int sync);

BRINDLECOVE_GL_EXPORT void DrawImageScaled(const TImage* image, float x, float y, float width,
                                           float height, int frame);
// The part `source` of a frame, in that frame's pixels, stretched over the rectangle: the pieces
// of a nine-slice picture. The part is first cut to the frame (nothing is drawn when nothing is
// left), and a filtered picture's smoothing never reads pixels from outside it.
BRINDLECOVE_GL_EXPORT void DrawImagePart(const TImage* image, int frame, PixelRect source, float x,
                                         float y, float width, float height);
// One line, its top-left corner at x, y.
BRINDLECOVE_GL_EXPORT void DrawText(std::u16string_view text, float x, float y);

// Drawing from here on shows only what lies inside the rectangle, until ClearClipRect or until
// the canvas closes. Each picture or glyph is cut on its way to the GPU; a stretched picture's
// cut edge lands on a whole texel.
BRINDLECOVE_GL_EXPORT void SetClipRect(float x, float y, float width, float height);
BRINDLECOVE_GL_EXPORT void ClearClipRect();
// A rectangle filled with the drawing colour, white.
BRINDLECOVE_GL_EXPORT void DrawRect(float x, float y, float width, float height);

BRINDLECOVE_GL_EXPORT void SetWindowTitle(const std::string& title);

// Back-buffer pixels of the frame being built, straight RGBA8, top row first.
BRINDLECOVE_GL_EXPORT std::vector<std::uint8_t> ReadCanvasPixels(int x, int y, int width,
                                                                 int height);

struct RenderStats {
  int drawCalls = 0;  // in the frame last shown
  int quads = 0;
  int textureBinds = 0;
  int quadsUploaded = 0;  // sent to the GPU: none when the frame drew what the one before did
};
BRINDLECOVE_GL_EXPORT RenderStats LastFrameStats();
// Whether the frame last shown (or drawn into a host window) differs from the one before it: in
// what it drew, where, or the clear colour. True before the second frame and without a canvas.
BRINDLECOVE_GL_EXPORT bool LastFrameChanged();
// Idle frames, for a program that owns its loop (off by default): a frame that changed nothing
// is not presented, and, when ShowFrame does not wait for the frame's time (sync 0), ShowFrame
// waits up to 16 ms for input instead. Gadgets that keep their drawing cost little to draw again,
// so an idle frame costs the program its Update and Draw calls and little else. Blinking carets
// and tooltips that come and go change their frames, so they still show.
BRINDLECOVE_GL_EXPORT void SetIdleFrames(bool skip);

// Called inside ShowFrame before the frame is presented, with the number of the frame (from 0).
// Lets a test read what a real program drew and script the input of the next frame.
BRINDLECOVE_GL_EXPORT void SetFrameObserver(std::function<void(int frame)> observer);

}  // namespace brindlecove
