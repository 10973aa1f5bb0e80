/*
 * Shows a scrolling column of equally high rows, draws those in view and lets the pointer and the
 * keys select among them. Texts and pictures live in ListItems, the scroll offset in the bar;
 * hover_, last_, cursor_ and the sorted selected_ are indexes into the items, so removing items
 * must mend them. FitScroll matches the bar to the list's size and item count, which the row
 * geometry then relies on. Presses come through Update and PressItem, keys through TakeKey, and
 * both change the selection by Select and Deselect. Selection and item changes raise revision_,
 * which AddLook puts in the key.
 */
#include "brindlecove/gadgets/list_box.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/theme/look_draw.h"
#include "gadgets/widgets/gadget_keys.h"
#include "gadgets/widgets/list_items.h"

namespace brindlecove {
namespace {

constexpr float kTextIndent = 4;
constexpr std::size_t kRowsShown = 3;  // what ContentSize asks room for

// Where a move takes the keyboard's item among count items (at least one); with none yet, every
// move but End starts at the first.
std::size_t MovedItem(std::optional<std::size_t> from, const KeyMove& move, std::size_t page,
                      std::size_t count) {
  const std::size_t last = count - 1;
  if (move.reach == KeyReach::kEnd) return move.direction < 0 ? 0 : last;
  if (!from) return 0;
  // The amounts below are cut to the distance left, so the unsigned index cannot wrap. With 10
  // items and a page of 5, paging down from 7 moves min(2, 5) to 9, and paging up from 2 moves
  // min(2, 5) to 0.
  const std::size_t amount = move.reach == KeyReach::kPage ? page : 1;
  if (move.direction < 0) return *from - std::min(*from, amount);
  return *from + std::min(last - *from, amount);
}

// An item's index after another was removed; none when it was the one.
void FollowRemoval(std::optional<std::size_t>& at, std::size_t removed) {
  if (at == removed) {
    at.reset();
  } else if (at && *at > removed) {
    --*at;
  }
}

}  // namespace

TListBox::TListBox() : items_(std::make_unique<ListItems>()) {
  DrawsWithoutPicture();
  bar_->tabStop = false;
}

TListBox::~TListBox() = default;

std::size_t TListBox::ItemCount() const {
  return items_->Count();
}

void TListBox::Update(int hitCount) {
  if (enabled == 0 || visible == 0) {
    state = 0;
    hover_.reset();
    return;
  }
  FollowParent();
  // The bar is fitted before it updates, so that it works with the present size and item count
  // even when fields such as rowHeight were set directly since the last pass.
  FitScroll();
  bar_->Update(hitCount);
  UpdateGadget(hitCount);
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  // Looked up after the bar's update, as that may have moved the offset ItemAt reads.
  hover_ = state != 0 ? ItemAt(px, py) : std::nullopt;
  if (state == 2 && hover_) PressItem(*hover_);
}

bool TListBox::TakeWheel(int steps) {
  return bar_->TakeWheel(steps);
}

void TListBox::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  background.Draw({pos.x, pos.y, size.x, size.y});
  const GadgetRect rows = RowsRect();
  {
    const ClipScope clip(rows);
    const FontScope fontScope(font);
    const auto textHeight = static_cast<float>(ActivePlatform().TextHeight());
    const std::size_t end = FirstVisibleItem() + VisibleRows();
    for (std::size_t index = FirstVisibleItem(); index < end; ++index) {
      DrawRow(index, rows, textHeight);
    }
  }
  if (bar_->visible != 0) bar_->DrawGadget(0);
}

// In doubles: a row's place in a million rows is past what a float holds exactly.
void TListBox::DrawRow(std::size_t index, const GadgetRect& rows, float textHeight) {
  const float row = RowStep();
  const auto top = static_cast<float>(static_cast<double>(rows.y) +
                                      static_cast<double>(index) * row - ScrollOffset());
  const bool chosen = IsSelected(index);
  // A chosen row never takes the hover fill, even when no selectionFill is set.
  const std::optional<Color> fill =
      chosen ? selectionFill : (hover_ == index ? hoverFill : std::nullopt);
  ToolkitPlatform& platform = ActivePlatform();
  if (fill) {
    const ColorScope scope(fill);
    platform.FillRect(rows.x, top, rows.width, row);
  }
  float textX = rows.x + kTextIndent;
  // The picture is stretched to a square as high as the row, and the text starts to the right of
  // it.
  if (const ImageRef& picture = items_->Picture(index)) {
    platform.DrawImageScaled(picture.get(), rows.x, top, row, row, 0);
    textX = rows.x + row + kTextIndent;
  }
  // Only multiple selection needs the outline: there the keys can stand on an item that is not
  // selected, while in single mode moving them selects.
  if (selection == ListSelection::kMultiple && cursor_ == index && CursorShown()) {
    TBackground outline;
    outline.border = KeyboardFocus().ringColor;
    outline.Draw({rows.x, top, rows.width, row});
  }
  const ColorScope colour(chosen && selectedTextColor ? selectedTextColor : textColor);
  platform.DrawText(Utf8ToUtf16(items_->Text(index)), textX,
                    std::floor(top + (row - textHeight) / 2));
}

void TListBox::InitListBox(ListSelection mode, float newRowHeight) {
  selection = mode;
  // Zero, a negative height and NaN all fail the test above and get the text's height plus 4: text
  // 14 high makes rows of 18.
  if (newRowHeight > 0) {
    rowHeight = newRowHeight;
  } else {
    const FontScope scope(font);
    rowHeight = static_cast<float>(ActivePlatform().TextHeight()) + 4;
  }
  FitScroll();
}

void TListBox::AddItem(std::string_view text, ImageRef picture) {
  items_->Add(text, std::move(picture));
  ++revision_;
  // Only the range grows: the bar's place is as the last fit left it.
  bar_->SetRange(static_cast<float>(items_->Count()) * RowStep(), bar_->View());
  bar_->SetVisible(bar_->Needed() ? 1 : 0);
}

void TListBox::SetItems(const std::vector<std::string>& texts) {
  items_->Clear();
  // The total is summed first so that one block can be reserved for all the texts.
  std::size_t bytes = 0;
  for (const std::string& text : texts) bytes += text.size();
  items_->Reserve(texts.size(), bytes);
  for (const std::string& text : texts) items_->Add(text, nullptr);
  ItemsReplaced();
}

void TListBox::ClearItems() {
  items_->Clear();
  ItemsReplaced();
}

void TListBox::ItemsReplaced() {
  // The old indexes would point at unrelated new items, so they all go. OnSelect is not run for
  // this.
  selected_.clear();
  last_.reset();
  hover_.reset();
  cursor_.reset();
  ++revision_;
  FitScroll();
  bar_->SetOffset(0);
}

void TListBox::RemoveItem(std::size_t index) {
  if (index >= items_->Count()) return;
  items_->Remove(index);
  std::erase(selected_, index);
  // Runs after the removed index itself is erased: with 2, 5 and 7 selected, removing 5 leaves 2
  // and 7, which become 2 and 6. The order is kept, as IsSelected needs.
  for (std::size_t& chosen : selected_) chosen -= chosen > index ? 1 : 0;
  FollowRemoval(last_, index);
  FollowRemoval(cursor_, index);
  hover_.reset();
  ++revision_;
  FitScroll();
}

std::string TListBox::ItemText(std::size_t index) const {
  // Through UTF-16, so that ill-formed bytes given come back as U+FFFD.
  return index < items_->Count() ? Utf16ToUtf8(Utf8ToUtf16(items_->Text(index))) : std::string();
}

bool TListBox::IsSelected(std::size_t index) const {
  // The binary search holds only while selected_ is sorted; Select inserts at the upper bound for
  // that reason.
  return std::ranges::binary_search(selected_, index);
}

void TListBox::Select(std::size_t index) {
  if (index >= items_->Count()) return;
  // Worked out before anything is altered, so that selecting the same item again runs no callback.
  // The size test catches several items left over from multiple mode when the list is now single.
  const bool changed = !IsSelected(index) || last_ != index ||
                       (selection == ListSelection::kSingle && selected_.size() != 1);
  if (selection == ListSelection::kSingle) selected_.clear();
  if (!IsSelected(index)) selected_.insert(std::ranges::upper_bound(selected_, index), index);
  last_ = index;
  if (!changed) return;
  ++revision_;
  // Run last, so that the program's handler finds the new selection in place.
  RunCallback(OnSelect, *this);
}

void TListBox::Deselect(std::size_t index) {
  std::erase(selected_, index);
  // With last_ empty, Enter is not taken until an item is selected again, even if others remain
  // selected.
  if (last_ == index) last_.reset();
  ++revision_;
  RunCallback(OnSelect, *this);
}

// Unlike Select and Deselect, this leaves OnSelect alone.
void TListBox::ClearSelection() {
  selected_.clear();
  last_.reset();
  ++revision_;
}

void TListBox::PressItem(std::size_t index) {
  if (index < items_->Count()) cursor_ = index;
  // In single mode a press on the selected item changes nothing and so runs no OnSelect, but
  // OnItemPress still follows.
  Toggle(index);
  RunCallback(OnItemPress, *this);
}

void TListBox::Toggle(std::size_t index) {
  if (selection == ListSelection::kMultiple && IsSelected(index)) {
    Deselect(index);
  } else {
    Select(index);
  }
}

bool TListBox::TakesFocus() const {
  return KeyboardFocus().Navigation() && tabStop;
}

bool TListBox::TakeKey(const KeyboardEvent& event) {
  if (!PlainKey(event) || items_->Count() == 0) return false;
  if (event.key == kKeyEnter) {
    if (!last_) return false;
    // A held Enter is still taken, so that it goes nowhere else, but presses the item once only;
    // Space below works alike.
    if (!event.repeat) RunCallback(OnItemPress, *this);
    return true;
  }
  if (event.key == kKeySpace) {
    cursor_ = KeyItem().value_or(0);
    if (!event.repeat) Toggle(*cursor_);
    return true;
  }
  // RangeKeyMove would make steps of Left and Right too, so they are held back and reported as not
  // taken.
  const bool sideways = event.key == kKeyLeft || event.key == kKeyRight;
  const std::optional<KeyMove> move = sideways ? std::nullopt : RangeKeyMove(event.key, false);
  if (!move) return false;
  MoveKeyItem(MovedItem(KeyItem(), *move, RowsShownWhole(), items_->Count()));
  return true;
}

bool TListBox::UsesDirection(int arrowKey) const {
  const std::size_t count = items_->Count();
  if (count == 0 || (arrowKey != kKeyUp && arrowKey != kKeyDown)) return false;
  const std::optional<std::size_t> at = KeyItem();
  if (!at) return true;
  // False for Up on the first item and Down on the last, where the list has nowhere to go. With 5
  // items, Down is used up to index 3.
  return arrowKey == kKeyUp ? *at > 0 : *at + 1 < count;
}

// In single mode the selection is where the keys are, also after Select.
std::optional<std::size_t> TListBox::KeyItem() const {
  // In multiple mode without a cursor yet, the keys start from the item last selected.
  return selection == ListSelection::kMultiple && cursor_ ? cursor_ : last_;
}

void TListBox::MoveKeyItem(std::size_t index) {
  cursor_ = index;
  // cursor_ is not itself part of the look, so the revision has to tell that the outline moved.
  ++revision_;
  if (selection == ListSelection::kSingle) Select(index);
  ScrollToItem(index);
}

std::size_t TListBox::RowsShownWhole() const {
  const double rows = std::floor(RowsRect().height / double{RowStep()});
  // At least 1, so that a page always moves even in a list lower than one row. A height of 100
  // with rows of 18 gives 5.
  return rows >= 1 ? static_cast<std::size_t>(rows) : 1;
}

void TListBox::ScrollToItem(std::size_t index) {
  if (index >= items_->Count()) return;
  FitScroll();
  // Scrolls the least that shows the whole row. With rows of 20, a view of 100 and offset 0, item
  // 7 spans 140 to 160, so the offset becomes 60 and the row sits at the bottom.
  const double top = static_cast<double>(index) * RowStep();
  const double view = RowsRect().height;
  const double offset = ScrollOffset();
  if (top < offset) {
    SetScrollOffset(static_cast<float>(top));
  } else if (top + RowStep() > offset + view) {
    SetScrollOffset(static_cast<float>(top + RowStep() - view));
  }
}

void TListBox::SetScrollOffset(float offset) {
  FitScroll();
  bar_->SetOffset(offset);
}

std::size_t TListBox::FirstVisibleItem() const {
  const auto first = static_cast<std::size_t>(std::floor(ScrollOffset() / double{RowStep()}));
  return std::min(first, items_->Count());
}

std::size_t TListBox::VisibleRows() const {
  const double bottom = static_cast<double>(ScrollOffset()) + RowsRect().height;
  // Rows cut off at either edge count as visible. Rows of 20, offset 30 and height 50 give bottom
  // 80 and end 4; the first is 1, so three rows are drawn.
  const auto end = static_cast<std::size_t>(std::max(0.0, std::ceil(bottom / RowStep())));
  return std::min(end, items_->Count()) - FirstVisibleItem();
}

std::optional<std::size_t> TListBox::ItemAt(float px, float py) const {
  const GadgetRect rows = RowsRect();
  // The right and bottom edges lie outside, so a point on them hits no row.
  if (px < rows.x || px >= rows.x + rows.width || py < rows.y || py >= rows.y + rows.height)
    return std::nullopt;
  const double along = static_cast<double>(py - rows.y) + ScrollOffset();
  const auto index = static_cast<std::size_t>(along / RowStep());
  if (index >= items_->Count()) return std::nullopt;
  return index;
}

GadgetRect TListBox::InnerRect() const {
  if (Themed()) {
    const TGadgetStyle& style = FrameContext().Theme().Style(ThemeRole::kList);
    return look::Inset(look::Inset({pos.x, pos.y, size.x, size.y}, style.borderWidth),
                       style.padding);
  }
  return background.Inside({pos.x, pos.y, size.x, size.y});
}

GadgetRect TListBox::RowsRect() const {
  GadgetRect rows = InnerRect();
  // Depends on the bar's visibility as FitScroll last set it; the rows widen when the bar hides.
  if (bar_->visible != 0) rows.width = std::max(0.0F, rows.width - barWidth);
  return rows;
}

float TListBox::RowStep() const {
  // Rows are divided by this in several places, so zero, negative, NaN and infinite heights all
  // become 1.
  return std::isfinite(rowHeight) && rowHeight >= 1 ? rowHeight : 1;
}

// The bar sits at the inner right edge and shows only while the rows overflow.
void TListBox::FitScroll() {
  // Measured from InnerRect, not RowsRect, whose width already depends on whether the bar shows.
  // The range must be set before Needed is asked.
  const GadgetRect inner = InnerRect();
  const float width = std::min(std::max(0.0F, barWidth), inner.width);
  bar_->SetPostion(inner.x + inner.width - width, inner.y);
  bar_->TGadget::Resize(width, inner.height);
  bar_->step = RowStep();
  bar_->SetRange(static_cast<float>(items_->Count()) * RowStep(), inner.height);
  bar_->SetVisible(bar_->Needed() ? 1 : 0);
}

void TListBox::Resize(float w, float h) {
  TGadget::Resize(w, h);
  FitScroll();
}

// Adds back what InnerRect takes off: three rows of 20 with an unthemed border of 1 need 62.
float TListBox::HeightForRows(std::size_t rows) const {
  if (Themed()) {
    const TGadgetStyle& style = FrameContext().Theme().Style(ThemeRole::kList);
    return static_cast<float>(rows) * RowStep() + 2 * style.borderWidth + style.padding.top +
           style.padding.bottom;
  }
  const float border = background.border ? std::max(0.0F, background.borderWidth) : 0.0F;
  return static_cast<float>(rows) * RowStep() + 2 * border;
}

Vector2 TListBox::ContentSize() const {
  return Vec2ICreate(TGadget::ContentSize().x, HeightForRows(kRowsShown));
}

void TListBox::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  background.AddLook(look);
  for (const auto& colour : {selectionFill, hoverFill, textColor, selectedTextColor}) {
    AddColorLook(look, colour);
  }
  const TImageFont* rowFont = font ? font.get() : ActivePlatform().CurrentFont().get();
  // has_value goes in beside value_or(0) so that no hover and a hover on item 0 give different
  // keys.
  look.Add(rowFont).Add(rowHeight).Add(barWidth).Add(revision_).Add(hover_.has_value());
  look.Add(hover_.value_or(0)).Add(CursorShown());
  AddColorLook(look, KeyboardFocus().ringColor);
  bar_->AddLook(look);
}

bool TListBox::CursorShown() const {
  return HasFocus() && KeyboardFocus().RingShown();
}

std::shared_ptr<TListBox> TListBox::CreateListBox(float x, float y, float w, float h,
                                                  ImageRef image,
                                                  const std::shared_ptr<TGadget>& newParent) {
  auto list =
      CreateGadget<TListBox>(x, y, w, h, std::move(image), newParent, &TListBox::background);
  // The bar follows the list, and belongs to whatever popup the list is shown on.
  list->bar_->InitGadget(x, y, list->barWidth, h, nullptr, list);
  // Moves the bar from the list's corner, where InitGadget put it, to the inner right edge.
  list->FitScroll();
  return list;
}

}  // namespace brindlecove
