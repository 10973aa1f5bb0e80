// An on-screen keyboard: a modal dialog of key buttons that types into a text field, for a player
// with a pad and no keyboard.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

// Made by CreateOnScreenKeyboard, then InitOnScreenKeyboard, then shown with Open. A line at the
// top shows the field's text (masked as the field masks it); below it, rows of keys: the digits
// and Backspace, the letters a to z, Shift and Space, and OK in the dialog's row of buttons. A key
// types into the field by the field's own editing, as a keyboard would, so its length limit,
// mask and undo hold. Shift turns capitals on and off, and the letters' captions follow. OK closes
// the keyboard with kDialogOk and then gives the field Enter (its OnSubmit runs, when set);
// Escape, or the pad's back button, closes it with -1. Either way the field keeps what was typed,
// and the focus goes back to it. Keys are at most 36 pixels square, smaller on a narrow canvas so
// that the keyboard fits its width.
class BRINDLECOVE_GADGETS_EXPORT TOnScreenKeyboard : public TDialog {
 public:
  // Closes the keyboard once its field is gone; shows the field's text; then the dialog's.
  void Update(int hitCount) override;
  // Sizes the keys to the canvas's width, then the dialog's.
  void Fit() override;
  // The dialog's; with kDialogOk, the field then takes Enter.
  void Close(int button) override;
  // The field that the keys type into, held weakly; the keys and the line are made here.
  virtual void InitOnScreenKeyboard(const std::shared_ptr<TTextField>& field);
  std::shared_ptr<TTextField> Field() const { return field_.lock(); }
  // The key that types the character: 'a' to 'z' (typing a capital while shifted), '0' to '9', or
  // ' '; null for any other.
  std::shared_ptr<TButton> Key(char character) const;
  std::shared_ptr<TButton> ShiftKey() const { return shift_; }
  std::shared_ptr<TButton> BackspaceKey() const { return backspace_; }
  // Whether the letters type capitals; Shift flips it.
  bool Shifted() const { return shifted_; }
  void SetShifted(bool shifted);

  // A closed keyboard; w and h are its least size and x and y hold until it opens, as for
  // CreateDialog. A picture given is its background's.
  static std::shared_ptr<TOnScreenKeyboard> CreateOnScreenKeyboard(
      float x, float y, float w, float h, ImageRef image,
      const std::shared_ptr<TGadget>& newParent);

  static constexpr float kKeySide = 36;    // a key's side where the canvas has room
  static constexpr float kKeySpacing = 4;  // between keys and between rows

 private:
  struct PlacedKey {
    std::shared_ptr<TButton> button;
    std::shared_ptr<TPanel> row;
    float keys = 1;      // its width, in keys
    char character = 0;  // what it types; 0 for Shift and Backspace
  };
  // A row of keys across the body, centred.
  std::shared_ptr<TPanel> AddRow();
  std::shared_ptr<TButton> AddKey(const std::shared_ptr<TPanel>& row, std::string_view caption,
                                  float keys, char character, ButtonKind kind);
  void AddCharacters(const std::shared_ptr<TPanel>& row, std::string_view characters);
  void Type(char character);
  void Press(const KeyboardEvent& event);
  void ShowCaptions();

  std::weak_ptr<TTextField> field_;
  std::shared_ptr<TTextField> line_;  // shows the text; never initialised, so it takes nothing
  std::vector<PlacedKey> keys_;
  std::shared_ptr<TButton> shift_;
  std::shared_ptr<TButton> backspace_;
  bool shifted_ = false;
};

// Makes, initialises and opens a keyboard with the built-in look for the field; the popup layer
// holds it while it is open. A text field opens one on a pad's confirm button (TakePadConfirm).
BRINDLECOVE_GADGETS_EXPORT std::shared_ptr<TOnScreenKeyboard> OpenOnScreenKeyboard(
    const std::shared_ptr<TTextField>& field);

}  // namespace brindlecove
