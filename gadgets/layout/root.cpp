/*
 * Keeps the outermost panel fitted to the platform's canvas and tells the platform how small that
 * canvas may become. An update first takes over the canvas size and the theme's spacing, then runs
 * the panel's own update, and only then measures the content, so the minimum follows from the
 * current theme. Create builds the themed column that the later updates keep in step.
 */
#include "brindlecove/gadgets/root.h"

#include <cmath>
#include <memory>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/platform/toolkit_platform.h"

namespace brindlecove {

void TRoot::Update(int hitCount) {
  FollowCanvas();
  TPanel::Update(hitCount);
  const Vector2 content = ContentSize();
  const Vector2 least = Vec2ICreate(std::ceil(content.x), std::ceil(content.y));
  // While told_ is empty the first measurement goes out whatever it is; after that only a changed
  // one does.
  if (told_ && told_->x == least.x && told_->y == least.y) return;
  told_ = least;
  ActivePlatform().SetCanvasMinimumSize(static_cast<int>(least.x), static_cast<int>(least.y));
}

// The theme may change between frames, and the canvas with the platform's window.
void TRoot::FollowCanvas() {
  ToolkitPlatform& platform = ActivePlatform();
  const int width = platform.CanvasWidth();
  const int height = platform.CanvasHeight();
  // An unknown canvas (0) leaves the root as it is.
  if (width > 0 && height > 0 &&
      (size.x != static_cast<float>(width) || size.y != static_cast<float>(height) || pos.x != 0 ||
       pos.y != 0)) {
    SetPostion(0, 0);
    Resize(static_cast<float>(width), static_cast<float>(height));
  }
  const TTheme& theme = FrameContext().Theme();
  if (TLayout* layout = Layout()) {
    layout->settings.spacing = theme.spacing;
    layout->settings.padding = theme.Style(ThemeRole::kWindow).padding;
  }
  showTooltips = 1;
}

void TRoot::DrawBackground() {
  if (!Themed()) {
    TPanel::DrawBackground();
    return;
  }
  const std::optional<Color> fill =
      FrameContext().Theme().Style(ThemeRole::kWindow).Colors(ThemeState::kNormal).fill;
  // A theme with no fill for the window leaves the canvas undrawn here.
  if (!fill) return;
  const ColorScope scope(fill);
  ActivePlatform().FillRect(pos.x, pos.y, size.x, size.y);
}

// The size last given to the platform, not a fresh measurement, so a change in the content shows
// after the next Update.
Vector2 TRoot::MinimumSize() const {
  return told_.value_or(Vector2::Create());
}

std::shared_ptr<TRoot> TRoot::Create() {
  auto root = CreateGadget<TRoot>(0, 0, 0, 0, nullptr, nullptr);
  root->UseTheme();
  auto column = TLayout::CreateColumn(FrameContext().Theme().spacing);
  column->settings.padding = FrameContext().Theme().Style(ThemeRole::kWindow).padding;
  root->SetLayout(std::move(column));
  root->FollowCanvas();
  // On once, so that a program may still turn it off.
  KeyboardFocus().SetNavigation(true);
  return root;
}

}  // namespace brindlecove
