// settings: a game's settings screen built from panels and layouts alone; below the window no
// gadget is given a coordinate. Audio sliders with their values, a difficulty choice, a fullscreen
// checkbox, a player name that edits, an output meter, OK and Cancel, tooltips. The window
// resizes and the screen follows. Everything works from the keyboard too: Tab moves between the
// gadgets, Enter presses OK and Escape Cancel. OK prints the choices and ends the program, as
// Cancel, Escape or closing do without printing them. With --print-layout it prints where each
// gadget is after every layout.
#include <brindlecove/gadgets/button.h>
#include <brindlecove/gadgets/checkbox.h>
#include <brindlecove/gadgets/focus.h>
#include <brindlecove/gadgets/label.h>
#include <brindlecove/gadgets/layout.h>
#include <brindlecove/gadgets/panel.h>
#include <brindlecove/gadgets/progress_bar.h>
#include <brindlecove/gadgets/radio_group.h>
#include <brindlecove/gadgets/slider.h>
#include <brindlecove/gadgets/text_field.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/platform/canvas.h>
#include <brindlecove/platform/image.h>
#include <brindlecove/platform/input.h>
#include <brindlecove/platform/skin_folder.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace brindlecove;

namespace {

constexpr Color kScreen = Color::Rgb(24, 30, 40);
constexpr Color kPanel = Color::Rgb(52, 68, 92);
constexpr Color kTitleBar = Color::Rgb(36, 48, 66);
constexpr Color kBorder = Color::Rgb(120, 150, 190);
constexpr Color kValue = Color::Rgb(255, 220, 120);

struct Skin {
  ImageRef push, radio, check, track, knob, field, tipBox;
};

Skin LoadSkin(const std::string& folder) {
  Skin skin;
  skin.push = LoadImageStrip(folder + "/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags);
  skin.radio = LoadImageStrip(folder + "/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags);
  skin.check = LoadImageStrip(folder + "/buttons/switch.png", 13, 13, 0, 3, kImageAutoFlags);
  skin.track = LoadImage(folder + "/buttons/slider.png", kImageAutoFlags);
  skin.knob = LoadImage(folder + "/buttons/sliderButton.png", kImageAutoFlags);
  skin.field = LoadImage(folder + "/input.png", kImageAutoFlags);
  auto tip = std::make_shared<TImage>();  // one dark pixel, stretched behind each tooltip
  tip->width = tip->height = tip->frames = 1;
  tip->pixels = {8, 10, 14, 255};
  skin.tipBox = tip;
  return skin;
}

// A titled panel whose gadgets a column lays out.
std::shared_ptr<TPanel> TitledPanel(std::string_view title) {
  auto panel = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  panel->SetTitle(title);
  panel->titleHeight = 22;
  panel->titleFill = kTitleBar;
  panel->background.fill = kPanel;
  panel->background.border = kBorder;
  panel->showTooltips = 1;
  panel->tooltipDelay = 20;
  auto column = TLayout::CreateColumn(8);
  column->settings.padding = LayoutPadding::All(10);
  column->settings.itemAlign = LayoutAlign::kFill;
  panel->SetLayout(std::move(column));
  return panel;
}

// A panel that draws nothing and lines its gadgets up in a row, centred across.
std::shared_ptr<TPanel> Row(float spacing) {
  auto row = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  row->showTooltips = 1;
  row->tooltipDelay = 20;
  auto layout = TLayout::CreateRow(spacing);
  layout->settings.itemAlign = LayoutAlign::kCentre;
  row->SetLayout(std::move(layout));
  return row;
}

std::shared_ptr<TLabel> Label(std::string_view text, float minWidth = 0) {
  auto label = TLabel::CreateLabel(0, 0, minWidth, 16, nullptr, nullptr);
  label->InitLabel(text, LabelAlign::kLeft, LabelVAlign::kMiddle);
  return label;
}

// A slider of 0 to 100 with its name before it and its value after it.
std::shared_ptr<TSlider> AddSlider(TPanel& panel, std::string_view name, double value,
                                   const Skin& skin, std::shared_ptr<TLabel>& shown) {
  auto row = Row(10);
  auto slider = TSlider::CreateSlider(0, 0, 120, 8, skin.track, nullptr);
  slider->InitSlider(skin.knob, 0, 0, 100, 1, value);
  slider->SetTooltip("Drag, click the track or turn the wheel", skin.tipBox);
  shown = Label(std::to_string(std::lround(value)));
  shown->color = kValue;
  shown->align = LabelAlign::kRight;
  slider->OnChange = [shown](TGadget& gadget) {
    shown->SetText(std::to_string(std::lround(static_cast<TSlider&>(gadget).value)));
    return 0;
  };
  row->AddToLayout(Label(name), LayoutItem{.minWidth = 96});
  row->AddToLayout(slider, LayoutItem{.weight = 1, .minHeight = 20});
  row->AddToLayout(shown, LayoutItem{.fixedWidth = 32});
  panel.AddToLayout(row);
  return slider;
}

std::shared_ptr<TButton> Button(std::string_view caption, ButtonKind kind, const ImageRef& strip) {
  auto button = TButton::CreateButton(0, 0, 96, 24, strip, nullptr);
  button->InitButton(caption, true, kind, CaptionAlign::kCentred);
  return button;
}

struct Screen {
  std::shared_ptr<TPanel> root;
  std::shared_ptr<TSlider> volume, music;
  std::shared_ptr<TRadioGroup> difficulty;
  std::shared_ptr<TCheckbox> fullscreen;
  std::shared_ptr<TTextField> name;
  std::shared_ptr<TProgressBar> output;
  std::shared_ptr<TButton> ok, cancel;
  std::vector<std::pair<std::string, std::shared_ptr<TGadget>>> named;  // for --print-layout
};

void AddAudio(Screen& screen, const Skin& skin) {
  auto audio = TitledPanel("Audio");
  std::shared_ptr<TLabel> volumeValue;
  std::shared_ptr<TLabel> musicValue;
  screen.volume = AddSlider(*audio, "Volume", 80, skin, volumeValue);
  screen.music = AddSlider(*audio, "Music", 60, skin, musicValue);

  auto meter = Row(10);
  screen.output = TProgressBar::CreateProgressBar(0, 0, 120, 12, nullptr, nullptr);
  screen.output->InitProgressBar(0, 100, 48);
  screen.output->track.fill = kTitleBar;
  screen.output->fill.fill = kValue;
  screen.output->SetTooltip("What the speakers get: volume times music", skin.tipBox);
  meter->AddToLayout(Label("Output"), LayoutItem{.minWidth = 96});
  meter->AddToLayout(screen.output, LayoutItem{.weight = 1, .fixedHeight = 12});
  meter->AddToLayout(nullptr, LayoutItem{.fixedWidth = 32});  // under the values above
  audio->AddToLayout(meter);
  // Plain pointers: the gadgets live as long as the screen, and a slider holding itself through
  // its own callback would never be released.
  const auto follow = [volume = screen.volume.get(), music = screen.music.get(),
                       output = screen.output.get()](TGadget&) {
    output->SetValue(volume->value * music->value / 100);
    return 0;
  };
  screen.volume->OnChange = [previous = screen.volume->OnChange, follow](TGadget& gadget) {
    RunCallback(previous, gadget);
    return follow(gadget);
  };
  screen.music->OnChange = [previous = screen.music->OnChange, follow](TGadget& gadget) {
    RunCallback(previous, gadget);
    return follow(gadget);
  };
  screen.root->AddToLayout(audio);
  screen.named.insert(screen.named.end(), {{"audio", audio},
                                           {"volume", screen.volume},
                                           {"volume-value", volumeValue},
                                           {"music", screen.music},
                                           {"music-value", musicValue},
                                           {"output", screen.output}});
}

void AddGame(Screen& screen, const Skin& skin) {
  auto game = TitledPanel("Game");
  auto choice = Row(4);
  choice->AddToLayout(Label("Difficulty"), LayoutItem{.minWidth = 96});
  screen.difficulty = TRadioGroup::CreateRadioGroup();
  for (const char* level : {"Easy", "Normal", "Hard"}) {
    auto option = Button(level, ButtonKind::kRadio, skin.radio);
    option->switch_ = std::string_view(level) == "Normal" ? 1 : 0;
    option->JoinGroup(screen.difficulty);
    option->SetTooltip("How hard the enemies fight", skin.tipBox);
    choice->AddToLayout(option, LayoutItem{.minWidth = 72});
    screen.named.emplace_back(level, option);
  }
  game->AddToLayout(choice);

  screen.fullscreen = TCheckbox::CreateCheckbox(0, 0, 0, 0, skin.check, nullptr);
  screen.fullscreen->InitCheckbox("Fullscreen");
  screen.fullscreen->SetTooltip("Takes effect at the next start", skin.tipBox);
  game->AddToLayout(screen.fullscreen);

  auto player = Row(10);
  screen.name = TTextField::CreateTextField(0, 0, 160, 24, nullptr, nullptr);
  screen.name->InitTextField(16);
  screen.name->SetText("Player");
  screen.name->background = TBackground{};
  screen.name->background.picture = skin.field;
  screen.name->SetTooltip("At most 16 letters; Ctrl+Z undoes", skin.tipBox);
  player->AddToLayout(Label("Player name"), LayoutItem{.minWidth = 96});
  player->AddToLayout(screen.name, LayoutItem{.weight = 1});
  game->AddToLayout(player);
  screen.root->AddToLayout(game);
  screen.named.insert(screen.named.end(),
                      {{"game", game}, {"fullscreen", screen.fullscreen}, {"name", screen.name}});
}

void AddButtons(Screen& screen, const Skin& skin) {
  auto buttons = Row(10);
  buttons->Layout()->settings.align = LayoutAlign::kEnd;
  screen.cancel = Button("Cancel", ButtonKind::kPush, skin.push);
  screen.cancel->SetTooltip("Leaves everything as it was", skin.tipBox);
  screen.ok = Button("OK", ButtonKind::kPush, skin.push);
  screen.ok->SetTooltip("Keeps these settings", skin.tipBox);
  buttons->AddToLayout(screen.cancel, LayoutItem{.minWidth = 96});
  buttons->AddToLayout(screen.ok, LayoutItem{.minWidth = 96});
  screen.root->AddToLayout(buttons, LayoutItem{.align = ItemAlign::kFill});
  screen.root->defaultButton = screen.ok;
  screen.root->cancelButton = screen.cancel;
  screen.named.insert(screen.named.end(), {{"cancel", screen.cancel}, {"ok", screen.ok}});
}

Screen BuildScreen(const Skin& skin) {
  Screen screen;
  screen.root = TPanel::CreatePanel(0, 0, static_cast<float>(CanvasWidth()),
                                    static_cast<float>(CanvasHeight()), nullptr, nullptr);
  screen.root->background.fill = kScreen;
  auto column = TLayout::CreateColumn(12);
  column->settings.padding = LayoutPadding::All(12);
  column->settings.itemAlign = LayoutAlign::kFill;
  screen.root->SetLayout(std::move(column));
  AddAudio(screen, skin);
  AddGame(screen, skin);
  screen.root->AddToLayout(nullptr, LayoutItem{.weight = 1});  // pushes the buttons down
  AddButtons(screen, skin);
  return screen;
}

void PrintLayout(const Screen& screen) {
  std::printf("layout %d %d\n", CanvasWidth(), CanvasHeight());
  for (const auto& [name, gadget] : screen.named) {
    std::printf("%s %.0f %.0f %.0f %.0f\n", name.c_str(), gadget->pos.x, gadget->pos.y,
                gadget->size.x, gadget->size.y);
  }
  std::printf("end\n");
  std::fflush(stdout);
}

void PrintChoices(const Screen& screen) {
  const TButton* level = screen.difficulty->Selected();
  std::printf("volume %ld\nmusic %ld\ndifficulty %s\nfullscreen %d\nname %s\n",
              std::lround(screen.volume->value), std::lround(screen.music->value),
              level != nullptr ? level->Caption().c_str() : "none", screen.fullscreen->switch_,
              screen.name->Text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const bool printLayout = argc > 1 && std::string_view(argv[1]) == "--print-layout";
  StartPlatform(argc, argv);
  StartToolkit();
  KeyboardFocus().SetNavigation(true);
  SetWindowTitle("settings");
  SetCanvasMinimumSize(480, 420);
  OpenCanvas(640, 480, 0, 60, kCanvasResizable);
  SetMaskColor(255, 0, 255);  // before loading: magenta pixels of the skin become transparent
  const std::string folder = FindSkinFolder(BRINDLECOVE_GFX_DIR);
  if (folder.empty()) {
    std::fprintf(stderr, "settings: no skin found; set BRINDLECOVE_GFX_DIR to its folder\n");
    return 1;
  }
  Screen screen = BuildScreen(LoadSkin(folder));

  bool done = false;
  screen.ok->OnClick = [&screen, &done](TGadget&) {
    PrintChoices(screen);
    done = true;
    return 0;
  };
  screen.cancel->OnClick = [&done](TGadget&) {
    done = true;
    return 0;
  };
  bool laidOut = false;
  while (!done && CloseRequested() == 0) {
    ClearCanvas();
    if (CanvasResized()) {
      screen.root->Resize(static_cast<float>(CanvasWidth()), static_cast<float>(CanvasHeight()));
      laidOut = false;
    }
    screen.root->Update(ButtonPresses(1));
    // Escape with nothing focused is the program's: the toolkit did not take it.
    if (KeyPresses(kKeyEscape) > 0 && !KeyboardFocus().TookKey()) done = true;
    if (printLayout && !laidOut) PrintLayout(screen);
    laidOut = true;
    screen.root->Draw();
    ShowFrame(-1);
  }
  EndToolkit();
  return 0;
}
