// settings: a game's settings screen in the built-in look, with no picture and no coordinate.
// Audio sliders that show their values, an output meter, a difficulty choice, a fullscreen
// checkbox, a player name that edits, OK and Cancel, tooltips. The window resizes and the screen
// follows. Everything works from the keyboard too: Tab moves between the gadgets, Enter presses OK
// and Escape Cancel. And from a pad: the D-pad or the stick moves between the gadgets and works
// the sliders and the difficulty, A presses and opens an on-screen keyboard for the name, B goes
// back. OK prints the choices and ends the program, as Cancel, Escape or closing do
// without printing them. With --print-layout it prints where each gadget is after every layout.
#include <brindlecove/gadgets.h>

#include <cstdio>
#include <string>

#include "layout_report.h"

using namespace brindlecove;

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("settings");
  OpenCanvas(640, 480, 0, 60, kCanvasResizable);
  EnablePads(true);
  double volume = 80, music = 60, output = 0;
  int difficulty = 1;
  bool fullscreen = false;
  std::string name = "Player";

  auto root = TRoot::Create();
  auto& audio = root->Add<TPanel>("Audio");
  const char* const drag = "Drag, click the track or turn the wheel";
  audio.Add<TSlider>("Volume", 0, 100, volume, 1).Bind(volume).ShowValue().SetTooltip(drag);
  audio.Add<TSlider>("Music", 0, 100, music, 1).Bind(music).ShowValue().SetTooltip(drag);
  audio.Add<TProgressBar>("Output", 0, 100).Bind(output).SetTooltip("Volume times music");
  auto& game = root->Add<TPanel>("Game");
  auto& level = game.Add<TChoice>("Difficulty", {"Easy", "Normal", "Hard"}).Bind(difficulty);
  level.SetTooltip("How hard the enemies fight");
  game.Add<TCheckbox>("Fullscreen").Bind(fullscreen).SetTooltip("Takes effect at the next start");
  auto& field = game.Add<TTextField>("Player name");
  field.InitTextField(16);
  field.Bind(name).SetTooltip("At most 16 letters; Ctrl+Z undoes");
  root->AddToLayout(nullptr, LayoutItem{.weight = 1});  // pushes the buttons down
  auto& buttons = root->AddRow();
  buttons.Layout()->settings.align = LayoutAlign::kEnd;
  auto& cancel = buttons.Add<TButton>("Cancel");
  cancel.SetTooltip("Leaves everything as it was");
  auto& ok = buttons.Add<TButton>("OK");
  ok.SetTooltip("Keeps these settings");
  root->defaultButton = ok.shared_from_this();
  root->cancelButton = cancel.shared_from_this();

  bool done = false, accepted = false;
  ok.OnClick = [&](TGadget&) { return done = accepted = true, 0; };
  cancel.OnClick = [&](TGadget&) { return done = true, 0; };
  LayoutReport report(argc, argv);
  while (!done && CloseRequested() == 0) {
    ClearCanvas();
    output = volume * music / 100;  // NOLINT(clang-analyzer-deadcode.DeadStores): the bar reads it
    root->Update(ButtonPresses(1));
    report.Print(*root);
    root->Draw();
    ShowFrame(-1);
  }
  const char* const levels[] = {"Easy", "Normal", "Hard"};
  if (accepted) {
    std::printf("volume %.0f\nmusic %.0f\ndifficulty %s\nfullscreen %d\nname %s\n", volume, music,
                levels[difficulty], fullscreen ? 1 : 0, name.c_str());
  }
  EndToolkit();
}
