#include "brindlecove/gadgets/toolkit.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/input.h"
#include "brindlecove/platform/runtime.h"
#include "demo/demo.h"

namespace brindlecove::demo {

ImageRef cursorGfx;
std::shared_ptr<TWindow> window1;
int hitCount = 0;

namespace {

bool started = false;

int WindowClicked(TGadget& /*gadget*/) {
  DrawText(u"window is clicked", 0.0f, 60.0f);
  return 0;
}

void CreateDemoWindow() {
  window1 = TWindow::CreateWindow(100, 100, 400, 400, nullptr, nullptr);
  window1->InitWindow(u"Window 1", 1);
}

}  // namespace

void StartDemo(int argc, char** argv) {
  if (started) return;
  started = true;

  // Starting the platform readies every service the demo uses: video, input, PNG and TrueType.
  StartPlatform(argc, argv);
  StartToolkit();
  OpenCanvas(800, 600, 0, 60, 0);
  SetMaskColor(255, 0, 255);  // before any picture: loads copy it
  cursorGfx = LoadImage("data/gfx/cursor.png", kImageAutoFlags);
  LoadGadgetAssets();
  CreateDemoWindow();
  CreateGadgets();
  window1->OnClick = WindowClicked;
  HideSystemPointer();
  SetClearColor(100, 200, 100);
}

void EndDemo() {
  if (!started) return;
  started = false;
  ReleaseGadgets();
  window1.reset();
  cursorGfx.reset();
  hitCount = 0;
  EndToolkit();
}

void RunFrameLoop() {
  // The close request is read only while Escape is not held.
  while (KeyHeld(kKeyEscape) == 0 && CloseRequested() == 0) {
    ClearCanvas();
    hitCount = ButtonPresses(1);
    window1->Update(hitCount);
    window1->Draw();
    DrawImageScaled(cursorGfx.get(), static_cast<float>(PointerX()), static_cast<float>(PointerY()),
                    32.0f, 32.0f, 0);
    ShowFrame(-1);
  }
}

void RunDemo(int argc, char** argv) {
  StartDemo(argc, argv);
  RunFrameLoop();
  EndProgram();
}

}  // namespace brindlecove::demo
