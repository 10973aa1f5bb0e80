/*
 * Turns thumb drags, track presses, wheel steps and keys into an offset between 0 and the content
 * length less the view length. Two free functions convert between offset and thumb position, and
 * SetOffset clamps each new offset and reports a real change through OnScroll. SetRange supplies
 * the lengths; until the content is longer than the view, the offset stays 0.
 */
#include "brindlecove/gadgets/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "gadgets/widgets/gadget_keys.h"

namespace brindlecove {
namespace {

// Negative, infinite and NaN lengths count as 0, so the arithmetic below works on finite lengths.
float Length(float length) {
  return std::isfinite(length) && length > 0 ? length : 0;
}

bool Inside(const GadgetRect& rect, float px, float py) {
  return px >= rect.x && py >= rect.y && px <= rect.x + rect.width && py <= rect.y + rect.height;
}

}  // namespace

float ClampScroll(float offset, float content, float view) {
  const float range = std::max(0.0F, Length(content) - Length(view));
  if (!(offset > 0)) return 0;  // NaN too
  return std::min(offset, range);
}

// The thumb takes the view's share of the track, and its start follows the offset. Content 400,
// view 100, offset 150 and track 200 give a length of 50 and a start of (200 - 50) * 0.5 = 75.
ScrollSpan ScrollThumb(float content, float view, float offset, float trackLength, float minThumb) {
  const float track = Length(trackLength);
  content = Length(content);
  view = Length(view);
  // Content that fits fills the track; returning here also keeps both divisions below from
  // dividing by zero.
  if (content <= view) return {0, track};
  // The lower bound is cut to the track, because std::clamp needs its bounds in order and minThumb
  // may exceed a short track.
  const float length = std::clamp(track * view / content, std::min(Length(minThumb), track), track);
  const float along = ClampScroll(offset, content, view) / (content - view);
  return {(track - length) * along, length};
}

// The inverse of ScrollThumb: in its example, start 75 of a travel of 150 gives 0.5 * 300 = 150.
// The thumb's length does not depend on the offset, so 0 will do for measuring it.
float ScrollOffsetForThumb(float content, float view, float trackLength, float minThumb,
                           float thumbStart) {
  const ScrollSpan thumb = ScrollThumb(content, view, 0, trackLength, minThumb);
  const float travel = Length(trackLength) - thumb.length;
  if (travel <= 0 || !std::isfinite(thumbStart)) return 0;
  const float along = std::clamp(thumbStart / travel, 0.0F, 1.0F);
  return ClampScroll(along * (Length(content) - Length(view)), content, view);
}

TScrollBar::TScrollBar() {
  DrawsWithoutPicture();
  KeepsDrawingAs(typeid(TScrollBar));
}

void TScrollBar::Update(int hitCount) {
  if (enabled == 0 || visible == 0) {
    // A captured pointer would otherwise stay with a bar that no longer handles it.
    FrameContext().ReleasePointer(*this);
    dragging_ = false;
    state = 0;
    return;
  }
  UpdateGadget(hitCount);
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  const float along = vertical != 0 ? py - pos.y : px - pos.x;
  if (state == 2 && Needed()) Press(along);
  // Asked after Press, so that a capture taken there already counts in this update.
  dragging_ = Needed() && FrameContext().HoldsPointer(*this);
  if (dragging_) {
    SetOffset(ScrollOffsetForThumb(content_, view_, TrackLength(), minThumb, along - grab_));
  }
  // Tested last, against the thumb where the drag has just put it.
  overThumb_ = state != 0 && Inside(ThumbRect(), px, py);
}

bool TScrollBar::TakeWheel(int steps) {
  const float before = offset_;
  Step(-steps);
  return offset_ != before;
}

// On the thumb, grab_ keeps the distance from its start, so the thumb does not jump to the
// pointer: start 75 pressed at 80 keeps 5, and moving to 95 puts the start at 90. Beside the
// thumb, the offset moves by one view length towards the press.
void TScrollBar::Press(float along) {
  const ScrollSpan thumb = Thumb();
  if (along >= thumb.start && along <= thumb.start + thumb.length) {
    FrameContext().CapturePointer(*this);
    dragging_ = true;
    grab_ = along - thumb.start;
  } else {
    SetOffset(along < thumb.start ? offset_ - view_ : offset_ + view_);
  }
}

bool TScrollBar::TakesFocus() const {
  return KeyboardFocus().Navigation() && tabStop && Needed();
}

bool TScrollBar::TakeKey(const KeyboardEvent& event) {
  const std::optional<KeyMove> move =
      PlainKey(event) ? RangeKeyMove(event.key, false) : std::nullopt;
  if (!move) return false;
  if (move->reach == KeyReach::kEnd) {
    // content_ lies beyond the last offset and is clamped to it: 400 becomes 300 for a view of
    // 100.
    SetOffset(move->direction < 0 ? 0 : content_);
  } else {
    const float length = move->reach == KeyReach::kPage ? view_ : step;
    SetOffset(offset_ + static_cast<float>(move->direction) * length);
  }
  // A key with a move is used up even where the offset is already at its limit.
  return true;
}

void TScrollBar::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  track.Draw({pos.x, pos.y, size.x, size.y});
  if (!Needed()) return;
  (dragging_ || overThumb_ ? thumbActive : thumb).Draw(ThumbRect());
}

void TScrollBar::InitScrollBar(bool isVertical) {
  vertical = isVertical ? 1 : 0;
}

void TScrollBar::SetRange(float contentLength, float viewLength) {
  content_ = Length(contentLength);
  view_ = Length(viewLength);
  if (!Needed()) dragging_ = false;
  // Setting the same offset again clamps it to the new range, and runs OnScroll if that moved it.
  SetOffset(offset_);
}

void TScrollBar::SetOffset(float newOffset) {
  const float clamped = ClampScroll(newOffset, content_, view_);
  // Stopping here keeps OnScroll to real changes, and lets a callback set the current offset again
  // without recursing.
  if (clamped == offset_) return;
  offset_ = clamped;
  RunCallback(OnScroll, *this);
}

ScrollSpan TScrollBar::Thumb() const {
  return ScrollThumb(content_, view_, offset_, TrackLength(), minThumb);
}

GadgetRect TScrollBar::ThumbRect() const {
  const ScrollSpan thumb = Thumb();
  if (vertical != 0) return {pos.x, pos.y + thumb.start, size.x, thumb.length};
  return {pos.x + thumb.start, pos.y, thumb.length, size.y};
}

void TScrollBar::AddLook(LookKey& look) const {
  TGadget::AddLook(look);
  track.AddLook(look);
  thumb.AddLook(look);
  thumbActive.AddLook(look);
  look.Add(content_).Add(view_).Add(offset_).Add(minThumb).Add(vertical);
  // Draw picks the same thumb for either flag, so they go in as one value.
  look.Add(dragging_ || overThumb_);
}

std::shared_ptr<TScrollBar> TScrollBar::CreateScrollBar(float x, float y, float w, float h,
                                                        ImageRef image,
                                                        const std::shared_ptr<TGadget>& newParent) {
  return CreateGadget<TScrollBar>(x, y, w, h, std::move(image), newParent, &TScrollBar::track);
}

}  // namespace brindlecove
