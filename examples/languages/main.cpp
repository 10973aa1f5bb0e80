// languages: a settings screen that switches its language while it runs, among English, German,
// Russian, Japanese, Arabic (right to left) and Hindi. One font chain draws them all: DejaVu Sans,
// then Noto Sans CJK, Lohit Devanagari and Noto Color Emoji for what it lacks, shaped by
// HarfBuzz. Choosing a language builds the screen again in it; the volume and the name stay.
// OK prints the language's code, the volume and the name, and ends the program.
#include <brindlecove/gadgets.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

using namespace brindlecove;

namespace {

struct Words {
  const char* code;
  const char* language;  // in itself, as the choice lists it
  const char* sound;
  const char* volume;
  const char* player;
  const char* name;
  const char* greeting;
  const char* ok;
  const char* cancel;
};

constexpr std::array<Words, 6> kLanguages = {{
    {"en", "English", "Sound", "Volume", "Player", "Name", "Welcome! 👍", "OK", "Cancel"},
    {"de", "Deutsch", "Klang", "Lautstärke", "Spieler", "Name", "Grüße! 👍", "OK", "Abbrechen"},
    {"ru", "Русский", "Звук", "Громкость", "Игрок", "Имя", "Привет! 👍", "ОК", "Отмена"},
    {"ja", "日本語", "サウンド", "音量", "プレイヤー", "名前", "こんにちは世界 👍", "OK",
     "キャンセル"},
    {"ar", "العربية", "الصوت", "مستوى الصوت", "اللاعب", "الاسم", "مرحبا بالعالم 123 👍", "موافق",
     "إلغاء"},
    {"hi", "हिन्दी", "ध्वनि", "आवाज़", "खिलाड़ी", "नाम", "नमस्ते 👍", "ठीक है", "रद्द करें"},
}};

}  // namespace

int main(int argc, char** argv) {
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("languages");
  OpenCanvas(640, 480, 0, 60, kCanvasResizable);
  TTheme theme = TTheme::Dark();
  theme.font =
      LoadImageFontWithFallbacks({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                  "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
                                  "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
                                 16, kFontSmooth | kFontShaping);
  FrameContext().SetTheme(theme);

  int language = 0, shown = -1;
  double volume = 70;
  std::string name = "Jürgen";
  bool done = false, accepted = false;
  std::shared_ptr<TRoot> root;
  while (!done && CloseRequested() == 0) {
    if (language != shown) {  // between frames: the old screen is not in use any more
      const bool switched = shown >= 0;
      shown = language;
      const Words& words = kLanguages[static_cast<std::size_t>(language)];
      root = TRoot::Create();
      auto& choice = root->Add<TChoice>("Language / 言語 / اللغة", {"English", "Deutsch", "Русский",
                                                                    "日本語", "العربية", "हिन्दी"});
      choice.Bind(language);
      // The switch came from the choice: its button keeps the focus on the new screen.
      if (switched)
        KeyboardFocus().SetFocus(choice.OptionButton(static_cast<std::size_t>(language)));
      auto& sound = root->Add<TPanel>(words.sound);
      sound.Add<TSlider>(words.volume, 0, 100, volume, 1).Bind(volume).ShowValue();
      auto& player = root->Add<TPanel>(words.player);
      player.Add<TTextField>(words.name).Bind(name);
      player.Add<TLabel>(words.greeting);
      root->AddToLayout(nullptr, LayoutItem{.weight = 1});
      auto& buttons = root->AddRow();
      buttons.Layout()->settings.align = LayoutAlign::kEnd;
      auto& cancel = buttons.Add<TButton>(words.cancel);
      auto& ok = buttons.Add<TButton>(words.ok);
      ok.OnClick = [&](TGadget&) { return done = accepted = true, 0; };
      cancel.OnClick = [&](TGadget&) { return done = true, 0; };
      root->defaultButton = ok.shared_from_this();
      root->cancelButton = cancel.shared_from_this();
    }
    ClearCanvas();
    root->Update(ButtonPresses(1));
    root->Draw();
    ShowFrame(-1);
  }
  if (accepted) {
    std::printf("language %s\nvolume %.0f\nname %s\n",
                kLanguages[static_cast<std::size_t>(shown)].code, volume, name.c_str());
  }
  EndToolkit();
}
