// A modal dialog: a window on the popup layer that takes all input while open, with a row of
// buttons that close it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/platform/refs.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Made by CreateDialog, then InitDialog, filled through Body() and AddButton, then shown with Open.
// While open it is the popup layer's modal popup: every other window sees no press, no hover and
// no typing. It is centred on the canvas every frame, at the size it was given or its ContentSize
// where that is larger. It draws a filled panel with a border, and a title bar once InitDialog
// gives it a title; those fields may be changed.
class BRINDLECOVE_GADGETS_EXPORT TDialog : public TPanel {
 public:
  using CloseCallback = std::function<void(TDialog& dialog, int button)>;

  // Fit, then the panel's Update. With the built-in look, the buttons drawn from no strip take
  // it too.
  void Update(int hitCount) override;
  // The title (UTF-8) in the title bar, which is as high as the current font's text and padding.
  virtual void InitDialog(std::string_view title);
  // The window's (default and cancel buttons); then, open and without a cancel button, Escape
  // closes it with -1.
  bool AnswerKey(const KeyboardEvent& event) override;
  // A push button with the caption in the row at the bottom, numbered from 0 in the order added;
  // pressing it closes the dialog with its number. The strip's frame 1 is its hover frame when
  // the strip has three frames or more.
  virtual std::shared_ptr<TButton> AddButton(std::string_view caption, ImageRef strip);
  // The button of that number; null past the last.
  std::shared_ptr<TButton> Button(int number) const;
  // The button (by AddButton number) that Enter presses, and the one that Escape presses, while
  // the focus is in the dialog or on nothing; a number past the last names none. Without a cancel
  // button Escape closes the dialog with -1.
  void SetDefaultButton(int number);
  void SetCancelButton(int number);
  // Where the program puts its gadgets; it has a column layout.
  std::shared_ptr<TPanel> Body() const { return body_; }
  // Fits the dialog and shows it as the popup layer's modal popup, above every other one; the
  // focus, when it moves in, goes to the default button first. With the built-in look, the buttons
  // drawn from no strip take it too.
  virtual void Open();
  // Takes it off the layer, then calls OnClose with the button (-1: closed some other way); a
  // dialog that is not open ignores it.
  virtual void Close(int button);
  // Sizes the dialog to the size given to CreateDialog or its ContentSize where that is larger,
  // centres it on a canvas of known size and lays out its body and buttons.
  virtual void Fit();
  bool IsOpen() const;
  // The button of the last Close; -1 before any.
  int ClosedBy() const { return closedBy_; }

  // A closed dialog of w x h (at least its content), with its body and its row of buttons; it is
  // centred as it opens, and x and y hold only until then. A picture given is its background's,
  // in place of the fill and border. newParent is for a dialog that should follow a gadget while
  // the canvas's size is unknown; usually null.
  static std::shared_ptr<TDialog> CreateDialog(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);

  CloseCallback OnClose;

 protected:
  // kDialog: the built-in look draws the dialog's frame in the dialog's style.
  ThemeRole FrameRole() const override;
  // What CreateDialog gives a new dialog after InitGadget: the size asked for, the background,
  // the body and the row of buttons. For a type derived from TDialog, made by CreateGadget.
  void MakeParts(float w, float h, ImageRef image);

 private:
  // Gives the built-in look, when the dialog has it, to its buttons that have no strip.
  void ShareLook();

  std::shared_ptr<TPanel> body_;
  std::shared_ptr<TPanel> buttonRow_;
  Vector2 given_ = Vector2::Create();              // the size asked for
  std::vector<std::shared_ptr<TButton>> buttons_;  // by number
  int closedBy_ = -1;
};

inline constexpr int kDialogOk = 0;
inline constexpr int kDialogCancel = 1;

// An open dialog showing the message, wrapped to the dialog's width, with "OK" (kDialogOk, the
// default button) and "Cancel" (kDialogCancel, the cancel button) drawn from the strip.
BRINDLECOVE_GADGETS_EXPORT std::shared_ptr<TDialog> OpenMessageDialog(
    std::string_view title, std::string_view message, const ImageRef& buttonStrip,
    TDialog::CloseCallback onClose);

}  // namespace brindlecove
