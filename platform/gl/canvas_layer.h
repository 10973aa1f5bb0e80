// The canvas as the rest of the 2D layer reaches it.
#pragma once

#include <memory>

#include "brindlecove/platform/canvas.h"

namespace brindlecove {

class HostCanvas;
class QuadRenderer;
class TextRuns;
class ToolkitPlatform;

// The toolkit's seam on this layer; ShowFrame runs its frame-end hook.
ToolkitPlatform& RealToolkitPlatform();

// The renderer of the open canvas or the attached host window, and the quads of its recent texts;
// null while there is neither.
QuadRenderer* CanvasRenderer();
TextRuns* CanvasTextRuns();

// The host window the canvas is attached to; null while none is.
HostCanvas* AttachedHostCanvas();
// Replaces the attached host window (null: none), with the toolkit's own canvas closed.
void SetHostCanvas(std::unique_ptr<HostCanvas> host);
// After the host window's frame is drawn: what LastFrameStats gives from now on.
void EndHostFrame(const RenderStats& stats);

// Closes the canvas, or lets go of the host window, and puts its settings (title, clear colour,
// frame observer) back as they were before the first canvas opened.
void ResetCanvasLayer();

}  // namespace brindlecove
