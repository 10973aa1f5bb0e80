/*
 * Shows a row of titles and, below it, the page of the active one. AddTab adds a title and a page
 * together, so one index serves both lists. Pointer presses and keys both end in SelectTab, which
 * shows one page, hides the others and runs OnChange. The same width measure serves drawing, hit
 * testing and the content size, so the title drawn is the title hit.
 */
#include "brindlecove/gadgets/tabs.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {

void TTabs::Update(int hitCount) {
  FollowParent();
  // Pages take their place before the panel updates them, so that they handle the pointer where
  // they now lie.
  PlacePages();
  TPanel::Update(hitCount);
}

// Over the tab row no page lies, so a press there reaches the tabs' own pointer step.
void TTabs::UpdateGadget(int hitCount) {
  TPanel::UpdateGadget(hitCount);
  if (state != 2) return;
  ToolkitPlatform& platform = ActivePlatform();
  const std::optional<std::size_t> pressed =
      TabAt(static_cast<float>(platform.PointerX()), static_cast<float>(platform.PointerY()));
  if (pressed) SelectTab(*pressed);
}

void TTabs::InitTabs(const std::vector<std::string>& titles) {
  for (const std::string& title : titles) AddTab(title);
}

void TTabs::DrawBackground() {
  TPanel::DrawBackground();
  if (titles_.empty()) return;
  if (Themed()) {
    DrawThemed();
    return;
  }
  const GadgetRect inside = Inside();
  // Titles can be wider together than the tabs, so drawing is cut to the row inside the border.
  const ClipScope clip({inside.x, inside.y, inside.width, RowHeight()});
  const FontScope fontScope(font);
  ToolkitPlatform& platform = ActivePlatform();
  const auto textHeight = static_cast<float>(platform.TextHeight());
  for (std::size_t index = 0; index < titles_.size(); ++index) {
    const bool active = index == active_;
    const GadgetRect rect = TabRect(index);
    (active ? activeTab : tab).Draw(rect);
    const ColorScope colorScope(active ? activeTextColor : textColor);
    platform.DrawText(titles_[index], rect.x + tabPadding,
                      std::floor(rect.y + (rect.height - textHeight) / 2));
  }
}

void TTabs::Resize(float w, float h) {
  TPanel::Resize(w, h);
  PlacePages();
}

// Measured in a rectangle large enough that neither the border nor the title bar is cut short.
Vector2 TTabs::ContentSize() const {
  constexpr float kRoomy = 1e6F;
  const GadgetRect room = InsideOf({0, 0, kRoomy, kRoomy});
  float width = 0;
  for (std::size_t index = 0; index < titles_.size(); ++index) width += TabWidth(index);
  float height = 0;
  // Hidden pages count too, so the size wanted does not change with the active tab.
  for (const auto& page : pages_) {
    const Vector2 pageSize = page->ContentSize();
    width = std::max(width, pageSize.x);
    height = std::max(height, pageSize.y);
  }
  // What the large rectangle lost on its way to room is the frame's share, and it is added back: a
  // border of 2 on each side gives 4.
  return Vec2ICreate(width + kRoomy - room.width, tabHeight + height + kRoomy - room.height);
}

std::shared_ptr<TPanel> TTabs::AddTab(std::string_view title) {
  titles_.push_back(Utf8ToUtf16(title));
  // Made empty, then placed, so that a page without a layout measures as nothing.
  auto page = TPanel::CreatePanel(pos.x, pos.y, 0, 0, nullptr, nullptr);
  const GadgetRect room = PageRect();
  page->Place(room.x, room.y, room.width, room.height);
  // The first page starts shown and later ones hidden, without OnChange.
  page->SetVisible(pages_.empty() ? 1 : 0);
  AddGadget(page);
  pages_.push_back(page);
  return page;
}

void TTabs::SelectTab(std::size_t index) {
  // Ignoring an index past the end lets TakeKey ask for the tab after the last one without a check
  // of its own.
  if (index >= pages_.size() || index == active_) return;
  active_ = index;
  for (std::size_t at = 0; at < pages_.size(); ++at) {
    pages_[at]->SetVisible(at == index ? 1 : 0);
    // A hidden page is under the pointer no more; its last state would keep the tab row's presses
    // from the tabs' own pointer step.
    if (at != index) pages_[at]->state = 0;
  }
  // Runs once the pages have been switched, so a callback sees the new state.
  RunCallback(OnChange, *this);
}

bool TTabs::TakesFocus() const {
  return KeyboardFocus().Navigation() && !pages_.empty();
}

bool TTabs::TakeKey(const KeyboardEvent& event) {
  // Up and down are left alone, and without pages no key is taken, which keeps pages_.size() - 1
  // below from wrapping round.
  const bool row = PlainKey(event) && !UpOrDown(event.key) && !pages_.empty();
  const std::optional<KeyMove> move = row ? RangeKeyMove(event.key, false) : std::nullopt;
  if (!move || move->reach == KeyReach::kPage) return false;
  if (move->reach == KeyReach::kEnd) {
    SelectTab(move->direction < 0 ? 0 : pages_.size() - 1);
  } else if (move->direction < 0) {
    // The index is unsigned, so at most what is there is taken off: from tab 0 it stays 0.
    SelectTab(active_ - std::min<std::size_t>(active_, 1));
  } else {
    SelectTab(active_ + 1);
  }
  // The key counts as used even if the first or last tab was already active.
  return true;
}

bool TTabs::UsesDirection(int arrowKey) const {
  if (arrowKey == kKeyLeft) return active_ > 0;
  // At the last tab the right arrow is not claimed, nor the left one at the first. Adding 1 to
  // active_ instead of subtracting from the size also holds with no tabs.
  return arrowKey == kKeyRight && active_ + 1 < pages_.size();
}

std::string TTabs::TabTitle(std::size_t index) const {
  return index < titles_.size() ? Utf16ToUtf8(titles_[index]) : std::string();
}

std::shared_ptr<TPanel> TTabs::Page(std::size_t index) const {
  return index < pages_.size() ? pages_[index] : nullptr;
}

GadgetRect TTabs::TabRect(std::size_t index) const {
  if (index >= titles_.size()) return {};
  const GadgetRect inside = Inside();
  float x = inside.x;
  // Tabs lie side by side, so the start is the sum of the widths before. It may lie beyond the
  // right edge.
  for (std::size_t before = 0; before < index; ++before) x += TabWidth(before);
  return {x, inside.y, TabWidth(index), RowHeight()};
}

std::optional<std::size_t> TTabs::TabAt(float px, float py) const {
  const GadgetRect inside = Inside();
  // The part of a title that is cut off at the right edge cannot be hit either.
  if (py < inside.y || py > inside.y + RowHeight() || px > inside.x + inside.width) return {};
  float x = inside.x;
  for (std::size_t index = 0; index < titles_.size(); ++index) {
    const float width = TabWidth(index);
    // Both edges belong to a tab, so the earlier one wins a shared edge: with widths 40 and 60, a
    // point 40 along is the first tab.
    if (px >= x && px <= x + width) return index;
    x += width;
  }
  return {};
}

GadgetRect TTabs::PageRect() const {
  const GadgetRect inside = Inside();
  const float row = RowHeight();
  return {inside.x, inside.y + row, inside.width, inside.height - row};
}

float TTabs::RowHeight() const {
  // A row taller than the inside is cut to it, so the page's height does not fall below 0: a row
  // of 30 in 20 leaves 0.
  return std::clamp(tabHeight, 0.0F, Inside().height);
}

void TTabs::PlacePages() {
  const GadgetRect room = PageRect();
  // Hidden pages are placed as well, so SelectTab only has to make one visible.
  for (const auto& page : pages_) page->Place(room.x, room.y, room.width, room.height);
}

// The index is not checked here, so callers keep it below the number of titles. The padding counts
// once for each side of the text.
float TTabs::TabWidth(std::size_t index) const {
  const FontScope fontScope(TitleFont());
  return static_cast<float>(ActivePlatform().TextWidth(titles_[index])) + 2 * tabPadding;
}

std::shared_ptr<TTabs> TTabs::CreateTabs(float x, float y, float w, float h, ImageRef image,
                                         const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TTabs>(x, y, w, h, std::move(image), newParent, &TTabs::background);
}

}  // namespace brindlecove
