/*
 * Holds one assigned callback and a list of connected listeners, and calls them with a gadget, the
 * assigned one first and the others in order of connection. Each sits in a shared object with a
 * live mark. Disconnect and assignment of a callback clear that mark, so a call already under way,
 * which works from its own list, skips what was taken away.
 */
#include "brindlecove/gadgets/signal.h"

#include <algorithm>
#include <utility>

namespace brindlecove {

TSignal::TSignal(TGadgetCallback callback) {
  *this = std::move(callback);
}

TSignal::TSignal(const TSignal& other) {
  CopyFrom(other);
}

TSignal& TSignal::operator=(const TSignal& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void TSignal::CopyFrom(const TSignal& other) {
  // New objects, not shared ones, so that disconnecting in one signal leaves its copy alone.
  assigned_ = other.assigned_ ? std::make_shared<Listener>(*other.assigned_) : nullptr;
  connected_.clear();
  for (const auto& listener : other.connected_) {
    if (listener->live) connected_.push_back(std::make_shared<Listener>(*listener));
  }
  // Ids stay valid for the copied listeners, and later ones do not clash with them.
  nextId_ = other.nextId_;
}

// The one running keeps its own copy (see operator()), so it may be replaced while it runs.
TSignal& TSignal::operator=(TGadgetCallback callback) {
  if (assigned_) assigned_->live = false;
  assigned_ =
      callback ? std::make_shared<Listener>(Listener{0, std::move(callback), true}) : nullptr;
  return *this;
}

TSignal& TSignal::operator=(std::nullptr_t) {
  return *this = TGadgetCallback();
}

TListenerId TSignal::Connect(TGadgetCallback listener) {
  // 0 stands for no connection, and Disconnect ignores it.
  if (!listener) return 0;
  const TListenerId id = nextId_++;
  connected_.push_back(std::make_shared<Listener>(Listener{id, std::move(listener), true}));
  return id;
}

void TSignal::Disconnect(TListenerId id) {
  if (id == 0) return;
  const auto found = std::ranges::find_if(
      connected_, [id](const std::shared_ptr<Listener>& listener) { return listener->id == id; });
  if (found == connected_.end()) return;
  (*found)->live = false;
  connected_.erase(found);
}

TSignal::operator bool() const {
  return assigned_ != nullptr || !connected_.empty();
}

int TSignal::operator()(TGadget& gadget) const {
  // What runs is fixed as the call begins; a listener taken away meanwhile is skipped.
  std::vector<std::shared_ptr<Listener>> running;
  running.reserve(connected_.size() + 1);
  if (assigned_) running.push_back(assigned_);
  running.insert(running.end(), connected_.begin(), connected_.end());
  int result = 0;
  for (const auto& listener : running) {
    // The result is that of the last listener that ran, or 0 if none did.
    if (listener->live) result = listener->callback(gadget);
  }
  return result;
}

void RunCallback(const TSignal& callback, TGadget& gadget) {
  if (callback) callback(gadget);
}

}  // namespace brindlecove
