// Small helpers shared by the gadget tests: a minimal concrete gadget and callbacks that log.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/gadget.h"
#include "brindlecove/platform/image.h"

namespace brindlecove {

struct CallbackCall {
  std::string what;
  const TGadget* gadget;
  bool operator==(const CallbackCall&) const = default;
};

// Hands out callbacks that record each call, with the gadget it was for, in `calls`.
class CallbackLog {
 public:
  TGadgetCallback Click() { return Recorder("click"); }
  TGadgetCallback Switch() { return Recorder("switch"); }

  std::vector<CallbackCall> calls;

 private:
  TGadgetCallback Recorder(std::string what) {
    return [this, what = std::move(what)](TGadget& gadget) {
      calls.push_back({what, &gadget});
      return 0;
    };
  }
};

// Updates like the real gadget types, only while enabled and visible, and logs into `order`.
class ProbeGadget : public TGadget {
 public:
  explicit ProbeGadget(int id = 0, std::vector<int>* order = nullptr) : id_(id), order_(order) {}

  void Update(int hitCount) override {
    if (enabled == 0 || visible == 0) return;
    if (order_ != nullptr) order_->push_back(id_);
    UpdateGadget(hitCount);
  }
  void Draw() override {
    ++draws;
    if (order_ != nullptr) order_->push_back(-id_);
  }

  int draws = 0;

 private:
  int id_;
  std::vector<int>* order_;
};

// A picture whose size the recording platform reports; 0 x 0 reads as unknown.
inline ImageRef MakeImage(int width = 0, int height = 0) {
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  return image;
}

}  // namespace brindlecove
