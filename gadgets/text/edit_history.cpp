/*
 * Keeps the undo steps in one line, with done_ counting those in effect: the steps before it can
 * be undone, the ones from it on redone. Record cuts off the redo part first, so that the last
 * step is the one a run may merge into, and trims the oldest steps at the end. Whatever adds,
 * grows or drops a step must also adjust storedUnits_, or the budget drifts.
 */
#include "gadgets/text/edit_history.h"

#include <algorithm>
#include <utility>

namespace brindlecove {
namespace {

std::size_t Units(const EditStep& step) {
  return step.removed.size() + step.inserted.size();
}

void Normalize(EditStep& step) {
  if (!step.removedReversed) return;
  std::reverse(step.removed.begin(), step.removed.end());
  step.removedReversed = false;
}

}  // namespace

void EditHistory::Record(EditStep step, EditKind kind) {
  DropRedo();
  if (Continues(step, kind)) {
    Merge(step);
  } else {
    // Only the newest step may hold its removed text back to front, so the one before is put in
    // order now.
    if (!steps_.empty()) Normalize(steps_.back());
    storedUnits_ += Units(step);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
  }
  open_ = kind != EditKind::kOther;
  kind_ = kind;
  Trim();
}

bool EditHistory::Continues(const EditStep& step, EditKind kind) const {
  if (!open_ || kind != kind_ || steps_.empty()) return false;
  const EditStep& last = steps_.back();
  const auto end = static_cast<int>(last.inserted.size());
  switch (kind) {
    case EditKind::kTyping:
      // A run that starts at 5 and holds 3 units goes on only with text typed at 8.
      return step.removed.empty() && step.at == last.at + end;
    case EditKind::kBackspace:
      // After a cut at 7, a Backspace that removes 2 units at 5 ends where that cut began, so it
      // joins.
      return step.inserted.empty() && end == 0 &&
             step.at + static_cast<int>(step.removed.size()) == last.at;
    case EditKind::kDelete:
      return step.inserted.empty() && end == 0 && step.at == last.at;
    case EditKind::kOther:
      break;
  }
  return false;
}

// Backspaces remove text in front of what the run removed so far; keeping that text back to
// front lets each one append instead of copying the whole run again.
void EditHistory::Merge(EditStep& step) {
  EditStep& last = steps_.back();
  storedUnits_ += Units(step);
  last.inserted += step.inserted;
  if (kind_ == EditKind::kBackspace) {
    if (!last.removedReversed) std::reverse(last.removed.begin(), last.removed.end());
    last.removedReversed = true;
    last.removed.append(step.removed.rbegin(), step.removed.rend());
    last.at = step.at;
  } else {
    last.removed += step.removed;
  }
  last.caretAfter = step.caretAfter;
  last.anchorAfter = step.anchorAfter;
}

void EditHistory::DropRedo() {
  while (steps_.size() > done_) {
    storedUnits_ -= Units(steps_.back());
    steps_.pop_back();
  }
}

// The newest step stays even when it alone is over the budget, so a big paste can be undone.
void EditHistory::Trim() {
  while (steps_.size() > 1 && (steps_.size() > kMaxSteps || storedUnits_ > kMaxStoredUnits)) {
    storedUnits_ -= Units(steps_.front());
    steps_.pop_front();
    // done_ counts from the front, so it falls with each step dropped there.
    --done_;
  }
}

void EditHistory::Clear() {
  steps_.clear();
  done_ = 0;
  storedUnits_ = 0;
  open_ = false;
}

EditStep* EditHistory::Undo() {
  open_ = false;
  if (!CanUndo()) return nullptr;
  EditStep& step = steps_[--done_];
  Normalize(step);
  return &step;
}

const EditStep* EditHistory::Redo() {
  open_ = false;
  if (!CanRedo()) return nullptr;
  // Needs no Normalize: a step can be redone only after Undo has put its text in order.
  return &steps_[done_++];
}

}  // namespace brindlecove
