/*
 * Turns one radio member on and the group's other radio members off in a single pass. The list
 * holds plain pointers and owns no button, so a button has to leave it before it is destroyed.
 */
#include "brindlecove/gadgets/radio_group.h"

#include <algorithm>

#include "brindlecove/gadgets/button.h"

namespace brindlecove {
namespace {

bool IsRadio(const TButton& button) {
  return button.typ == TButton::Kind::kRadio;
}

}  // namespace

void TRadioGroup::Select(TButton& button) {
  // A button of another kind, or one outside the group, leaves the present choice as it is.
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
