/*
 * Puts up a dialog of keys that edits a text field elsewhere. The field is held weakly and owns
 * the text; line_ is only a mirror, refreshed on every Update. A key's click goes through Type or
 * Press to the field's own TakeKey, while Shift just changes the captions and what Type sends.
 * keys_ remembers each button with its row and width, so that Fit can resize them to the canvas.
 * InitOnScreenKeyboard must run before the dialog is opened, as it makes the parts the rest uses.
 */
#include "brindlecove/gadgets/on_screen_keyboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "brindlecove/gadgets/layout.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// The widest row: ten digits and a Backspace half as wide again.
constexpr float kWidestRowKeys = 11.5F;
constexpr float kWidestRowGaps = 10;
constexpr float kWideKey = 1.5F;  // Backspace and Shift, in keys
constexpr float kSpaceKeys = 6;
constexpr float kLeastKeySide = 12;  // still readable where the canvas is tiny
// The dialog's padding and a margin to the canvas's edge, on each side.
constexpr float kAroundRows = 32;

LayoutItem Placed(ItemAlign align, float minHeight = 0) {
  return LayoutItem{.weight = 0,
                    .minWidth = 0,
                    .minHeight = minHeight,
                    .fixedWidth = 0,
                    .fixedHeight = 0,
                    .align = align};
}

// A key `keys` wide spans the gaps between as many keys of the row above it.
LayoutItem KeyItem(float keys, float side) {
  LayoutItem item = Placed(ItemAlign::kAsLayout);
  // With a side of 40 and a spacing of 4, a key 1.5 wide gets 60 + 2 = 62, and one 6 wide gets 240
  // + 20 = 260, just what six keys and their five gaps take.
  item.fixedWidth = std::floor(keys * side + (keys - 1) * TOnScreenKeyboard::kKeySpacing);
  item.fixedHeight = side;
  return item;
}

float KeySide(int canvasWidth) {
  // Without a canvas width there is nothing to fit to, so the keys get their full size.
  if (canvasWidth <= 0) return TOnScreenKeyboard::kKeySide;
  const float room = static_cast<float>(canvasWidth) - kAroundRows -
                     kWidestRowGaps * TOnScreenKeyboard::kKeySpacing;
  // With a spacing of 4, a canvas 320 wide leaves 320 - 32 - 40 = 248, and 248 / 11.5 rounds down
  // to 21 before the clamp.
  return std::clamp(std::floor(room / kWidestRowKeys), kLeastKeySide, TOnScreenKeyboard::kKeySide);
}

KeyboardEvent KeyEvent(int key, std::string text) {
  return KeyboardEvent{
      .key = key, .modifiers = KeyModifiers::kNone, .repeat = false, .text = std::move(text)};
}

char Shown(char character, bool shifted) {
  // The character functions are undefined for negative values, which a plain char can hold.
  const auto unit = static_cast<unsigned char>(character);
  return shifted && std::islower(unit) != 0 ? static_cast<char>(std::toupper(unit)) : character;
}

}  // namespace

void TOnScreenKeyboard::Update(int hitCount) {
  const std::shared_ptr<TTextField> field = field_.lock();
  if (!field) {
    // The field is gone, so there is nothing left to edit; -1 is not kDialogOk, and no Enter is
    // sent.
    Close(-1);
    return;
  }
  line_->mask = field->mask;
  line_->SetPlaceholder(field->Placeholder());
  // Set only on a difference, and before the selection, since the caret is a place in the new
  // text.
  if (line_->Text() != field->Text()) line_->SetText(field->Text());
  line_->SetSelection(field->Caret(), field->Caret());  // so that it scrolls to the caret
  TDialog::Update(hitCount);
}

void TOnScreenKeyboard::Fit() {
  const float side = KeySide(ActivePlatform().CanvasWidth());
  // The keys' layout items are resized before the dialog fits itself around them.
  for (const PlacedKey& key : keys_) {
    if (LayoutItem* item = key.row->Layout()->ItemOf(*key.button)) *item = KeyItem(key.keys, side);
  }
  TDialog::Fit();
}

void TOnScreenKeyboard::Close(int button) {
  if (!IsOpen()) return;
  const std::shared_ptr<TGadget> self = shared_from_this();  // the layer may hold the last one
  TDialog::Close(button);
  const std::shared_ptr<TTextField> field = field_.lock();
  // OK acts as Enter in the field, sent once the dialog has closed; any other button only closes
  // it.
  if (button == kDialogOk && field) field->TakeKey(KeyEvent(kKeyEnter, {}));
}

void TOnScreenKeyboard::InitOnScreenKeyboard(const std::shared_ptr<TTextField>& field) {
  field_ = field;
  line_ = TTextField::CreateTextField(0, 0, 0, 0, nullptr, nullptr);
  line_->UseTheme();
  Body()->AddToLayout(line_, Placed(ItemAlign::kFill, kKeySide));

  const std::shared_ptr<TPanel> digits = AddRow();
  AddCharacters(digits, "1234567890");
  backspace_ = AddKey(digits, "Bksp", kWideKey, 0, ButtonKind::kPush);
  AddCharacters(AddRow(), "qwertyuiop");
  AddCharacters(AddRow(), "asdfghjkl");
  const std::shared_ptr<TPanel> lower = AddRow();
  shift_ = AddKey(lower, "Shift", kWideKey, 0, ButtonKind::kSwitch);
  AddCharacters(lower, "zxcvbnm");
  AddKey(AddRow(), "Space", kSpaceKeys, ' ', ButtonKind::kPush);

  AddButton("OK", nullptr);
  UseTheme();
  Fit();
}

std::shared_ptr<TPanel> TOnScreenKeyboard::AddRow() {
  auto row = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  row->UseTheme();
  row->transparent = 1;
  row->SetLayout(TLayout::CreateRow(kKeySpacing));
  Body()->AddToLayout(row, Placed(ItemAlign::kCentre));
  return row;
}

std::shared_ptr<TButton> TOnScreenKeyboard::AddKey(const std::shared_ptr<TPanel>& row,
                                                   std::string_view caption, float keys,
                                                   char character, ButtonKind kind) {
  auto key = TButton::CreateButton(0, 0, 0, 0, nullptr, nullptr);
  key->InitButton(caption, true, kind, CaptionAlign::kCentred);
  key->UseTheme();
  row->AddToLayout(key, KeyItem(keys, kKeySide));
  // The keyboard keeps its keys in keys_, so a shared pointer captured in a key's handler would
  // make a cycle and neither would ever be freed.
  const std::weak_ptr keyboard = std::static_pointer_cast<TOnScreenKeyboard>(shared_from_this());
  key->OnClick = [keyboard, character](TGadget& pressed) {
    const auto open = keyboard.lock();
    if (!open) return 0;
    // Shift and Backspace both carry character 0 and are told apart by the button. Another key
    // added with 0 would act as Backspace.
    if (character != 0) {
      open->Type(character);
    } else if (&pressed == open->shift_.get()) {
      open->SetShifted(pressed.switch_ != 0);
    } else {
      open->Press(KeyEvent(kKeyBackspace, {}));
    }
    return 0;
  };
  keys_.push_back({key, row, keys, character});
  return key;
}

void TOnScreenKeyboard::AddCharacters(const std::shared_ptr<TPanel>& row,
                                      std::string_view characters) {
  for (const char character : characters) {
    AddKey(row, std::string(1, character), 1, character, ButtonKind::kPush);
  }
}

std::shared_ptr<TButton> TOnScreenKeyboard::Key(char character) const {
  // Without this, a search for 0 would find Backspace, the first key stored with it.
  if (character == 0) return nullptr;
  const auto found = std::ranges::find(keys_, character, &PlacedKey::character);
  return found != keys_.end() ? found->button : nullptr;
}

void TOnScreenKeyboard::SetShifted(bool shifted) {
  // Flag, switch and captions change together, whether a click or the program asks. Typing does
  // not reset them, so Shift stays on until switched off.
  shifted_ = shifted;
  shift_->switch_ = shifted ? 1 : 0;
  ShowCaptions();
}

void TOnScreenKeyboard::Type(char character) {
  // A shifted q is sent as the text Q, while 1 stays 1; key 0 marks the event as text alone.
  Press(KeyEvent(0, std::string(1, Shown(character, shifted_))));
}

// Through the field's own editing, as a keyboard's key or typed text reaches it.
void TOnScreenKeyboard::Press(const KeyboardEvent& event) {
  if (const std::shared_ptr<TTextField> field = field_.lock()) field->TakeKey(event);
}

void TOnScreenKeyboard::ShowCaptions() {
  for (const PlacedKey& key : keys_) {
    if (std::islower(static_cast<unsigned char>(key.character)) != 0)
      key.button->SetCaption(std::string(1, Shown(key.character, shifted_)));
  }
}

std::shared_ptr<TOnScreenKeyboard> TOnScreenKeyboard::CreateOnScreenKeyboard(
    float x, float y, float w, float h, ImageRef image, const std::shared_ptr<TGadget>& newParent) {
  // The image is copied here and moved only in the next call, which needs it too.
  auto keyboard = CreateGadget<TOnScreenKeyboard>(x, y, w, h, image, newParent);
  keyboard->MakeParts(w, h, std::move(image));
  return keyboard;
}

std::shared_ptr<TOnScreenKeyboard> OpenOnScreenKeyboard(const std::shared_ptr<TTextField>& field) {
  auto keyboard = TOnScreenKeyboard::CreateOnScreenKeyboard(0, 0, 0, 0, nullptr, nullptr);
  keyboard->InitOnScreenKeyboard(field);
  keyboard->Open();
  return keyboard;
}

}  // namespace brindlecove
