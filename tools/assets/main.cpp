// Draws the demo's pictures and builds its font into the folder given as the only argument.
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "tools/assets/pixel_font.h"
#include "tools/assets/png_writer.h"
#include "tools/assets/skin.h"

namespace {

using brindlecove::assets::BuildTrueType;
using brindlecove::assets::EncodePng;
using brindlecove::assets::PngColor;
using brindlecove::assets::WriteFile;

// Each picture is drawn, encoded and written before the next begins. An exception stops the run at
// that point and leaves the files already written in place.
void WriteAll(const std::filesystem::path& out) {
  namespace assets = brindlecove::assets;
  // Saved without alpha: the cursor is drawn on a magenta ground, and that colour marks the
  // transparent pixels.
  WriteFile(out / "cursor.png", EncodePng(assets::DrawCursor(), PngColor::kRgb));
  // These four share one drawing function and differ only in the strip they ask for. Their
  // subfolders need no preparation, since WriteFile creates a path's parent folders.
  constexpr std::pair<const char*, assets::Strip> kStrips[] = {
      {"buttons/button2.png", assets::Strip::kButton},
      {"buttons/switch.png", assets::Strip::kSwitch},
      {"buttons/radio.png", assets::Strip::kRadio},
      {"buttons/sliced.png", assets::Strip::kSlicedButton},
  };
  for (const auto& [path, strip] : kStrips) {
    WriteFile(out / path, EncodePng(assets::DrawStrip(strip), PngColor::kRgba));
  }
  WriteFile(out / "buttons/slider.png", EncodePng(assets::DrawSliderTrack(), PngColor::kRgba));
  WriteFile(out / "buttons/sliderButton.png", EncodePng(assets::DrawSliderKnob(), PngColor::kRgba));
  WriteFile(out / "input.png", EncodePng(assets::DrawInputField(), PngColor::kRgba));
  WriteFile(out / "panels/panel.png", EncodePng(assets::DrawPanel(), PngColor::kRgba));
  WriteFile(out / "panels/frame.png", EncodePng(assets::DrawFrame(), PngColor::kRgba));
  WriteFile(out / "fonts/visitor.ttf", BuildTrueType(assets::PixelFont()));
}

}  // namespace

int main(int argc, char** argv) {
  // The exit code tells the failures apart: 2 for a wrong call, 1 when drawing, encoding or
  // writing threw, 0 when every file was written.
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  try {
    WriteAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
