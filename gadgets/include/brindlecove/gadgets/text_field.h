// A single-line text field that edits: caret, selection, clipboard, undo, scrolling, a password
// mask and a placeholder, in a proportional font.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

class TextEdit;
struct EditCommand;

// Made by CreateTextField, then InitTextField. A press gives it the keyboard focus (focus.h) and
// places the caret; it edits while it has the focus. Positions are counted in code points.
class BRINDLECOVE_GADGETS_EXPORT TTextField : public TGadget {
 public:
  TTextField();
  ~TTextField() override;

  void Update(int hitCount) override;
  void Draw() override;
  Vector2 ContentSize() const override;
  bool TakesFocus() const override;
  bool TakeKey(const KeyboardEvent& event) override;
  void FocusChanged(bool focused) override;
  // A pad's confirm button: opens an on-screen keyboard (on_screen_keyboard.h) that types into
  // the field; nothing while it is disabled or before InitTextField.
  bool TakePadConfirm() override;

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
  // Where the text is drawn: inside the border, less padding at the left and right.
  GadgetRect TextArea() const;
  // How far the text is scrolled to the left, in pixels.
  float ScrollOffset() const { return scroll_; }

  // A field at (x, y), w x h, attached to newParent if given: a dark fill with a light border, or
  // the picture given in their place. It takes nothing until InitTextField.
  static std::shared_ptr<TTextField> CreateTextField(float x, float y, float w, float h,
                                                     ImageRef image,
                                                     const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a one-line field holding the text (up to kMadeMaxLength code points, or the
  // text's length when longer), with the caption beside it.
  static Made<TTextField> Make(std::string_view caption, std::string_view text = {});
  static constexpr int kMadeMaxLength = 4096;
  // Two-way, in UTF-8: the field shows the variable, which must outlive it. Each Update first
  // takes what the program set (as SetText: without OnChange), and writes back what the field
  // kept of it; every edit writes the variable before OnChange runs. Returns the field, for
  // chaining.
  TTextField& Bind(std::string& text);

  FontRef font;  // null: the current font
  // Set (UTF-8, one character such as "*" or "\u2022"): shown in place of each character, and
  // copying and cutting are refused.
  std::string mask;
  TBackground background = TBackground::OfColors(Color::Rgb(24, 27, 33), Color::Rgb(150, 158, 172));
  int padding = 4;  // between the edges and the text
  Color textColor = Color::Rgb(255, 255, 255);
  Color placeholderColor = Color::Rgb(130, 136, 150);
  Color selectionColor = Color::Rgb(60, 100, 170);
  int caretBlinkFrames = 30;  // shown this many frames, hidden as many; 0: always shown
  TSignal OnChange;           // after every edit that changed the text
  TSignal OnSubmit;           // Enter; while unset, Enter goes to the window's default button

 protected:
  // Disabled, focused, hover or normal: a press shows as the focus it gives.
  ThemeState LookState() const override;

 private:
  struct PointerPress {
    int frame = -1000;  // frame_ of the last press that did not select a word
    float x = 0;
    float y = 0;
    bool dragging = false;
  };

  void TakeBound();
  bool RunKey(const EditCommand& command);
  void Press(float px, float py);
  void Changed(bool changed);
  void CaretMoved();
  // The caret stops of the text as shown (masked or not), one per UTF-16 unit of the text and
  // one after it, measured again only when the text, font or mask changed.
  const std::vector<int>& Stops();
  int UnitNear(float px);
  void Layout(float composingWidth);
  void TellInputRect();
  std::u16string Composing() const;
  float LineHeight() const;
  float TextTop() const;
  bool CaretBlink();
  // The colours the text is drawn in: the fields' own, or the theme's.
  struct Ink {
    Color text;
    Color placeholder;
    Color selection;
    Color selectedText;
  };
  // The built-in look: the kField box for the state, the text in its colour over kSelection.
  void DrawThemed();
  // What lies inside the box: the placeholder, or the selection, the text and the caret.
  void DrawContent(const Ink& ink);
  // The font the text is measured and drawn in: font, or the theme's with the built-in look.
  FontRef TextFont() const;
  void DrawSelection(float x, float y, Color color);
  void DrawLine(float x, float y, const std::u16string& composing, float composingWidth,
                Color color);
  void DrawRun(int from, int to, float x, float y);

  std::unique_ptr<TextEdit> edit_;
  std::u16string placeholder_;
  int maxLength_ = 0;  // 0 until InitTextField
  std::vector<int> stops_;
  std::uint64_t revision_ = 1;  // counts changes of the text
  std::uint64_t measuredRevision_ = 0;
  const void* measuredFont_ = nullptr;
  std::string measuredMask_;
  float scroll_ = 0;
  int frame_ = 0;       // counts updates, for telling a second press from a new one
  int blinkFrame_ = 0;  // frames drawn since the caret last moved
  PointerPress press_;
  std::optional<std::array<int, 4>> inputRect_;  // last told to SetTextInputRect
  std::string* bound_ = nullptr;
};

}  // namespace brindlecove
