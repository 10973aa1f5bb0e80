// The gadget that holds other gadgets, updates them in order and draws them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/list.h"

namespace brindlecove {

class TButton;

class TWindow : public TGadget {
 public:
  void Update(int hitCount) override;
  void Draw() override;
  virtual void AddGadget(std::shared_ptr<TGadget> gadget);
  virtual void InitWindow(std::u16string newName, std::uint8_t unused);

  static std::shared_ptr<TWindow> CreateWindow(float x, float y, float w, float h, ImageRef image,
                                               const std::shared_ptr<TGadget>& newParent);

  std::u16string name;
  std::u16string status;
  std::uint8_t resizeable = 0;
  std::uint8_t typ = 0;
  std::shared_ptr<TButton> close;
  std::shared_ptr<TButton> hide;
  std::shared_ptr<TButton> restore;
  std::unique_ptr<TList<TGadget>> gadgets;  // only CreateWindow makes it
};

}  // namespace brindlecove
