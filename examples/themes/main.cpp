// themes: one screen in the dark theme, the light one, or a theme file, switched while it runs
// (the first row: Right and Left, or a click). The file is watched: save it and the screen takes
// its colours within a second; a file with a fault keeps the theme in force and says where the
// fault is. Usage: themes [THEME_FILE], by default the ember.toml beside this file.
#include <brindlecove/gadgets.h>

#include <cstdio>
#include <string>

using namespace brindlecove;

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : THEMES_SAMPLE;
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("themes");
  OpenCanvas(480, 360, 0, 60, kCanvasResizable);

  int chosen = 0;
  double level = 40;
  bool sound = true;
  std::string name = "Ember";
  auto root = TRoot::Create();
  auto& theme = root->Add<TChoice>("Theme", {"Dark", "Light", "File"}).Bind(chosen);
  theme.SetTooltip("Right and Left switch the theme; the file reloads when saved");
  auto& panel = root->Add<TPanel>("Some gadgets");
  panel.Add<TSlider>("Level", 0, 100, level, 1).Bind(level).ShowValue();
  panel.Add<TCheckbox>("Sound").Bind(sound);
  panel.Add<TTextField>("Name").Bind(name);
  panel.Add<TDropdown>("Window", {"Windowed", "Fullscreen"});
  auto& quit = root->AddRow().Add<TButton>("Quit");
  root->cancelButton = quit.shared_from_this();
  bool done = false;
  quit.OnClick = [&done](TGadget&) { return done = true, 0; };
  theme.OnChange.Connect([&file](TGadget& gadget) {
    const int index = static_cast<TChoice&>(gadget).Chosen();
    FrameContext().WatchThemeFile(index == 2 ? file : std::string());
    if (index == 0) FrameContext().SetTheme(TTheme::Dark());
    if (index == 1) FrameContext().SetTheme(TTheme::Light());
    std::printf("theme %s\n", index == 2 ? file.c_str() : index == 1 ? "light" : "dark");
    std::fflush(stdout);
    return 0;
  });
  while (!done && CloseRequested() == 0) {
    ClearCanvas();
    root->Update(ButtonPresses(1));
    root->Draw();
    ShowFrame(-1);
  }
  EndToolkit();
}
