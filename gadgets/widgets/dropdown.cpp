/*
 * A button that shows the chosen text and opens a list of choices on the popup layer. Pointer
 * picks, keys and calls all end in one method, which brings the list's selection, the caption and
 * the bound value into line before it reports the change. The list's own selection may wander
 * while it is open, so it is set back to the real choice on opening. After a pick the list counts
 * as closed at once but stays on the layer until the frame's end, which a flag keeps track of.
 */
#include "brindlecove/gadgets/dropdown.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/keys.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/draw/gadget_picture.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {
namespace {

constexpr int kArrowHalf = 4;  // half the arrow's width, in pixels; it is half as high
constexpr float kArrowMargin = 6;

// Negative, infinite and NaN lengths all become 0, so the arithmetic below works with finite sizes
// only.
float Length(float length) {
  return std::isfinite(length) && length > 0 ? length : 0;
}

// Along one axis: the span of length kept inside 0..limit (no limit when it is 0 or less).
float KeepInside(float start, float length, float limit) {
  // Written as a negation so that NaN counts as no limit too.
  if (!(limit > 0)) return start;
  // A start of 90 and a length of 30 within 100 give 70. The inner max keeps the upper bound from
  // falling below 0, which std::clamp does not allow; a length of 120 therefore starts at 0.
  return std::clamp(start, 0.0F, std::max(0.0F, limit - length));
}

}  // namespace

// Prefers the space below the anchor, then above, then the larger of the two with the height cut
// to fit. For an anchor at y 400, 20 high, on a canvas 480 high, a list of 50 goes to 420, one of
// 100 goes above to 300, and one of 450 is cut to 400 and starts at 0.
GadgetRect PlaceDropdownList(const GadgetRect& anchor, float listHeight, float canvasWidth,
                             float canvasHeight) {
  float width = Length(anchor.width);
  if (canvasWidth > 0) width = std::min(width, canvasWidth);
  const float x = KeepInside(anchor.x, width, canvasWidth);
  float height = Length(listHeight);
  const float top = anchor.y;
  const float bottom = anchor.y + Length(anchor.height);
  if (!(canvasHeight > 0)) return {x, bottom, width, height};
  const float below = std::max(0.0F, canvasHeight - bottom);
  const float above = std::clamp(top, 0.0F, canvasHeight);
  float y = bottom;
  if (height <= below) {
    y = bottom;
  } else if (height <= above) {
    y = top - height;
  } else if (std::max(below, above) > 0) {
    height = std::max(below, above);
    y = below >= above ? bottom : top - height;
  }
  // Matters when the anchor covers the whole canvas: there is then no room on either side and the
  // height has not been cut yet.
  height = std::min(height, canvasHeight);
  return {x, KeepInside(y, height, canvasHeight), width, height};
}

TDropdown::TDropdown() {
  DrawsWithoutPicture();
  KeepsDrawingAs(typeid(TDropdown));
  // The dropdown keeps the focus and passes keys on to the list, so the list is no stop of its
  // own.
  list_->tabStop = false;
}

// The frame context may be gone by now, so it is asked for in the form that can answer with null.
TDropdown::~TDropdown() {
  if (TFrameContext* frame = FrameContextIfAny()) frame->Popups().Hide(*list_);
}

void TDropdown::Update(int hitCount) {
  TakeBound();
  TButton::Update(hitCount);
  if (!IsOpen()) return;
  if (enabled == 0 || visible == 0) {
    Close();
    return;
  }
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  // A press on the dropdown itself is left out, since ClickSwitch closes the list for that;
  // closing it here as well would make the two work against each other.
  const bool outside = !Contains(px, py) && !list_->Contains(px, py);
  if (hitCount != 0 && outside) {
    Close();
    return;
  }
  // Repeated on each update so that the open list follows a dropdown that moves or a canvas that
  // changes size.
  PlaceList();
}

void TDropdown::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  TButton::Draw();
}

void TDropdown::DrawButton(int frame) {
  if (gfx) {
    DrawGadgetPicture(gfx.get(), frame, slices, pos.x, pos.y, size.x, size.y);
  } else {
    face.Draw({pos.x, pos.y, size.x, size.y});
  }
  DrawCaption();
  DrawArrow();
}

// A triangle pointing down, in rows of whole pixels.
void TDropdown::DrawArrow() const {
  const ColorScope colour(arrowColor);
  const float left = std::floor(pos.x + size.x - kArrowMargin - 2 * kArrowHalf);
  const float top = std::floor(pos.y + size.y / 2 - kArrowHalf / 2.0F);
  // The rows are 8, 6, 4 and 2 pixels wide, each starting one pixel further in. For a dropdown 100
  // wide at x 0 the first row starts at 86.
  for (int row = 0; row < kArrowHalf; ++row) {
    const auto along = static_cast<float>(row);
    ActivePlatform().FillRect(left + along, top + along, static_cast<float>(2 * (kArrowHalf - row)),
                              1);
  }
}

void TDropdown::InitDropdown(const std::vector<std::string>& choices, std::size_t chosen) {
  Close();
  list_->font = font;
  list_->InitListBox(ListSelection::kSingle);
  list_->SetItems(choices);
  chosen_.reset();
  // An index past the end leaves nothing chosen and the caption empty. Neither OnChange nor the
  // bound value is touched here.
  if (chosen < choices.size()) {
    chosen_ = chosen;
    list_->Select(chosen);
  }
  InitButton(ChosenText(), hover != 0, ButtonKind::kPush, CaptionAlign::kLeft);
}

void TDropdown::AddChoice(std::string_view text) {
  list_->AddItem(text);
}

std::string TDropdown::ChosenText() const {
  return chosen_ ? list_->ItemText(*chosen_) : std::string();
}

void TDropdown::Choose(std::size_t index) {
  if (index >= ChoiceCount()) return;
  // Done even when the choice stays the same, because keys may have moved the list's selection
  // away from it.
  list_->Select(index);
  if (chosen_ == index) return;
  chosen_ = index;
  SetCaption(ChosenText());
  WriteBound();
  RunCallback(OnChange, *this);
}

bool TDropdown::IsOpen() const {
  // A list that is only waiting for the frame's end to be hidden already counts as closed.
  return !closing_ && PopupLayer().IsShown(*list_);
}

void TDropdown::Open() {
  if (ChoiceCount() == 0) return;
  // The list wears the dropdown's look.
  if (list_->Themed() != Themed()) list_->UseTheme(Themed());
  // Cancels a hide still pending from a pick, which would otherwise take the reopened list away at
  // the frame's end.
  closing_ = false;
  // Comes before the scrolling below, which depends on how many rows the list has room for.
  PlaceList();
  if (chosen_) {
    // The keys may have moved the list's selection since it was last chosen from.
    list_->Select(*chosen_);
    list_->ScrollToItem(*chosen_);
  }
  PopupOptions options;
  options.owner = weak_from_this();
  PopupLayer().Show(list_, PopupKind::kPlain, std::move(options));
}

void TDropdown::Close() {
  closing_ = false;
  PopupLayer().Hide(*list_);
}

void TDropdown::PlaceList() {
  // With 30 choices and a maximum of 8 rows the list is 8 rows high; with 3 choices it is 3.
  const float height = list_->HeightForRows(std::min(ChoiceCount(), maxVisibleRows));
  ToolkitPlatform& platform = ActivePlatform();
  const GadgetRect place = PlaceDropdownList({pos.x, pos.y, size.x, size.y}, height,
                                             static_cast<float>(platform.CanvasWidth()),
                                             static_cast<float>(platform.CanvasHeight()));
  list_->SetPostion(place.x, place.y);
  list_->Resize(place.width, place.height);
}

bool TDropdown::TakeKey(const KeyboardEvent& event) {
  const bool open = IsOpen();
  // Tested before the navigation check, so Escape closes an open list even when keyboard
  // navigation is off.
  if (open && event.key == kKeyEscape && event.modifiers == KeyModifiers::kNone) {
    Close();
    return true;
  }
  if (!KeyboardFocus().Navigation()) return false;
  if (open) return list_->TakeKey(event);
  if (event.key == kKeyDown && event.modifiers == KeyModifiers::kAlt) {
    Open();
    return true;
  }
  // The move itself is not used; the call only asks whether the key is one that moves a selection.
  // Other keys go to the button.
  if (!PlainKey(event) || !RangeKeyMove(event.key, false)) return TButton::TakeKey(event);
  // Closed, the list moves its selection as when open, and the choice follows it at once.
  if (!list_->TakeKey(event)) return false;
  if (const auto selected = list_->Selected()) Choose(*selected);
  return true;
}

void TDropdown::FocusChanged(bool focused) {
  if (!focused) Close();
}

void TDropdown::ClickSwitch() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

// The list stays on the layer until the frame's end: hidden now, it would leave the pointer to
// whatever lies beneath it for the rest of this frame's updates.
void TDropdown::Picked() {
  if (const auto picked = list_->Selected()) Choose(*picked);
  closing_ = true;
  PopupLayer().DrawLater([weak = std::weak_ptr<TGadget>(weak_from_this())] {
    const auto self = std::static_pointer_cast<TDropdown>(weak.lock());
    // The flag is read again because the dropdown may have been opened or closed since the pick,
    // and either clears it.
    if (self && self->closing_) self->Close();
  });
}

void TDropdown::AddLook(LookKey& look) const {
  TButton::AddLook(look);
  face.AddLook(look);
  AddColorLook(look, arrowColor);
  look.Add(IsOpen());
}

std::shared_ptr<TDropdown> TDropdown::CreateDropdown(float x, float y, float w, float h,
                                                     ImageRef image,
                                                     const std::shared_ptr<TGadget>& newParent) {
  auto dropdown = CreateGadget<TDropdown>(x, y, w, h, std::move(image), newParent);
  if (!dropdown->gfx) {
    dropdown->face.fill = Color::Rgb(44, 48, 58);
    dropdown->face.border = Color::Rgb(90, 98, 114);
    dropdown->captionColor = Color::Rgb(230, 232, 238);
    dropdown->arrowColor = Color::Rgb(200, 204, 214);
  }
  // The handler is attached here and not in the constructor, because a weak pointer can be had
  // only once a shared_ptr owns the dropdown.
  const std::weak_ptr<TDropdown> weak = dropdown;
  dropdown->list_->OnItemPress = [weak](TGadget& /*list*/) {
    if (const auto self = weak.lock()) self->Picked();
    return 0;
  };
  return dropdown;
}

}  // namespace brindlecove
