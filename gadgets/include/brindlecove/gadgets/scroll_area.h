// A scroll area: a clipped view onto content larger than itself, with scroll bars that show only
// when the content does not fit.
#pragma once

#include <memory>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Which scroll bars content needs in a room.
struct ScrollBarsNeeded {
  bool horizontal = false;
  bool vertical = false;
  bool operator==(const ScrollBarsNeeded&) const = default;
};

// The bars that content of this size needs in a room of this size, when a bar takes barWidth of
// the room across it: a vertical bar narrows the view, which may make a horizontal one needed, and
// the other way round.
BRINDLECOVE_GADGETS_EXPORT ScrollBarsNeeded NeededScrollBars(Vector2 content, Vector2 room,
                                                             float barWidth);

// Made by CreateScrollArea, then InitScrollArea. The content (usually a panel with a layout) is
// made at least as large as the view on each axis, and otherwise as large as its ContentSize(); it
// is placed at the view's corner less the scroll offset, through Place, so that its layout runs.
// The view is Inside() less the bars, and the content shows and takes the pointer only there. The
// wheel over the area scrolls it vertically, unless a gadget inside that can still scroll takes it
// (a list, a slider, a scroll area); at its end it passes on to the gadget around the area. The
// area itself measures as the size given by hand, so that a layout may make it as small as that.
// Its own list holds the two bars and the view that holds the content: gadgets to scroll go into
// the content.
class BRINDLECOVE_GADGETS_EXPORT TScrollArea : public TPanel {
 public:
  // Settles the bars and the view, then updates the bars and the content, the bars first, so that a
  // drag moves the content in the same frame. With the built-in look, the bars take it too.
  void Update(int hitCount) override;
  // The panel's. With the built-in look, the area has a box of the theme's only where its
  // background draws something: a plain area stays as clear as it is made.
  void DrawBackground() override;
  // Scrolls by wheelStep a step, back for steps up; answers whether the content moved.
  bool TakeWheel(int steps) override;
  // Holds the content (SetContent).
  virtual void InitScrollArea(std::shared_ptr<TGadget> newContent);
  // The base's, and the bars and the view settled again for the new size.
  void Resize(float w, float h) override;
  // Replaces the content (null: none), which the area then holds and updates; the offset is kept,
  // clamped to the new content.
  virtual void SetContent(std::shared_ptr<TGadget> newContent);
  std::shared_ptr<TGadget> Content() const { return content_; }
  // How far the content is scrolled: x by the horizontal bar, y by the vertical one.
  Vector2 ScrollOffset() const;
  // Scrolls to the offset, clamped to the content.
  virtual void ScrollTo(float x, float y);
  // Where the content shows: Inside() less the bars that show.
  GadgetRect ViewRect() const;
  // Scrolls the least that shows the rectangle whole, or its top-left part where it is larger
  // than the view.
  void ScrollIntoView(float x, float y, float width, float height) override;
  std::shared_ptr<TScrollBar> VerticalBar() const { return vertical_; }
  std::shared_ptr<TScrollBar> HorizontalBar() const { return horizontal_; }

  // A scroll area at (x, y), w x h, attached to newParent if given, with no content; a picture
  // given is its background's.
  static std::shared_ptr<TScrollArea> CreateScrollArea(float x, float y, float w, float h,
                                                       ImageRef image,
                                                       const std::shared_ptr<TGadget>& newParent);

  float barWidth = 12;   // each bar's thickness
  float wheelStep = 40;  // pixels per wheel step

 private:
  void DrawThemed();
  // Decides which bars show, where they and the view lie, and their ranges.
  void Settle();
  void PlaceContent();
  // The content's ContentSize(), and the size it is given in a view of this size.
  Vector2 Measured() const;
  Vector2 ContentExtent(Vector2 view) const;

  std::shared_ptr<TGadget> content_;
  std::shared_ptr<TPanel> view_;
  std::shared_ptr<TScrollBar> vertical_;
  std::shared_ptr<TScrollBar> horizontal_;
};

}  // namespace brindlecove
