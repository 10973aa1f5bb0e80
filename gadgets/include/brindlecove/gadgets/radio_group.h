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

  static std::shared_ptr<TRadioGroup> CreateRadioGroup();

 private:
  friend class TButton;  // joining and leaving go through the button, which holds the group
  void Add(TButton& button);
  void Remove(const TButton& button);

  std::vector<TButton*> members_;
};

}  // namespace brindlecove
