// A window on the recording platform and whole frames of it: presses as a person makes them, the
// pointer moving away between them.
#pragma once

#include <memory>

#include "brindlecove/gadgets/window.h"
#include "tests/support/platform_test.h"

namespace brindlecove {

class WindowFrameTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(0, 0, 400, 300, nullptr, nullptr);
  }

 public:  // for cases' lambdas
  void Frame(int hitCount = 0) {
    window->Update(hitCount);
    window->Draw();
    platform.EndFrame();
  }
  void PressAt(float x, float y) {
    platform.SetPointer(static_cast<int>(x), static_cast<int>(y));
    Frame(1);
    platform.SetPointer(-100, -100);
    Frame();
  }
  void PressCentre(const TGadget& gadget) {
    PressAt(gadget.pos.x + gadget.size.x / 2, gadget.pos.y + gadget.size.y / 2);
  }
  RecordingPlatform& Platform() { return platform; }

  std::shared_ptr<TWindow> window;
};

}  // namespace brindlecove
