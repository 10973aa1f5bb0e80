// The base of every gadget: placement, parent following, hit test, state and callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "brindlecove/platform/refs.h"
#include "brindlecove/vector2/vector2.h"

namespace brindlecove {

class TGadget;

// The int result is ignored.
using TGadgetCallback = int (*)(TGadget&);

class TGadget : public std::enable_shared_from_this<TGadget> {
 public:
  TGadget() = default;
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;
  virtual ~TGadget() = default;

  virtual void Update(int hitCount) = 0;
  virtual void Draw() = 0;
  virtual void UpdateGadget(int hitCount);
  virtual void DrawGadget(int unused);
  virtual void SwapVisible();
  virtual void SetVisible(std::uint8_t b);
  virtual void SwapEnabled();
  virtual void SetEnabled(std::uint8_t b);
  virtual void Move(float dx, float dy);
  virtual void SetPostion(float x, float y);
  virtual void SetChild(const std::shared_ptr<TGadget>& g);
  virtual void SetParent(const std::shared_ptr<TGadget>& g);
  virtual void UpdateRelPos();
  virtual void Resize(float w, float h);
  virtual void SetTooltipp(std::u16string text, ImageRef image);
  virtual void InitGadget(float x, float y, float w, float h, ImageRef image,
                          const std::shared_ptr<TGadget>& newParent);

  std::uint8_t isChild = 0;
  // Weak, so that a window holding its gadgets is released with them.
  std::weak_ptr<TGadget> parent;
  // Held strongly. Two gadgets that name each other as child keep each other alive: such a ring
  // is the caller's to break, with SetChild(nullptr) on one of them.
  std::shared_ptr<TGadget> child;
  Vector2 pos = Vector2::Create();
  std::optional<Vector2> relPos;  // present once the gadget has a parent
  Vector2 size = Vector2::Create();
  std::uint8_t state = 0;  // 0 outside, 1 pointer over, 2 pressed
  std::uint8_t switch_ = 0;
  std::uint8_t visible = 0;
  std::uint8_t enabled = 0;
  std::uint8_t dragDrop = 0;
  std::uint8_t dragged = 0;
  std::uint8_t flag = 0;  // 1: initialised without an image, never drawn
  TGadgetCallback OnClick = nullptr;
  TGadgetCallback OnSwitch = nullptr;
  ImageRef gfx;
  std::u16string toolTipp;
  ImageRef toolTippGfx;
};

// Makes a gadget's own font current for its lifetime and restores the previous one; with no font
// it leaves the current font alone.
class FontScope {
 public:
  explicit FontScope(const FontRef& font);
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
  ~FontScope();

 private:
  FontRef saved_;
  bool active_;
};

}  // namespace brindlecove
