/*
 * Shows a content gadget through a clipped view and scrolls it with two bars. Settle measures the
 * content, decides which bars are needed, places bars and view and hands the bars their ranges;
 * PlaceContent then puts the content at the view's corner less the offset. The offset is kept by
 * the bars alone, so wheel, ScrollTo and ScrollIntoView change it there and the content is placed
 * from what the bars report.
 */
#include "brindlecove/gadgets/scroll_area.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/list.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {
namespace {

// The clipped view onto the content. The area updates it after the bars, so a drag has moved the
// offset by its turn; it puts the content there before the content follows.
class ScrollView final : public TPanel {
 public:
  void Update(int hitCount) override {
    if (placeContent) placeContent();
    TPanel::Update(hitCount);
  }

  std::function<void()> placeContent;
};

}  // namespace

// One bar can make the other necessary. Content 95 x 200 in a room of 100 x 100 with bars of 10:
// the first pass finds only the vertical bar, the second sees 95 > 90 and adds the horizontal one.
// A third pass could change nothing.
ScrollBarsNeeded NeededScrollBars(Vector2 content, Vector2 room, float barWidth) {
  const float bar = std::max(0.0F, barWidth);
  ScrollBarsNeeded needed;
  // Needs only grow, and the second pass sees each bar that the first one found.
  for (int pass = 0; pass < 2; ++pass) {
    needed.horizontal = content.x > std::max(0.0F, room.x - (needed.vertical ? bar : 0));
    needed.vertical = content.y > std::max(0.0F, room.y - (needed.horizontal ? bar : 0));
  }
  return needed;
}

void TScrollArea::Update(int hitCount) {
  if (Themed()) {
    for (TScrollBar* bar : {vertical_.get(), horizontal_.get()}) {
      if (!bar->Themed()) bar->UseTheme();
    }
  }
  // The content may have changed its size since the last update, so the layout is settled before
  // the bars and the view handle the pointer.
  Settle();
  TPanel::Update(hitCount);
}

void TScrollArea::DrawBackground() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  TPanel::DrawBackground();
}

// Positive steps scroll towards the top. The offsets are compared after the bars have clamped
// them, so a wheel step at the end of the range returns false.
bool TScrollArea::TakeWheel(int steps) {
  const Vector2 before = ScrollOffset();
  ScrollTo(before.x, before.y - static_cast<float>(steps) * wheelStep);
  return ScrollOffset().y != before.y;
}

void TScrollArea::InitScrollArea(std::shared_ptr<TGadget> newContent) {
  SetContent(std::move(newContent));
}

void TScrollArea::Resize(float w, float h) {
  TPanel::Resize(w, h);
  Settle();
}

void TScrollArea::SetContent(std::shared_ptr<TGadget> newContent) {
  content_ = std::move(newContent);
  // A fresh list drops the old content from the view; null content leaves the view empty.
  view_->gadgets = std::make_unique<TList<TGadget>>();
  if (content_) view_->AddGadget(content_);
  Settle();
}

Vector2 TScrollArea::ScrollOffset() const {
  return Vec2ICreate(horizontal_->Offset(), vertical_->Offset());
}

void TScrollArea::ScrollTo(float x, float y) {
  horizontal_->SetOffset(x);
  vertical_->SetOffset(y);
  // Placing reads the offsets back from the bars, so x and y beyond the range end up at its limit.
  PlaceContent();
}

namespace {

// The offset, moved the least that shows start to start + length within a view of viewLength.
float OffsetShowing(float offset, float start, float length, float viewStart, float viewLength) {
  // Content longer than the view counts as only as long as the view, so its start is what shows.
  // With a view from 0 to 100 and offset 30, a span from 120 to 140 adds 40 and gives 70.
  const float end = start + std::min(length, viewLength);
  if (end > viewStart + viewLength) offset += end - (viewStart + viewLength);
  if (start < viewStart) offset -= viewStart - start;
  return offset;
}

}  // namespace

// The rectangle is in the same coordinates as the view, so it is where the target stands now with
// the scrolling applied, not its distance into the content.
void TScrollArea::ScrollIntoView(float x, float y, float width, float height) {
  const GadgetRect view = ViewRect();
  const Vector2 offset = ScrollOffset();
  const float newX = OffsetShowing(offset.x, x, width, view.x, view.width);
  const float newY = OffsetShowing(offset.y, y, height, view.y, view.height);
  if (newX != offset.x || newY != offset.y) ScrollTo(newX, newY);
}

GadgetRect TScrollArea::ViewRect() const {
  return {view_->pos.x, view_->pos.y, view_->size.x, view_->size.y};
}

void TScrollArea::Settle() {
  FollowParent();
  const GadgetRect inside = Inside();
  const Vector2 room = Vec2ICreate(std::max(0.0F, inside.width), std::max(0.0F, inside.height));
  const ScrollBarsNeeded needed = NeededScrollBars(Measured(), room, barWidth);
  const float bar = std::max(0.0F, barWidth);
  const float viewWidth = std::max(0.0F, room.x - (needed.vertical ? bar : 0));
  const float viewHeight = std::max(0.0F, room.y - (needed.horizontal ? bar : 0));
  view_->Place(inside.x, inside.y, viewWidth, viewHeight);
  // Each bar gets what the view leaves over, which is nothing if the bar is not needed. In a room
  // narrower than a bar, say 6 for a bar of 10, the view shrinks to 0 and the bar gets 6.
  vertical_->Place(inside.x + viewWidth, inside.y, room.x - viewWidth, viewHeight);
  horizontal_->Place(inside.x, inside.y + viewHeight, viewWidth, room.y - viewHeight);
  // A step of a bar (the wheel over it, an arrow key) is a wheel step of the area.
  vertical_->step = wheelStep;
  horizontal_->step = wheelStep;
  vertical_->SetVisible(needed.vertical ? 1 : 0);
  horizontal_->SetVisible(needed.horizontal ? 1 : 0);
  const Vector2 extent = ContentExtent(Vec2ICreate(viewWidth, viewHeight));
  // New ranges clamp the old offsets: content shrinking from 500 to 300 in a view of 100 pulls
  // offset 400 back to 200. The content is therefore placed after this.
  vertical_->SetRange(extent.y, viewHeight);
  horizontal_->SetRange(extent.x, viewWidth);
  PlaceContent();
}

void TScrollArea::PlaceContent() {
  if (!content_) return;
  const GadgetRect view = ViewRect();
  const Vector2 extent = ContentExtent(Vec2ICreate(view.width, view.height));
  const Vector2 offset = ScrollOffset();
  content_->Place(view.x - offset.x, view.y - offset.y, extent.x, extent.y);
}

Vector2 TScrollArea::Measured() const {
  return content_ ? content_->ContentSize() : Vec2Create();
}

// The view first: a NaN content size gives the view's.
Vector2 TScrollArea::ContentExtent(Vector2 view) const {
  const Vector2 measured = Measured();
  return Vec2ICreate(std::max(view.x, measured.x), std::max(view.y, measured.y));
}

std::shared_ptr<TScrollArea> TScrollArea::CreateScrollArea(
    float x, float y, float w, float h, ImageRef image, const std::shared_ptr<TGadget>& newParent) {
  auto area =
      CreateGadget<TScrollArea>(x, y, w, h, std::move(image), newParent, &TScrollArea::background);
  area->vertical_ = TScrollBar::CreateScrollBar(x, y, 0, 0, nullptr, nullptr);
  area->horizontal_ = TScrollBar::CreateScrollBar(x, y, 0, 0, nullptr, nullptr);
  area->horizontal_->InitScrollBar(false);
  auto view = CreateGadget<ScrollView>(x, y, w, h, nullptr, nullptr);
  view->clip = 1;
  // The area owns the view, so a shared pointer in the view's callback would form a cycle and keep
  // both alive.
  view->placeContent = [weak = std::weak_ptr<TScrollArea>(area)] {
    if (const auto owner = weak.lock()) owner->PlaceContent();
  };
  area->view_ = view;
  // The bars first: see ScrollView.
  area->AddGadget(area->vertical_);
  area->AddGadget(area->horizontal_);
  area->AddGadget(view);
  // Settle uses both bars and the view without checking them, so it waits until they are set.
  area->Settle();
  return area;
}

}  // namespace brindlecove
