// hello: a window with one push button that counts its clicks. Hold Escape or close it to quit.
#include <brindlecove/gadgets/button.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/gadgets/window.h>
#include <brindlecove/platform/canvas.h>
#include <brindlecove/platform/input.h>

#include <string>

using namespace brindlecove;

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("hello");
  OpenCanvas(320, 240, 0, 60, 0);
  SetMaskColor(255, 0, 255);  // before loading: magenta pixels of the skin become transparent
  SetClearColor(40, 60, 90);

  // Three frames of 100 x 20, stretched over the button: normal, pointer over, pressed.
  ImageRef skin =
      LoadImageStrip(BRINDLECOVE_GFX_DIR "/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags);
  auto window = TWindow::CreateWindow(0, 0, 320, 240, nullptr, nullptr);
  auto button = TButton::CreateButton(80, 100, 160, 40, skin, nullptr);
  button->InitButton(u"Click me", true, ButtonKind::kPush, CaptionAlign::kCentred);
  window->AddGadget(button);

  int clicks = 0;
  button->OnClick = [&clicks](TGadget&) {  // the int a callback returns is ignored
    ++clicks;
    return 0;
  };

  while (KeyHeld(kKeyEscape) == 0 && CloseRequested() == 0) {
    ClearCanvas();
    window->Update(ButtonPresses(1));  // left-button presses since the last frame
    window->Draw();
    const std::string label = "Clicks: " + std::to_string(clicks);
    DrawText(std::u16string(label.begin(), label.end()), 8, 8);  // in the built-in 8 x 16 font
    ShowFrame(-1);                                               // paced to 60 frames a second
  }
  EndToolkit();
}
