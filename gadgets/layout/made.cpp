// The one-line forms: each type's Make, and the window's Add that places what it made.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/button_prompt.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/choice.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

const TTheme& Theme() {
  return FrameContext().Theme();
}

std::unique_ptr<TLayout> ThemedColumn() {
  auto column = TLayout::CreateColumn(Theme().spacing);
  column->settings.padding = Theme().Style(ThemeRole::kWindow).padding;
  return column;
}

// A row that draws nothing of its own, its gadgets centred across it. A window shows the
// tooltips of the gadgets it holds itself, so the row shows those of its own.
std::shared_ptr<TPanel> ThemedRow() {
  auto row = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  row->UseTheme();
  row->transparent = 1;
  row->showTooltips = 1;
  auto layout = TLayout::CreateRow(Theme().spacing);
  layout->settings.itemAlign = LayoutAlign::kCentre;
  row->SetLayout(std::move(layout));
  return row;
}

// Placed across the whole of a column.
LayoutItem Filling() {
  LayoutItem item;
  item.align = ItemAlign::kFill;
  return item;
}

std::size_t Index(int chosen, std::size_t count) {
  return chosen < 0 ? count : static_cast<std::size_t>(chosen);
}

}  // namespace

void TWindow::AddMade(std::shared_ptr<TGadget> gadget, std::string_view caption,
                      const LayoutItem& item) {
  if (!gadget) return;
  // Add answers the gadget that the window holds, so a window needs a list to hold it in.
  if (!gadgets) gadgets = std::make_unique<TList<TGadget>>();
  gadget->UseTheme();
  if (!layout_) SetLayout(ThemedColumn());
  LayoutItem placed = item;
  if (gadget->ContentSize().y <= 0)
    placed.minHeight = std::max(placed.minHeight, Theme().rowHeight);
  if (caption.empty()) {
    AddToLayout(std::move(gadget), placed);
    return;
  }
  auto row = ThemedRow();
  auto label = TLabel::CreateLabel(0, 0, 0, 0, nullptr, nullptr);
  label->InitLabel(caption, LabelAlign::kLeft, LabelVAlign::kMiddle);
  label->UseTheme();
  LayoutItem labelItem;
  labelItem.minWidth = Theme().captionWidth;
  row->AddToLayout(std::move(label), labelItem);
  placed.weight = 1;
  placed.align = ItemAlign::kAsLayout;  // across a row is up and down: centred as the label is
  row->AddToLayout(std::move(gadget), placed);
  AddToLayout(std::move(row), Filling());
}

TPanel& TWindow::AddRow() {
  if (!gadgets) gadgets = std::make_unique<TList<TGadget>>();
  if (!layout_) SetLayout(ThemedColumn());
  auto row = ThemedRow();
  TPanel& added = *row;
  AddToLayout(std::move(row), Filling());
  return added;
}

Made<TLabel> TLabel::Make(std::string_view text) {
  auto label = CreateLabel(0, 0, 0, 0, nullptr, nullptr);
  label->InitLabel(text, LabelAlign::kLeft, LabelVAlign::kMiddle);
  return {std::move(label), {}, {}};
}

Made<TButton> TButton::Make(std::string_view caption, ButtonKind kind) {
  auto button = CreateButton(0, 0, 0, 0, nullptr, nullptr);
  button->InitButton(caption, true, kind, CaptionAlign::kCentred);
  return {std::move(button), {}, {}};
}

Made<TButtonPrompt> TButtonPrompt::Make(PromptAction action, std::string_view caption) {
  auto prompt = CreateButtonPrompt(0, 0, 0, 0, nullptr, nullptr);
  prompt->InitButtonPrompt(action, caption);
  return {std::move(prompt), {}, {}};
}

Made<TCheckbox> TCheckbox::Make(std::string_view caption, bool checked) {
  auto checkbox = CreateCheckbox(0, 0, 0, 0, nullptr, nullptr);
  checkbox->InitCheckbox(caption, checked);
  return {std::move(checkbox), {}, {}};
}

Made<TSlider> TSlider::Make(std::string_view caption, double minimum, double maximum, double value,
                            double step) {
  auto slider = CreateSlider(0, 0, 0, 0, nullptr, nullptr);
  slider->InitSlider(nullptr, 0, minimum, maximum, step, value);
  return {std::move(slider), std::string(caption), Filling()};
}

Made<TProgressBar> TProgressBar::Make(std::string_view caption, double minimum, double maximum) {
  auto bar = CreateProgressBar(0, 0, 0, 0, nullptr, nullptr);
  bar->InitProgressBar(minimum, maximum, std::min(minimum, maximum));
  return {std::move(bar), std::string(caption), Filling()};
}

Made<TTextField> TTextField::Make(std::string_view caption, std::string_view text) {
  auto field = CreateTextField(0, 0, 0, 0, nullptr, nullptr);
  field->InitTextField(std::max(kMadeMaxLength, static_cast<int>(text.size())));
  field->SetText(text);
  return {std::move(field), std::string(caption), Filling()};
}

// The list is taken by value, as a braced list reaches it through TWindow::Add.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Made<TDropdown> TDropdown::Make(std::string_view caption, std::vector<std::string> items,
                                int chosen) {
  auto dropdown = CreateDropdown(0, 0, 0, 0, nullptr, nullptr);
  dropdown->hover = 1;
  dropdown->InitDropdown(items, Index(chosen, items.size()));
  return {std::move(dropdown), std::string(caption), {}};
}

// The list is taken by value, as a braced list reaches it through TWindow::Add.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Made<TChoice> TChoice::Make(std::string_view caption, std::vector<std::string> options,
                            int chosen) {
  auto choice = CreateChoice(0, 0, 0, 0, nullptr, nullptr);
  choice->InitChoice(options, chosen);
  return {std::move(choice), std::string(caption), {}};
}

Made<TPanel> TPanel::Make(std::string_view title) {
  auto panel = CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  panel->UseTheme();
  panel->showTooltips = 1;
  panel->InitPanel(title);
  if (!title.empty()) {
    const TTheme& theme = Theme();
    const LayoutPadding& room = theme.Style(ThemeRole::kTitleBar).padding;
    const FontScope scope(theme.font);
    panel->titleFont = theme.font;
    panel->titleHeight = static_cast<float>(ActivePlatform().TextHeight()) + room.top + room.bottom;
  }
  panel->SetLayout(ThemedColumn());
  return {std::move(panel), {}, Filling()};
}

// The list is taken by value, as a braced list reaches it through TWindow::Add.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Made<TListBox> TListBox::Make(std::vector<std::string> items) {
  auto list = CreateListBox(0, 0, 0, 0, nullptr, nullptr);
  list->InitListBox(ListSelection::kSingle);
  list->SetItems(items);
  return {std::move(list), {}, Filling()};
}

}  // namespace brindlecove
