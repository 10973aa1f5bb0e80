// Moving the pen along a line of text glyph by glyph, the one place where advances and kerning
// add up, so that drawing, measuring and caret stops cannot disagree.
#pragma once

#include "brindlecove/platform/font.h"

namespace brindlecove {

class Pen {
 public:
  explicit Pen(const TImageFont& font) : font_(font), holder_(&font) {}

  // The glyph for code, drawn at GlyphX(), with the pen moved past it; null when neither the font
  // nor a fallback has one, which leaves the pen where it was and the pair with the next glyph
  // unbroken. Kerning applies between two glyphs of the font itself.
  const Glyph* Step(char32_t code) {
    const TImageFont* holder = &font_;
    const Glyph* glyph = font_.Find(code);
    if (glyph == nullptr) {
      for (const FontRef& fallback : font_.fallbacks) {
        if (fallback == nullptr || fallback.get() == &font_) continue;
        glyph = fallback->Find(code);
        if (glyph != nullptr) {
          holder = fallback.get();
          break;
        }
      }
      if (glyph == nullptr) return nullptr;
    }
    glyphX_ = x_ + (holder == &font_ ? font_.Kerning(previous_, code) : 0);
    x_ = glyphX_ + glyph->advance;
    previous_ = holder == &font_ ? code : 0;
    holder_ = holder;
    return glyph;
  }
  int GlyphX() const { return glyphX_; }
  // The font that holds the last glyph, and how far its glyphs move down onto the line's baseline.
  const TImageFont& Holder() const { return *holder_; }
  int BaselineShift() const { return font_.ascender - holder_->ascender; }
  // The width of what was stepped over.
  int X() const { return x_; }

 private:
  const TImageFont& font_;
  const TImageFont* holder_;
  char32_t previous_ = 0;  // no font has a glyph, nor a pair, for 0
  int x_ = 0;
  int glyphX_ = 0;
};

}  // namespace brindlecove
