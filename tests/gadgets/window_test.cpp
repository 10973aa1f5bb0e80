#include "brindlecove/gadgets/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

class WindowTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    window = TWindow::CreateWindow(100, 100, 400, 400, nullptr, nullptr);
    window->OnClick = callbacks.Click();
  }

  std::shared_ptr<ProbeGadget> AddProbe(float x, float y, int id = 0) {
    auto gadget = std::make_shared<ProbeGadget>(id, &order);
    gadget->InitGadget(x, y, 20, 20, MakeImage(), nullptr);
    window->AddGadget(gadget);
    return gadget;
  }

  std::shared_ptr<TButton> AddSwitch(float x, float y) {
    auto button = TButton::CreateButton(x, y, 20, 20, MakeImage(), nullptr);
    button->InitButton(u"", 1, TButton::kSwitchCode, TButton::kCentred);
    button->OnClick = callbacks.Click();
    button->OnSwitch = callbacks.Switch();
    window->AddGadget(button);
    return button;
  }

  void Frame(int x, int y, int hitCount) {
    platform.SetPointer(x, y);
    window->Update(hitCount);
  }

  std::shared_ptr<TWindow> window;
  std::vector<int> order;
  CallbackLog callbacks;
};

TEST_F(WindowTest, CreateWindowGivesAnEmptyListAndPlacesTheWindow) {
  ASSERT_NE(window->gadgets, nullptr);
  EXPECT_EQ(window->gadgets->Count(), 0U);
  EXPECT_FLOAT_EQ(window->pos.x, 100);
  EXPECT_FLOAT_EQ(window->size.y, 400);
  EXPECT_EQ(window->flag, 1);
  window->InitWindow(u"Window 1", 1);
  EXPECT_EQ(window->name, u"Window 1");
}

TEST_F(WindowTest, GadgetsAreUpdatedAndDrawnInTheOrderAdded) {
  AddProbe(150, 150, 1);
  AddProbe(200, 150, 2);
  AddProbe(250, 150, 3);
  window->Update(0);
  window->Draw();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, -1, -2, -3}));
}

// Enough to make the list move its storage more than once.
constexpr int kManyAdded = 100;

std::vector<int> Ids(int first, int count) {
  std::vector<int> ids;
  for (int id = first; id < first + count; ++id) ids.push_back(id);
  return ids;
}

TEST_F(WindowTest, GadgetsAddedByACallbackAreDrawnAtOnceAndUpdatedFromTheNextFrame) {
  auto opener = AddProbe(150, 150, 1);
  AddProbe(200, 150, 2);
  opener->OnClick = [this](TGadget& /*gadget*/) {
    for (int id = 10; id < 10 + kManyAdded; ++id) AddProbe(300, 300, id);
    return 0;
  };
  Frame(155, 155, 1);
  EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the pass goes on over the entries it began with";
  EXPECT_EQ(window->gadgets->Count(), 2U + kManyAdded);

  order.clear();
  window->Draw();
  std::vector<int> drawn{-1, -2};
  for (const int id : Ids(10, kManyAdded)) drawn.push_back(-id);
  EXPECT_EQ(order, drawn);

  order.clear();
  Frame(0, 0, 0);
  std::vector<int> updated{1, 2};
  for (const int id : Ids(10, kManyAdded)) updated.push_back(id);
  EXPECT_EQ(order, updated);
}

// Adds gadgets to its window the first time it is drawn.
class AddingWhileDrawn : public ProbeGadget {
 public:
  AddingWhileDrawn(std::vector<int>* order, std::function<void()> add)
      : ProbeGadget(1, order), add_(std::move(add)) {}
  void Draw() override {
    ProbeGadget::Draw();
    if (add_) std::exchange(add_, nullptr)();
  }

 private:
  std::function<void()> add_;
};

TEST_F(WindowTest, GadgetsAddedWhileDrawingAreDrawnFromTheNextDraw) {
  auto adding = std::make_shared<AddingWhileDrawn>(&order, [this] {
    for (int id = 10; id < 10 + kManyAdded; ++id) AddProbe(300, 300, id);
  });
  adding->InitGadget(150, 150, 20, 20, MakeImage(), nullptr);
  window->AddGadget(adding);
  AddProbe(200, 150, 2);
  window->Draw();
  EXPECT_EQ(order, (std::vector<int>{-1, -2}));

  order.clear();
  window->Draw();
  std::vector<int> drawn{-1, -2};
  for (const int id : Ids(10, kManyAdded)) drawn.push_back(-id);
  EXPECT_EQ(order, drawn);
}

TEST_F(WindowTest, AddGadgetMakesTheWindowTheParent) {
  auto other = std::make_shared<ProbeGadget>();
  other->InitGadget(0, 0, 10, 10, MakeImage(), nullptr);
  auto gadget = std::make_shared<ProbeGadget>();
  gadget->InitGadget(350, 250, 10, 10, MakeImage(), other);
  window->AddGadget(gadget);
  EXPECT_EQ(gadget->parent.lock(), window);
  EXPECT_FLOAT_EQ(gadget->relPos->x, 250);
  EXPECT_FLOAT_EQ(gadget->relPos->y, 150);

  window->Move(20, 0);
  Frame(0, 0, 0);
  EXPECT_FLOAT_EQ(gadget->pos.x, 370);
}

TEST_F(WindowTest, APressGoesToTheGadgetOrTheWindowOrNowhere) {
  auto gadget = AddProbe(150, 150);
  gadget->OnClick = callbacks.Click();

  Frame(160, 160, 1);
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", gadget.get()}}));
  callbacks.calls.clear();
  Frame(300, 300, 1);
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", window.get()}}));
  callbacks.calls.clear();
  Frame(50, 50, 1);
  EXPECT_TRUE(callbacks.calls.empty());
  EXPECT_EQ(window->state, 0);
}

TEST_F(WindowTest, AWindowWithoutGadgetsRunsItsOwnHitTest) {
  Frame(500, 100, 1);
  EXPECT_EQ(window->state, 2);
  Frame(501, 100, 0);
  EXPECT_EQ(window->state, 0);
}

TEST_F(WindowTest, TheWindowKeepsItsStateWhileAGadgetIsUnderThePointer) {
  AddProbe(150, 150);
  Frame(300, 300, 0);
  EXPECT_EQ(window->state, 1);
  Frame(160, 160, 0);  // over the gadget, and still over the window
  EXPECT_EQ(window->state, 1);
  Frame(50, 50, 0);
  Frame(160, 160, 1);
  EXPECT_EQ(window->state, 0);
  EXPECT_TRUE(callbacks.calls.empty());
}

TEST_F(WindowTest, AHiddenGadgetThatKeptItsStateStillBlocksTheWindow) {
  auto gadget = AddProbe(150, 150);
  Frame(160, 160, 0);
  ASSERT_EQ(gadget->state, 1);
  gadget->SetVisible(0);
  Frame(300, 300, 1);
  EXPECT_EQ(gadget->state, 1);
  EXPECT_TRUE(callbacks.calls.empty());
  gadget->SetVisible(1);
  Frame(300, 300, 1);
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", window.get()}}));
}

TEST_F(WindowTest, ASwitchAddedTwiceFlipsTwiceAndEndsWhereItBegan) {
  auto button = AddSwitch(150, 150);
  window->AddGadget(button);
  Frame(160, 160, 1);
  EXPECT_EQ(button->switch_, 0);
  const std::vector<CallbackCall> expected = {
      {"switch", button.get()}, {"click", button.get()}, {"click", button.get()}};
  EXPECT_EQ(callbacks.calls, expected);
  window->Draw();
  EXPECT_EQ(platform.images.size(), 2U);
}

TEST_F(WindowTest, ANullEntryIsKeptAndSkipped) {
  auto gadget = AddProbe(150, 150, 1);
  window->AddGadget(nullptr);
  AddProbe(200, 150, 2);
  EXPECT_EQ(window->gadgets->Count(), 3U);
  Frame(300, 300, 1);
  window->Draw();
  EXPECT_EQ(order, (std::vector<int>{1, 2, -1, -2}));
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", window.get()}}));
}

TEST_F(WindowTest, AHiddenOrDisabledWindowUpdatesNothingButStillDraws) {
  for (auto hide : {&TGadget::SetVisible, &TGadget::SetEnabled}) {
    window = TWindow::CreateWindow(100, 100, 400, 400, nullptr, nullptr);
    window->OnClick = callbacks.Click();
    auto gadget = AddProbe(150, 150);
    gadget->OnClick = callbacks.Click();
    order.clear();
    ((*window).*hide)(0);
    Frame(160, 160, 1);
    Frame(300, 300, 1);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(window->state, 0);
    EXPECT_TRUE(callbacks.calls.empty());
    window->Draw();
    EXPECT_EQ(gadget->draws, 1);
  }
}

TEST_F(WindowTest, TheWindowAndItsGadgetsGoWithTheLastOutsideReference) {
  std::weak_ptr<TGadget> watchGadget;
  {
    auto gadget = AddProbe(150, 150);
    watchGadget = gadget;
    Frame(160, 160, 1);
  }
  EXPECT_FALSE(watchGadget.expired());  // the window's list holds it
  const std::weak_ptr<TWindow> watchWindow = window;
  window.reset();
  EXPECT_TRUE(watchWindow.expired());
  EXPECT_TRUE(watchGadget.expired());
}

TEST_F(WindowTest, AWindowMadeWithoutCreateWindowHoldsNothingAndDrawsNothing) {
  auto bare = std::make_shared<TWindow>();
  bare->InitGadget(100, 100, 400, 400, nullptr, nullptr);
  bare->OnClick = callbacks.Click();
  auto gadget = std::make_shared<ProbeGadget>();
  gadget->InitGadget(150, 150, 20, 20, MakeImage(), nullptr);
  bare->AddGadget(gadget);
  EXPECT_EQ(gadget->isChild, 0);
  EXPECT_EQ(bare->gadgets, nullptr);

  platform.SetPointer(300, 300);
  bare->Update(1);
  EXPECT_EQ(callbacks.calls, (std::vector<CallbackCall>{{"click", bare.get()}}));
  bare->Draw();
  EXPECT_EQ(gadget->draws, 0);
}

// The gadget holds its parent weakly, which takes a shared_ptr to the window; the guide says so.
TEST_F(WindowTest, AddingToAWindowThatNoSharedPtrHoldsThrowsAndAddsNothing) {
  TWindow unowned;
  unowned.gadgets = std::make_unique<TList<TGadget>>();
  auto gadget = std::make_shared<ProbeGadget>();
  EXPECT_THROW(unowned.AddGadget(gadget), std::bad_weak_ptr);
  EXPECT_EQ(gadget->isChild, 0);
  EXPECT_EQ(unowned.gadgets->Count(), 0U);
}

}  // namespace
}  // namespace brindlecove
