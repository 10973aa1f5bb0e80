/*
 * Turns key events into editing commands and carries out those that work alike in a field and an
 * input. EditCommandFor looks only at the event: typed text first, then the editing keys, and last
 * the Ctrl shortcuts. RunEditCommand applies the result to the text and returns the change; moves,
 * copies and commands left to the gadget return a default one. Left and Right take a detour
 * through the drawn positions of the line when the text has right-to-left characters.
 */
#include "gadgets/text/edit_keys.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_boundaries.h"

namespace brindlecove {
namespace {

// True when any of the wanted bits is set; other modifiers held at the same time don't matter.
bool Holds(KeyModifiers modifiers, KeyModifiers wanted) {
  return (static_cast<int>(modifiers) & static_cast<int>(wanted)) != 0;
}

// Expects Ctrl to be held already. With Shift only Z has a meaning, so Ctrl+Shift+V is not a
// paste.
EditAction ShortcutAction(int key, bool shift) {
  if (shift) return key == KeyLetter('Z') ? EditAction::kRedo : EditAction::kNone;
  switch (key) {
    case KeyLetter('A'):
      return EditAction::kSelectAll;
    case KeyLetter('C'):
      return EditAction::kCopy;
    case KeyLetter('X'):
      return EditAction::kCut;
    case KeyLetter('V'):
      return EditAction::kPaste;
    case KeyLetter('Z'):
      return EditAction::kUndo;
    case KeyLetter('Y'):
      return EditAction::kRedo;
    default:
      return EditAction::kNone;
  }
}

// The editing keys proper take Ctrl and Shift in any mix.
EditAction KeyAction(int key, bool ctrl) {
  switch (key) {
    case kKeyLeft:
      return ctrl ? EditAction::kWordLeft : EditAction::kLeft;
    case kKeyRight:
      return ctrl ? EditAction::kWordRight : EditAction::kRight;
    case kKeyHome:
      return ctrl ? EditAction::kTextStart : EditAction::kLineStart;
    case kKeyEnd:
      return ctrl ? EditAction::kTextEnd : EditAction::kLineEnd;
    case kKeyUp:
      return EditAction::kUp;
    case kKeyDown:
      return EditAction::kDown;
    case kKeyBackspace:
      return ctrl ? EditAction::kDeleteWordBackward : EditAction::kDeleteBackward;
    case kKeyDelete:
      return ctrl ? EditAction::kDeleteWordForward : EditAction::kDeleteForward;
    case kKeyEnter:
      return EditAction::kEnter;
    default:
      return EditAction::kNone;
  }
}

// Its own undo step, even one character that would otherwise join the typing around it. Reads a
// code point past what may fit, so that the edit sees whether its cut would split a cluster.
EditChange Paste(TextEdit& edit, std::size_t units) {
  // Two units, since a code point outside the basic plane is a surrogate pair.
  constexpr std::size_t kOneMore = 2;
  const std::u16string pasted = ActivePlatform().ClipboardTextUpTo(units + kOneMore);
  // This call parts the paste from the typing before it, the one after the insertion from the
  // typing that follows.
  edit.EndUndoGroup();
  const EditChange change = edit.Insert(pasted);
  edit.EndUndoGroup();
  return change;
}

bool HasRightToLeft(std::u16string_view text) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 code = 0;
    // Steps over one or two units at a time, as some right-to-left scripts lie outside the basic
    // plane and half a pair has no direction of its own.
    U16_NEXT(text.data(), at, length, code);
    const UCharDirection direction = u_charDirection(code);
    if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

// In text that runs right to left somewhere, Left and Right go to the nearest caret stop on that
// side as the line is drawn: the next character in storage may be drawn on the other side.
// False where the storage order is the drawn one and the usual move applies.
bool MovedAsDrawn(TextEdit& edit, bool right, bool extend, const EditRules& rules) {
  const std::u16string& text = edit.Text();
  if (!rules.visualMoves || (edit.HasSelection() && !extend) || !HasRightToLeft(text)) {
    return false;
  }
  // The stops depend on the font, so it has to be current while they are measured.
  const FontScope scope(rules.font);
  std::vector<int> stops;
  ActivePlatform().CaretStops(text, stops);
  // The stops are indexed by caret position, the text's end included: 5 units need 6 stops. With
  // any other count the usual move takes over.
  if (stops.size() != text.size() + 1) return false;
  const int from = stops[static_cast<std::size_t>(edit.Caret())];
  std::optional<std::size_t> best;
  // Visits cluster boundaries only, so that the caret can't land inside a cluster. The exit test
  // stands at the bottom so that the end of the text is tried as well.
  for (std::size_t pos = 0;; pos = NextCaretStop(text, pos)) {
    const int x = stops[pos];
    const bool onThatSide = right ? x > from : x < from;
    // Going right from x 30 with stops at 10, 42 and 55, 42 is kept: 10 is on the wrong side and
    // 55 is farther. Of two stops at the same x, the first in storage order stays.
    if (onThatSide && (!best || (right ? x < stops[*best] : x > stops[*best]))) best = pos;
    if (pos >= text.size()) break;
  }
  if (best) edit.SetCaret(static_cast<int>(*best), extend);
  return true;  // at the drawn end the caret stays
}

}  // namespace

EditCommand EditCommandFor(const KeyboardEvent& event) {
  EditCommand command;
  // Has to come before the Alt test, or a character typed with Alt or AltGr held would be lost.
  if (event.key == 0) {
    command.action = EditAction::kInsert;
    command.text = Utf8ToUtf16(event.text);
    return command;
  }
  if (Holds(event.modifiers, KeyModifiers::kAlt)) return command;
  const bool ctrl = Holds(event.modifiers, KeyModifiers::kCtrl);
  const bool shift = Holds(event.modifiers, KeyModifiers::kShift);
  command.action = KeyAction(event.key, ctrl);
  if (command.action != EditAction::kNone) {
    // Rests on the order of EditAction, where the moves come before all other actions but kNone,
    // which is ruled out above. A new move belongs before kDown, or Shift won't extend the
    // selection with it.
    command.extend = shift && command.action <= EditAction::kDown;
    return command;
  }
  if (!ctrl) return command;
  command.action = ShortcutAction(event.key, shift);
  // Only shortcuts are stopped here; a held arrow or Backspace has already returned and goes on
  // repeating.
  if (command.action != EditAction::kNone && event.repeat) {
    command.action = EditAction::kRepeatedShortcut;
  }
  return command;
}

EditChange RunEditCommand(TextEdit& edit, const EditCommand& command, const EditRules& rules) {
  const bool extend = command.extend;
  switch (command.action) {
    case EditAction::kLeft:
      // MovedAsDrawn also answers true when the caret is at the drawn end and stays, which keeps
      // the move in storage order from running then.
      if (!MovedAsDrawn(edit, false, extend, rules)) edit.MoveCaret(CaretMove::kLeft, extend);
      break;
    case EditAction::kRight:
      if (!MovedAsDrawn(edit, true, extend, rules)) edit.MoveCaret(CaretMove::kRight, extend);
      break;
    case EditAction::kWordLeft:
      edit.MoveCaret(CaretMove::kWordLeft, extend);
      break;
    case EditAction::kWordRight:
      edit.MoveCaret(CaretMove::kWordRight, extend);
      break;
    case EditAction::kTextStart:
      edit.MoveCaret(CaretMove::kHome, extend);
      break;
    case EditAction::kTextEnd:
      edit.MoveCaret(CaretMove::kEnd, extend);
      break;
    case EditAction::kDeleteBackward:
    case EditAction::kDeleteWordBackward:
      return edit.DeleteBackward(command.action == EditAction::kDeleteWordBackward);
    case EditAction::kDeleteForward:
    case EditAction::kDeleteWordForward:
      return edit.DeleteForward(command.action == EditAction::kDeleteWordForward);
    case EditAction::kSelectAll:
      edit.SelectAll();
      break;
    case EditAction::kCopy:
    case EditAction::kCut:
      // Where copying isn't allowed, a cut does nothing at all, so no text is deleted without
      // having reached the clipboard.
      if (!rules.copies || !edit.HasSelection()) break;
      // Must come before the deletion, which takes away the selection read here.
      ActivePlatform().SetClipboardText(edit.SelectedText());
      if (command.action == EditAction::kCut) return edit.DeleteSelection();
      break;
    case EditAction::kPaste:
      return Paste(edit, rules.pasteUnits);
    case EditAction::kUndo:
      return edit.Undo();
    case EditAction::kRedo:
      return edit.Redo();
    case EditAction::kInsert:
      return edit.Insert(command.text);
    case EditAction::kNone:
    case EditAction::kLineStart:
    case EditAction::kLineEnd:
    case EditAction::kUp:
    case EditAction::kDown:
    case EditAction::kEnter:
    case EditAction::kRepeatedShortcut:
      break;
  }
  return {};
}

}  // namespace brindlecove
