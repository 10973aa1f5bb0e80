// A scroll bar: which part of content longer than its view shows, moved by dragging the thumb,
// pressing the track for a page, or a step (for the wheel).
#pragma once

#include <cstdint>
#include <memory>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"

namespace brindlecove {

// A stretch along a scroll bar's track, from its start.
struct ScrollSpan {
  float start = 0;
  float length = 0;
  bool operator==(const ScrollSpan&) const = default;
};

// The offsets of content of this length seen through a view of this length run from 0 to
// content - view (0 when it fits); an offset outside is brought in, NaN becomes 0.
BRINDLECOVE_GADGETS_EXPORT float ClampScroll(float offset, float content, float view);
// The thumb on a track of trackLength: as long as the view's share of the content, but at least
// minThumb (never longer than the track), placed as the offset is within its range. Content that
// fits gives the whole track.
BRINDLECOVE_GADGETS_EXPORT ScrollSpan ScrollThumb(float content, float view, float offset,
                                                  float trackLength, float minThumb);
// The offset that puts the thumb's start at thumbStart, clamped.
BRINDLECOVE_GADGETS_EXPORT float ScrollOffsetForThumb(float content, float view, float trackLength,
                                                      float minThumb, float thumbStart);

// Made by CreateScrollBar, then InitScrollBar and SetRange. It draws without a picture: the track
// over its rectangle, then, when the content does not fit, the thumb (thumbActive while the
// pointer is over it or drags it). A press on the thumb drags it until the left button is let go;
// a press on the track moves a view's length towards the pointer. The wheel over the bar steps it,
// as it does over the gadget that owns the bar.
class BRINDLECOVE_GADGETS_EXPORT TScrollBar : public TGadget {
 public:
  TScrollBar();

  void Update(int hitCount) override;
  void Draw() override;
  virtual void InitScrollBar(bool isVertical);
  // The content's length and the view's; negative or NaN lengths count as 0. The offset is
  // brought inside the new range.
  virtual void SetRange(float contentLength, float viewLength);
  // Moves the view, clamped; OnScroll runs when the offset changed.
  virtual void SetOffset(float newOffset);
  // Moves the view by steps of step (down or right for positive steps).
  void Step(int steps) { SetOffset(offset_ + static_cast<float>(steps) * step); }
  // Steps back for steps up; answers whether the offset moved.
  bool TakeWheel(int steps) override;
  float Offset() const { return offset_; }
  float Content() const { return content_; }
  float View() const { return view_; }
  // Whether the content does not fit the view, and the bar has something to move.
  bool Needed() const { return content_ > view_; }
  // The thumb on the canvas.
  GadgetRect ThumbRect() const;
  bool Dragging() const { return dragging_; }
  // While keyboard navigation is on, the bar has something to move and it is a tab stop.
  bool TakesFocus() const override;
  // Plain keys, auto-repeats too, through SetOffset (so OnScroll runs): Up or Left one Step back,
  // Down or Right one forward, Page Up or Page Down a view's length, Home and End to the ends.
  bool TakeKey(const KeyboardEvent& event) override;
  // The base's look, and the parts, the range, the offset and whether the thumb is active.
  void AddLook(LookKey& look) const override;

  // A vertical scroll bar at (x, y), w x h, attached to newParent if given, with nothing to
  // scroll until SetRange; a picture given is its track's, in place of the fill.
  static std::shared_ptr<TScrollBar> CreateScrollBar(float x, float y, float w, float h,
                                                     ImageRef image,
                                                     const std::shared_ptr<TGadget>& newParent);

  TBackground track = TBackground::OfColors(Color::Rgb(36, 40, 48));
  TBackground thumb = TBackground::OfColors(Color::Rgb(110, 118, 132));
  TBackground thumbActive =
      TBackground::OfColors(Color::Rgb(150, 160, 176));  // under the pointer, or dragged
  float minThumb = 16;                                   // the thumb's shortest length, in pixels
  float step = 20;                                       // what one Step moves
  std::uint8_t vertical = 1;
  TSignal OnScroll;  // after each change of the offset
  // false: Tab passes the bar by, since the gadget that owns it takes the keys (a list box's).
  bool tabStop = true;

 protected:
  // The thumb's: pressed while dragged, hover while the pointer is over it.
  ThemeState LookState() const override;

 private:
  void DrawThemed();
  float TrackLength() const { return vertical != 0 ? size.y : size.x; }
  ScrollSpan Thumb() const;
  void Press(float along);

  float content_ = 0;
  float view_ = 0;
  float offset_ = 0;
  float grab_ = 0;         // where along the thumb it was taken
  bool dragging_ = false;  // holds the pointer (frame_context.h), as of the last update
  bool overThumb_ = false;
};

}  // namespace brindlecove
