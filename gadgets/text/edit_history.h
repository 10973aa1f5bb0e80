// The undo history behind TextEdit: steps that each replaced one stretch of the text, merged
// while a person keeps typing or deleting in one place, and bounded in count and stored text.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace brindlecove {

struct EditStep {
  int at = 0;
  std::u16string removed;  // held back to front while a run of Backspaces grows it
  std::u16string inserted;
  int caretBefore = 0;
  int anchorBefore = 0;
  int caretAfter = 0;
  int anchorAfter = 0;
  bool removedReversed = false;
};

enum class EditKind { kTyping, kBackspace, kDelete, kOther };

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 200;
  static constexpr std::size_t kMaxStoredUnits = std::size_t{2} << 20;

  // Drops the steps that could be redone, then adds the step, or merges it into the open step
  // when it continues that step's run.
  void Record(EditStep step, EditKind kind);
  void Close() { open_ = false; }
  void Clear();

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The step to take back (to repeat); nullptr when there is none.
  EditStep* Undo();
  const EditStep* Redo();

  std::size_t Steps() const { return steps_.size(); }

 private:
  bool Continues(const EditStep& step, EditKind kind) const;
  void Merge(EditStep& step);
  void DropRedo();
  void Trim();

  std::deque<EditStep> steps_;
  std::size_t done_ = 0;
  std::size_t storedUnits_ = 0;
  bool open_ = false;
  EditKind kind_ = EditKind::kOther;
};

}  // namespace brindlecove
