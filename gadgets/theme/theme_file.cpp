// Theme files. TOML, because a designer edits them by hand: comments, bare keys, and a parser that
// knows the line and column of every value, so that each complaint points at its cause.
//
//   # What a file leaves out is the base theme's.
//   name = "Night"
//   transition = 0.15          # seconds a change of state fades over
//   spacing = 8                # between neighbours in rows and columns
//   caption-width = 96
//   row-height = 24
//   font = { file = "fonts/Some.ttf", size = 15 }   # relative to this file's folder; "none":
//                                                   # the current font
//
//   [button]                   # one table per part: window, title-bar, button, checkbox, radio,
//                              # track, knob, fill, field, list, selection, tab, tooltip, dialog,
//                              # focus-ring
//   radius = 6                 # corner radius, canvas units
//   border = 1                 # border width
//   padding = [12, 4]          # 4, [all], [x, y] or [left, top, right, bottom]
//   picture = { file = "buttons/button2.png", cell = [100, 20], frames = 3, slices = [4, 4, 4, 4],
//               edges = "tile", centre = "stretch" }
//   normal = { fill = "#353b48", border = "#4a5263", text = "#e6e9ef" }
//   hover = { fill = "#404757" }   # and focused, checked, pressed, disabled
//
// Numbers are finite and never negative; cell sizes, frames, slices and the font's size are whole
// numbers. A picture without cell is one frame; with cell and no frames, one cell. Slices take the
// same forms as padding, in pixels of one frame; edges and centre ("stretch" or "tile") need them.
// Giving a part's picture replaces its slices too; picture = "none" takes both away.
// Colours are "#rgb", "#rrggbb" or "#rrggbbaa". A state's table sets only the colours it names.
// An unset colour is the normal state's, or in the normal state none at all: "normal" (in another
// state) and "none" (in the normal state) unset one that the base theme sets.
//
// Pictures and fonts load through the platform, and only once the whole file has been read
// without a fault, so that a broken save costs nothing.

// Header-only, and without exceptions, so that this file alone knows of the parser and a program
// that links the library needs nothing more. Debian's pkg-config file asks for the shared library
// instead; its flags are not used here.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/theme.h"
#include "brindlecove/platform/result.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "platform/core/asset_file.h"

namespace brindlecove {
namespace {

namespace fs = std::filesystem;

// Messages are built in one string, not a chain of temporaries.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

constexpr std::uint64_t kMaxThemeFileBytes = std::uint64_t{1} << 20;

constexpr std::array<std::string_view, kThemeRoles> kPartNames = {
    "window", "title-bar", "button",    "checkbox", "radio",   "track",  "knob",      "fill",
    "field",  "list",      "selection", "tab",      "tooltip", "dialog", "focus-ring"};
constexpr std::array<std::string_view, kThemeStates> kStateNames = {
    "normal", "hover", "focused", "checked", "pressed", "disabled"};

constexpr std::string_view kThemeKeys =
    "name, transition, spacing, caption-width, row-height, font";
constexpr std::string_view kPartKeys = "radius, border, padding, picture";
constexpr std::string_view kColorKeys = "fill, border, text";
constexpr std::string_view kPictureKeys = "file, cell, frames, slices, edges, centre";
constexpr std::string_view kFontKeys = "file, size";

template <std::size_t N>
std::string Listed(const std::array<std::string_view, N>& names) {
  std::string text;
  for (std::string_view name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

template <std::size_t N>
std::optional<std::size_t> Find(const std::array<std::string_view, N>& names,
                                std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names.begin());
}

std::string_view Kind(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return "a table";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::date:
      return "a date";
    case toml::node_type::time:
      return "a time";
    case toml::node_type::date_time:
      return "a date and time";
    case toml::node_type::none:
      break;
  }
  return "nothing";
}

// A table's entries in the order the file has them (the parser keeps them by name), so that of
// several faults the first in the file is the one reported.
std::vector<std::pair<const toml::key*, const toml::node*>> InFileOrder(const toml::table& table) {
  std::vector<std::pair<const toml::key*, const toml::node*>> entries;
  for (const auto& [key, node] : table) entries.emplace_back(&key, &node);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    const toml::source_position& pa = a.first->source().begin;
    const toml::source_position& pb = b.first->source().begin;
    return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
  });
  return entries;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
  const bool shortForm = text.size() == 3;
  const std::size_t count = shortForm ? 3 : text.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    if (shortForm) {
      const std::optional<int> digit = HexDigit(text[i]);
      if (!digit) return std::nullopt;
      channels[i] = static_cast<std::uint8_t>(*digit * 17);
    } else {
      const std::optional<int> high = HexDigit(text[2 * i]);
      const std::optional<int> low = HexDigit(text[2 * i + 1]);
      if (!high || !low) return std::nullopt;
      channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
  }
  return Color::Rgba(channels[0], channels[1], channels[2], channels[3]);
}

// "Error while parsing string: ..." reads as "syntax error in string: ...", and the parser's other
// complaints as "syntax error: ...".
std::string SyntaxMessage(std::string_view description) {
  constexpr std::string_view kPrefix = "Error while parsing ";
  if (description.substr(0, kPrefix.size()) == kPrefix)
    return "syntax error in " + std::string(description.substr(kPrefix.size()));
  std::string text(description);
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') text.front() += 'a' - 'A';
  return "syntax error: " + text;
}

// The nodes of a value for all sides, [all], [x, y] or [left, top, right, bottom], as left, top,
// right, bottom; nothing for an array of another length.
std::optional<std::array<const toml::node*, 4>> Sides(const toml::node& node) {
  const toml::array* list = node.as_array();
  if (list == nullptr) return std::array<const toml::node*, 4>{&node, &node, &node, &node};
  switch (list->size()) {
    case 1:
      return std::array<const toml::node*, 4>{list->get(0), list->get(0), list->get(0),
                                              list->get(0)};
    case 2:
      return std::array<const toml::node*, 4>{list->get(0), list->get(1), list->get(0),
                                              list->get(1)};
    case 4:
      return std::array<const toml::node*, 4>{list->get(0), list->get(1), list->get(2),
                                              list->get(3)};
    default:
      return std::nullopt;
  }
}

// A number as the file might have written it.
std::string Shown(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", value);
  return text.data();
}

struct PictureLoad {
  ThemeRole role;
  std::string path;
  int cellWidth = 0;
  int cellHeight = 0;
  int cells = 0;
  toml::source_position at;
  std::string where;
};

struct FontLoad {
  std::string path;
  int size = 0;
  toml::source_position at;
};

// Reads a parsed file over the base theme. Each step answers false once it has recorded a fault.
class Reader {
 public:
  Reader(std::string file, fs::path folder, TTheme theme)
      : file_(std::move(file)), folder_(std::move(folder)), theme_(std::move(theme)) {}

  bool Read(const toml::table& document);
  bool LoadFiles();

  TTheme TakeTheme() { return std::move(theme_); }
  ThemeError TakeError() { return std::move(error_); }

 private:
  bool Fail(const toml::source_position& at, std::string what) {
    error_ =
        ThemeError{file_, static_cast<int>(at.line), static_cast<int>(at.column), std::move(what)};
    return false;
  }
  bool Fail(const toml::node& node, std::string what) {
    return Fail(node.source().begin, std::move(what));
  }
  bool WrongType(const toml::node& node, const std::string& where, std::string_view wanted) {
    return Fail(node,
                where + " must be " + std::string(wanted) + ", not " + std::string(Kind(node)));
  }

  bool ReadPart(ThemeRole role, const std::string& where, const toml::node& node);
  bool ReadState(TGadgetStyle& style, ThemeState state, const std::string& where,
                 const toml::node& node);
  bool ReadPicture(ThemeRole role, const std::string& where, const toml::node& node);
  bool ReadFont(const toml::node& node);

  bool Number(const toml::node& node, const std::string& where, float& out);
  bool Whole(const toml::node& node, const std::string& where, int least, int& out);
  bool Text(const toml::node& node, const std::string& where, std::string& out);
  bool FilePath(const toml::node& node, const std::string& where, std::string& out);
  bool Padding(const toml::node& node, const std::string& where, LayoutPadding& out);
  bool Slices(const toml::node& node, const std::string& where, NineSlice& out);
  bool Fill(const toml::node& node, const std::string& where, SliceFill& out);
  bool Colour(const toml::node& node, const std::string& where, ThemeState state,
              std::optional<Color>& out);

  std::string file_;
  fs::path folder_;
  TTheme theme_;
  ThemeError error_;
  std::vector<PictureLoad> pictures_;
  std::optional<FontLoad> font_;
};

bool Reader::Read(const toml::table& document) {
  for (const auto& [key, node] : InFileOrder(document)) {
    const std::string name(key->str());
    if (name == "name") {
      if (!Text(*node, name, theme_.name)) return false;
    } else if (name == "transition") {
      if (!Number(*node, name, theme_.transition)) return false;
    } else if (name == "spacing") {
      if (!Number(*node, name, theme_.spacing)) return false;
    } else if (name == "caption-width") {
      if (!Number(*node, name, theme_.captionWidth)) return false;
    } else if (name == "row-height") {
      if (!Number(*node, name, theme_.rowHeight)) return false;
    } else if (name == "font") {
      if (!ReadFont(*node)) return false;
    } else if (const std::optional<std::size_t> part = Find(kPartNames, name)) {
      if (!ReadPart(static_cast<ThemeRole>(*part), name, *node)) return false;
    } else {
      return Fail(key->source().begin, "unknown part or key '" + name + "'; the parts are " +
                                           Listed(kPartNames) + "; the keys " +
                                           std::string(kThemeKeys));
    }
  }
  return true;
}

bool Reader::ReadPart(ThemeRole role, const std::string& where, const toml::node& node) {
  const toml::table* table = node.as_table();
  if (table == nullptr) return WrongType(node, where, "a table");
  TGadgetStyle& style = theme_.Style(role);
  for (const auto& [key, value] : InFileOrder(*table)) {
    const std::string name(key->str());
    const std::string inner = Cat({where, ".", name});
    if (name == "radius") {
      if (!Number(*value, inner, style.cornerRadius)) return false;
    } else if (name == "border") {
      if (!Number(*value, inner, style.borderWidth)) return false;
    } else if (name == "padding") {
      if (!Padding(*value, inner, style.padding)) return false;
    } else if (name == "picture") {
      if (!ReadPicture(role, inner, *value)) return false;
    } else if (const std::optional<std::size_t> state = Find(kStateNames, name)) {
      if (!ReadState(style, static_cast<ThemeState>(*state), inner, *value)) return false;
    } else if (value->is_table()) {
      // A table here can only be meant as a state.
      return Fail(key->source().begin, Cat({"unknown state '", name, "' in ", where,
                                            "; the states are ", Listed(kStateNames)}));
    } else {
      return Fail(key->source().begin,
                  Cat({"unknown key '", name, "' in ", where, "; the keys are ", kPartKeys,
                       ", and the states ", Listed(kStateNames)}));
    }
  }
  return true;
}

bool Reader::ReadState(TGadgetStyle& style, ThemeState state, const std::string& where,
                       const toml::node& node) {
  const toml::table* table = node.as_table();
  if (table == nullptr) return WrongType(node, where, "a table");
  ThemeColors& colors = style.states[static_cast<std::size_t>(state)];
  for (const auto& [key, value] : InFileOrder(*table)) {
    const std::string name(key->str());
    const std::string inner = Cat({where, ".", name});
    std::optional<Color>* slot = name == "fill"     ? &colors.fill
                                 : name == "border" ? &colors.border
                                 : name == "text"   ? &colors.text
                                                    : nullptr;
    if (slot == nullptr)
      return Fail(key->source().begin,
                  Cat({"unknown key '", name, "' in ", where, "; the keys are ", kColorKeys}));
    if (!Colour(*value, inner, state, *slot)) return false;
  }
  return true;
}

bool Reader::ReadPicture(ThemeRole role, const std::string& where, const toml::node& node) {
  TGadgetStyle& style = theme_.Style(role);
  if (const auto* word = node.as_string()) {
    if (word->get() != "none")
      return Fail(node,
                  where + " must be a table with a file, or \"none\", not '" + word->get() + "'");
    style.picture = nullptr;
    style.slices.reset();
    return true;
  }
  const toml::table* table = node.as_table();
  if (table == nullptr) return WrongType(node, where, "a table with a file, or \"none\"");

  PictureLoad load{role, {}, 0, 0, 0, node.source().begin, where};
  std::optional<NineSlice> slices;
  const toml::node* frames = nullptr;
  const toml::node* cell = nullptr;
  std::optional<SliceFill> edges;
  std::optional<SliceFill> centre;
  const toml::node* fills = nullptr;  // edges or centre, whichever came first
  bool named = false;
  for (const auto& [key, value] : InFileOrder(*table)) {
    const std::string name(key->str());
    const std::string inner = Cat({where, ".", name});
    if (name == "file") {
      if (!FilePath(*value, inner, load.path)) return false;
      load.at = value->source().begin;
      named = true;
    } else if (name == "cell") {
      const toml::array* size = value->as_array();
      if (size == nullptr || size->size() != 2)
        return Fail(*value, inner + " must be [width, height]");
      if (!Whole(*size->get(0), inner, 1, load.cellWidth) ||
          !Whole(*size->get(1), inner, 1, load.cellHeight))
        return false;
      cell = value;
    } else if (name == "frames") {
      if (!Whole(*value, inner, 1, load.cells)) return false;
      frames = value;
    } else if (name == "slices") {
      slices.emplace();
      if (!Slices(*value, inner, *slices)) return false;
    } else if (name == "edges" || name == "centre") {
      SliceFill fill = SliceFill::kStretch;
      if (!Fill(*value, inner, fill)) return false;
      (name == "edges" ? edges : centre) = fill;
      if (fills == nullptr) fills = value;
    } else {
      return Fail(key->source().begin,
                  Cat({"unknown key '", name, "' in ", where, "; the keys are ", kPictureKeys}));
    }
  }
  if (!named) return Fail(node, where + " needs a file");
  if (frames != nullptr && cell == nullptr)
    return Fail(*frames, where + ".frames needs a cell = [width, height]");
  if (cell != nullptr && load.cells == 0) load.cells = 1;
  if (fills != nullptr && !slices)
    return Fail(*fills, where + ": edges and centre need slices = [left, top, right, bottom]");
  if (slices) {
    slices->edges = edges.value_or(SliceFill::kStretch);
    slices->centre = centre.value_or(SliceFill::kStretch);
  }
  style.slices = slices;
  pictures_.push_back(std::move(load));
  return true;
}

bool Reader::ReadFont(const toml::node& node) {
  if (const auto* word = node.as_string()) {
    if (word->get() != "none")
      return Fail(node, "font must be a table with a file and a size, or \"none\", not '" +
                            word->get() + "'");
    theme_.font = nullptr;
    font_.reset();
    return true;
  }
  const toml::table* table = node.as_table();
  if (table == nullptr) return WrongType(node, "font", "a table with a file and a size");
  FontLoad load{{}, 0, node.source().begin};
  bool named = false;
  bool sized = false;
  for (const auto& [key, value] : InFileOrder(*table)) {
    const std::string name(key->str());
    if (name == "file") {
      if (!FilePath(*value, "font.file", load.path)) return false;
      load.at = value->source().begin;
      named = true;
    } else if (name == "size") {
      if (!Whole(*value, "font.size", 1, load.size)) return false;
      sized = true;
    } else {
      return Fail(key->source().begin,
                  "unknown key '" + name + "' in font; the keys are " + std::string(kFontKeys));
    }
  }
  if (!named) return Fail(node, "font needs a file");
  if (!sized) return Fail(node, "font needs a size, in pixels");
  font_ = std::move(load);
  return true;
}

bool Reader::Number(const toml::node& node, const std::string& where, float& out) {
  double value = 0;
  if (const auto* whole = node.as_integer()) {
    value = static_cast<double>(whole->get());
  } else if (const auto* real = node.as_floating_point()) {
    value = real->get();
  } else {
    return WrongType(node, where, "a number");
  }
  if (!std::isfinite(value))
    return Fail(node, where + " must be a finite number, not " + Shown(value));
  if (value < 0) return Fail(node, where + " must not be negative: " + Shown(value));
  if (value > FLT_MAX) return Fail(node, where + " is too large: " + Shown(value));
  out = static_cast<float>(value);
  return true;
}

bool Reader::Whole(const toml::node& node, const std::string& where, int least, int& out) {
  const auto* whole = node.as_integer();
  if (whole == nullptr) return WrongType(node, where, "a whole number");
  const std::int64_t value = whole->get();
  if (value < 0 && least >= 0)
    return Fail(node, where + " must not be negative: " + std::to_string(value));
  if (value < least)
    return Fail(node, where + " must be at least " + std::to_string(least) + ", not " +
                          std::to_string(value));
  if (value > std::numeric_limits<int>::max())
    return Fail(node, where + " is too large: " + std::to_string(value));
  out = static_cast<int>(value);
  return true;
}

bool Reader::Text(const toml::node& node, const std::string& where, std::string& out) {
  const auto* text = node.as_string();
  if (text == nullptr) return WrongType(node, where, "a string");
  out = text->get();
  return true;
}

bool Reader::FilePath(const toml::node& node, const std::string& where, std::string& out) {
  std::string text;
  if (!Text(node, where, text)) return false;
  if (text.empty()) return Fail(node, where + " must name a file");
  const fs::path named(text);
  out = (named.is_absolute() ? named : folder_ / named).lexically_normal().string();
  return true;
}

bool Reader::Padding(const toml::node& node, const std::string& where, LayoutPadding& out) {
  const std::optional<std::array<const toml::node*, 4>> sides = Sides(node);
  if (!sides)
    return Fail(node, where + " must be a number, [all], [x, y] or [left, top, right, bottom]");
  std::array<float, 4> values{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!Number(*(*sides)[i], where, values[i])) return false;
  }
  out = LayoutPadding{values[0], values[1], values[2], values[3]};
  return true;
}

bool Reader::Slices(const toml::node& node, const std::string& where, NineSlice& out) {
  const std::optional<std::array<const toml::node*, 4>> sides = Sides(node);
  if (!sides)
    return Fail(node,
                where + " must be a whole number, [all], [x, y] or [left, top, right, bottom]");
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!Whole(*(*sides)[i], where, 0, values[i])) return false;
  }
  out.left = values[0];
  out.top = values[1];
  out.right = values[2];
  out.bottom = values[3];
  return true;
}

bool Reader::Fill(const toml::node& node, const std::string& where, SliceFill& out) {
  std::string word;
  if (!Text(node, where, word)) return false;
  if (word == "stretch") {
    out = SliceFill::kStretch;
  } else if (word == "tile") {
    out = SliceFill::kTile;
  } else {
    return Fail(node, where + " must be \"stretch\" or \"tile\", not '" + word + "'");
  }
  return true;
}

bool Reader::Colour(const toml::node& node, const std::string& where, ThemeState state,
                    std::optional<Color>& out) {
  std::string text;
  if (!Text(node, where, text)) return false;
  const bool normal = state == ThemeState::kNormal;
  if (text == (normal ? "none" : "normal")) {
    out.reset();
    return true;
  }
  if (text == "none")
    return Fail(node, where +
                          ": only the normal state's colours can be \"none\"; \"normal\" "
                          "gives this state the normal state's");
  if (text == "normal") return Fail(node, where + ": the normal state cannot take its own colour");
  const std::optional<Color> color = ParseColor(text);
  if (!color)
    return Fail(node,
                where + " is not a colour: '" + text + "' (write #rgb, #rrggbb or #rrggbbaa)");
  out = color;
  return true;
}

bool Reader::LoadFiles() {
  if (pictures_.empty() && !font_) return true;
  ToolkitPlatform* platform = InstalledPlatform();
  for (const PictureLoad& load : pictures_) {
    ImageRef picture = platform == nullptr ? nullptr
                                           : platform->LoadImageFile(load.path, load.cellWidth,
                                                                     load.cellHeight, load.cells);
    if (!picture)
      return Fail(load.at, load.where + ": the picture '" + load.path + "' did not load");
    theme_.Style(load.role).picture = std::move(picture);
  }
  if (font_) {
    FontRef font = platform == nullptr ? nullptr : platform->LoadFontFile(font_->path, font_->size);
    if (!font) return Fail(font_->at, "font: the font '" + font_->path + "' did not load");
    theme_.font = std::move(font);
  }
  return true;
}

}  // namespace

ThemeLoad LoadThemeFile(const std::string& path, const TTheme& base) {
  ThemeLoad result;
  // Only an ordinary file of a sane size: the watcher reads it every time it changes, in the
  // middle of a frame, and a FIFO or a device must not stall the program.
  AssetFileRules rules;
  rules.maxBytes = kMaxThemeFileBytes;
  const Result<std::vector<std::uint8_t>> bytes = ReadAssetFile(path, rules);
  if (!bytes) {
    result.error = ThemeError{path, 0, 0, "cannot read the theme file: " + bytes.reason()};
    return result;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  toml::parse_result parsed = toml::parse(text, std::string_view(path));
  if (!parsed) {
    const toml::parse_error& error = parsed.error();
    result.error = ThemeError{path, static_cast<int>(error.source().begin.line),
                              static_cast<int>(error.source().begin.column),
                              SyntaxMessage(error.description())};
    return result;
  }
  Reader reader(path, fs::path(path).parent_path(), base);
  if (!reader.Read(parsed.table()) || !reader.LoadFiles()) {
    result.error = reader.TakeError();
    return result;
  }
  result.theme = reader.TakeTheme();
  return result;
}

}  // namespace brindlecove
