// Push, switch and radio buttons drawn from the frames of an image strip, with a caption.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "brindlecove/gadgets/gadget.h"

namespace brindlecove {

class TButton : public TGadget {
 public:
  enum Kind : std::uint8_t { kPush = 1, kSwitch = 2, kRadio = 3 };
  enum Align : std::uint8_t { kCentred = 1, kLeft = 2, kRight = 3 };

  void Update(int hitCount) override;
  void Draw() override;
  virtual void DrawButton(int frame);
  virtual void DrawMode(int limit, int threshold, int shift);
  virtual void DrawCaption();
  virtual void SetAlign(std::uint8_t newAlign);
  virtual void SetOffset(float x, float y);
  virtual void InitButton(std::u16string newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                          std::uint8_t newAlign);

  static std::shared_ptr<TButton> CreateButton(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);

  std::u16string caption;
  std::uint8_t hover = 0;  // the strip has a frame for the pointer resting over the button
  std::uint8_t align = 0;
  FontRef font;                        // null: the current font
  Vector2 offset = Vector2::Create();  // caption's top-left corner relative to pos
  std::uint8_t typ = 0;
  std::uint8_t tabber = 0;
};

}  // namespace brindlecove
