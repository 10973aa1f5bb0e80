// Themes: the look that gadgets draw from the library alone, with no picture, and that a text
// file may restyle while the program runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/nine_slice.h"
#include "brindlecove/gadgets/padding.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

// What a gadget shows of itself, most telling first when several hold: a disabled gadget looks
// disabled whatever else holds, a pressed one pressed, and so on down to normal.
enum class ThemeState : std::uint8_t {
  kNormal,
  kHover,    // the pointer rests over it
  kFocused,  // it has the keyboard focus
  kChecked,  // a switch, radio button or checkbox that is on; a chosen row
  kPressed,  // a press is on it
  kDisabled,
};
inline constexpr std::size_t kThemeStates = 6;

// The parts of the gadgets that a theme styles; each has its own colours for every state.
enum class ThemeRole : std::uint8_t {
  kWindow,     // a root or panel's background, and the text on it
  kTitleBar,   // a panel's or dialog's title bar
  kButton,     // push and switch buttons, and a dropdown closed
  kCheckbox,   // the box; its caption is drawn in the window's text colour
  kRadio,      // a radio button's disc
  kTrack,      // the groove of a slider, a progress bar and a scroll bar
  kKnob,       // a slider's knob and a scroll bar's thumb
  kFill,       // the filled part of a slider's track and of a progress bar
  kField,      // a text field or text input's box
  kList,       // a list box or an open dropdown's list, and its rows
  kSelection,  // a chosen row, selected text
  kTab,        // a tab; checked is the active one
  kTooltip,    // a tooltip's box and text
  kDialog,     // a dialog's frame
  kFocusRing,  // the ring around the focused gadget: its border colour
};
inline constexpr std::size_t kThemeRoles = 15;

// One state's colours; unset keeps the normal state's.
struct ThemeColors {
  std::optional<Color> fill;
  std::optional<Color> border;
  std::optional<Color> text;
  bool operator==(const ThemeColors&) const = default;
};

// A part's look: its colours by state, its shape and the room inside it.
struct TGadgetStyle {
  std::array<ThemeColors, kThemeStates> states;
  float cornerRadius = 0;  // in canvas units; the corners are cut round to this
  float borderWidth = 0;   // in canvas units, inside the edges; 0: no border
  LayoutPadding padding;   // between the edges and what the part holds
  // A picture in place of the fill and border: its frame by state (normal, hover, pressed, ...
  // as its strip has them), drawn by its slices. Null: drawn from the colours.
  ImageRef picture;
  std::optional<NineSlice> slices;

  // The colours of a state, its unset ones the normal state's.
  ThemeColors Colors(ThemeState state) const;
  bool operator==(const TGadgetStyle&) const = default;
};

// A whole look. Dark() and Light() ship in the library; LoadThemeFile reads one from a file.
struct BRINDLECOVE_GADGETS_EXPORT TTheme {
  std::string name;
  std::array<TGadgetStyle, kThemeRoles> styles;
  FontRef font;             // the text's; null: the current font
  float spacing = 8;        // between neighbours in the rows and columns that Add makes
  float captionWidth = 96;  // the least width of a caption beside a gadget
  float rowHeight = 24;     // the least height of a button, field or slider row
  float transition = 0;     // seconds a change of state fades over; 0: at once

  TGadgetStyle& Style(ThemeRole role) { return styles[static_cast<std::size_t>(role)]; }
  const TGadgetStyle& Style(ThemeRole role) const { return styles[static_cast<std::size_t>(role)]; }

  static const TTheme& Dark();
  static const TTheme& Light();
};

// Where a theme file went wrong: the file, the line and column (from 1; 0 when the file could not
// be read at all) and what.
struct ThemeError {
  std::string file;
  int line = 0;
  int column = 0;
  std::string what;
  // "file:line:column: what", the form compilers use.
  std::string Message() const;
};

// A theme file read: the theme, or why not.
struct ThemeLoad {
  std::optional<TTheme> theme;
  std::optional<ThemeError> error;
};

// Reads a theme from a TOML file. What the file leaves out is the base theme's; pictures and
// fonts that it names are found relative to the file's folder.
BRINDLECOVE_GADGETS_EXPORT ThemeLoad LoadThemeFile(const std::string& path,
                                                   const TTheme& base = TTheme::Dark());

}  // namespace brindlecove
