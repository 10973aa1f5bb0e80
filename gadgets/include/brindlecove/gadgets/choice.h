// A choice: one of a few options, as a row of radio buttons.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/radio_group.h"

namespace brindlecove {

// Made by CreateChoice, then InitChoice. A panel with nothing behind its gadgets that holds a
// radio button with the built-in look for each option, in one radio group, left to right in a
// row layout. The buttons take the pointer and the keys as radio buttons do (a press, Space,
// Enter, the arrows within the group, one Tab stop); choosing one runs OnChange. It shows its
// buttons' tooltips (showTooltips).
class BRINDLECOVE_GADGETS_EXPORT TChoice : public TPanel {
 public:
  TChoice();

  // Takes a bound variable's change, then the panel's update.
  void Update(int hitCount) override;
  // A button for each option (UTF-8), the theme's spacing apart, and the chosen one on (past the
  // end: none), without OnChange. Called again, it replaces the options.
  virtual void InitChoice(const std::vector<std::string>& options, int chosen = 0);
  // The option chosen; -1 for none.
  int Chosen() const { return chosen_; }
  // Turns the option's button on; OnChange when that changed the choice. Past the end: ignored.
  void Choose(int index);
  std::size_t OptionCount() const { return buttons_.size(); }
  // The option's radio button; null past the end.
  std::shared_ptr<TButton> OptionButton(std::size_t index) const;
  // Two-way: the choice shows the option at the variable's index, which must outlive it. Each
  // Update first takes what the program set (without OnChange); an index past the options leaves
  // the choice and is written back as it (-1: none). Every choice writes the variable before
  // OnChange runs. Returns the choice, for chaining.
  TChoice& Bind(int& index);

  // A choice at (x, y), w x h, attached to newParent if given, with no options until InitChoice;
  // a picture given is its background's.
  static std::shared_ptr<TChoice> CreateChoice(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: the options, the chosen one, the caption beside them.
  static Made<TChoice> Make(std::string_view caption, std::vector<std::string> options,
                            int chosen = 0);

  TSignal OnChange;  // after the chosen option changed

 private:
  void Picked(std::size_t index);
  void TakeBound();
  void WriteBound();

  std::vector<std::shared_ptr<TButton>> buttons_;  // one per option; the panel holds them too
  std::shared_ptr<TRadioGroup> group_ = TRadioGroup::CreateRadioGroup();
  int chosen_ = -1;
  int* bound_ = nullptr;
};

}  // namespace brindlecove
