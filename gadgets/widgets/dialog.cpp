/*
 * A modal window with a title, a body panel and a row of numbered buttons beneath it. The factory
 * builds the panels before anything can be added; opening puts the dialog on the popup layer, and
 * closing takes it off and reports which button did it. The size is worked out afresh on opening
 * and on each update, so content added meanwhile makes the window grow. A ready-made message box
 * with two buttons is built from the same calls.
 */
#include "brindlecove/gadgets/dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

constexpr float kPadding = 8;  // inside the border, around the body and the buttons
constexpr float kSpacing = 8;  // between the body and the buttons, and between buttons
constexpr float kTitlePadding = 4;
constexpr float kButtonMinWidth = 72;
constexpr float kMessageWidth = 320;
constexpr int kHoverFrames = 3;  // a strip with a frame for the pointer over it

constexpr Color kFill = Color::Rgb(48, 52, 60);
constexpr Color kBorder = Color::Rgb(150, 158, 172);
constexpr Color kTitleFill = Color::Rgb(64, 92, 140);
constexpr Color kTitleText = Color::Rgb(255, 255, 255);

// Centred on the canvas where its size is known, never starting above or left of it.
float Centred(float start, float length, int canvas) {
  // Without a known canvas size the start is kept. On a canvas of 640 a length of 321 starts at
  // 159, and a length of 700 would start at -30 and is held at 0.
  if (canvas <= 0) return start;
  return std::max(0.0F, std::floor((static_cast<float>(canvas) - length) / 2));
}

std::unique_ptr<TLayout> ButtonRowLayout() {
  auto layout = TLayout::CreateRow(kSpacing);
  layout->settings.align = LayoutAlign::kEnd;
  return layout;
}

}  // namespace

void TDialog::Update(int hitCount) {
  // The look is settled first because it can change what the buttons measure, and the fit comes
  // before the panel's update so that the children are handled where they now lie.
  ShareLook();
  Fit();
  TPanel::Update(hitCount);
}

void TDialog::InitDialog(std::string_view title) {
  SetTitle(title);
  // Measured once, in the font current at this call: a text height of 16 gives 24.
  titleHeight = static_cast<float>(ActivePlatform().TextHeight()) + 2 * kTitlePadding;
}

bool TDialog::AnswerKey(const KeyboardEvent& event) {
  if (TPanel::AnswerKey(event)) return true;
  // Escape closes the dialog here only while it has no cancel button. It then reports -1, which is
  // no button's number.
  if (event.key != kKeyEscape || !cancelButton.expired() || !IsOpen()) return false;
  Close(-1);
  return true;
}

// Buttons are numbered from 0 in the order they are added, and that number is what Close reports.
std::shared_ptr<TButton> TDialog::AddButton(std::string_view caption, ImageRef strip) {
  // Has to be read before the strip is moved away on the next line.
  const bool hover = strip && ActivePlatform().ImageFrames(strip.get()) >= kHoverFrames;
  auto button = TButton::CreateButton(0, 0, 0, 0, std::move(strip), nullptr);
  button->InitButton(caption, hover, ButtonKind::kPush, CaptionAlign::kCentred);
  // Weak, because the dialog owns the button and the button owns the handler; a strong pointer
  // would close the circle and neither would be freed.
  const std::weak_ptr<TDialog> dialog = std::static_pointer_cast<TDialog>(shared_from_this());
  button->OnClick = [dialog, number = static_cast<int>(buttons_.size())](TGadget& /*pressed*/) {
    if (const auto open = dialog.lock()) open->Close(number);
    return 0;
  };
  buttonRow_->AddToLayout(button, LayoutItem{.minWidth = kButtonMinWidth});
  buttons_.push_back(button);
  return button;
}

// A number out of range gives null, so passing -1 to SetDefaultButton or SetCancelButton clears
// that button.
std::shared_ptr<TButton> TDialog::Button(int number) const {
  const bool known = number >= 0 && static_cast<std::size_t>(number) < buttons_.size();
  return known ? buttons_[static_cast<std::size_t>(number)] : nullptr;
}

void TDialog::SetDefaultButton(int number) {
  defaultButton = Button(number);
}

void TDialog::SetCancelButton(int number) {
  cancelButton = Button(number);
}

void TDialog::Open() {
  ShareLook();
  Fit();
  PopupOptions options;
  options.firstFocus = defaultButton;
  PopupLayer().Show(shared_from_this(), PopupKind::kModal, std::move(options));
}

void TDialog::Close(int button) {
  // A second call while closed does nothing, so OnClose runs at most once for each opening.
  if (!IsOpen()) return;
  const std::shared_ptr<TGadget> self = shared_from_this();  // the layer may hold the last one
  PopupLayer().Hide(*this);
  closedBy_ = button;
  if (!OnClose) return;
  const CloseCallback running = OnClose;  // it may replace its own field
  running(*this, button);
}

// The size asked for at creation is a minimum: 320 by 0 with content of 280 by 120 gives 320 by
// 120, placed at 160, 180 on a canvas of 640 by 480. Where the canvas size is known, pos is
// replaced on each call, so a position set by hand does not last.
void TDialog::Fit() {
  const Vector2 content = ContentSize();
  const float width = std::max(given_.x, content.x);
  const float height = std::max(given_.y, content.y);
  ToolkitPlatform& platform = ActivePlatform();
  Place(Centred(pos.x, width, platform.CanvasWidth()),
        Centred(pos.y, height, platform.CanvasHeight()), width, height);
  // Must follow Place, since Inside is derived from the new position and size.
  if (TLayout* layout = Layout()) layout->Arrange(Inside());
}

// A button made without a strip would otherwise never be drawn.
void TDialog::ShareLook() {
  if (!Themed()) return;
  for (const auto& button : buttons_) {
    if (!button->gfx && !button->Themed()) button->UseTheme();
  }
}

bool TDialog::IsOpen() const {
  return PopupLayer().IsShown(*this);
}

std::shared_ptr<TDialog> TDialog::CreateDialog(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent) {
  // The image is copied here and not moved, because MakeParts still needs it below.
  auto dialog = CreateGadget<TDialog>(x, y, w, h, image, newParent);
  dialog->MakeParts(w, h, std::move(image));
  return dialog;
}

void TDialog::MakeParts(float w, float h, ImageRef image) {
  // Kept apart from the gadget's size, which Fit overwrites; this lets the window shrink again
  // when its content does.
  given_ = {w, h};
  background =
      image ? TBackground::OfPicture(std::move(image)) : TBackground::OfColors(kFill, kBorder);
  titleFill = kTitleFill;
  titleTextColor = kTitleText;

  auto layout = TLayout::CreateColumn(kSpacing);
  layout->settings.padding = LayoutPadding::All(kPadding);
  layout->settings.itemAlign = LayoutAlign::kFill;
  SetLayout(std::move(layout));
  body_ = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  body_->SetLayout(TLayout::CreateColumn(kSpacing));
  AddToLayout(body_, LayoutItem{.weight = 1});
  buttonRow_ = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  buttonRow_->SetLayout(ButtonRowLayout());
  AddToLayout(buttonRow_);
}

// Created with a height of 0, so the content alone sets the height. The buttons must be added in
// this order, as their numbers have to match kDialogOk and kDialogCancel.
std::shared_ptr<TDialog> OpenMessageDialog(std::string_view title, std::string_view message,
                                           const ImageRef& buttonStrip,
                                           TDialog::CloseCallback onClose) {
  auto dialog = TDialog::CreateDialog(0, 0, kMessageWidth, 0, nullptr, nullptr);
  dialog->InitDialog(title);
  dialog->AddButton("OK", buttonStrip);
  dialog->AddButton("Cancel", buttonStrip);
  dialog->SetDefaultButton(kDialogOk);
  dialog->SetCancelButton(kDialogCancel);
  // Set before Open, so that no way of closing the dialog can miss it.
  dialog->OnClose = std::move(onClose);
  dialog->Fit();  // the body's width, which the message wraps to
  const std::shared_ptr<TPanel> body = dialog->Body();
  auto text = TLabel::CreateLabel(0, 0, body->Inside().width, 0, nullptr, nullptr);
  text->InitLabel(message);
  text->wrap = 1;
  body->AddToLayout(text, LayoutItem{.align = ItemAlign::kFill});
  dialog->Open();
  return dialog;
}

}  // namespace brindlecove
