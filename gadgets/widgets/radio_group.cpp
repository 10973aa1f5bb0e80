/*
 * Switches one radio button on and its fellow radios off, and finds the button that focus should
 * land on or move to. Members are plain pointers in the order of adding, which is also the order
 * of the searches; the group does not own them, so Remove has to come before a button is
 * destroyed.
 */
#include "brindlecove/gadgets/radio_group.h"

#include <algorithm>

#include "brindlecove/gadgets/button.h"

namespace brindlecove {
namespace {

bool IsRadio(const TButton& button) {
  return button.typ == TButton::Kind::kRadio;
}

bool Reachable(const TButton& button) {
  return IsRadio(button) && button.visible != 0 && button.enabled != 0;
}

}  // namespace

void TRadioGroup::Select(TButton& button) {
  if (!IsRadio(button) || std::find(members_.begin(), members_.end(), &button) == members_.end()) {
    return;
  }
  for (TButton* member : members_) {
    if (!IsRadio(*member)) continue;
    member->switch_ = member == &button ? 1 : 0;
    if (member->enabled != 0 && member->visible != 0) member->ShowChild();
  }
}

TButton* TRadioGroup::Selected() const {
  const auto on = std::find_if(members_.begin(), members_.end(), [](const TButton* member) {
    return IsRadio(*member) && member->switch_ != 0;
  });
  return on != members_.end() ? *on : nullptr;
}

// The selected button may be hidden or disabled; the first reachable one then stands in, without
// being selected.
TButton* TRadioGroup::FocusStop() const {
  TButton* selected = Selected();
  if (selected != nullptr && Reachable(*selected)) return selected;
  const auto first = std::ranges::find_if(members_, [](const TButton* m) { return Reachable(*m); });
  return first != members_.end() ? *first : nullptr;
}

TButton* TRadioGroup::Neighbour(const TButton& member, bool backward) const {
  const auto at = std::ranges::find(members_, &member);
  if (at == members_.end()) return nullptr;
  const std::size_t count = members_.size();
  const std::size_t from = static_cast<std::size_t>(at - members_.begin());
  // Stepping count - 1 modulo count is one step back without going below zero: of 4 members, from
  // 0, the walk visits 3, 2, 1. A lone member ends the loop at once and gives null.
  const std::size_t stride = backward ? count - 1 : 1;
  for (std::size_t index = (from + stride) % count; index != from;
       index = (index + stride) % count) {
    if (Reachable(*members_[index])) return members_[index];
  }
  return nullptr;
}

std::shared_ptr<TRadioGroup> TRadioGroup::CreateRadioGroup() {
  return std::make_shared<TRadioGroup>();
}

void TRadioGroup::Add(TButton& button) {
  members_.push_back(&button);
}

void TRadioGroup::Remove(const TButton& button) {
  std::erase(members_, &button);
}

}  // namespace brindlecove
