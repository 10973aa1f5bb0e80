#include "panel.h"

#include <brindlecove/platform/canvas.h>
#include <brindlecove/platform/image.h>
#include <brindlecove/platform/input.h>

using brindlecove::ButtonKind;
using brindlecove::CaptionAlign;
using brindlecove::TButton;
using brindlecove::TGadget;

namespace {

// A button drawn from a strip of three w x h frames: normal, pointer over, pressed or on.
std::shared_ptr<TButton> MakeButton(float x, float y, float w, float h, const std::string& strip,
                                    ButtonKind kind, std::u16string caption = u"") {
  const auto frames = brindlecove::LoadImageStrip(strip, static_cast<int>(w), static_cast<int>(h),
                                                  0, 3, brindlecove::kImageAutoFlags);
  auto button = TButton::CreateButton(x, y, w, h, frames, nullptr);
  const bool hover = true;  // the strip has a frame for the pointer over the button
  button->InitButton(std::move(caption), hover, kind, CaptionAlign::kCentred);
  return button;
}

}  // namespace

Panel::Panel(Scene& scene, const std::string& gfx) {
  window_ = brindlecove::TWindow::CreateWindow(16, 16, 280, 150, nullptr, nullptr);
  window_->InitWindow(u"Panel", 1);

  const auto colour =
      MakeButton(24, 24, 100, 20, gfx + "/buttons/button2.png", ButtonKind::kPush, u"Colour");
  colour->OnClick = [&scene](TGadget&) {
    scene.NextColour();
    return 0;
  };

  const auto pause = MakeButton(24, 56, 13, 13, gfx + "/buttons/switch.png", ButtonKind::kSwitch);
  pause->OnClick = [&scene](TGadget& gadget) {
    scene.paused = gadget.switch_ != 0;
    return 0;
  };

  const auto text = brindlecove::TInput::CreateInput(
      24, 104, 200, 40, brindlecove::LoadImage(gfx + "/input.png", brindlecove::kImageAutoFlags),
      nullptr);
  text->InitInput(64, 2);

  // A radio button shows its child while it is on, and hides it while it is off.
  const auto showText = MakeButton(24, 80, 13, 13, gfx + "/buttons/radio.png", ButtonKind::kRadio);
  showText->switch_ = 1;
  showText->SetChild(text);

  window_->AddGadget(colour);
  window_->AddGadget(pause);
  window_->AddGadget(showText);
  window_->AddGadget(text);
}

void Panel::Frame() {
  window_->Update(brindlecove::ButtonPresses(1));
  window_->Draw();
  brindlecove::DrawText(u"pause", 44, 54);
  brindlecove::DrawText(u"text box", 44, 78);
}
