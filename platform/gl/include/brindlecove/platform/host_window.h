// Gadgets inside a program that owns its window, its OpenGL context and its event loop.
//
// The host opens an SDL2 window with an OpenGL 3.3 (or later) context and keeps running its own
// loop. It calls StartToolkit(), then AttachToHostWindow with the window's context current, and
// each frame:
//
//   SDL_Event event;
//   while (SDL_PollEvent(&event)) {
//     if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
//       brindlecove::ResizeHostCanvas(event.window.data1, event.window.data2);
//     brindlecove::ForwardHostEvent(event);
//     ...its own handling...
//   }
//   ...its own drawing...
//   window->Update(brindlecove::ButtonPresses(1));
//   window->Draw();
//   brindlecove::DrawHostCanvas();
//   SDL_GL_SwapWindow(sdlWindow);
//
// While attached the toolkit never pumps SDL's event queue, never presents and never paces:
// ShowFrame and ClearCanvas do nothing, ReadCanvasPixels gives nothing, and the polled-input
// queries (input.h) answer from the forwarded events alone. Before the window or its context is
// destroyed, DetachFromHostWindow (or EndToolkit) lets go of it with the context still current.
#pragma once

#include "brindlecove/platform/gl_export.h"
#include "brindlecove/platform/result.h"

// SDL's own types, named here so that this header does not pull SDL in.
struct SDL_Window;
union SDL_Event;

namespace brindlecove {

// Makes the window the canvas, canvasWidth x canvasHeight canvas pixels, drawn with the OpenGL
// context current on the calling thread, which must be the window's. The canvas always covers
// the window's whole drawable: on a high-density display, where the drawable has more pixels
// than the window, it is scaled up. Pointer positions are mapped to canvas pixels; given the
// window's size (SDL_GetWindowSize), canvas pixels are SDL's window coordinates. A window
// attached before is let go first. Fails when the window is null, the size not positive, the
// current context not the window's or older than OpenGL 3.3, or the toolkit's own canvas open.
BRINDLECOVE_GL_EXPORT Result<void> AttachToHostWindow(SDL_Window* window, int canvasWidth,
                                                      int canvasHeight);

// The canvas's new size, drawn from the next DrawHostCanvas on (for example on SDL's
// SDL_WINDOWEVENT_SIZE_CHANGED) and given by CanvasWidth and CanvasHeight at once, so that the
// gadgets of this frame are laid out for it. A size that is not positive is ignored.
BRINDLECOVE_GL_EXPORT void ResizeHostCanvas(int canvasWidth, int canvasHeight);

// Hands one of the host's events to polled input. Events of another of the host's windows are
// ignored, and pointer positions are mapped from window to canvas coordinates. Nothing happens
// while no host window is attached.
BRINDLECOVE_GL_EXPORT void ForwardHostEvent(const SDL_Event& event);

// Draws what the gadgets and the program drew since the last call into the framebuffer bound
// now, over the window's whole drawable, and puts every piece of GL state it changes back as it
// was. Call it once a frame, before the host's swap, with the window's context current (another
// context current is a run-time error: the canvas's GL objects belong to the window's).
BRINDLECOVE_GL_EXPORT void DrawHostCanvas();

// Lets go of the host's window: deletes the canvas's GL objects when the window's context is
// current (when it is not, they are left to the context's own end) and puts polled input back on
// SDL's queue. The pictures' textures stay in the context until it ends. Nothing happens while
// no host window is attached.
BRINDLECOVE_GL_EXPORT void DetachFromHostWindow();

}  // namespace brindlecove
