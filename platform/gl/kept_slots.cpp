/*
 * Recycles numbered slots of built quads: a claim takes a free slot or adds one, and the sweep
 * frees what the frame left undrawn. Slots are not removed from the array, so a stale claim's
 * index stays in range and the owner number tells that it no longer applies.
 */
#include "platform/gl/kept_slots.h"

#include <utility>

namespace brindlecove {

std::span<QuadInstance> QuadList::Grow(const std::shared_ptr<TexturePage>& page,
                                       std::size_t count) {
  if (runs.empty() || runs.back().page != page) runs.push_back({page, 0});
  runs.back().count += count;
  const std::size_t first = quads.size();
  quads.resize(first + count);
  // With 5 quads held, asking for 3 returns quads 5 to 7. Fill them before the next Grow, which
  // may move the array.
  return {quads.data() + first, count};
}

KeptSlot& KeptSlots::Claim(KeptDrawing& kept, std::uint64_t flush) {
  KeptSlot* own = Find(kept);
  if (own != nullptr && own->drawnInFlush != flush) {
    own->list.Clear();
    return *own;
  }
  if (own != nullptr) {
    own->owner = 0;  // the flush being built still reads it; swept later
    abandoned_ = true;
  }
  std::uint32_t index = 0;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  if (kept.owner == 0) kept.owner = NewKeptOwner();
  kept.slot = index;
  KeptSlot& slot = slots_[index];
  slot.owner = kept.owner;
  slot.inUse = true;
  return slot;
}

void KeptSlots::Sweep(std::uint64_t frame) {
  // Equal counts are not enough: a slot drawn and then abandoned in the same frame is counted as
  // drawn, yet still has to be freed.
  const bool allDrawn = drawnThisFrame_ == InUse() && !abandoned_;
  drawnThisFrame_ = 0;
  abandoned_ = false;
  if (allDrawn) return;  // the usual frame: nothing to look for
  for (std::uint32_t index = 0; index < slots_.size(); ++index) {
    KeptSlot& slot = slots_[index];
    if (!slot.inUse || (slot.owner != 0 && slot.lastFrame == frame)) continue;
    slot.owner = 0;
    slot.inUse = false;
    slot.list = QuadList{};  // gives the memory back
    free_.push_back(index);
  }
}

std::uint64_t NewKeptOwner() {
  static std::uint64_t made = 0;
  return ++made;
}

}  // namespace brindlecove
