// The canvas as the rest of the 2D layer reaches it.
#pragma once

namespace brindlecove {

class QuadRenderer;
class TextRuns;

// The open canvas's renderer and the quads of its recent texts; null while no canvas is open.
QuadRenderer* CanvasRenderer();
TextRuns* CanvasTextRuns();

// Closes the canvas and puts its settings (title, clear colour, frame observer) back as they
// were before the first canvas opened.
void ResetCanvasLayer();

}  // namespace brindlecove
