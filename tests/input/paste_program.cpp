// One text field that takes 6,000,000 characters and has the keyboard focus, for the paste test:
// Ctrl+V pastes the clipboard into it. After each change it writes the field's text to the file
// named on the command line (a whole file at once, renamed into place), and a line on stdout when
// the clipboard could not be read. Holding Escape ends it.
#include <brindlecove/gadgets.h>
#include <brindlecove/platform/input.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace brindlecove;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TEXT_FILE\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("paste");
  OpenCanvas(320, 80, 0, 60, 0);
  auto root = TRoot::Create();
  auto& field = root->Add<TTextField>("Text");
  field.InitTextField(6'000'000);
  field.OnChange = [&field, &out](TGadget&) {
    const std::filesystem::path partial = out.string() + ".partial";
    std::ofstream(partial, std::ios::binary) << field.Text();
    std::filesystem::rename(partial, out);
    return 0;
  };
  KeyboardFocus().SetFocus(field.shared_from_this());
  bool failureShown = false;
  while (KeyHeld(kKeyEscape) == 0 && CloseRequested() == 0) {
    ClearCanvas();
    root->Update(ButtonPresses(1));
    root->Draw();
    if (ClipboardReadFailed() && !failureShown) std::puts("clipboard read failed");
    failureShown = ClipboardReadFailed();
    std::fflush(stdout);
    ShowFrame(-1);
  }
  EndToolkit();
}
