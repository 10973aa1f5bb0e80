// A multi-line text input: takes typed characters while it has the focus and draws them on a
// fixed character grid.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/nine_slice.h"

namespace brindlecove {

class TextEdit;
struct EditCommand;
struct GridCell;

// Made by CreateInput, then InitInput. A click on it gives it the focus (switch_ 1) and a click
// anywhere else takes it away; each click that does either discards the keys typed before it.
// Characters are appended at the end and Backspace removes the last.
//
// The options below are all off after construction; set them after CreateInput. An input
// without them draws and behaves exactly as one made before they existed.
class BRINDLECOVE_GADGETS_EXPORT TInput : public TGadget {
 public:
  // While enabled, visible and focused: takes one typed key (8 Backspace, 13 Enter, else a
  // character), or both halves of a surrogate pair together.
  void Update(int hitCount) override;
  // Draws the background (frame 0, by slices when set) and each stored character in its cell,
  // wrapping a row before a cell that would pass the right edge while autoBreak is set. Without
  // `clip`, nothing is clipped.
  void Draw() override;
  // Uses the font and measures the cell in it; null is ignored.
  virtual void SetFont(FontRef newFont);
  // Starts a new, empty buffer; negative limits count as 0.
  virtual void InitInput(int newMaxChars, int newMaxLines);
  // The stored text in UTF-8, its breaks as '\n'.
  std::string Text() const;
  // Empties the buffer, keeping maxChars and maxLines, and gives back every line (currChar and
  // currLine 0), as InitInput does.
  void Clear();
  // Clear, then the UTF-8 text stored as a paste stores it: each LF, CR LF or CR a break that
  // counts against maxLines, other control characters left out, each ill-formed sequence one
  // U+FFFD; it stops at the first character or break that does not fit.
  void SetText(std::string_view newText);

  // An input at (x, y), w x h, over image (null: never drawn); it takes nothing until InitInput.
  static std::shared_ptr<TInput> CreateInput(float x, float y, float w, float h, ImageRef image,
                                             const std::shared_ptr<TGadget>& newParent);

  // One UTF-16 unit or "\n" per element below currChar, "" from there on; maxChars + 1 elements.
  // A character outside the basic plane takes two elements, never one alone.
  std::vector<std::u16string> text;
  std::uint8_t autoBreak = 1;  // wrap at the right edge
  FontRef font;                // null: the current font
  int fontX = 0;               // the cell: the width of "D" in the font
  int fontY = 0;               // the cell: the font's line height
  int maxChars = 0;            // the most elements, line breaks included
  // The most line breaks that Enter may insert from InitInput on (or, with backspaceFreesLines,
  // have in the text at once).
  int maxLines = 0;
  int currChar = 0;  // elements stored
  // Breaks that Enter has inserted; a typed line feed takes none. Backspace over a break removes
  // it from the text but leaves this count alone, unless backspaceFreesLines is set.
  int currLine = 0;

  // While focused, a caret (one pixel wide, a cell high, white) in the cell the next character
  // takes, shown for this many frames and hidden for as many; 0 (or less): no caret. It shows
  // at once when the input gains the focus and whenever the text changes.
  int caretBlinkFrames = 0;
  // 1: while focused, the background is frame 1 of gfx when gfx has more than one frame, and
  // otherwise a one-pixel white outline is drawn along the input's edges.
  std::uint8_t focusMark = 0;
  // 1: nothing is drawn outside the text area (the input less its padding), and the rows scroll
  // up so that the row being typed stays in view.
  std::uint8_t clip = 0;
  // Pixels between each edge and the text: the grid starts this far in, and wraps this far
  // before the right edge.
  int padding = 0;
  // 1 (with autoBreak): a word that would cross the right edge moves to the next row whole,
  // after the row's last line break opportunity (a space, a hyphen, between CJK characters); a
  // word longer than a row still breaks at the edge, before the character that crosses it.
  std::uint8_t wordWrap = 0;
  // 1: while focused, Ctrl+V pastes the system clipboard's text (as many whole characters as
  // fit; each LF, CR LF or CR is a line break that counts against maxLines as Enter does; other
  // control characters and lone surrogate halves are left out) and Ctrl+C copies the whole text.
  std::uint8_t clipboard = 0;
  // 1: Backspace over a break that Enter (or a paste) inserted gives its line back, lowering
  // currLine, so that maxLines bounds the breaks in the text rather than those ever inserted.
  std::uint8_t backspaceFreesLines = 0;
  // Set: the background frame is drawn by these slices over the input, corners at their own
  // size. Unset: stretched whole.
  std::optional<NineSlice> slices;
  // 1: the input edits as a text field does: a caret placed by a press and moved by the arrows
  // (Up and Down keep the column), Home and End of the row, Ctrl+arrows by words, Shift and drag
  // selection, Ctrl+A, Delete, Ctrl+Backspace, Ctrl+C/X/V of the selection, Ctrl+Z/Y undo and
  // redo. Keys come through TakeKey while it has the keyboard focus; maxChars bounds the units
  // and maxLines the breaks in the text, and currLine counts those breaks.
  std::uint8_t editing = 0;

  // With editing, or while navigation is on.
  bool TakesFocus() const override;
  // With editing, the editing keys. Without it, while switch_ is on: the keys that make its
  // typing (typed text, Enter and Backspace, which Update takes from the platform's queue of
  // typed characters) and, with the clipboard option, Ctrl+C and Ctrl+V, which act at once.
  bool TakeKey(const KeyboardEvent& event) override;
  // With editing or navigation, switch_ follows the focus, and OnSwitch runs as it comes.
  void FocusChanged(bool focused) override;
  // With editing or navigation, a press gives the focus, and switch_ follows it; without them it
  // flips, as on any gadget.
  void ClickSwitch() override;

 protected:
  // Disabled, focused (switch_ on), hover or normal.
  ThemeState LookState() const override;

 private:
  // How the grid is drawn: the selection's colour, the text's and the selected text's (unset: the
  // current colour), and whether the caret shows.
  struct GridInk {
    Color selection;
    std::optional<Color> text;
    std::optional<Color> selectedText;
    bool caret = false;
  };
  // The built-in look: the kField box for the state, the text and a caret (steady without
  // caretBlinkFrames) in its text colour, the selection in kSelection's colours.
  void DrawThemed();
  // The text on its grid, the selection and the caret, inset so from the edges.
  void DrawGrid(Vector2 inset, const GridInk& ink);
  // Between the edges and the grid: padding, or with the built-in look at least the kField
  // style's border and padding.
  Vector2 TextInset() const;
  // The font the cell is measured and the text drawn in.
  FontRef CellFont() const;
  void UpdateEditing(int hitCount);
  void SyncEdit();
  void SyncBuffer();
  bool RunKey(const EditCommand& command);
  void MoveInRow(bool toEnd, bool extend);
  void MoveVertically(int rows, bool extend);
  void PlaceCaret(bool extend);
  std::vector<GridCell> Cells() const;
  void DrawSelection(const std::vector<GridCell>& cells, float left, float top, int scrolled,
                     Color color);

  bool FocusDrivesSwitch() const;
  bool TakeTypingKey(const KeyboardEvent& event);
  void MeasureCell();
  void TakeKey();
  void Paste(std::u16string_view pasted);
  bool InsertBreak();
  bool Append(std::initializer_list<char16_t> units);  // all of them or, when they do not fit, none
  void RemoveLast();
  std::u16string Stored() const;
  bool CaretShown() const;
  void DrawOutline();

  std::vector<int> enterBreaks_;    // where Enter put a break, in the order it did
  int caretFrame_ = 0;              // frames since the caret last started showing
  std::shared_ptr<TextEdit> edit_;  // while editing: the text, caret, selection and undo
  int goalColumn_ = -1;             // the column Up and Down keep to; -1: the caret's own
  bool pasted_ = false;             // a paste changed the text since the last update
};

}  // namespace brindlecove
