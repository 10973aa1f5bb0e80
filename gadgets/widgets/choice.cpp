/*
 * A row of radio buttons of which one at most is chosen, known by its index, with -1 for none. A
 * choice arrives by a press on a button, by a call, or through a bound int read at each update.
 * Each route keeps three things in step: the button that is on in the group, the stored index and
 * the bound int.
 */
#include "brindlecove/gadgets/choice.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/layout.h"

namespace brindlecove {

TChoice::TChoice() {
  transparent = 1;
  showTooltips = 1;  // its buttons' tooltips: the window around it shows only its own gadgets'
}

void TChoice::Update(int hitCount) {
  TakeBound();
  TPanel::Update(hitCount);
}

void TChoice::InitChoice(const std::vector<std::string>& options, int chosen) {
  // Nothing takes a gadget out of a window, so the old buttons go out of sight, the group and
  // the layout instead.
  for (const auto& button : buttons_) {
    button->JoinGroup(nullptr);
    button->SetVisible(0);
  }
  buttons_.clear();
  chosen_ = -1;
  auto row = TLayout::CreateRow(FrameContext().Theme().spacing);
  row->settings.itemAlign = LayoutAlign::kCentre;
  SetLayout(std::move(row));
  // Each button's handler holds the choice weakly, since the choice owns the buttons and a strong
  // pointer would keep both alive for good. The choice must already be owned by a shared_ptr here,
  // or the handlers would find nothing.
  const std::weak_ptr<TGadget> weak = weak_from_this();
  for (std::size_t index = 0; index < options.size(); ++index) {
    auto button = TButton::CreateButton(0, 0, 0, 0, nullptr, nullptr);
    button->InitButton(options[index], true, ButtonKind::kRadio, CaptionAlign::kLeft);
    button->UseTheme();
    button->JoinGroup(group_);
    button->OnSwitch.Connect([weak, index](TGadget& /*button*/) {
      if (const auto self = std::static_pointer_cast<TChoice>(weak.lock())) self->Picked(index);
      return 0;
    });
    AddToLayout(button);
    buttons_.push_back(std::move(button));
  }
  // An index out of range leaves nothing chosen: with three options, 3 gives -1, and that is what
  // a bound int receives below.
  if (chosen >= 0 && static_cast<std::size_t>(chosen) < buttons_.size()) {
    group_->Select(*buttons_[static_cast<std::size_t>(chosen)]);
    chosen_ = chosen;
  }
  WriteBound();
}

void TChoice::Choose(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) return;
  group_->Select(*buttons_[static_cast<std::size_t>(index)]);
  // Checked after Select: should that run the button's OnSwitch, Picked has stored the index
  // already and OnChange must not run twice.
  if (index == chosen_) return;
  chosen_ = index;
  WriteBound();
  RunCallback(OnChange, *this);
}

std::shared_ptr<TButton> TChoice::OptionButton(std::size_t index) const {
  return index < buttons_.size() ? buttons_[index] : nullptr;
}

// Keeps the address, so the int must outlive the choice or the next Bind. The int's value wins if
// it names an option; otherwise it is overwritten at once.
TChoice& TChoice::Bind(int& index) {
  bound_ = &index;
  TakeBound();
  return *this;
}

void TChoice::TakeBound() {
  if (bound_ == nullptr || *bound_ == chosen_) return;
  // With three options and 1 chosen, setting the int to 2 chooses the last option, while 7 or -1
  // is refused and the int goes back to 1.
  const int wanted = *bound_;
  if (wanted >= 0 && static_cast<std::size_t>(wanted) < buttons_.size()) {
    group_->Select(*buttons_[static_cast<std::size_t>(wanted)]);
    chosen_ = wanted;
  }
  WriteBound();
}

// The group has turned the button on already; a press on the one that was on changes nothing.
void TChoice::Picked(std::size_t index) {
  const auto picked = static_cast<int>(index);
  if (picked == chosen_) return;
  chosen_ = picked;
  WriteBound();
  RunCallback(OnChange, *this);
}

void TChoice::WriteBound() {
  if (bound_ != nullptr) *bound_ = chosen_;
}

std::shared_ptr<TChoice> TChoice::CreateChoice(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TChoice>(x, y, w, h, std::move(image), newParent, &TChoice::background);
}

}  // namespace brindlecove
