// The root: a panel that fills the canvas and holds a program's gadgets.
#pragma once

#include <memory>
#include <optional>

#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Made by Create, then filled by Add (TWindow::Add). A panel with the built-in look that each
// Update sizes to the canvas, with a column layout in the theme's padding and spacing and its
// gadgets' tooltips on; making it turns keyboard navigation on. It fills the canvas with the
// theme's window colour, and tells the platform the smallest canvas that shows its content whole.
class BRINDLECOVE_GADGETS_EXPORT TRoot : public TPanel {
 public:
  // Follows the canvas and the theme, runs the panel's update, then tells the platform
  // (SetCanvasMinimumSize) the content size rounded up to whole pixels, when it changed.
  void Update(int hitCount) override;
  // With the built-in look: the theme's window fill over the canvas; without, the panel's.
  void DrawBackground() override;
  // The least canvas size last told to the platform; 0 x 0 before the first Update.
  Vector2 MinimumSize() const;

  // A root at the canvas's size, with the built-in look and an empty column layout; turns the
  // keyboard navigation on (KeyboardFocus().SetNavigation).
  static std::shared_ptr<TRoot> Create();

 private:
  void FollowCanvas();

  std::optional<Vector2> told_;  // the last minimum size given to the platform
};

}  // namespace brindlecove
