// What the built-in looks of several gadget types draw with: the canvas's theme and painter, and
// text placed in a rectangle in a style's colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/theme.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/theme/painter.h"

namespace brindlecove::look {

inline const TGadgetStyle& Style(ThemeRole role) {
  return FrameContext().Theme().Style(role);
}

inline TPainter& Painter() {
  return FrameContext().Painter();
}

// A style's picture strip has a frame per state, in the order of ThemeState.
inline int PictureFrame(ThemeState state) {
  return static_cast<int>(state);
}

inline GadgetRect Inset(const GadgetRect& rect, float by) {
  return {rect.x + by, rect.y + by, std::max(0.0F, rect.width - 2 * by),
          std::max(0.0F, rect.height - 2 * by)};
}

inline GadgetRect Inset(const GadgetRect& rect, const LayoutPadding& padding) {
  return {rect.x + padding.left, rect.y + padding.top,
          std::max(0.0F, rect.width - padding.left - padding.right),
          std::max(0.0F, rect.height - padding.top - padding.bottom)};
}

// The theme's font while it lasts; without one, the gadget's own (null: the current font). The
// font and colour in force before come back as it ends.
class TextScope {
 public:
  TextScope(const FontRef& own, std::optional<Color> color)
      : font_(FrameContext().Theme().font ? FrameContext().Theme().font : own), color_(color) {}

 private:
  FontScope font_;
  ColorScope color_;
};

enum class Align : std::uint8_t { kLeft, kCentre, kRight };

// One line of text in the rectangle: centred in its height, placed across it by align, on whole
// canvas units so that glyphs stay sharp.
inline void DrawText(std::u16string_view text, const GadgetRect& rect, Align align,
                     std::optional<Color> color, const FontRef& own = nullptr) {
  if (text.empty()) return;
  const TextScope scope(own, color);
  ToolkitPlatform& platform = ActivePlatform();
  const auto width = static_cast<float>(platform.TextWidth(text));
  const auto height = static_cast<float>(platform.TextHeight());
  float x = rect.x;
  if (align == Align::kCentre) x = rect.x + (rect.width - width) / 2;
  if (align == Align::kRight) x = rect.x + rect.width - width;
  platform.DrawText(text, std::floor(x), std::floor(rect.y + (rect.height - height) / 2));
}

// A round part in a style's colours: a disc in the border colour, and one in the fill colour
// borderWidth inside it.
inline void DrawDisc(const GadgetRect& rect, const TGadgetStyle& style, const ThemeColors& colors) {
  const float band = colors.border && style.borderWidth > 0 ? style.borderWidth : 0;
  if (band > 0) Painter().FillDisc(rect, *colors.border);
  if (colors.fill) Painter().FillDisc(Inset(rect, band), *colors.fill);
}

// The font that TextScope makes current for a gadget's own one: what the gadget measures its text
// in while it has the built-in look. Null: the current font.
inline FontRef Font(const FontRef& own) {
  const FontRef& theme = FrameContext().Theme().font;
  return theme ? theme : own;
}

// Part of the way from one colour to another: a shade that is neither, such as placeholder text
// between the text and the box behind it.
inline Color Mix(Color from, Color to, float share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (b - a) * share));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// A box whose top corners are round and bottom ones square, as a title bar or a tab is: drawn a
// radius taller and cut off at the rectangle's bottom, its border with it.
inline void DrawTopRoundedBox(const GadgetRect& rect, const TGadgetStyle& style,
                              const ThemeColors& colors, int pictureFrame = 0) {
  const ClipScope clip(rect);
  Painter().DrawStyledBox({rect.x, rect.y, rect.width, rect.height + style.cornerRadius}, style,
                          colors, pictureFrame);
}

}  // namespace brindlecove::look
