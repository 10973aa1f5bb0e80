/*
 * Checks the theme file loader, and the watcher that loads a changed file again, by writing TOML
 * into a temporary folder and examining what comes back. Two tables feed the loader: GoodFiles
 * pairs a text with the change it makes to the base theme, and BadFiles pairs one with the place
 * and wording of its error. SameTheme compares two themes as text, so a value that lands in the
 * wrong slot shows up by name. The fixture's platform records the pictures and fonts asked for and
 * holds the paths that must fail; both lists outlast a table row, so the loops clear them. Watcher
 * tests pass invented times to Poll instead of sleeping.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/theme.h"
#include "brindlecove/platform/font.h"
#include "brindlecove/platform/image.h"
#include "gadgets/theme/theme_watch.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Indexed by a role's number, so the order must follow ThemeRole. These are also the table names
// written into the test files: a swapped pair would make PartsAndStatesByName fail for both parts.
// A name too few would compile and leave an empty one at the end.
constexpr std::array<std::string_view, kThemeRoles> kParts = {
    "window", "title-bar", "button",    "checkbox", "radio",   "track",  "knob",      "fill",
    "field",  "list",      "selection", "tab",      "tooltip", "dialog", "focus-ring"};
// Indexed by a state's number, in the order of ThemeState. "normal" has to stay first, because
// ThemeAsFile treats index 0 as the normal state.
constexpr std::array<std::string_view, kThemeStates> kStates = {"normal",  "hover",   "focused",
                                                                "checked", "pressed", "disabled"};

// Alpha is always written, so two colours that differ in it alone stay distinct: Rgba(15, 17, 21,
// 240) becomes "#0f1115f0". The loader accepts this eight-digit form, which lets ThemeAsFile use
// it too.
std::string Hex(Color color) {
  // Ten characters are '#', eight digits and the terminating zero that the conversion to a string
  // needs.
  std::array<char, 10> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
  return text.data();
}

// An unset colour has a word of its own, so it never compares equal to a set colour that is merely
// transparent.
std::string Shown(const std::optional<Color>& color) {
  return color ? Hex(*color) : "unset";
}

// Pictures and fonts differ by pointer from load to load; what they are made of is compared.
std::string Shown(const ImageRef& picture) {
  // Two pictures from different files look alike here when their sizes and frame counts agree.
  // Which file was asked for has to be checked through platform.filesLoaded.
  if (!picture) return "none";
  return std::to_string(picture->width) + "x" + std::to_string(picture->height) + " x" +
         std::to_string(picture->frames);
}

// The line height is the one thing compared, so the tests count on the fixture's platform giving a
// font the line height that was asked for as its size.
std::string Shown(const FontRef& font) {
  return font ? std::to_string(font->lineHeight) + " px" : "none";
}

// Tiling is named and stretching is left unsaid: slices = [2, 3] with tiled edges reads "2,3,2,3
// edges tiled". An absent value gives "none", which differs from four zero widths.
std::string Shown(const std::optional<NineSlice>& slices) {
  if (!slices) return "none";
  return std::to_string(slices->left) + "," + std::to_string(slices->top) + "," +
         std::to_string(slices->right) + "," + std::to_string(slices->bottom) +
         (slices->edges == SliceFill::kTile ? " edges tiled" : "") +
         (slices->centre == SliceFill::kTile ? " centre tiled" : "");
}

// A stream writes 4.5 as "4.5" and 12 as "12", where std::to_string would pad both to six decimals
// and clutter the failure message.
std::string Shown(const LayoutPadding& padding) {
  std::ostringstream text;
  text << padding.left << "," << padding.top << "," << padding.right << "," << padding.bottom;
  return text.str();
}

// Builds an expected picture without touching the platform, so it leaves no entry in filesLoaded.
// Width and height are those of one cell, not of the whole strip.
ImageRef Picture(int width, int height, int frames) {
  auto picture = std::make_shared<TImage>();
  picture->width = width;
  picture->height = height;
  picture->frames = frames;
  return picture;
}

// The size goes into lineHeight because that is the field Shown reads back.
FontRef FontOfSize(int size) {
  auto font = std::make_shared<TImageFont>();
  font->lineHeight = size;
  return font;
}

// Every field of the two themes, each difference named.
::testing::AssertionResult SameTheme(const TTheme& actual, const TTheme& expected) {
  // Differences pile up here instead of ending the comparison at the first, so one failed run
  // shows each slot that went wrong.
  std::ostringstream differences;
  auto compare = [&](const std::string& what, const std::string& got, const std::string& want) {
    if (got != want) differences << "\n  " << what << ": " << got << ", expected " << want;
  };
  // The stream's default of six significant digits decides equality: 0.15F and a parsed 0.15 both
  // print "0.15", while a difference beyond the sixth digit goes unnoticed.
  auto number = [](float value) {
    std::ostringstream text;
    text << value;
    return text.str();
  };
  compare("name", actual.name, expected.name);
  compare("font", Shown(actual.font), Shown(expected.font));
  compare("spacing", number(actual.spacing), number(expected.spacing));
  compare("captionWidth", number(actual.captionWidth), number(expected.captionWidth));
  compare("rowHeight", number(actual.rowHeight), number(expected.rowHeight));
  compare("transition", number(actual.transition), number(expected.transition));
  // Going through all roles and states, not just the one under test, is what proves that a key
  // left the others alone.
  for (std::size_t role = 0; role < kThemeRoles; ++role) {
    const TGadgetStyle& got = actual.styles[role];
    const TGadgetStyle& want = expected.styles[role];
    const std::string part(kParts[role]);
    compare(part + " radius", number(got.cornerRadius), number(want.cornerRadius));
    compare(part + " border", number(got.borderWidth), number(want.borderWidth));
    compare(part + " padding", Shown(got.padding), Shown(want.padding));
    compare(part + " picture", Shown(got.picture), Shown(want.picture));
    compare(part + " slices", Shown(got.slices), Shown(want.slices));
    for (std::size_t state = 0; state < kThemeStates; ++state) {
      // Gives the same dotted form that the loader's messages use, such as "button.hover" followed
      // by ".fill".
      const std::string at = part + "." + std::string(kStates[state]);
      compare(at + ".fill", Shown(got.states[state].fill), Shown(want.states[state].fill));
      compare(at + ".border", Shown(got.states[state].border), Shown(want.states[state].border));
      compare(at + ".text", Shown(got.states[state].text), Shown(want.states[state].text));
    }
  }
  const std::string found = differences.str();
  if (found.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the themes differ:" << found;
}

// The reference points into the theme passed in, so assigning through it edits that theme and it
// must not outlive it.
ThemeColors& StateOf(TTheme& theme, ThemeRole role, ThemeState state) {
  return theme.Style(role).states[static_cast<std::size_t>(state)];
}

// Each test writes its files into a folder of its own, removed afterwards.
class ThemeFileTest : public PlatformTest {
 protected:
  // The base class sets up first and, in TearDown, cleans up last, so the platform is there for as
  // long as the folder is.
  void SetUp() override {
    PlatformTest::SetUp();
    // mkdtemp writes the chosen name over the six X's in place, which is why the pattern is a
    // mutable string and is copied to folder_ only afterwards.
    std::string pattern = (fs::temp_directory_path() / "theme-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports failure without throwing, so a folder that cannot be
    // removed does not fail a test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    PlatformTest::TearDown();
  }

  // Normalising matters for the comparison with filesLoaded: "../shared/./track.png" in a theme is
  // expected to be asked for without its "." and ".." steps. The file need not exist, as the path
  // is only rewritten as text.
  std::string In(const std::string& name) const {
    return (folder_ / name).lexically_normal().string();
  }

  // Writes the file in the folder (its own folders too) and answers its path; "{folder}" in the
  // text stands for the folder's path.
  std::string Write(const std::string& name, std::string text) {
    // The search starts over after each replacement, so it ends only because the folder's own path
    // does not contain the marker. The 8 below is the marker's length.
    for (std::size_t at = text.find("{folder}"); at != std::string::npos;
         at = text.find("{folder}")) {
      text.replace(at, 8, folder_.string());
    }
    const fs::path path = folder_ / name;
    // Makes "themes" for a name such as "themes/night.toml"; folders that are already there are no
    // error.
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends and odd bytes exactly as given, and truncation lets a test
    // rewrite the same name. The stream is a temporary, so it is flushed and closed at the end of
    // this statement, before a loader or watcher looks at the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path.string();
  }

  fs::path folder_;
};

using ThemeWatchTest = ThemeFileTest;

// The expected theme is made by applying change to a fresh base, so a row states only what should
// differ. A row that changes nothing demands that the base come back untouched.
struct GoodFile {
  const char* name;
  const char* text;
  std::function<void(TTheme&)> change;  // from the base theme to what the file makes of it
  std::vector<std::string> loads = {};  // the pictures and fonts asked for, in the folder
};

// The table is built on the first call and kept, so the returned reference stays valid for the
// whole run.
const std::vector<GoodFile>& GoodFiles() {
  using enum ThemeRole;
  using enum ThemeState;
  static const std::vector<GoodFile> files = {
      {"empty file", "", [](TTheme&) {}},
      {"comments only", "# a theme to come\n\n   # nothing yet\n", [](TTheme&) {}},
      {"name", "name = \"Night\"", [](TTheme& t) { t.name = "Night"; }},
      {"transition", "transition = 0.15", [](TTheme& t) { t.transition = 0.15F; }},
      {"spacing", "spacing = 10", [](TTheme& t) { t.spacing = 10; }},
      {"caption width", "caption-width = 120.5", [](TTheme& t) { t.captionWidth = 120.5F; }},
      {"row height", "row-height = 30", [](TTheme& t) { t.rowHeight = 30; }},
      {"zero is allowed", "transition = 0", [](TTheme& t) { t.transition = 0; }},
      {"font",
       "font = { file = \"fonts/Some.ttf\", size = 15 }",
       [](TTheme& t) { t.font = FontOfSize(15); },
       {"fonts/Some.ttf"}},
      {"radius", "[button]\nradius = 2.5", [](TTheme& t) { t.Style(kButton).cornerRadius = 2.5F; }},
      {"border", "[field]\nborder = 0", [](TTheme& t) { t.Style(kField).borderWidth = 0; }},
      {"padding as a number", "[tooltip]\npadding = 5",
       [](TTheme& t) { t.Style(kTooltip).padding = LayoutPadding::All(5); }},
      {"padding [all]", "[tooltip]\npadding = [3]",
       [](TTheme& t) { t.Style(kTooltip).padding = LayoutPadding::All(3); }},
      {"padding [x, y]", "[window]\npadding = [12, 4.5]",
       [](TTheme& t) {
         // Two numbers are horizontal, then vertical: [12, 4.5] gives left and right 12, top and
         // bottom 4.5.
         t.Style(kWindow).padding = {12, 4.5F, 12, 4.5F};
       }},
      {"padding [left, top, right, bottom]", "[dialog]\npadding = [1, 2, 3, 4]",
       [](TTheme& t) {
         // Four different numbers, so that two swapped sides cannot go unnoticed.
         t.Style(kDialog).padding = {1, 2, 3, 4};
       }},
      {"picture strip with slices",
       "[button]\npicture = { file = \"buttons/button2.png\", cell = [100, 20], frames = 3, "
       "slices = [4, 5, 6, 7] }",
       [](TTheme& t) {
         // The cell is the size of one frame: [100, 20] with three frames gives a picture 100
         // wide, not 300.
         t.Style(kButton).picture = Picture(100, 20, 3);
         // The tiling fields are left at their defaults, which stands for a file that names
         // neither edges nor centre.
         t.Style(kButton).slices = NineSlice{4, 5, 6, 7};
       },
       {"buttons/button2.png"}},
      {"picture whole, no slices",
       "[knob]\npicture = { file = \"knob.png\" }",
       [](TTheme& t) { t.Style(kKnob).picture = Picture(16, 16, 1); },
       {"knob.png"}},
      {"picture cell without frames is one cell",
       "[knob]\npicture = { file = \"knob.png\", cell = [10, 12] }",
       [](TTheme& t) { t.Style(kKnob).picture = Picture(10, 12, 1); },
       {"knob.png"}},
      {"picture slices [x, y], edges tiled",
       "[dialog]\npicture = { file = \"frame.png\", slices = [2, 3], edges = \"tile\" }",
       [](TTheme& t) {
         // Without a cell the whole picture is one frame. 16 by 16 is the size the fixture's
         // platform gives in that case.
         t.Style(kDialog).picture = Picture(16, 16, 1);
         // Edges and centre are set apart from each other: tiling the edges must leave the centre
         // stretched, and the next row checks the reverse. [2, 3] spreads as padding does, to left
         // 2, top 3, right 2, bottom 3.
         t.Style(kDialog).slices = NineSlice{2, 3, 2, 3, SliceFill::kTile, SliceFill::kStretch};
       },
       {"frame.png"}},
      {"picture centre tiled",
       "[dialog]\npicture = { file = \"frame.png\", slices = 2, centre = \"tile\" }",
       [](TTheme& t) {
         t.Style(kDialog).picture = Picture(16, 16, 1);
         // A single number applies to all four sides.
         t.Style(kDialog).slices = NineSlice{2, 2, 2, 2, SliceFill::kStretch, SliceFill::kTile};
       },
       {"frame.png"}},
      {"picture beside the theme's folder",
       "[track]\npicture = { file = \"../shared/./track.png\" }",
       [](TTheme& t) { t.Style(kTrack).picture = Picture(16, 16, 1); },
       {"../shared/track.png"}},
      {"picture by absolute path",
       "[track]\npicture = { file = \"{folder}/elsewhere/track.png\" }",
       [](TTheme& t) { t.Style(kTrack).picture = Picture(16, 16, 1); },
       {"elsewhere/track.png"}},
      {"normal state, every colour",
       "[button]\nnormal = { fill = \"#102030\", border = \"#405060\", text = \"#708090\" }",
       [](TTheme& t) {
         // Six digits without alpha must equal Color::Rgb. The nine bytes all differ, so swapped
         // channels or swapped fill, border and text would show.
         StateOf(t, kButton, kNormal) = {Color::Rgb(0x10, 0x20, 0x30), Color::Rgb(0x40, 0x50, 0x60),
                                         Color::Rgb(0x70, 0x80, 0x90)};
       }},
      {"a state keeps the base's colours that it leaves out",
       "[button]\nhover = { fill = \"#010203\" }",
       [](TTheme& t) { StateOf(t, kButton, kHover).fill = Color::Rgb(1, 2, 3); }},
      {"short colour", "[list]\nfocused = { border = \"#aBc\" }",
       [](TTheme& t) { StateOf(t, kList, kFocused).border = Color::Rgb(0xAA, 0xBB, 0xCC); }},
      {"colour with alpha, upper case", "[tooltip]\nnormal = { fill = \"#0F1115F0\" }",
       [](TTheme& t) { StateOf(t, kTooltip, kNormal).fill = Color::Rgba(15, 17, 21, 240); }},
      {"state as a table of its own", "[tab.checked]\ntext = \"#000000\"",
       [](TTheme& t) { StateOf(t, kTab, kChecked).text = Color::Rgb(0, 0, 0); }},
      {"dotted key", "tab.radius = 9", [](TTheme& t) { t.Style(kTab).cornerRadius = 9; }},
      {"\"normal\" gives a state the normal state's colour",
       "[button]\nhover = { border = \"normal\" }",
       [](TTheme& t) { StateOf(t, kButton, kHover).border.reset(); }},
      {"\"none\" takes a normal colour away", "[window]\nnormal = { fill = \"none\" }",
       [](TTheme& t) { StateOf(t, kWindow, kNormal).fill.reset(); }},
      {"a whole theme",
       "# What a file leaves out is the base theme's.\n"
       "name = \"Night\"\n"
       "transition = 0.25\n"
       "spacing = 6\n"
       "caption-width = 80\n"
       "row-height = 28\n"
       "font = { file = \"fonts/Night.ttf\", size = 14 }\n"
       "\n"
       "[button]\n"
       "radius = 4\n"
       "border = 2\n"
       "padding = [10, 3]\n"
       "picture = { file = \"buttons/night.png\", cell = [64, 24], frames = 4, slices = [6, 6, 6, "
       "6] }\n"
       "normal = { fill = \"#223\", border = \"#334\", text = \"#eee\" }\n"
       "pressed = { fill = \"#112\" }\n"
       "\n"
       "[focus-ring]\n"
       "normal = { border = \"#ff8800\" }\n",
       [](TTheme& t) {
         // This row mixes the keys, to show that they work together in one file and that parts it
         // does not mention keep the base's values.
         t.name = "Night";
         t.transition = 0.25F;
         t.spacing = 6;
         t.captionWidth = 80;
         t.rowHeight = 28;
         t.font = FontOfSize(14);
         TGadgetStyle& button = t.Style(kButton);
         button.cornerRadius = 4;
         button.borderWidth = 2;
         button.padding = {10, 3, 10, 3};
         button.picture = Picture(64, 24, 4);
         button.slices = NineSlice{6, 6, 6, 6};
         // A short colour doubles each digit, so "#223" is 0x22, 0x22, 0x33.
         StateOf(t, kButton, kNormal) = {Color::Rgb(0x22, 0x22, 0x33), Color::Rgb(0x33, 0x33, 0x44),
                                         Color::Rgb(0xEE, 0xEE, 0xEE)};
         // Only the fill is given for the pressed state; its border and text stay those of the
         // base, although the normal state above sets new ones.
         StateOf(t, kButton, kPressed).fill = Color::Rgb(0x11, 0x11, 0x22);
         StateOf(t, kFocusRing, kNormal).border = Color::Rgb(0xFF, 0x88, 0x00);
       },
       {"buttons/night.png", "fonts/Night.ttf"}},
  };
  return files;
}

TEST_F(ThemeFileTest, EachKeyChangesWhatItNamesAndNothingElse) {
  for (const GoodFile& file : GoodFiles()) {
    SCOPED_TRACE(file.name);
    // Otherwise the paths of earlier rows would still be in the list that is compared below.
    platform.filesLoaded.clear();
    const std::string path = Write("theme.toml", file.text);
    const ThemeLoad load = LoadThemeFile(path);
    // A failed ASSERT leaves the whole test, so the rows after it do not run. It is needed here
    // because the theme is dereferenced further down.
    ASSERT_FALSE(load.error) << load.error->Message();
    ASSERT_TRUE(load.theme);
    // No base was passed to LoadThemeFile, so the dark theme is what it must have started from.
    TTheme expected = TTheme::Dark();
    file.change(expected);
    EXPECT_TRUE(SameTheme(*load.theme, expected));
    // The whole list is compared, in order, and an empty one demands that nothing was asked for.
    // In the whole-theme row the button's picture comes before the font, although the file names
    // the font first.
    std::vector<std::string> loads;
    for (const std::string& name : file.loads) loads.push_back(In(name));
    EXPECT_EQ(platform.filesLoaded, loads);
  }
}

// Each part's and each state's name reaches its own slot.
TEST_F(ThemeFileTest, PartsAndStatesByName) {
  for (std::size_t role = 0; role < kThemeRoles; ++role) {
    SCOPED_TRACE(kParts[role]);
    // The name alone picks the slot here, while the expected value is put in by index, so this
    // ties the spelling in kParts to the order of the roles.
    const ThemeLoad load =
        LoadThemeFile(Write("part.toml", "[" + std::string(kParts[role]) + "]\nradius = 42\n"));
    ASSERT_TRUE(load.theme);
    TTheme expected = TTheme::Dark();
    expected.styles[role].cornerRadius = 42;
    EXPECT_TRUE(SameTheme(*load.theme, expected));
  }
  // One part is enough for the states, since the loop above has already tied each part's name to
  // its slot.
  for (std::size_t state = 0; state < kThemeStates; ++state) {
    SCOPED_TRACE(kStates[state]);
    const ThemeLoad load = LoadThemeFile(Write(
        "state.toml", "[radio]\n" + std::string(kStates[state]) + " = { text = \"#010203\" }\n"));
    ASSERT_TRUE(load.theme);
    TTheme expected = TTheme::Dark();
    StateOf(expected, ThemeRole::kRadio, static_cast<ThemeState>(state)).text = Color::Rgb(1, 2, 3);
    EXPECT_TRUE(SameTheme(*load.theme, expected));
  }
}

// The light theme is passed explicitly; had the loader fallen back to its default base, the fields
// in which the two themes differ would be listed.
TEST_F(ThemeFileTest, WhatTheFileLeavesOutIsTheGivenBase) {
  const ThemeLoad load = LoadThemeFile(Write("theme.toml", "spacing = 3\n"), TTheme::Light());
  ASSERT_TRUE(load.theme);
  TTheme expected = TTheme::Light();
  expected.spacing = 3;
  EXPECT_TRUE(SameTheme(*load.theme, expected));
}

TEST_F(ThemeFileTest, NoneTakesAwayAPictureAndAFontThatTheBaseHas) {
  TTheme base = TTheme::Dark();
  base.font = FontOfSize(20);
  base.Style(ThemeRole::kButton).picture = Picture(8, 8, 2);
  base.Style(ThemeRole::kButton).slices = NineSlice{1, 1, 1, 1};
  // The knob's picture is not mentioned in the file, so it has to survive while the button's goes.
  base.Style(ThemeRole::kKnob).picture = Picture(4, 4, 1);
  const ThemeLoad load =
      LoadThemeFile(Write("theme.toml", "font = \"none\"\n[button]\npicture = \"none\"\n"), base);
  ASSERT_TRUE(load.theme);
  TTheme expected = base;
  expected.font = nullptr;
  expected.Style(ThemeRole::kButton).picture = nullptr;
  // The file never mentions slices: they belong to the picture and go with it.
  expected.Style(ThemeRole::kButton).slices.reset();
  EXPECT_TRUE(SameTheme(*load.theme, expected));
  // Neither "none" nor a picture inherited from the base may cause a load.
  EXPECT_TRUE(platform.filesLoaded.empty());
}

// A picture given anew replaces the base's slices with its own, or with none.
TEST_F(ThemeFileTest, NewPictureDropsTheBasesSlices) {
  TTheme base = TTheme::Dark();
  base.Style(ThemeRole::kButton).picture = Picture(8, 8, 2);
  base.Style(ThemeRole::kButton).slices = NineSlice{1, 1, 1, 1};
  const ThemeLoad load =
      LoadThemeFile(Write("theme.toml", "[button]\npicture = { file = \"plain.png\" }\n"), base);
  ASSERT_TRUE(load.theme);
  // Shows that the picture is the newly loaded one and not the base's, which would read "8x8 x2".
  EXPECT_EQ(Shown(load.theme->Style(ThemeRole::kButton).picture), "16x16 x1");
  EXPECT_FALSE(load.theme->Style(ThemeRole::kButton).slices);
}

// Every field that a theme holds can be written, so a theme written out reads back as itself,
// whatever the base.
std::string ThemeAsFile(const TTheme& theme) {
  std::ostringstream file;
  // The keys of the theme itself must come before the first [part] header, since TOML assigns
  // whatever follows a header to that table. The name goes in unescaped, so it must hold no quote
  // or backslash. Numbers get the stream's six significant digits, the same precision that
  // SameTheme compares.
  file << "name = \"" << theme.name << "\"\ntransition = " << theme.transition
       << "\nspacing = " << theme.spacing << "\ncaption-width = " << theme.captionWidth
       << "\nrow-height = " << theme.rowHeight << "\nfont = \"none\"\n";
  for (std::size_t role = 0; role < kThemeRoles; ++role) {
    const TGadgetStyle& style = theme.styles[role];
    const LayoutPadding& padding = style.padding;
    // The picture is always written as "none", as the font is above, because a loaded picture or
    // font does not tell its file here. A theme that has either would therefore not read back as
    // itself.
    file << "\n[" << kParts[role] << "]\nradius = " << style.cornerRadius
         << "\nborder = " << style.borderWidth << "\npadding = [" << padding.left << ", "
         << padding.top << ", " << padding.right << ", " << padding.bottom
         << "]\npicture = \"none\"\n";
    for (std::size_t state = 0; state < kThemeStates; ++state) {
      // The two words are not interchangeable: the loader rejects "none" outside the normal state
      // and "normal" within it, as BadFiles shows. Writing the word, instead of leaving the key
      // out, clears a colour that the base may have set.
      const char* unset = state == 0 ? "none" : "normal";
      const ThemeColors& colors = style.states[state];
      auto colour = [&](const std::optional<Color>& color) {
        return "\"" + (color ? Hex(*color) : std::string(unset)) + "\"";
      };
      file << kStates[state] << " = { fill = " << colour(colors.fill)
           << ", border = " << colour(colors.border) << ", text = " << colour(colors.text)
           << " }\n";
    }
  }
  return file.str();
}

// Each theme is read over the other one: light over the default dark base, dark over light. A
// field that ThemeAsFile forgot would keep the other theme's value and show up wherever the two
// differ.
TEST_F(ThemeFileTest, ThemeWrittenOutReadsBackAsItself) {
  const ThemeLoad light = LoadThemeFile(Write("light.toml", ThemeAsFile(TTheme::Light())));
  ASSERT_FALSE(light.error) << light.error->Message();
  EXPECT_TRUE(SameTheme(*light.theme, TTheme::Light()));
  const ThemeLoad dark =
      LoadThemeFile(Write("dark.toml", ThemeAsFile(TTheme::Dark())), TTheme::Light());
  ASSERT_FALSE(dark.error) << dark.error->Message();
  EXPECT_TRUE(SameTheme(*dark.theme, TTheme::Dark()));
}

TEST_F(ThemeFileTest, RelativeThemePathFindsItsPicturesBesideIt) {
  const std::string written =
      Write("themes/night.toml", "[knob]\npicture = { file = \"knob.png\" }");
  // The path is made relative to the current folder, which is not the theme's. A loader that
  // looked for "knob.png" from the current folder would ask for another path than the one expected
  // here.
  const fs::path relative = fs::relative(written, fs::current_path());
  ASSERT_TRUE(relative.is_relative());
  const ThemeLoad load = LoadThemeFile(relative.string());
  ASSERT_FALSE(load.error) << load.error->Message();
  // The picture's path stays relative, as the theme's was; it is not turned into an absolute one.
  EXPECT_EQ(platform.filesLoaded,
            std::vector<std::string>{(relative.parent_path() / "knob.png").lexically_normal()});
}

// Lines and columns count from 1. The fragments in says must all occur in the error's text, in any
// order, so the rest of the wording can change without breaking a row.
struct BadFile {
  const char* name;
  const char* text;
  int line;
  int column;
  std::vector<std::string> says;
  const char* missing = nullptr;  // a file in the folder that the platform cannot load
};

const std::vector<BadFile>& BadFiles() {
  // The column points at what is at fault: an unknown key at the key, a bad value at the value,
  // and something left out at the table that lacks it. In "radius = -1" the value starts at column
  // 10; in "padding = [0, -2]" it is the element at column 15 that is named, not the list.
  static const std::vector<BadFile> files = {
      {"unterminated string", "name = \"Night\n", 1, 14, {"syntax error"}},
      {"key given twice", "spacing = 8\nspacing = 9\n", 2, 11, {"syntax error", "spacing"}},
      {"bytes that are not UTF-8", "# caf\xe9\n", 1, 5, {"syntax error"}},
      {"unknown part",
       "[buton]\nradius = 2\n",
       1,
       2,
       {"unknown part or key 'buton'", "button", "focus-ring", "row-height"}},
      {"unknown key at the top", "colour = \"#fff\"\n", 1, 1, {"unknown part or key 'colour'"}},
      {"unknown state",
       "[button]\nhovered = { fill = \"#fff\" }\n",
       2,
       1,
       {"unknown state 'hovered' in button", "normal, hover, focused, checked, pressed, disabled"}},
      {"unknown key in a part",
       "[button]\nradios = 3\n",
       2,
       1,
       {"unknown key 'radios' in button", "radius, border, padding, picture"}},
      {"unknown key in a state",
       "[button]\nhover = { fil = \"#fff\" }\n",
       2,
       11,
       {"unknown key 'fil' in button.hover", "fill, border, text"}},
      {"unknown key in a picture",
       "[button]\npicture = { file = \"a.png\", size = [1, 2] }\n",
       2,
       29,
       {"unknown key 'size' in button.picture", "cell, frames"}},
      {"unknown key in the font",
       "font = { file = \"a.ttf\", size = 9, bold = true }\n",
       1,
       36,
       {"unknown key 'bold' in font", "file, size"}},
      {"radius as a string",
       "[button]\nradius = \"6\"\n",
       2,
       10,
       {"button.radius must be a number, not a string"}},
      {"part as a number", "button = 3\n", 1, 10, {"button must be a table, not a whole number"}},
      {"state as a string",
       "[button]\nhover = \"#fff\"\n",
       2,
       9,
       {"button.hover must be a table, not a string"}},
      {"name as a number", "name = 5\n", 1, 8, {"name must be a string"}},
      {"colour as a number",
       "[button]\nnormal = { fill = 0x353b48 }\n",
       2,
       19,
       {"button.normal.fill must be a string, not a whole number"}},
      {"colour of five digits",
       "[button]\nhover = { fill = \"#12345\" }\n",
       2,
       18,
       {"button.hover.fill is not a colour", "#12345", "#rgb, #rrggbb or #rrggbbaa"}},
      {"colour not hexadecimal",
       "[button]\nhover = { text = \"#ggg\" }\n",
       2,
       18,
       {"not a colour", "#ggg"}},
      {"colour without #", "[button]\nhover = { fill = \"353b48\" }\n", 2, 18, {"not a colour"}},
      {"colour by name", "[button]\nhover = { fill = \"red\" }\n", 2, 18, {"not a colour", "red"}},
      {"\"none\" in another state",
       "[button]\nhover = { fill = \"none\" }\n",
       2,
       18,
       {"button.hover.fill", "\"none\""}},
      {"\"normal\" in the normal state",
       "[button]\nnormal = { fill = \"normal\" }\n",
       2,
       19,
       {"button.normal.fill", "normal state"}},
      {"negative radius", "[button]\nradius = -1\n", 2, 10, {"button.radius must not be negative"}},
      {"negative spacing", "spacing = -0.5\n", 1, 11, {"spacing must not be negative"}},
      {"border not a number",
       "[button]\nborder = nan\n",
       2,
       10,
       {"button.border must be a finite number"}},
      {"infinite transition", "transition = inf\n", 1, 14, {"transition must be a finite number"}},
      {"radius beyond a float", "[button]\nradius = 1e39\n", 2, 10, {"button.radius is too large"}},
      {"padding of three",
       "[button]\npadding = [1, 2, 3]\n",
       2,
       11,
       {"button.padding must be", "[x, y]"}},
      {"padding with a negative side",
       "[button]\npadding = [0, -2]\n",
       2,
       15,
       {"button.padding must not be negative"}},
      {"picture without a file",
       "[button]\npicture = { cell = [1, 1] }\n",
       2,
       11,
       {"button.picture needs a file"}},
      {"picture as another word",
       "[button]\npicture = \"button.png\"\n",
       2,
       11,
       {"button.picture must be a table", "button.png"}},
      {"cell of one number",
       "[button]\npicture = { file = \"a.png\", cell = [100] }\n",
       2,
       36,
       {"button.picture.cell must be [width, height]"}},
      {"cell of width 0",
       "[button]\npicture = { file = \"a.png\", cell = [0, 20] }\n",
       2,
       37,
       {"button.picture.cell must be at least 1"}},
      {"cell beyond an int",
       "[button]\npicture = { file = \"a.png\", cell = [3000000000, 1] }\n",
       2,
       37,
       {"button.picture.cell is too large"}},
      {"frames without a cell",
       "[button]\npicture = { file = \"a.png\", frames = 3 }\n",
       2,
       38,
       {"button.picture.frames needs a cell"}},
      {"slices not whole",
       "[button]\npicture = { file = \"a.png\", slices = [4.5, 4] }\n",
       2,
       39,
       {"button.picture.slices must be a whole number, not a number"}},
      {"edges of another word",
       "[button]\npicture = { file = \"a.png\", slices = 4, edges = \"repeat\" }\n",
       2,
       49,
       {"button.picture.edges must be \"stretch\" or \"tile\"", "repeat"}},
      {"edges without slices",
       "[button]\npicture = { file = \"a.png\", edges = \"tile\" }\n",
       2,
       37,
       {"need slices"}},
      {"empty picture file name",
       "[button]\npicture = { file = \"\" }\n",
       2,
       20,
       {"button.picture.file must name a file"}},
      {"font without a size", "font = { file = \"a.ttf\" }\n", 1, 8, {"font needs a size"}},
      {"font of size 0",
       "font = { file = \"a.ttf\", size = 0 }\n",
       1,
       33,
       {"font.size must be at least 1"}},
      {"font as a file name",
       "font = \"Some.ttf\"\n",
       1,
       8,
       {"font must be a table with a file and a size", "Some.ttf"}},
      {"the first fault in the file, not the first part by name",
       "[window]\nradius = -1\n[button]\nradius = -2\n",
       2,
       10,
       {"window.radius"}},
      {"picture that does not load",
       "[button]\npicture = { file = \"gone.png\", cell = [4, 4], frames = 2 }\n",
       2,
       20,
       {"button.picture", "gone.png", "did not load"},
       "gone.png"},
      {"font that does not load",
       "font = { file = \"fonts/gone.ttf\", size = 12 }\n",
       1,
       17,
       {"font", "fonts/gone.ttf", "did not load"},
       "fonts/gone.ttf"},
  };
  return files;
}

TEST_F(ThemeFileTest, FaultsNameTheirLineColumnAndCause) {
  for (const BadFile& file : BadFiles()) {
    SCOPED_TRACE(file.name);
    // A path left over from an earlier row could make a later one fail for the wrong reason.
    platform.missingFiles.clear();
    if (file.missing != nullptr) platform.missingFiles.push_back(In(file.missing));
    const std::string path = Write("bad.toml", file.text);
    const ThemeLoad load = LoadThemeFile(path);
    // A fault anywhere yields no theme at all, not a partly changed one.
    EXPECT_FALSE(load.theme);
    ASSERT_TRUE(load.error);
    // The path comes back exactly as it was passed in.
    EXPECT_EQ(load.error->file, path);
    EXPECT_EQ(load.error->line, file.line) << load.error->Message();
    EXPECT_EQ(load.error->column, file.column) << load.error->Message();
    for (const std::string& fragment : file.says)
      EXPECT_NE(load.error->what.find(fragment), std::string::npos)
          << "'" << fragment << "' is not in: " << load.error->what;
  }
}

// A fault anywhere costs no picture or font: they load only once the whole file reads well.
TEST_F(ThemeFileTest, NothingLoadsBeforeTheWholeFileReadsWell) {
  // Font and picture both stand before the bad radius, so a loader that fetched them while reading
  // along would already have asked for two files.
  const std::string path = Write("theme.toml",
                                 "font = { file = \"a.ttf\", size = 12 }\n"
                                 "[button]\n"
                                 "picture = { file = \"b.png\" }\n"
                                 "[window]\n"
                                 "radius = -1\n");
  EXPECT_TRUE(LoadThemeFile(path).error);
  EXPECT_TRUE(platform.filesLoaded.empty());
}

TEST_F(ThemeFileTest, ThemeFileThatCannotBeReadIsAFaultAtNoLine) {
  // A folder with a theme file's name: it exists, but has no contents to read.
  fs::create_directories(folder_ / "folder.toml");
  const std::string fifo = In("fifo.toml");
  // A FIFO without a writer blocks a plain open for reading, so this path tests that the loader
  // does not hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Over the theme files' cap of a megabyte, but good TOML throughout.
  const std::string huge = Write("huge.toml", std::string((1 << 20) + 1, '\n'));
  const std::array<std::string, 4> unreadable = {In("missing.toml"), In("folder.toml"), fifo, huge};
  for (const std::string& path : unreadable) {
    SCOPED_TRACE(path);
    // The load runs on a thread of its own so that the test can give up waiting.
    // std::launch::async is needed: a deferred call would run only inside get() and never report a
    // timeout. The captured path stays valid because get() is called within the same round of the
    // loop.
    std::future<ThemeLoad> loading =
        std::async(std::launch::async, [&path] { return LoadThemeFile(path); });
    if (loading.wait_for(10s) == std::future_status::timeout) {
      // The loader waits for a writer: one comes and goes, so that the test ends.
      close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "the load waited on the FIFO";
    }
    // get() waits without limit, so a load stuck on the FIFO has to be released above first.
    const ThemeLoad load = loading.get();
    EXPECT_FALSE(load.theme);
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->file, path);
    // Zero means that the fault has no place in the text, as counting otherwise starts at 1.
    EXPECT_EQ(load.error->line, 0);
    EXPECT_EQ(load.error->column, 0);
    EXPECT_NE(load.error->what.find("cannot read the theme file"), std::string::npos)
        << load.error->what;
  }
}

// The watcher, driven by a clock of its own: each look is kInterval or more after the last.
class Watching {
 public:
  // Holds a reference only, so the watch must outlive it.
  explicit Watching(ThemeWatch& watch) : watch_(watch) {}
  std::optional<ThemeLoad> After(Clock::duration wait) {
    // Waits add up: kInterval - 1ms followed by 1ms lands exactly one interval after the starting
    // point. After(0s) polls again at the same instant.
    now_ += wait;
    return watch_.Poll(now_);
  }
  // The 300 ms must be no less than ThemeWatch::kInterval, or the poll would come too early to
  // count as a look.
  std::optional<ThemeLoad> NextLook() { return After(300ms); }

 private:
  ThemeWatch& watch_;
  // Starts at the clock's zero point, so the first poll has to load without any time having
  // passed.
  Clock::time_point now_{};
};

// Puts a poll's possible outcomes into one string, so that a failed comparison prints the error's
// message instead of just a mismatch.
std::string NameOf(const std::optional<ThemeLoad>& load) {
  if (!load) return "(no load)";
  if (load->error) return "error: " + load->error->Message();
  return load->theme ? load->theme->name : "(neither theme nor error)";
}

TEST_F(ThemeWatchTest, FirstPollLoadsAndAnUnchangedFileIsNotReadAgain) {
  // The picture is there to make reading visible: each further load of the theme would add an
  // entry to filesLoaded.
  const std::string path =
      Write("theme.toml", "name = \"One\"\n[knob]\npicture = { file = \"k.png\" }\n");
  ThemeWatch watch(path, TTheme::Dark());
  Watching clock(watch);
  EXPECT_EQ(NameOf(clock.After(0s)), "One");
  for (int look = 0; look < 3; ++look) EXPECT_EQ(NameOf(clock.NextLook()), "(no load)");
  EXPECT_EQ(platform.filesLoaded.size(), 1U);
}

TEST_F(ThemeWatchTest, ChangeIsSeenAtTheFirstLookAnIntervalAfterTheLast) {
  const std::string path = Write("theme.toml", "name = \"One\"\n");
  ThemeWatch watch(path, TTheme::Dark());
  Watching clock(watch);
  ASSERT_EQ(NameOf(clock.After(0s)), "One");
  // The names in this test differ in length, so the file's size changes with each write and the
  // change is seen even if both writes get the same time.
  Write("theme.toml", "name = \"Second\"\n");
  EXPECT_EQ(NameOf(clock.After(0s)), "(no load)");
  // This early poll must not restart the interval. If it did, the poll 1 ms later would also be
  // too early and "Second" would not appear.
  EXPECT_EQ(NameOf(clock.After(ThemeWatch::kInterval - 1ms)), "(no load)");
  EXPECT_EQ(NameOf(clock.After(1ms)), "Second");
  Write("theme.toml", "name = \"Third one\"\n");
  EXPECT_EQ(NameOf(clock.After(ThemeWatch::kInterval)), "Third one");
}

TEST_F(ThemeWatchTest, NewWriteTimeAtTheSameSizeIsAChange) {
  const std::string path = Write("theme.toml", "name = \"Aaa\"\n");
  ThemeWatch watch(path, TTheme::Dark());
  Watching clock(watch);
  ASSERT_EQ(NameOf(clock.After(0s)), "Aaa");
  // "Aaa" and "Bbb" are equally long, so once this time is put back, neither size nor time gives
  // the rewrite away. Moving the time then shows that it alone is enough.
  const fs::file_time_type written = fs::last_write_time(path);
  Write("theme.toml", "name = \"Bbb\"\n");
  fs::last_write_time(path, written);
  EXPECT_EQ(NameOf(clock.NextLook()), "(no load)") << "same size and time: taken as unchanged";
  // Two seconds are plenty even for a file system that stores times coarsely.
  fs::last_write_time(path, written + 2s);
  EXPECT_EQ(NameOf(clock.NextLook()), "Bbb");
}

TEST_F(ThemeWatchTest, BrokenSaveIsAnErrorAndTheFixAThemeAgain) {
  const std::string path = Write("theme.toml", "name = \"Good\"\n");
  ThemeWatch watch(path, TTheme::Light());
  Watching clock(watch);
  ASSERT_EQ(NameOf(clock.After(0s)), "Good");
  Write("theme.toml", "name = \"Good\"\n[button]\nradius = -4\n");
  const std::optional<ThemeLoad> broken = clock.NextLook();
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->theme);
  ASSERT_TRUE(broken->error);
  EXPECT_EQ(broken->error->line, 3);
  EXPECT_EQ(NameOf(clock.NextLook()), "(no load)") << "the same fault, reported once";
  Write("theme.toml", "name = \"Fixed\"\n[button]\nradius = 4\n");
  const std::optional<ThemeLoad> fixed = clock.NextLook();
  ASSERT_EQ(NameOf(fixed), "Fixed");
  // Built from the light theme that the watch was given, so this also shows that the broken save
  // left nothing behind in the base.
  TTheme expected = TTheme::Light();
  expected.name = "Fixed";
  expected.Style(ThemeRole::kButton).cornerRadius = 4;
  EXPECT_TRUE(SameTheme(*fixed->theme, expected)) << "read over the watcher's base";
}

TEST_F(ThemeWatchTest, RemovedFileIsOneErrorUntilItComesBack) {
  const std::string path = Write("theme.toml", "name = \"Here\"\n");
  ThemeWatch watch(path, TTheme::Dark());
  Watching clock(watch);
  ASSERT_EQ(NameOf(clock.After(0s)), "Here");
  fs::remove(path);
  const std::optional<ThemeLoad> gone = clock.NextLook();
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->theme);
  ASSERT_TRUE(gone->error);
  // A removed file is reported like one that cannot be read, with no line.
  EXPECT_EQ(gone->error->line, 0);
  EXPECT_EQ(NameOf(clock.NextLook()), "(no load)");
  // The text is the same as before the removal, yet it must load again: coming back counts as a
  // change in itself.
  Write("theme.toml", "name = \"Here\"\n");
  EXPECT_EQ(NameOf(clock.NextLook()), "Here");
}

TEST_F(ThemeWatchTest, FileMissingAtFirstIsLoadedOnceItAppears) {
  // The path names nothing yet; the watch is created all the same, and the absence is reported by
  // the first poll.
  ThemeWatch watch(In("later.toml"), TTheme::Dark());
  Watching clock(watch);
  const std::optional<ThemeLoad> first = clock.After(0s);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->error);
  // The missing file is reported once and then stays quiet until it appears.
  EXPECT_EQ(NameOf(clock.NextLook()), "(no load)");
  Write("later.toml", "name = \"Later\"\n");
  EXPECT_EQ(NameOf(clock.NextLook()), "Later");
}

}  // namespace
}  // namespace brindlecove
