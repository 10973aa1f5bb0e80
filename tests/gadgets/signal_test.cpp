// A callback field with several listeners: their order, and what a listener may do while the
// field runs.
#include "brindlecove/gadgets/signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gadgets/gadget_probes.h"

namespace brindlecove {
namespace {

class SignalTest : public ::testing::Test {
 protected:
  // A listener that logs its name when it runs, then does what it is given.
  TGadgetCallback Logs(std::string name, std::function<void()> also = {}) {
    return [this, name = std::move(name), also = std::move(also)](TGadget&) {
      log.push_back(name);
      if (also) also();
      return 0;
    };
  }

  ProbeGadget gadget;
  TSignal signal;
  std::vector<std::string> log;
};

TEST_F(SignalTest, TheAssignedOneRunsFirstThenTheConnectedInTheirOrder) {
  EXPECT_FALSE(signal);
  EXPECT_TRUE(signal == nullptr);
  const TListenerId b = signal.Connect(Logs("b"));
  signal.Connect(Logs("c"));
  signal = Logs("a");
  EXPECT_TRUE(signal);
  signal(gadget);
  signal = Logs("A");  // replaces only the assigned one
  signal.Disconnect(b);
  signal.Disconnect(b);  // again: ignored
  signal.Disconnect(0);
  signal(gadget);
  signal = nullptr;
  signal(gadget);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "A", "c", "c"}));
  EXPECT_EQ(signal.Connect(nullptr), 0U);
}

// While the signal runs: what is taken away does not run, what is added waits for the next call,
// and the one that replaces itself finishes.
TEST_F(SignalTest, ListenersMayChangeTheSignalWhileItRuns) {
  TListenerId later = 0;
  signal = Logs("self", [this] { signal = Logs("replacement"); });
  signal.Connect(Logs("remover", [this, &later] { signal.Disconnect(later); }));
  later = signal.Connect(Logs("removed"));
  signal.Connect(Logs("adder", [this] { signal.Connect(Logs("added")); }));
  signal(gadget);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "remover", "adder"}));
  log.clear();
  signal(gadget);
  EXPECT_EQ(log, (std::vector<std::string>{"replacement", "remover", "adder", "added"}));
}

TEST_F(SignalTest, ACopyHoldsListenersOfItsOwn) {
  signal = Logs("a");
  const TListenerId b = signal.Connect(Logs("b"));
  TSignal copy = signal;
  copy.Disconnect(b);
  copy = Logs("copied");
  signal(gadget);
  copy(gadget);
  RunCallback(signal, gadget);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "copied", "a", "b"}));
}

}  // namespace
}  // namespace brindlecove
