// A single-line text field that edits: caret, selection, clipboard, undo, scrolling, a password
// mask and a placeholder, in a proportional font.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

// Made by CreateTextField, then InitTextField. A press gives it the keyboard focus (focus.h) and
// places the caret; it edits while it has the focus. Positions are counted in code points.
class BRINDLECOVE_GADGETS_EXPORT TTextField : public TGadget {
 public:
  void Update(int hitCount) override;
  void Draw() override;
  Vector2 ContentSize() const override;
  bool TakesFocus() const override;
  bool TakeKey(const KeyboardEvent& event) override;
  void FocusChanged(bool focused) override;

  // Starts empty, taking at most maxLength code points (at least 1).
  virtual void InitTextField(int maxLength);
  // The text in UTF-8.
  std::string Text() const;
  // Replaces the text with as much of the UTF-8 text as fits (each ill-formed sequence one U+FFFD,
  // line breaks and other control characters left out), caret at the end; forgets the undo
  // history and calls no callback.
  void SetText(std::string_view text);
  // Shown, dimmed, while the text is empty and the field has no focus.
  void SetPlaceholder(std::string_view text);
  std::string Placeholder() const;
  std::string SelectedText() const;
  int Caret() const;
  int Anchor() const;  // the selection's other end; the caret when nothing is selected
  // Selects from anchor to caret (clamped to the text).
  void SetSelection(int anchor, int caret);
  int MaxLength() const;

  // A field at (x, y), w x h; it takes nothing until InitTextField.
  static std::shared_ptr<TTextField> CreateTextField(float x, float y, float w, float h,
                                                     const std::shared_ptr<TGadget>& newParent);

  FontRef font;  // null: the current font
  // Set (UTF-8, one character such as "*" or "\u2022"): shown in place of each character, and
  // copying and cutting are refused.
  std::string mask;
  TBackground background;  // CreateTextField sets a dark fill and a light border
  int padding = 4;         // between the edges and the text
  Color textColor = Color::Rgb(255, 255, 255);
  Color placeholderColor = Color::Rgb(130, 136, 150);
  Color selectionColor = Color::Rgb(60, 100, 170);
  int caretBlinkFrames = 30;  // shown this many frames, hidden as many; 0: always shown
  TGadgetCallback OnChange;   // after every edit that changed the text
  TGadgetCallback OnSubmit;   // Enter; while unset, Enter goes to the window's default button
};

}  // namespace brindlecove
