/*
 * Builds the two built-in themes and settles which colours a part shows in a given state.
 * MakeDark() and MakeLight() hold the tables, and Build() writes them part by part into a TTheme.
 * A table names only what differs from the normal state; the gaps stay unset there and are filled
 * at each lookup by TGadgetStyle::Colors(). Dark() and Light() build their theme once and hand out
 * the same object afterwards. A theme file starts from a copy of such a theme, so its own unset
 * colours follow the same rule.
 */
#include "brindlecove/gadgets/theme.h"

#include <utility>

namespace brindlecove {
namespace {

// A state's value is its place in TGadgetStyle::states. The theme file reader casts a position in
// its list of state names straight to ThemeState, so reordering the enum means reordering that
// list too.
constexpr std::size_t Index(ThemeState state) {
  return static_cast<std::size_t>(state);
}

// A part's shape and the colours of the states it sets; the others keep the normal ones.
struct Part {
  ThemeRole role;
  float radius;
  float border;
  LayoutPadding padding;
  // An initializer_list doesn't own its elements: they live only until the end of the statement
  // that calls Build(), so a Part must not be kept beyond it.
  std::initializer_list<std::pair<ThemeState, ThemeColors>> states;
};

// Sets the name and the listed parts alone. Spacing, transition, font and the like keep what a
// default TTheme has, and so does a role that no Part names.
TTheme Build(std::string name, std::initializer_list<Part> parts) {
  TTheme theme;
  theme.name = std::move(name);
  for (const Part& part : parts) {
    TGadgetStyle& style = theme.Style(part.role);
    style.cornerRadius = part.radius;
    style.borderWidth = part.border;
    style.padding = part.padding;
    // Replaces the state's whole entry, unset colours included, so if a part listed a state twice
    // the later one would win outright rather than merge.
    for (const auto& [state, colors] : part.states) style.states[Index(state)] = colors;
  }
  return theme;
}

// Each cast keeps the low eight bits: 0x3D6FE0 shifted by 16 gives 0x3D, shifted by 8 gives 0x3D6F
// and so 0x6F, and unshifted gives 0xE0.
constexpr Color Rgb(int value) {
  return Color::Rgb(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value));
}

// Leaves border and text unset. In the normal state that means the part has none; in another state
// it means the normal ones show.
ThemeColors Fill(int fill) {
  return {Rgb(fill), {}, {}};
}
ThemeColors Box(int fill, int border, int text) {
  return {Rgb(fill), Rgb(border), Rgb(text)};
}
// For states that change the outline alone, such as a focused field, which keeps its normal fill
// and text.
ThemeColors Edge(int border) {
  return {{}, Rgb(border), {}};
}

using enum ThemeRole;
using enum ThemeState;

// Rows read role, corner radius, border width, padding, then the states. Order among the rows
// doesn't matter, since each carries its role, but a new role needs a row here and in MakeLight().
// A state left out looks normal: the dialog lists only kNormal, so its disabled colours are its
// normal ones. The knob has a border width of 2 but a border colour only in kFocused, so no other
// state gives it an outline colour.
TTheme MakeDark() {
  constexpr int kText = 0xE6E9EF;
  constexpr int kDimText = 0x6F7685;
  constexpr int kAccent = 0x3D6FE0;
  constexpr int kFocus = 0x6C9CFF;
  const LayoutPadding none;
  return Build(
      "dark",
      {
          {kWindow,
           6,
           1,
           LayoutPadding::All(10),
           {{kNormal, Box(0x1E2129, 0x3A4150, kText)}, {kDisabled, {{}, {}, Rgb(kDimText)}}}},
          {kTitleBar,
           0,
           0,
           LayoutPadding{6, 2, 6, 2},
           {{kNormal, {Rgb(0x2A2F3A), {}, Rgb(0xF0F3F8)}}, {kDisabled, {{}, {}, Rgb(kDimText)}}}},
          {kButton,
           6,
           1,
           LayoutPadding{12, 4, 12, 4},
           {{kNormal, Box(0x353B48, 0x4A5263, kText)},
            {kHover, Box(0x404757, 0x5B6478, kText)},
            {kFocused, Box(0x353B48, kFocus, kText)},
            {kChecked, Box(kAccent, 0x5B8CFF, 0xFFFFFF)},
            {kPressed, Box(0x2B303B, kFocus, kText)},
            {kDisabled, Box(0x2A2E37, 0x353A45, kDimText)}}},
          {kCheckbox,
           4,
           1,
           none,
           {{kNormal, Box(0x262A33, 0x5B6478, 0xFFFFFF)},
            {kHover, Edge(0x7A8499)},
            {kFocused, Edge(kFocus)},
            {kChecked, Box(kAccent, kAccent, 0xFFFFFF)},
            {kPressed, Box(0x2B303B, kFocus, 0xFFFFFF)},
            {kDisabled, Box(0x23262D, 0x3A3F4B, kDimText)}}},
          {kRadio,
           0,
           1,
           none,
           {{kNormal, Box(0x262A33, 0x5B6478, 0xFFFFFF)},
            {kHover, Edge(0x7A8499)},
            {kFocused, Edge(kFocus)},
            {kChecked, Box(kAccent, kAccent, 0xFFFFFF)},
            {kPressed, Box(0x2B303B, kFocus, 0xFFFFFF)},
            {kDisabled, Box(0x23262D, 0x3A3F4B, kDimText)}}},
          {kTrack, 3, 0, none, {{kNormal, Fill(0x2C313C)}, {kDisabled, Fill(0x252830)}}},
          {kKnob,
           0,
           2,
           none,
           {{kNormal, Fill(0xD5DAE3)},
            {kHover, Fill(0xFFFFFF)},
            {kFocused, {Rgb(0xFFFFFF), Rgb(kFocus), {}}},
            {kPressed, Fill(0xB8C2D6)},
            {kDisabled, Fill(0x5D6370)}}},
          {kFill, 3, 0, none, {{kNormal, Fill(kAccent)}, {kDisabled, Fill(0x4A5263)}}},
          {kField,
           5,
           1,
           LayoutPadding{6, 3, 6, 3},
           {{kNormal, Box(0x171A20, 0x4A5263, kText)},
            {kHover, Edge(0x5B6478)},
            {kFocused, Edge(kFocus)},
            {kDisabled, Box(0x1E2128, 0x353A45, kDimText)}}},
          {kList,
           5,
           1,
           LayoutPadding{4, 2, 4, 2},
           {{kNormal, Box(0x171A20, 0x4A5263, kText)},
            {kHover, Fill(0x2A2F3A)},
            {kFocused, Edge(kFocus)},
            {kDisabled, Box(0x1E2128, 0x353A45, kDimText)}}},
          {kSelection, 3, 0, none, {{kNormal, {Rgb(kAccent), {}, Rgb(0xFFFFFF)}}}},
          {kTab,
           5,
           0,
           LayoutPadding{10, 4, 10, 4},
           {{kNormal, {Rgb(0x2A2F3A), {}, Rgb(0xB8BFCC)}},
            {kHover, {Rgb(0x3A4150), {}, Rgb(kText)}},
            {kFocused, {Rgb(0x5B8CFF), {}, Rgb(0xFFFFFF)}},
            {kChecked, {Rgb(kAccent), {}, Rgb(0xFFFFFF)}},
            {kPressed, {Rgb(0x2E56B3), {}, Rgb(0xFFFFFF)}},
            {kDisabled, {Rgb(0x23262D), {}, Rgb(kDimText)}}}},
          {kTooltip,
           4,
           1,
           LayoutPadding{6, 3, 6, 3},
           {{kNormal, {Color::Rgba(15, 17, 21, 240), Rgb(0x4A5263), Rgb(kText)}}}},
          {kDialog, 8, 1, LayoutPadding{8, 8, 8, 8}, {{kNormal, Box(0x242832, 0x5B6478, kText)}}},
          {kFocusRing, 6, 2, none, {{kNormal, Edge(kFocus)}}},
      });
}

// The shapes and paddings match the dark theme's except for the knob's border width, 1 here. This
// knob has a border colour in its normal state, so a pressed one, which sets only its fill, keeps
// the outline 0x9AA1AE.
TTheme MakeLight() {
  constexpr int kText = 0x1F2430;
  constexpr int kDimText = 0x9AA1AE;
  constexpr int kAccent = 0x2F63D8;
  // The same value as kAccent but a constant of its own, so changing the accent leaves focus
  // borders as they are.
  constexpr int kFocus = 0x2F63D8;
  const LayoutPadding none;
  return Build(
      "light",
      {
          {kWindow,
           6,
           1,
           LayoutPadding::All(10),
           {{kNormal, Box(0xF3F4F7, 0xD0D4DC, kText)}, {kDisabled, {{}, {}, Rgb(kDimText)}}}},
          {kTitleBar,
           0,
           0,
           LayoutPadding{6, 2, 6, 2},
           {{kNormal, {Rgb(0xE1E4EA), {}, Rgb(kText)}}, {kDisabled, {{}, {}, Rgb(kDimText)}}}},
          {kButton,
           6,
           1,
           LayoutPadding{12, 4, 12, 4},
           {{kNormal, Box(0xFFFFFF, 0xC3C8D2, kText)},
            {kHover, Box(0xF0F3F8, 0xA9B0BD, kText)},
            {kFocused, Box(0xFFFFFF, kFocus, kText)},
            {kChecked, Box(kAccent, kAccent, 0xFFFFFF)},
            {kPressed, Box(0xDDE3EE, kFocus, kText)},
            {kDisabled, Box(0xEDEFF3, 0xDADDE3, kDimText)}}},
          {kCheckbox,
           4,
           1,
           none,
           {{kNormal, Box(0xFFFFFF, 0xA9B0BD, 0xFFFFFF)},
            {kHover, Edge(0x7D8596)},
            {kFocused, Edge(kFocus)},
            {kChecked, Box(kAccent, kAccent, 0xFFFFFF)},
            {kPressed, Box(0xDDE3EE, kFocus, 0xFFFFFF)},
            {kDisabled, Box(0xEDEFF3, 0xDADDE3, kDimText)}}},
          {kRadio,
           0,
           1,
           none,
           {{kNormal, Box(0xFFFFFF, 0xA9B0BD, 0xFFFFFF)},
            {kHover, Edge(0x7D8596)},
            {kFocused, Edge(kFocus)},
            {kChecked, Box(kAccent, kAccent, 0xFFFFFF)},
            {kPressed, Box(0xDDE3EE, kFocus, 0xFFFFFF)},
            {kDisabled, Box(0xEDEFF3, 0xDADDE3, kDimText)}}},
          {kTrack, 3, 0, none, {{kNormal, Fill(0xD7DBE3)}, {kDisabled, Fill(0xE6E8ED)}}},
          {kKnob,
           0,
           1,
           none,
           {{kNormal, Box(0xFFFFFF, 0x9AA1AE, kText)},
            {kHover, Edge(0x7D8596)},
            {kFocused, Edge(kFocus)},
            {kPressed, Fill(0xDDE3EE)},
            {kDisabled, Box(0xF3F4F7, 0xDADDE3, kDimText)}}},
          {kFill, 3, 0, none, {{kNormal, Fill(kAccent)}, {kDisabled, Fill(0xB9C0CC)}}},
          {kField,
           5,
           1,
           LayoutPadding{6, 3, 6, 3},
           {{kNormal, Box(0xFFFFFF, 0xC3C8D2, kText)},
            {kHover, Edge(0xA9B0BD)},
            {kFocused, Edge(kFocus)},
            {kDisabled, Box(0xF3F4F7, 0xDADDE3, kDimText)}}},
          {kList,
           5,
           1,
           LayoutPadding{4, 2, 4, 2},
           {{kNormal, Box(0xFFFFFF, 0xC3C8D2, kText)},
            {kHover, Fill(0xEEF1F6)},
            {kFocused, Edge(kFocus)},
            {kDisabled, Box(0xF3F4F7, 0xDADDE3, kDimText)}}},
          {kSelection, 3, 0, none, {{kNormal, {Rgb(kAccent), {}, Rgb(0xFFFFFF)}}}},
          {kTab,
           5,
           0,
           LayoutPadding{10, 4, 10, 4},
           {{kNormal, {Rgb(0xE1E4EA), {}, Rgb(0x4A5263)}},
            {kHover, {Rgb(0xD0D5DF), {}, Rgb(kText)}},
            {kFocused, {Rgb(0x4A7BEA), {}, Rgb(0xFFFFFF)}},
            {kChecked, {Rgb(kAccent), {}, Rgb(0xFFFFFF)}},
            {kPressed, {Rgb(0x2250B8), {}, Rgb(0xFFFFFF)}},
            {kDisabled, {Rgb(0xEDEFF3), {}, Rgb(kDimText)}}}},
          {kTooltip, 4, 1, LayoutPadding{6, 3, 6, 3}, {{kNormal, Box(0xFFFFF4, 0xC3C8D2, kText)}}},
          {kDialog, 8, 1, LayoutPadding{8, 8, 8, 8}, {{kNormal, Box(0xFFFFFF, 0xA9B0BD, kText)}}},
          {kFocusRing, 6, 2, none, {{kNormal, Edge(kFocus)}}},
      });
}

}  // namespace

// Falls back colour by colour, not state by state. A hovered dark checkbox sets only its border,
// 0x7A8499, and so gets fill 0x262A33 and text 0xFFFFFF from normal. A colour that normal lacks as
// well comes back empty, so callers must test it or supply their own.
ThemeColors TGadgetStyle::Colors(ThemeState state) const {
  const ThemeColors& normal = states[Index(ThemeState::kNormal)];
  const ThemeColors& own = states[Index(state)];
  return {own.fill ? own.fill : normal.fill, own.border ? own.border : normal.border,
          own.text ? own.text : normal.text};
}

// Built on the first call, which the language makes safe across threads, and never changed after.
// The reference stays good until the program's statics are destroyed; to alter the theme, copy it.
const TTheme& TTheme::Dark() {
  static const TTheme theme = MakeDark();
  return theme;
}

const TTheme& TTheme::Light() {
  static const TTheme theme = MakeLight();
  return theme;
}

// Gives file:line:column: what, as in night.toml:4:10: followed by the complaint. A file that
// couldn't be read at all has no position and shows 0:0.
std::string ThemeError::Message() const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
}

}  // namespace brindlecove
