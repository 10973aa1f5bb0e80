/*
 * Gives gadgets their shared behaviour: pointer step, click, drawing, themed colours and place
 * relative to a parent. UpdateGadget follows the parent, tests the pointer against rectangle and
 * popups, stores the outcome in state and, on a press, takes the focus step and runs the
 * callbacks. DrawGadget later builds a look key from that state and other fields to decide whether
 * a kept drawing still serves or Draw must run. Theme, focus, popups and frame time come from the
 * frame context.
 */
#include "brindlecove/gadgets/gadget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "brindlecove/gadgets/background.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/theme/painter.h"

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

// One pixel just outside the gadget's rectangle; with the built-in look, the theme's rounded
// ring, a pixel clear of the gadget.
void DrawFocusRing(const TGadget& gadget) {
  if (gadget.Themed()) {
    const TGadgetStyle& style = FrameContext().Theme().Style(ThemeRole::kFocusRing);
    const std::optional<Color> colour = style.Colors(ThemeState::kNormal).border;
    const float width = std::max(style.borderWidth, 1.0F);
    // With a width of 1 the box lies 2 pixels out on each side, so a gadget 100 wide gets a box
    // 104 wide. The corner radius grows by the same amount.
    const float out = width + 1;
    FrameContext().Painter().StrokeBox(
        {gadget.pos.x - out, gadget.pos.y - out, gadget.size.x + 2 * out, gadget.size.y + 2 * out},
        style.cornerRadius + out, width, colour.value_or(KeyboardFocus().ringColor));
    return;
  }
  TBackground ring;
  ring.border = KeyboardFocus().ringColor;
  ring.Draw({gadget.pos.x - 1, gadget.pos.y - 1, gadget.size.x + 2, gadget.size.y + 2});
}

// The pointer step, here where UpdateGadget can have it folded in.
inline PointerHit Track(TGadget& gadget) {
  TFrameContext& frame = TFrameContext::ForPointerStep(gadget);
  ToolkitPlatform& platform = frame.Platform();
  PointerHit hit;
  hit.x = static_cast<float>(platform.PointerX());
  hit.y = static_cast<float>(platform.PointerY());
  // Must come before Contains, or the test would use the place the gadget had before its parent
  // moved.
  gadget.FollowParent();
  hit.over = gadget.Contains(hit.x, hit.y) && frame.Popups().PointerReaches(gadget, hit.x, hit.y);
  return hit;
}

}  // namespace

void RunCallback(const TGadgetCallback& callback, TGadget& gadget) {
  if (!callback) return;
  // Through a copy, since a callback may replace or clear its own field while it runs.
  const TGadgetCallback running = callback;
  running(gadget);
}

void TGadget::UpdateGadget(int hitCount) {
  if (!Track(*this).over) {
    state = 0;
    return;
  }
  // 0 is away from the pointer, 1 is under it and 2 is pressed; LookState reads these values.
  // Pressed lasts until the next update without a hit, which gives 1 or 0.
  state = hitCount != 0 ? 2 : 1;
  if (state != 2) return;
  // Goes before Click, so that whatever a callback does to the focus comes after the press has
  // been noted.
  TakePress();
  Click();
}

PointerHit TGadget::TrackPointer() {
  return Track(*this);
}

void TGadget::TakePress() {
  FrameContext().Pressed(*this);
}

TGadget* TGadget::GadgetAt(float px, float py) {
  return visible != 0 && enabled != 0 && Contains(px, py) ? this : nullptr;
}

void TGadget::DrawGadget(int /*unused*/) {
  if (visible != 1 || flag == 1) return;
  if (kept_.keeping == Keeping::kUnknown) {
    // Only an object of exactly the recorded type is kept. A class derived from it may draw from
    // fields that the look key does not cover, so it is drawn afresh each time. The choice is made
    // once, at the first draw.
    const bool ownType = kept_.ownType != nullptr && typeid(*this) == *kept_.ownType;
    kept_.keeping = ownType ? Keeping::kKept : Keeping::kFresh;
  }
  if (kept_.keeping == Keeping::kKept) {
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
  // DrawKept stands last because it shows the picture: it may run only once no redraw is asked for
  // and the key matches. When it returns false, the gadget is drawn anew.
  if (!kept_.redraw && look.Value() == kept_.drawnLook && platform.DrawKept(kept_.kept)) return;
  // Should Draw throw, the redraw stays asked for, so what it kept is not shown again.
  kept_.redraw = true;
  {
    const KeepingScope keeping(platform, kept_.kept);
    Draw();
  }
  kept_.redraw = false;
  // This is the key from before Draw. A themed Draw can start a fade through LookColors; the next
  // key then differs, and drawing goes on until the share rests at 1.
  kept_.drawnLook = look.Value();
}

void TGadget::AddLook(LookKey& look) const {
  // A field that changes the look has to be added here, or DrawKeeping shows the old picture until
  // a redraw is asked for.
  look.Add(pos).Add(size).Add(state).Add(switch_).Add(enabled).Add(flag).Add(gfx.get());
  if (!look_.themed) return;
  const TFrameContext& frame = FrameContext();
  // The painter's shapes are made for the pixel density, so a new one must draw again.
  look.Add(frame.ThemeRevision()).Add(LookState()).Add(look_.from).Add(FadeShare());
  look.Add(frame.Platform().CanvasScale());
}

void TGadget::UseTheme(bool on) {
  look_.themed = on;
  // InitGadget sets flag to 1 on a gadget without a picture, which stops DrawGadget. With a theme
  // there is something to draw, so the flag is cleared.
  if (on && !gfx) flag = 0;
  Redraw();
}

ThemeState TGadget::LookState() const {
  // The first match wins: a disabled gadget shows neither press nor focus, and a switched-on one
  // under the pointer looks checked, not hovered.
  if (enabled == 0) return ThemeState::kDisabled;
  if (state == 2) return ThemeState::kPressed;
  if (switch_ != 0) return ThemeState::kChecked;
  if (state == 1) return ThemeState::kHover;
  return HasFocus() ? ThemeState::kFocused : ThemeState::kNormal;
}

float TGadget::FadeShare() const {
  const double fade = FrameContext().Theme().transition;
  // A share of 1 means that the fade is over; it is also the answer before the first change and
  // without a transition time. With a transition of 0.2 seconds, a change 0.05 seconds ago gives
  // 0.25.
  if (look_.since < 0 || !(fade > 0)) return 1;
  const double share = (FrameContext().FrameSeconds() - look_.since) / fade;
  return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

namespace {

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    // The difference is taken as int, so it may be negative: from 200 to 100 at a share of 0.25
    // gives 175.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::optional<Color> Mix(const std::optional<Color>& from, const std::optional<Color>& to,
                         float share) {
  // With only one colour there is nothing to blend. An old colour without a successor stays until
  // the share reaches 1; a new one without a predecessor shows at once.
  if (!from || !to) return share < 1 && from ? from : to;
  return Mix(*from, *to, share);
}

}  // namespace

ThemeColors TGadget::LookColors(ThemeRole role) {
  const TFrameContext& frame = FrameContext();
  const ThemeState now = LookState();
  // A change in the middle of a fade starts from the full colours of the state being faded to, not
  // from the mixture on screen. Further calls with the same state only read the running fade.
  if (now != look_.to) {
    look_.from = look_.to;
    look_.to = now;
    look_.since = frame.FrameSeconds();
  }
  const TGadgetStyle& style = frame.Theme().Style(role);
  const ThemeColors target = style.Colors(look_.to);
  const float share = FadeShare();
  if (share >= 1) return target;
  const ThemeColors start = style.Colors(look_.from);
  return {Mix(start.fill, target.fill, share), Mix(start.border, target.border, share),
          Mix(start.text, target.text, share)};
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
  // A null parent is ignored, so this cannot be used to detach a gadget.
  if (!g) return;
  if (!relPos) relPos = Vec2Create();
  isChild = 1;
  parent = g;
  UpdateRelPos();
}

void TGadget::UpdateRelPos() {
  if (isChild == 0 || !relPos) return;
  // With the parent at x 100 and the gadget at 130, 30 is stored, and FollowParent adds it back. A
  // change of pos that skips this step is undone by the next FollowParent.
  if (const auto owner = parent.lock()) relPos->Init(pos.x - owner->pos.x, pos.y - owner->pos.y);
}

void TGadget::Resize(float w, float h) {
  size.Init(w, h);
}

void TGadget::Place(float x, float y, float w, float h) {
  // Read before Resize, while size can still be compared with the last placed one. A gadget 80
  // wide by hand, placed at 200 and then at 150, keeps 80 as its content width; resized by hand to
  // 120 in between, it takes 120.
  layout_.handSize = TGadget::ContentSize();
  SetPostion(x, y);
  Resize(w, h);
  layout_.placedSize = size;
}

// A size other than the one the last Place gave was given by hand since.
Vector2 TGadget::ContentSize() const {
  const std::optional<Vector2>& placed = layout_.placedSize;
  const bool asPlaced = placed && placed->x == size.x && placed->y == size.y;
  return asPlaced ? layout_.handSize : size;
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
  } else if (!drawsWithoutPicture_) {
    // A wrong skin folder must not leave gadgets that Tab still reaches invisible; one missing
    // file leaves its gadget undrawn, as it always has.
    ToolkitPlatform* platform = InstalledPlatform();
    if (platform != nullptr && platform->MissingImageFolders() > 0) {
      look_.themed = true;
    } else {
      flag = 1;
    }
  }
  enabled = 1;
  visible = 1;
  // Without a platform there is no canvas whose Tab order it could join yet.
  const std::shared_ptr<TGadget> self = weak_from_this().lock();
  // Needs a shared_ptr that already owns the gadget, so one on the stack, or one still in its
  // constructor, is not registered.
  if (self && InstalledPlatform() != nullptr) FrameContext().Focus().Register(self);
}

void TGadget::FollowParent() {
  if (isChild == 0 || !relPos) return;
  if (const auto owner = parent.lock()) {
    pos.Init(owner->pos.x + relPos->x, owner->pos.y + relPos->y);
  }
}

bool TGadget::PointerReaches(float px, float py) const {
  return FrameContext().Popups().PointerReaches(*this, px, py);
}

bool TGadget::Contains(float px, float py) const {
  // All four edges count as inside: x 10 with width 20 takes in 10 and 30, so two gadgets that
  // share an edge both contain a pointer on it.
  return px >= pos.x && py >= pos.y && px <= pos.x + size.x && py <= pos.y + size.y;
}

void TGadget::Click() {
  const bool wasOn = switch_ == 1;
  ClickSwitch();
  // OnSwitch runs only on the way to 1, and before OnClick. With the toggle below, a first click
  // runs both and a second one only OnClick.
  if (switch_ == 1 && !wasOn) RunCallback(OnSwitch, *this);
  RunCallback(OnClick, *this);
}

void TGadget::ClickSwitch() {
  switch_ = switch_ == 0 ? 1 : 0;
}

// A null font makes the scope inert: the current font stays, and the destructor restores nothing.
FontScope::FontScope(const FontRef& font) : active_(font != nullptr) {
  if (!active_) return;
  ToolkitPlatform& platform = ActivePlatform();
  saved_ = platform.CurrentFont();
  platform.SetCurrentFont(font);
}

FontScope::~FontScope() {
  if (active_) ActivePlatform().SetCurrentFont(saved_);
}

// Without a colour, nothing is set or restored.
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
