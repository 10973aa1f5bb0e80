// Tabs: a row of titles above pages, of which the one whose tab is active shows.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/export.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/platform/color.h"
#include "brindlecove/platform/refs.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

// Made by CreateTabs, then InitTabs or AddTab for each page. The tab row runs along the top of
// Inside(), tabHeight high, each tab as wide as its title in font plus tabPadding on each side;
// the pages fill the room below it. Only the active page is visible: the others neither take input
// nor draw. A press on a tab selects it. Pages are placed again when the tabs are resized and at
// each Update.
class BRINDLECOVE_GADGETS_EXPORT TTabs : public TPanel {
 public:
  // Places the pages, then the base's update of the pages and of the tabs' own pointer step.
  void Update(int hitCount) override;
  // The base's; a press that it finds on a tab selects the tab.
  void UpdateGadget(int hitCount) override;
  // A page for each title (UTF-8), through AddTab.
  virtual void InitTabs(const std::vector<std::string>& titles);
  // The base's background and title bar, then the tab row. With the built-in look, each tab is a
  // kTab box whose state is its own: checked for the active one, hover or pressed under the
  // pointer, focused for the active one while the tabs have the focus.
  void DrawBackground() override;
  // The base's, and the pages placed again.
  void Resize(float w, float h) override;
  // The tab row over the largest page's ContentSize(), with the room around Inside().
  Vector2 ContentSize() const override;
  // Makes a page (a panel with no background) for a tab titled so (UTF-8), placed below the tab
  // row; the first page made is active, later ones start hidden. The program gives it gadgets
  // and, usually, a layout.
  virtual std::shared_ptr<TPanel> AddTab(std::string_view title);
  std::size_t TabCount() const { return pages_.size(); }
  // The index of the page shown; 0 while there is none.
  std::size_t ActiveTab() const { return active_; }
  // Shows that page and hides the others; an index past the end is ignored. OnChange runs when
  // the active tab changed.
  virtual void SelectTab(std::size_t index);
  // While keyboard navigation is on and there is a tab.
  bool TakesFocus() const override;
  // Plain keys, auto-repeats too, through SelectTab (so OnChange runs): Left and Right the
  // previous and next tab, not wrapping around; Home and End the first and last.
  bool TakeKey(const KeyboardEvent& event) override;
  // Left and Right, while a tab lies that way, turn to it.
  bool UsesDirection(int arrowKey) const override;
  // The title in UTF-8; empty past the end.
  std::string TabTitle(std::size_t index) const;
  // Null past the end.
  std::shared_ptr<TPanel> Page(std::size_t index) const;
  // Where the tab lies on the canvas; empty past the end.
  GadgetRect TabRect(std::size_t index) const;
  // The tab at the point, if any; tabs past Inside()'s right edge are cut off.
  std::optional<std::size_t> TabAt(float px, float py) const;
  // Where the pages lie: Inside() below the tab row.
  GadgetRect PageRect() const;

  // Tabs at (x, y), w x h, attached to newParent if given, with no page yet; a picture given is
  // their background's.
  static std::shared_ptr<TTabs> CreateTabs(float x, float y, float w, float h, ImageRef image,
                                           const std::shared_ptr<TGadget>& newParent);

  TSignal OnChange;  // after the active tab changed
  float tabHeight = 24;
  float tabPadding = 8;  // beside each title, on either side
  // Behind each tab but the active one.
  TBackground tab = TBackground::OfColors(Color::Rgb(44, 48, 58), Color::Rgb(70, 76, 90));
  // Behind the active tab.
  TBackground activeTab = TBackground::OfColors(Color::Rgb(84, 96, 120), Color::Rgb(130, 142, 166));
  std::optional<Color> textColor, activeTextColor;  // unset: the current colour
  FontRef font;                                     // null: the current font

 private:
  void DrawThemed();
  // The state the built-in look shows the tab in.
  ThemeState TabState(std::size_t index) const;
  // The font the titles are measured and drawn in: font, or with the built-in look the theme's.
  FontRef TitleFont() const;
  void PlacePages();
  float TabWidth(std::size_t index) const;
  // tabHeight, cut to Inside().
  float RowHeight() const;

  std::vector<std::u16string> titles_;
  std::vector<std::shared_ptr<TPanel>> pages_;
  std::size_t active_ = 0;
};

}  // namespace brindlecove
