#include "brindlecove/gadgets/gadget.h"

#include <utility>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"

namespace brindlecove {
namespace {

// Ends the keeping also when the drawing throws.
class KeepingScope {
 public:
  KeepingScope(ToolkitPlatform& platform, KeptDrawing& kept) : platform_(platform) {
    platform_.BeginKeeping(kept);
  }
  KeepingScope(const KeepingScope&) = delete;
  KeepingScope& operator=(const KeepingScope&) = delete;
  ~KeepingScope() { platform_.EndKeeping(); }

 private:
  ToolkitPlatform& platform_;
};

// One pixel just outside the gadget's rectangle.
void DrawFocusRing(const TGadget& gadget) {
  TBackground ring;
  ring.border = KeyboardFocus().ringColor;
  ring.Draw({gadget.pos.x - 1, gadget.pos.y - 1, gadget.size.x + 2, gadget.size.y + 2});
}

}  // namespace

void RunCallback(const TGadgetCallback& callback, TGadget& gadget) {
  if (!callback) return;
  // Through a copy, since a callback may replace or clear its own field while it runs.
  const TGadgetCallback running = callback;
  running(gadget);
}

void TGadget::UpdateGadget(int hitCount) {
  ToolkitPlatform& platform = ActivePlatform();
  const auto px = static_cast<float>(platform.PointerX());
  const auto py = static_cast<float>(platform.PointerY());
  FollowParent();
  if (!Contains(px, py) || !PointerReaches(px, py)) {
    state = 0;
    return;
  }
  state = hitCount != 0 ? 2 : 1;
  if (state != 2) return;
  KeyboardFocus().Pressed(*this);
  Click();
}

void TGadget::DrawGadget(int /*unused*/) {
  if (visible != 1 || flag == 1) return;
  if (keeping_ == Keeping::kUnknown) {
    keeping_ = KeepsOwnDrawing() ? Keeping::kKept : Keeping::kFresh;
  }
  if (keeping_ == Keeping::kKept) {
    DrawKeeping(ActivePlatform());
  } else {
    Draw();
  }
  // Drawn apart from what is kept, so that the ring never changes the gadget's look.
  if (KeyboardFocus().RingShown() && HasFocus()) DrawFocusRing(*this);
}

void TGadget::DrawKeeping(ToolkitPlatform& platform) {
  LookKey look;
  AddLook(look);
  if (!redraw_ && look.Value() == drawnLook_ && platform.DrawKept(kept_)) return;
  // Should Draw throw, the redraw stays asked for, so what it kept is not shown again.
  redraw_ = true;
  {
    const KeepingScope keeping(platform, kept_);
    Draw();
  }
  redraw_ = false;
  drawnLook_ = look.Value();
}

void TGadget::AddLook(LookKey& look) const {
  look.Add(pos).Add(size).Add(state).Add(switch_).Add(enabled).Add(flag).Add(gfx.get());
}

void TGadget::SwapVisible() {
  visible = visible == 0 ? 1 : 0;
}

void TGadget::SetVisible(std::uint8_t b) {
  visible = b;
}

void TGadget::SwapEnabled() {
  enabled = enabled == 0 ? 1 : 0;
}

void TGadget::SetEnabled(std::uint8_t b) {
  enabled = b;
}

void TGadget::Move(float dx, float dy) {
  pos.x += dx;
  pos.y += dy;
  UpdateRelPos();
}

void TGadget::SetPostion(float x, float y) {
  pos.Init(x, y);
  UpdateRelPos();
}

void TGadget::SetChild(const std::shared_ptr<TGadget>& g) {
  child = g;
}

void TGadget::SetParent(const std::shared_ptr<TGadget>& g) {
  if (!g) return;
  if (!relPos) relPos = Vec2Create();
  isChild = 1;
  parent = g;
  UpdateRelPos();
}

void TGadget::UpdateRelPos() {
  if (isChild == 0 || !relPos) return;
  if (const auto owner = parent.lock()) relPos->Init(pos.x - owner->pos.x, pos.y - owner->pos.y);
}

void TGadget::Resize(float w, float h) {
  size.Init(w, h);
}

void TGadget::Place(float x, float y, float w, float h) {
  handSize_ = TGadget::ContentSize();
  SetPostion(x, y);
  Resize(w, h);
  placedSize_ = size;
}

// A size other than the one the last Place gave was given by hand since.
Vector2 TGadget::ContentSize() const {
  const bool asPlaced = placedSize_ && placedSize_->x == size.x && placedSize_->y == size.y;
  return asPlaced ? handSize_ : size;
}

void TGadget::SetTooltipp(std::u16string text, ImageRef image) {
  toolTipp = std::move(text);
  toolTippGfx = std::move(image);
}

void TGadget::SetTooltip(std::string_view text, ImageRef image) {
  SetTooltipp(Utf8ToUtf16(text), std::move(image));
}

std::string TGadget::TooltipText() const {
  return Utf16ToUtf8(toolTipp);
}

void TGadget::InitGadget(float x, float y, float w, float h, ImageRef image,
                         const std::shared_ptr<TGadget>& newParent) {
  pos.Init(x, y);
  if (newParent) {
    isChild = 1;
    relPos = Vec2ICreate(x - newParent->pos.x, y - newParent->pos.y);
    parent = newParent;
  }
  size.Init(w, h);
  if (image) {
    gfx = std::move(image);
  } else {
    flag = 1;
  }
  enabled = 1;
  visible = 1;
  if (const std::shared_ptr<TGadget> self = weak_from_this().lock()) KeyboardFocus().Register(self);
}

void TGadget::FollowParent() {
  if (isChild == 0 || !relPos) return;
  if (const auto owner = parent.lock()) {
    pos.Init(owner->pos.x + relPos->x, owner->pos.y + relPos->y);
  }
}

bool TGadget::PointerReaches(float px, float py) const {
  return PopupLayer().PointerReaches(*this, px, py);
}

bool TGadget::Contains(float px, float py) const {
  return px >= pos.x && py >= pos.y && px <= pos.x + size.x && py <= pos.y + size.y;
}

void TGadget::Click() {
  const bool wasOn = switch_ == 1;
  ClickSwitch();
  if (switch_ == 1 && !wasOn) RunCallback(OnSwitch, *this);
  RunCallback(OnClick, *this);
}

void TGadget::ClickSwitch() {
  switch_ = switch_ == 0 ? 1 : 0;
}

FontScope::FontScope(const FontRef& font) : active_(font != nullptr) {
  if (!active_) return;
  ToolkitPlatform& platform = ActivePlatform();
  saved_ = platform.CurrentFont();
  platform.SetCurrentFont(font);
}

FontScope::~FontScope() {
  if (active_) ActivePlatform().SetCurrentFont(saved_);
}

ColorScope::ColorScope(std::optional<Color> color) : active_(color.has_value()) {
  if (!active_) return;
  ToolkitPlatform& platform = ActivePlatform();
  saved_ = platform.CurrentColor();
  platform.SetColor(*color);
}

ColorScope::~ColorScope() {
  if (active_) ActivePlatform().SetColor(saved_);
}

}  // namespace brindlecove
