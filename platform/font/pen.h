// Moving the pen along a line of text glyph by glyph, the one place where advances and kerning
// add up, so that drawing, measuring and caret stops cannot disagree.
#pragma once

#include "brindlecove/platform/font.h"

namespace brindlecove {

class Pen {
 public:
  explicit Pen(const TImageFont& font) : font_(font) {}

  // The glyph for code, drawn at GlyphX(), with the pen moved past it; null when the font has
  // none, which leaves the pen where it was and the pair with the next glyph unbroken.
  const Glyph* Step(char32_t code) {
    const Glyph* glyph = font_.Find(code);
    if (glyph == nullptr) return nullptr;
    glyphX_ = x_ + font_.Kerning(previous_, code);
    x_ = glyphX_ + glyph->advance;
    previous_ = code;
    return glyph;
  }
  int GlyphX() const { return glyphX_; }
  // The width of what was stepped over.
  int X() const { return x_; }

 private:
  const TImageFont& font_;
  char32_t previous_ = 0;  // no font has a glyph, nor a pair, for 0
  int x_ = 0;
  int glyphX_ = 0;
};

}  // namespace brindlecove
