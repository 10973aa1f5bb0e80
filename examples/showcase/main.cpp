// showcase: the opt-in gadgets and options in two windows. Sliders (horizontal and vertical, with
// a Reset button that acts on release), a radio group of three, a button that stays pressed while
// held, a text input, and tooltips on every gadget. Hold Escape or close it to quit.
#include <brindlecove/gadgets/button.h>
#include <brindlecove/gadgets/input.h>
#include <brindlecove/gadgets/radio_group.h>
#include <brindlecove/gadgets/slider.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/gadgets/window.h>
#include <brindlecove/platform/canvas.h>
#include <brindlecove/platform/input.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

using namespace brindlecove;

namespace {

const std::string kGfx = BRINDLECOVE_GFX_DIR;

// A one-pixel picture, stretched over whatever it is drawn on.
ImageRef Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto image = std::make_shared<TImage>();
  image->width = image->height = image->frames = 1;
  image->pixels = {r, g, b, 255};
  return image;
}

// The picture turned on its side (rows become columns), for a vertical slider.
ImageRef Turned(const ImageRef& source) {
  auto image = std::make_shared<TImage>(*source);
  image->width = source->height;
  image->height = source->width;
  for (int y = 0; y < source->height; ++y) {
    for (int x = 0; x < source->width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        image->pixels[(x * source->height + y) * 4 + channel] =
            source->pixels[(y * source->width + x) * 4 + channel];
      }
    }
  }
  return image;
}

// "Name: 12", for the built-in font's codes 32 to 127.
std::u16string Label(const std::u16string& name, double number) {
  const std::string digits = std::to_string(std::lround(number));
  return name + u": " + std::u16string(digits.begin(), digits.end());
}

// Windows draw nothing of their own: a panel behind each, with its name.
void DrawPanel(const TWindow& window, const ImageRef& panel) {
  DrawImageScaled(panel.get(), window.pos.x, window.pos.y, window.size.x, window.size.y, 0);
  DrawText(window.name, window.pos.x + 8, window.pos.y + 6);
}

}  // namespace

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("showcase");
  OpenCanvas(640, 360, 0, 60, 0);
  SetClearColor(24, 30, 40);

  const ImageRef panel = Solid(64, 84, 112);
  const ImageRef tipBox = Solid(8, 10, 14);  // behind each tooltip's text
  const ImageRef track = LoadImage(kGfx + "/buttons/slider.png", kImageAutoFlags);
  const ImageRef knob = LoadImage(kGfx + "/buttons/sliderButton.png", kImageAutoFlags);
  const ImageRef push =
      LoadImageStrip(kGfx + "/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags);
  const ImageRef radio = LoadImageStrip(kGfx + "/buttons/radio.png", 13, 13, 0, 3, kImageAutoFlags);
  const ImageRef field = LoadImage(kGfx + "/input.png", kImageAutoFlags);

  // Left: two sliders and a button that puts them back.
  auto sliders = TWindow::CreateWindow(16, 16, 296, 328, nullptr, nullptr);
  sliders->InitWindow(u"Sliders", 1);
  sliders->showTooltips = 1;
  sliders->tooltipDelay = 20;  // frames the pointer rests on a gadget first (30 by default)

  // 0 to 100 in steps of 1; a press on the track pages by a tenth, the wheel by one step.
  auto volume = TSlider::CreateSlider(32, 88, 200, 8, track, nullptr);
  volume->InitSlider(knob, 0, 0, 100, 1, 50);
  volume->SetTooltipp(u"Drag it or turn the wheel", tipBox);
  // Vertical: the minimum at the bottom, with the pictures turned on their side.
  auto level = TSlider::CreateSlider(272, 56, 8, 200, Turned(track), nullptr);
  level->InitSlider(Turned(knob), 1, 0, 10, 1, 5);
  level->SetTooltipp(u"From 0 up to 10", tipBox);

  auto reset = TButton::CreateButton(32, 296, 120, 24, push, nullptr);
  reset->InitButton(u"Reset", true, ButtonKind::kPush, CaptionAlign::kCentred);
  reset->holdPressed = 1;     // pressed while held down over it
  reset->clickOnRelease = 1;  // OnClick on the release over it; releasing elsewhere cancels
  reset->SetTooltipp(u"Acts when released", tipBox);
  reset->OnClick = [&volume, &level](TGadget&) {
    volume->SetValue(50);  // from code, as a drag would set it
    level->SetValue(5);
    return 0;
  };
  sliders->AddGadget(volume);
  sliders->AddGadget(level);
  sliders->AddGadget(reset);

  // Right: a radio group, a counting button and a text input.
  auto choices = TWindow::CreateWindow(328, 16, 296, 328, nullptr, nullptr);
  choices->InitWindow(u"Choices", 1);
  choices->showTooltips = 1;
  choices->tooltipDelay = 20;

  const auto sizes = TRadioGroup::CreateRadioGroup();
  const char16_t* const sizeNames[] = {u"Small", u"Medium", u"Large"};
  for (int i = 0; i < 3; ++i) {
    auto option =
        TButton::CreateButton(344, 48 + 24 * static_cast<float>(i), 13, 13, radio, nullptr);
    option->InitButton(sizeNames[i], true, ButtonKind::kRadio, CaptionAlign::kLeft);
    option->SetOffset(20, option->offset.y);  // the caption beside the box, not in it
    option->switch_ = i == 1 ? 1 : 0;         // Medium starts on
    option->JoinGroup(sizes);                 // a click turns the group's others off
    option->SetTooltipp(u"One of three", tipBox);
    choices->AddGadget(option);
  }

  int presses = 0;
  auto count = TButton::CreateButton(344, 152, 120, 24, push, nullptr);
  count->InitButton(u"Count", true, ButtonKind::kPush, CaptionAlign::kCentred);
  count->holdPressed = 1;  // counts on the press, stays pressed while held
  count->SetTooltipp(u"Counts each press", tipBox);
  count->OnClick = [&presses](TGadget&) {
    ++presses;
    return 0;
  };
  choices->AddGadget(count);

  auto notes = TInput::CreateInput(344, 200, 264, 128, field, nullptr);
  notes->InitInput(200, 5);
  notes->SetTooltipp(u"Click, then type", tipBox);
  choices->AddGadget(notes);

  while (KeyHeld(kKeyEscape) == 0 && CloseRequested() == 0) {
    ClearCanvas();
    const int hits = ButtonPresses(1);
    sliders->Update(hits);
    choices->Update(hits);

    DrawPanel(*sliders, panel);
    DrawPanel(*choices, panel);
    DrawText(Label(u"Volume", volume->value), 32, 48);  // in the built-in 8 x 16 font
    DrawText(Label(u"Level", level->value), 32, 128);
    const TButton* chosen = sizes->Selected();  // null while none is on
    DrawText(u"Size: " + (chosen != nullptr ? chosen->caption : u"none"), 480, 76);
    DrawText(Label(u"Presses", presses), 480, 156);
    // Each window draws its tooltip over its own gadgets; the left one's open to the right, over
    // the right window, so the left window is drawn last.
    choices->Draw();
    sliders->Draw();
    ShowFrame(-1);
  }
  EndToolkit();
  return 0;
}
