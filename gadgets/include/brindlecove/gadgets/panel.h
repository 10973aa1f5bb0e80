// A panel: a window that draws a background, a border and a title bar, and can clip its gadgets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/made.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/color.h"

namespace brindlecove {

// Made by CreatePanel, then InitPanel and AddGadget for each gadget, panels included; it updates
// them and shows their tooltips as a window does. It draws, unlike a window, without a picture:
// its background, then a title bar of titleHeight (0: none) inside the border, filled with
// titleFill and showing name, then its gadgets, cut to Inside() when clip is set. A panel is drawn
// afresh each frame; its gadgets keep their own drawing.
class BRINDLECOVE_GADGETS_EXPORT TPanel : public TWindow {
 public:
  // With an empty list of gadgets.
  TPanel();

  // Sets the title that the title bar shows (SetTitle).
  virtual void InitPanel(std::string_view title);
  // The background, then the title bar.
  void DrawBackground() override;
  // The gadgets, inside Inside() when clip is set; clips of enclosing panels still apply.
  void DrawGadgets() override;
  // The room for gadgets: inside the border, below the title bar.
  GadgetRect InsideOf(const GadgetRect& area) const override;
  // With clip set, only inside Inside().
  bool ShowsGadgetsAt(float px, float py) const override;
  // The title (UTF-8) that the title bar shows, held in name.
  virtual void SetTitle(std::string_view title);
  std::string Title() const;

  // A panel at (x, y), w x h, with an empty list, attached to newParent if given; a picture given
  // is its background's.
  static std::shared_ptr<TPanel> CreatePanel(float x, float y, float w, float h, ImageRef image,
                                             const std::shared_ptr<TGadget>& newParent);
  // For TWindow::Add: a panel with the built-in look, the title in a title bar (none when empty),
  // a column layout with the theme's spacing and window padding, and its gadgets' tooltips on.
  static Made<TPanel> Make(std::string_view title = {});

  float titleHeight = 0;                // 0: no title bar
  std::optional<Color> titleFill;       // unset: the bar is not filled
  std::optional<Color> titleTextColor;  // unset: the current colour
  FontRef titleFont;                    // null: the current font
  std::uint8_t clip = 0;                // 1: gadgets show only inside Inside()
  // With the built-in look, 1: no box of its own is drawn, only the gadgets (Add's rows).
  std::uint8_t transparent = 0;

 protected:
  // Disabled or normal: a press or the pointer over a panel changes nothing it shows.
  ThemeState LookState() const override;
  // The theme's part that the built-in look draws the panel's box from: kWindow.
  virtual ThemeRole FrameRole() const;

 private:
  // The built-in look: the box in FrameRole's style (its picture when the background has one;
  // none when transparent), then the title bar in kTitleBar's, its top corners following the box.
  void DrawThemed();
};

}  // namespace brindlecove
