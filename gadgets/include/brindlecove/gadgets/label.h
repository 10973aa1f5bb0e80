// A label: text in a font and colour, placed in its rectangle; it needs no picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

enum class LabelAlign : std::uint8_t { kLeft, kCentre, kRight };
enum class LabelVAlign : std::uint8_t { kTop, kMiddle, kBottom };

// Made by CreateLabel, then InitLabel. Each '\n' starts a line; with wrap set, lines also break
// to fit the width where Unicode allows a line break (after spaces and hyphens, between CJK
// characters), and a word wider than it breaks between characters. Every line is placed by
// align, and the block of lines by valign, on whole pixels, over the picture (frame 0 of gfx,
// stretched) when it has one. In a font that shapes (kFontShaping), a right-to-left line takes
// the other side: kLeft places it at the right, kRight at the left. A label is hit-tested like
// every gadget (state, OnClick, a tooltip) while enabled and visible.
class BRINDLECOVE_GADGETS_EXPORT TLabel : public TGadget {
 public:
  TLabel();

  void Update(int hitCount) override;
  void Draw() override;
  // Sets the text (UTF-8) and the alignments.
  virtual void InitLabel(std::string_view newText, LabelAlign newAlign = LabelAlign::kLeft,
                         LabelVAlign newVAlign = LabelVAlign::kTop);
  // UTF-8; an ill-formed sequence becomes U+FFFD.
  virtual void SetText(std::string_view newText);
  std::string Text() const;
  // The lines as drawn, in the label's font.
  std::u16string_view Text16() const { return text_; }
  // The widest line by the lines' height; with wrap, the lines at the present width.
  Vector2 ContentSize() const override;
  // The base's look, and the text, font, colour, alignments and wrap.
  void AddLook(LookKey& look) const override;

  // A label at (x, y), w x h, over the picture if one is given, attached to newParent if given;
  // InitLabel follows.
  static std::shared_ptr<TLabel> CreateLabel(float x, float y, float w, float h, ImageRef image,
                                             const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: the text, left-aligned and vertically centred.
  static Made<TLabel> Make(std::string_view text);

  FontRef font;                // null: the current font
  std::optional<Color> color;  // unset: the current colour
  LabelAlign align = LabelAlign::kLeft;
  LabelVAlign valign = LabelVAlign::kTop;
  std::uint8_t wrap = 0;  // 1: lines break to fit the width

 protected:
  // Disabled or normal: a label shows no press, switch or hover.
  ThemeState LookState() const override;

 private:
  // The built-in look: the text in the kWindow style's text colour for the state (color, when set,
  // while enabled), in the theme's font when it has one.
  void DrawThemed();
  // Each line placed by the alignments, in the current font and colour.
  void DrawLines();
  // The font the text is measured and drawn in: font, or the theme's with the built-in look.
  FontRef TextFont() const;
  // The lines in the current font.
  std::vector<std::u16string> Lines() const;

  std::u16string text_;
};

}  // namespace brindlecove
