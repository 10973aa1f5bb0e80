/*
 * Loads the pictures and font of the demo's gadgets, builds the gadgets from them, and lets go of
 * both again. StartDemo calls LoadGadgetAssets first, because CreateGadgets passes the loaded
 * images on, and creates window1 in between, because the gadgets are added to it. The shared
 * pointers are program-wide, so other code can reach the gadgets until ReleaseGadgets clears them.
 */
#include "brindlecove/platform/canvas.h"
#include "demo/demo.h"

namespace brindlecove::demo {

ImageRef buttonGfx;
ImageRef switchGfx;
ImageRef radioGfx;
ImageRef sliderGfx;
ImageRef inputGfx;
ImageRef sliderButtonGfx;
FontRef guiFont;

std::shared_ptr<TButton> button1;
std::shared_ptr<TButton> switch1;
std::shared_ptr<TButton> radio1;
std::shared_ptr<TInput> input1;

namespace {

constexpr std::uint8_t kHover = 1;

int ButtonClicked(TGadget& /*gadget*/) {
  DrawText(u"clicked", 0.0f, 0.0f);
  return 0;
}

int ButtonSwitched(TGadget& /*gadget*/) {
  DrawText(u"switched", 0.0f, 10.0f);
  return 0;
}

}  // namespace

void LoadGadgetAssets() {
  // The paths are relative, so the working directory must be the one that holds data/gfx.
  buttonGfx = LoadImageStrip("data/gfx/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags);
  switchGfx = LoadImageStrip("data/gfx/buttons/switch.png", 13, 13, 0, 3, kImageAutoFlags);
  radioGfx = LoadImageStrip("data/gfx/buttons/radio.png", 13, 13, 0, 3, kImageAutoFlags);
  sliderGfx = LoadImage("data/gfx/buttons/slider.png", kImageAutoFlags);
  inputGfx = LoadImage("data/gfx/input.png", kImageAutoFlags);
  sliderButtonGfx = LoadImage("data/gfx/buttons/sliderButton.png", kImageAutoFlags);
  guiFont = LoadImageFont("data/gfx/fonts/visitor.ttf", 15, kFontSmooth);
}

void CreateGadgets() {
  button1 = TButton::CreateButton(350, 250, 100, 50, buttonGfx, nullptr);
  button1->font = guiFont;  // before InitButton, so the caption is measured in it
  button1->InitButton(u"Click", kHover, TButton::kPushCode, TButton::kCentred);
  button1->OnClick = ButtonClicked;
  button1->OnSwitch = ButtonSwitched;

  // The switch and the radio button are both created with button1 as their last argument, so
  // button1 has to exist first.
  switch1 = TButton::CreateButton(460, 250, 50, 50, switchGfx, button1);
  switch1->InitButton(u"", kHover, TButton::kSwitchCode, TButton::kCentred);
  switch1->switch_ = 1;

  radio1 = TButton::CreateButton(350, 310, 13, 13, radioGfx, button1);
  radio1->InitButton(u"", kHover, TButton::kRadioCode, TButton::kCentred);
  radio1->switch_ = 1;
  radio1->SetChild(button1);

  input1 = TInput::CreateInput(350, 330, 200, 200, inputGfx, nullptr);
  input1->InitInput(1000, 100);

  window1->AddGadget(button1);
  window1->AddGadget(switch1);
  window1->AddGadget(radio1);
  window1->AddGadget(input1);
}

// Drops only these references; EndDemo resets window1 straight afterwards. Pointers that are
// already null stay null, so a repeated call changes nothing.
void ReleaseGadgets() {
  button1 = switch1 = radio1 = nullptr;
  input1 = nullptr;
  buttonGfx = switchGfx = radioGfx = sliderGfx = inputGfx = sliderButtonGfx = nullptr;
  guiFont = nullptr;
}

}  // namespace brindlecove::demo
