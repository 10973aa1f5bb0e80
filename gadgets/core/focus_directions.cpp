// Moving the focus across the screen: the nearest gadget in a direction, by the rule that focus.h
// states, and scrolling what takes the focus into view.
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"

namespace brindlecove {
namespace {

constexpr int kMaxDepth = 1024;  // a ring of gadgets that name each other as parents stops here

// A box turned so that the direction points along +x.
struct Turned {
  float nearX, farX, top, bottom;
  float MiddleX() const { return (nearX + farX) / 2; }
  float MiddleY() const { return (top + bottom) / 2; }
};

Turned TurnedBox(const TGadget& gadget, NavDirection direction) {
  const float left = gadget.pos.x;
  const float right = gadget.pos.x + gadget.size.x;
  const float top = gadget.pos.y;
  const float bottom = gadget.pos.y + gadget.size.y;
  switch (direction) {
    case NavDirection::kRight:
      return {left, right, top, bottom};
    case NavDirection::kLeft:
      return {-right, -left, top, bottom};
    case NavDirection::kDown:
      return {top, bottom, left, right};
    case NavDirection::kUp:
      break;
  }
  return {-bottom, -top, left, right};
}

// How far a gadget beyond the focused one lies: the gap between the boxes along the direction,
// one more (and a thousandth of the gap across) when they do not overlap across it, so that the
// next row down is nearer than a gadget in line two rows down; then the offset between their
// middles across.
struct Reach {
  float distance = 0;
  float offset = 0;
  bool operator<(const Reach& other) const {
    return std::tie(distance, offset) < std::tie(other.distance, other.offset);
  }
};

std::optional<Reach> ReachToward(const Turned& from, const Turned& to) {
  if (to.nearX < from.MiddleX() || to.farX <= from.farX) return std::nullopt;
  const float along = std::max(0.0F, to.nearX - from.farX);
  const float across = std::max({0.0F, to.top - from.bottom, from.top - to.bottom});
  const float aside = across > 0 ? 1 + across / 1000 : 0;
  if (along < aside) return std::nullopt;  // beside it rather than beyond: a staggered row's key
  return Reach{along + aside, std::fabs(to.MiddleY() - from.MiddleY())};
}

}  // namespace

std::shared_ptr<TGadget> TKeyboardFocus::NearestToward(const TGadget& from,
                                                       NavDirection direction) {
  for (const Neighbour& neighbour : neighbours_) {
    if (neighbour.direction != direction || neighbour.from.lock().get() != &from) continue;
    std::shared_ptr<TGadget> to = neighbour.to.lock();
    if (to && CanFocus(*to)) return to;
  }
  const Turned start = TurnedBox(from, direction);
  std::shared_ptr<TGadget> best;
  Reach bestReach;
  for (const std::weak_ptr<TGadget>& entry : Order()) {
    std::shared_ptr<TGadget> gadget = entry.lock();
    if (!gadget || gadget.get() == &from || !CanFocus(*gadget)) continue;
    const std::optional<Reach> reach = ReachToward(start, TurnedBox(*gadget, direction));
    if (reach && (!best || *reach < bestReach)) {
      best = std::move(gadget);
      bestReach = *reach;
    }
  }
  return best;
}

bool TKeyboardFocus::MoveFocusToward(NavDirection direction) {
  const std::shared_ptr<TGadget> current = CheckedFocus();
  const std::shared_ptr<TGadget> next =
      current ? NearestToward(*current, direction) : Next(Order().size(), false);
  ringShown_ = ringShown_ || next != nullptr;
  return next && next != current && FocusByKeys(next);
}

void TKeyboardFocus::SetNeighbour(const std::shared_ptr<TGadget>& from, NavDirection direction,
                                  const std::shared_ptr<TGadget>& to) {
  std::erase_if(neighbours_, [&](const Neighbour& neighbour) {
    const std::shared_ptr<TGadget> known = neighbour.from.lock();
    return !known || (known == from && neighbour.direction == direction);
  });
  if (from && to) neighbours_.push_back({from, direction, to});
}

bool TKeyboardFocus::FocusByKeys(const std::shared_ptr<TGadget>& gadget) {
  if (!SetFocus(gadget)) return false;
  ringShown_ = true;
  std::shared_ptr<TGadget> around = gadget->parent.lock();
  for (int depth = 0; around && depth < kMaxDepth; ++depth, around = around->parent.lock()) {
    around->ScrollIntoView(gadget->pos.x, gadget->pos.y, gadget->size.x, gadget->size.y);
  }
  return true;
}

}  // namespace brindlecove
