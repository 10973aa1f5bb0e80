// A multi-line text input: takes typed characters while it has the focus and draws them on a
// fixed character grid.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/gadget.h"

namespace brindlecove {

class TInput : public TGadget {
 public:
  void Update(int hitCount) override;
  void Draw() override;
  virtual void SetFont(FontRef newFont);
  // Starts a new, empty buffer; negative limits count as 0.
  virtual void InitInput(int newMaxChars, int newMaxLines);

  static std::shared_ptr<TInput> CreateInput(float x, float y, float w, float h, ImageRef image,
                                             const std::shared_ptr<TGadget>& newParent);

  // One UTF-16 unit or "\n" per element below currChar, "" from there on; maxChars + 1 elements.
  std::vector<std::u16string> text;
  std::uint8_t autoBreak = 1;
  FontRef font;   // null: the current font
  int fontX = 0;  // character cell
  int fontY = 0;
  int maxChars = 0;
  int maxLines = 0;  // the most line breaks that Enter may insert
  int currChar = 0;
  int currLine = 0;

 private:
  void MeasureCell();
  void TakeKey();
  void InsertBreak();
  void Append(std::initializer_list<char16_t> units);  // all of them or, when they do not fit, none
  void RemoveLast();

  std::vector<int> enterBreaks_;  // where Enter put a break, in the order it did
};

}  // namespace brindlecove
