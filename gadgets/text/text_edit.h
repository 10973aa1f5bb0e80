// The editing model behind the text field and the editing input: UTF-16 text, a caret and a
// selection on grapheme cluster boundaries, limits, and undo grouped as a person would expect.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gadgets/text/edit_history.h"

namespace brindlecove {

struct EditLimits {
  int maxCodePoints = -1;  // the most code points, line breaks included; negative: no limit
  int maxUnits = -1;       // the most UTF-16 units, line breaks included; negative: no limit
  int maxBreaks = 0;       // the most line breaks ('\n') in the text; negative: no limit
};

enum class CaretMove {
  kLeft,  // one grapheme cluster (a user-perceived character)
  kRight,
  kWordLeft,   // to the start of this or the previous word
  kWordRight,  // to the end of this or the next word
  kHome,       // the start of the text
  kEnd,        // the end of the text
};

// What an edit did to the text, for a caller that keeps a copy (the multi-line input's cells).
struct EditChange {
  int at = 0;        // where it happened, in units
  int removed = 0;   // units removed from there
  int inserted = 0;  // units inserted there afterwards
  bool changed = false;
};

class TextEdit {
 public:
  explicit TextEdit(EditLimits limits = {});

  const std::u16string& Text() const { return text_; }
  int CodePoints() const { return codePoints_; }
  int Breaks() const { return breaks_; }
  const EditLimits& Limits() const { return limits_; }

  // Positions are in UTF-16 units, from 0 to Text().size(), never inside a grapheme cluster.
  int Caret() const { return caret_; }
  int Anchor() const { return anchor_; }  // the selection's other end; the caret when none
  bool HasSelection() const { return caret_ != anchor_; }
  std::pair<int, int> Selection() const;  // (start, end), start <= end
  std::u16string SelectedText() const;

  // Replaces the text, as much of it as fits, and forgets the undo history. Places the caret at
  // the end with nothing selected.
  void SetText(std::u16string_view text);
  // Changes the limits; text beyond them is not cut.
  void SetLimits(EditLimits limits) { limits_ = limits; }

  // Moves the caret; extend keeps the anchor (Shift held), otherwise the selection goes. Left or
  // Right without extend over a selection collapses it to that side.
  void MoveCaret(CaretMove move, bool extend);
  // Puts the caret at pos (clamped, and moved from inside a cluster to its start).
  void SetCaret(int pos, bool extend);
  void SelectAll();
  // Selects the word (or the run of spaces, or the single other character) around pos.
  void SelectWordAt(int pos);

  // Edits answer what they did. Each replaces the selection when there is one.
  // Inserts as much of the text as fits the limits, whole clusters only; control characters
  // other than '\n' are left out, and '\n' too unless maxBreaks allows breaks. CR LF and lone CR
  // become '\n'; a lone surrogate becomes U+FFFD.
  EditChange Insert(std::u16string_view text);
  // Backspace (BackspaceStart: a cluster, or the last combining mark); word: Ctrl+Backspace.
  EditChange DeleteBackward(bool word);
  EditChange DeleteForward(bool word);  // Delete, a cluster; word: Ctrl+Delete
  EditChange DeleteSelection();

  // Undo and redo restore the text, caret and selection as they were. Typing runs, deletion runs
  // and each paste or cut are single steps; moving the caret ends a run.
  bool CanUndo() const;
  bool CanRedo() const;
  EditChange Undo();
  EditChange Redo();
  // The next edit starts a new undo step.
  void EndUndoGroup();

 private:
  struct Room {
    long long codePoints;
    long long units;
    long long breaks;
  };
  Room RoomWithout(int from, int to) const;
  static std::u16string Fit(std::u16string_view text, Room room);
  static std::u16string FitCodePoints(std::u16string_view text, Room room, bool& cut);
  EditChange Replace(int at, int count, std::u16string_view with);
  EditChange Apply(int from, int to, std::u16string inserted, EditKind kind);
  int Target(CaretMove move) const;

  EditLimits limits_;
  std::u16string text_;
  int caret_ = 0;
  int anchor_ = 0;
  int codePoints_ = 0;
  int breaks_ = 0;
  EditHistory history_;
};

// The position of the code point boundary before (after) pos, or pos itself at the text's end.
int PreviousBoundary(std::u16string_view text, int pos);
int NextBoundary(std::u16string_view text, int pos);

}  // namespace brindlecove
