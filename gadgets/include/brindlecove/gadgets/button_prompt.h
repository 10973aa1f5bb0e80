// A button prompt: the key or pad button that does an action, as a badge, with a caption beside
// it, showing the pad's button after a pad was used last and the key otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/pad.h"

namespace brindlecove {

// The actions a prompt shows, each with a default key and pad button: confirm is Enter and the
// south button, back Escape and east, alternate Space and west, option Tab and north, the
// previous tab Q and the left shoulder, the next tab E and the right shoulder.
enum class PromptAction : std::uint8_t {
  kConfirm,
  kBack,
  kAlternate,
  kOption,
  kPreviousTab,
  kNextTab
};
// How pad buttons are named: Xbox's letters (A, B, X, Y, LB, RB) or PlayStation's shapes and
// names (cross, circle, square, triangle, L1, R1).
enum class PadStyle : std::uint8_t { kXbox, kPlayStation };

// Made by CreateButtonPrompt, then InitButtonPrompt. The badge is at the gadget's left and the
// caption gap pixels to its right, both centred in its height. Each frame it asks the platform
// which device was used last (LastInputDevice) and shows the pad button's glyph after a pad, the
// key's name in a key cap otherwise. With the built-in look the badge is a round button for a
// pad's face buttons and a rounded box otherwise, in the button's colours; without it, the badge
// is the picture stretched (or a one-pixel frame without one) and its text. It takes no pointer.
class BRINDLECOVE_GADGETS_EXPORT TButtonPrompt : public TGadget {
 public:
  TButtonPrompt();

  void Update(int hitCount) override;
  void Draw() override;
  // The action, with its default key and pad button, and the caption (UTF-8; empty: none).
  virtual void InitButtonPrompt(PromptAction newAction, std::string_view newCaption = {});
  virtual void SetCaption(std::string_view newCaption);
  std::string Caption() const;
  PromptAction Action() const { return action_; }
  // Whether it shows the pad's button now: a pad was used last.
  bool ShowsPad() const;
  // The badge's text now (UTF-8): the key's name or the pad button's; a PlayStation face button's
  // name ("Cross") is drawn as its shape by the built-in look.
  std::string Glyph() const;
  // Where the badge and the caption lie on the canvas.
  GadgetRect BadgeRect() const;
  GadgetRect CaptionRect() const;
  // The badge, the gap and the caption side by side, as high as the higher of badge and text.
  Vector2 ContentSize() const override;
  // The base's look, and what is shown: the device, glyph, caption, font, colour and gap.
  void AddLook(LookKey& look) const override;

  // A key's short name: "Enter", "Esc", "Space", "Tab", "Bksp", the letter or digit, "F1", the
  // arrows' and paging keys' names; "?" for a key it does not name.
  static std::string KeyName(int key);
  // The pad button's name in the style: "A", "LB", "Start"; "Cross", "L1", "Options".
  static std::string PadButtonName(PadButton button, PadStyle style);
  // The action's defaults.
  static int DefaultKey(PromptAction action);
  static PadButton DefaultPadButton(PromptAction action);

  // A prompt at (x, y), w x h; a picture given is drawn behind the badge when it has no built-in
  // look. InitButtonPrompt follows.
  static std::shared_ptr<TButtonPrompt> CreateButtonPrompt(
      float x, float y, float w, float h, ImageRef image,
      const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: the prompt of the action with its caption, drawn by the prompt itself.
  static Made<TButtonPrompt> Make(PromptAction action, std::string_view caption = {});

  int key = 0;  // the key shown, in virtual-key numbering (keys.h); InitButtonPrompt's default
  PadButton padButton = PadButton::kSouth;  // the pad button shown; InitButtonPrompt's default
  PadStyle padStyle = PadStyle::kXbox;
  FontRef font;                // the badge's and caption's; null: the current font
  std::optional<Color> color;  // the caption's and, without the built-in look, the badge's
  float gap = 6;               // between badge and caption

 private:
  void DrawThemed();
  // The badge's text size and its room around it.
  Vector2 BadgeSize() const;
  Vector2 CaptionSize() const;
  // A PlayStation face button, drawn as a shape by the built-in look.
  bool ShapedGlyph() const;
  bool RoundBadge() const;

  PromptAction action_ = PromptAction::kConfirm;
  std::u16string caption_;
};

}  // namespace brindlecove
