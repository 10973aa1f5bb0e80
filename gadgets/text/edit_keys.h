// The editing keys of the text field and the editing input: one keymap from key events to
// editing commands, and the commands that both carry out alike.
#pragma once

#include <cstddef>
#include <string>

#include "brindlecove/platform/refs.h"

#include "brindlecove/platform/keys.h"
#include "gadgets/text/text_edit.h"

namespace brindlecove {

enum class EditAction {
  kNone,  // not an editing key: left to the window and the program
  // The moves, kLeft to kDown.
  kLeft,  // Left and Right: a grapheme cluster, with Ctrl a word
  kRight,
  kWordLeft,
  kWordRight,
  kLineStart,  // Home and End
  kLineEnd,
  kTextStart,  // Ctrl+Home and Ctrl+End
  kTextEnd,
  kUp,
  kDown,
  kDeleteBackward,  // Backspace and Delete: a cluster (or a mark, BackspaceStart), with Ctrl a word
  kDeleteForward,
  kDeleteWordBackward,
  kDeleteWordForward,
  kEnter,
  kSelectAll,  // Ctrl+A
  kCopy,       // Ctrl+C
  kCut,        // Ctrl+X
  kPaste,      // Ctrl+V
  kUndo,       // Ctrl+Z
  kRedo,       // Ctrl+Y or Ctrl+Shift+Z
  // A shortcut's auto-repeat: taken, so that nothing else acts on it either, and otherwise
  // ignored, so that a held Ctrl+V pastes once.
  kRepeatedShortcut,
  kInsert,  // typed text
};

struct EditCommand {
  EditAction action = EditAction::kNone;
  bool extend = false;  // a move with Shift held: the anchor stays and the selection follows
  std::u16string text;  // what kInsert inserts
};

// Typed text is always inserted. A key held with Alt is the program's; a shortcut is its letter
// with exactly Ctrl, or Ctrl+Shift for redo.
EditCommand EditCommandFor(const KeyboardEvent& event);

// What a gadget allows the shared commands.
struct EditRules {
  bool copies = true;          // copy and cut may put the selection on the clipboard
  std::size_t pasteUnits = 0;  // the most UTF-16 units a paste can insert
  // Set for a one-line text drawn as it is in this font: Left and Right then move as the text is
  // drawn, which in right-to-left text is not the order it is stored in.
  bool visualMoves = false;
  FontRef font;  // null: the current font
};

// Carries out the commands that mean the same in a field and an input: the moves by cluster
// and word and to the text's ends, deletion, select all, the clipboard, undo, redo and typed
// text. A paste is an undo step of its own, however short. The line ends, Up, Down and Enter
// differ between the gadgets and do nothing here, nor do kNone and kRepeatedShortcut.
EditChange RunEditCommand(TextEdit& edit, const EditCommand& command, const EditRules& rules);

}  // namespace brindlecove
