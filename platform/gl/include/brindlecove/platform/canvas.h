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

// Bits of OpenCanvas's flags, to be or-ed; 0 opens a window of a fixed size, one pixel per unit.
// The user may resize the window: the canvas takes its size, which CanvasWidth and CanvasHeight
// give and CanvasResized signals, and the pointer keeps to what is drawn.
inline constexpr int kCanvasResizable = 1;
// On a display of high pixel density the canvas draws every real pixel of the window while its
// units stay the window's own, so a program looks the same size; CanvasScale gives the pixels per
// unit. Pictures and text are scaled up.
inline constexpr int kCanvasHighDensity = 2;

// Opens the window (depth 0: windowed) with the flags above. On failure writes one line saying
// why to stderr and ends the process with exit code 1. Unless SDL_VIDEODRIVER names a driver,
// the window opens only on a display that DISPLAY or WAYLAND_DISPLAY names, never unseen.
BRINDLECOVE_GL_EXPORT void OpenCanvas(int width, int height, int depth, int hertz, int flags);
// The same, giving the reason instead of ending the process.
BRINDLECOVE_GL_EXPORT Result<void> TryOpenCanvas(int width, int height, int depth, int hertz,
                                                 int flags);
// Closes the toolkit's own canvas, and lets go of a host's window.
BRINDLECOVE_GL_EXPORT void CloseCanvas();
// The toolkit's own canvas.
BRINDLECOVE_GL_EXPORT bool CanvasIsOpen();
// In canvas units (pixels, unless CanvasScale says otherwise): as opened, or as the window was
// last resized to, or the logical size (SetLogicalSize); while attached to a host's window
// (host_window.h), the size given there last (by a ResizeHostCanvas too, before the draw that
// applies it); 0 while neither. For a resizable canvas, read from the same window events as the
// pointer, so a frame lays out by the size at which it is drawn and hit-tested.
BRINDLECOVE_GL_EXPORT int CanvasWidth();
BRINDLECOVE_GL_EXPORT int CanvasHeight();
// True while the canvas's size differs from the one of the frame last shown: in the first frame
// after the window was resized or the logical size changed, the moment to lay out again.
// False without the toolkit's own canvas.
BRINDLECOVE_GL_EXPORT bool CanvasResized();
// The drawable's real pixels per canvas unit: 1 but for kCanvasHighDensity or a logical size.
BRINDLECOVE_GL_EXPORT float CanvasScale();
// The smallest size, in window units, that the user may make the window; kept for canvases
// opened later. 0 x 0 lets it be as small as the system allows.
BRINDLECOVE_GL_EXPORT void SetCanvasMinimumSize(int width, int height);
// A fixed canvas size whatever the window's: the picture is scaled, keeping its proportions, to
// fit the window, centred, and the bars beside it show the clear colour. Pointer positions are
// mapped back to canvas units (over a bar they lie outside the canvas). 0 x 0 (the default)
// turns it off. Kept for canvases opened later, until EndPlatform.
BRINDLECOVE_GL_EXPORT void SetLogicalSize(int width, int height);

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
// The same from UTF-8; each ill-formed sequence draws as U+FFFD.
BRINDLECOVE_GL_EXPORT void DrawText(std::string_view text, float x, float y);

// The drawing colour multiplies pictures and glyphs and fills DrawRect; its alpha scales theirs,
// before the masked test too. Opening the canvas sets opaque white and kMasked, which leave
// pictures as they are; without a canvas, setting does nothing and the queries give those.
BRINDLECOVE_GL_EXPORT void SetColor(Color color);
BRINDLECOVE_GL_EXPORT Color CurrentColor();
BRINDLECOVE_GL_EXPORT void SetBlendMode(BlendMode mode);
BRINDLECOVE_GL_EXPORT BlendMode CurrentBlendMode();

// Drawing from here on shows only what lies inside the rectangle, until ClearClipRect or until
// the canvas closes. Each picture or glyph is cut on its way to the GPU; a stretched picture's
// cut edge lands on a whole texel.
BRINDLECOVE_GL_EXPORT void SetClipRect(float x, float y, float width, float height);
BRINDLECOVE_GL_EXPORT void ClearClipRect();
// A rectangle filled with the drawing colour.
BRINDLECOVE_GL_EXPORT void DrawRect(float x, float y, float width, float height);

// UTF-8; each ill-formed sequence shows as U+FFFD.
BRINDLECOVE_GL_EXPORT void SetWindowTitle(const std::string& title);

// Back-buffer pixels of the frame being built, straight RGBA8, top row first, in the drawable's
// real pixels (canvas units at a CanvasScale of 1); with a logical size, bars included.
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
