// A gadget's callback with any number of listeners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "brindlecove/gadgets/export.h"

namespace brindlecove {

class TGadget;

// Called with the gadget it belongs to; the int it returns is ignored. Any callable serves: a
// plain function, a capturing lambda, a bound member function.
using TGadgetCallback = std::function<int(TGadget&)>;

// Tells a listener apart for Disconnect; 0 is none.
using TListenerId = std::uint64_t;

// A callback field that holds one assigned callback, as a plain field would, and any number of
// connected listeners besides. Called, it runs the assigned one first, then the connected ones in
// the order they connected. A listener may assign, connect or disconnect, also itself, while it
// runs: one connected meanwhile runs from the next call on, one disconnected meanwhile does not
// run in this call if it has not yet. Copies hold their own listeners.
class BRINDLECOVE_GADGETS_EXPORT TSignal {
 public:
  TSignal() = default;
  TSignal(TGadgetCallback callback);  // NOLINT(google-explicit-constructor): as a plain field
  TSignal(const TSignal& other);
  TSignal& operator=(const TSignal& other);
  TSignal(TSignal&&) noexcept = default;
  TSignal& operator=(TSignal&&) noexcept = default;
  ~TSignal() = default;

  // Replaces the assigned callback (an empty one unsets it); connected listeners stay.
  TSignal& operator=(TGadgetCallback callback);
  TSignal& operator=(std::nullptr_t);
  // Adds a listener after the others; null is ignored and gives 0.
  TListenerId Connect(TGadgetCallback listener);
  // Takes the listener away; an id not connected, or 0, is ignored.
  void Disconnect(TListenerId id);
  // Whether any callback is set, assigned or connected.
  explicit operator bool() const;
  // Runs them all with the gadget; the last one's result, 0 with none.
  int operator()(TGadget& gadget) const;
  // Unset, as a std::function compares.
  friend bool operator==(const TSignal& signal, std::nullptr_t) { return !signal; }

 private:
  struct Listener {
    TListenerId id = 0;
    TGadgetCallback callback;
    bool live = true;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;
  void CopyFrom(const TSignal& other);

  std::shared_ptr<Listener> assigned_;
  Listeners connected_;
  TListenerId nextId_ = 1;
};

// Runs the callback with the gadget, unless it is unset.
BRINDLECOVE_GADGETS_EXPORT void RunCallback(const TSignal& callback, TGadget& gadget);

}  // namespace brindlecove
