// Radio buttons that exclude each other.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/export.h"

namespace brindlecove {

class TButton;

// Made by CreateRadioGroup and joined with TButton::JoinGroup; each member holds the group, so it
// lives as long as any of them (or its maker) does. A member leaves when it is released. Only the
// radio buttons among the members take part.
class BRINDLECOVE_GADGETS_EXPORT TRadioGroup {
 public:
  // Turns the button on and the group's other radio buttons off, and those of them that are
  // enabled and visible show or hide their child at once, as their next update would. A button
  // that is not a member, or not a radio button, changes nothing.
  void Select(TButton& button);
  // The first radio button that is on, in the order they joined; null when none is.
  TButton* Selected() const;
  std::size_t Count() const { return members_.size(); }
  // Where the keyboard focus stops in the group: the radio button that is on, or else the first
  // radio button; of those only that are visible and enabled. Null when there is none.
  TButton* FocusStop() const;
  // The next visible and enabled radio button after this member (backward: before it), wrapping
  // around; null when there is no other.
  TButton* Neighbour(const TButton& member, bool backward) const;

  static std::shared_ptr<TRadioGroup> CreateRadioGroup();

 private:
  friend class TButton;  // joining and leaving go through the button, which holds the group
  void Add(TButton& button);
  void Remove(const TButton& button);

  std::vector<TButton*> members_;
};

}  // namespace brindlecove
