// The drawings that gadgets keep across frames, one slot each, so that a frame in which a gadget
// looks as before costs a look-up instead of building its quads again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "brindlecove/platform/color.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "platform/gl/texture.h"

namespace brindlecove {

struct QuadInstance {
  float x = 0, y = 0, width = 0, height = 0;                                  // canvas pixels
  std::uint16_t sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // page texels
  std::uint32_t mode = 0;                                                     // QuadMode bits
  Color color;  // multiplies the texels; its alpha scales theirs
};

// What quads are drawn with besides their texels.
struct Paint {
  Color color;
  BlendMode blend = BlendMode::kMasked;
  bool operator==(const Paint&) const = default;
};

struct ClipRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

// Quads in drawing order, in runs that share a texture page; the runs hold their pages.
struct QuadList {
  struct Run {
    std::shared_ptr<TexturePage> page;
    std::size_t count = 0;
  };

  // Room for `count` more quads on `page`, to be filled in by the caller.
  std::span<QuadInstance> Grow(const std::shared_ptr<TexturePage>& page, std::size_t count);
  void Clear() {
    quads.clear();
    runs.clear();
  }

  std::vector<QuadInstance> quads;
  std::vector<Run> runs;
};

struct KeptSlot {
  std::uint64_t owner = 0;  // 0: no claim reads it any more
  bool inUse = false;
  std::uint32_t version = 0;  // one more at each keeping, never reset, so a reused slot differs
  std::uint64_t placementsReleased = 0;  // when kept: a release since may have moved a texture
  std::optional<ClipRect> clipBefore, clipAfter;
  Paint paintBefore, paintAfter;
  std::uint64_t lastFrame = 0;     // the last frame that drew it
  std::uint64_t drawnInFlush = 0;  // the last flush that it was drawn into
  QuadList list;
};

class KeptSlots {
 public:
  // The slot kept under the claim, if any.
  KeptSlot* Find(const KeptDrawing& kept) {
    if (kept.owner == 0 || kept.slot >= slots_.size()) return nullptr;
    KeptSlot& slot = slots_[kept.slot];
    return slot.owner == kept.owner ? &slot : nullptr;
  }
  // An empty slot for the claim, which then names it. The claim's old slot is reused unless the
  // flush being built still draws from it.
  KeptSlot& Claim(KeptDrawing& kept, std::uint64_t flush);
  KeptSlot& operator[](std::uint32_t index) { return slots_[index]; }
  // Notes a slot drawn in `frame`.
  void MarkDrawn(KeptSlot& slot, std::uint64_t frame) {
    if (slot.lastFrame != frame) drawnThisFrame_ += 1;
    slot.lastFrame = frame;
  }
  // Frees the slots that `frame` did not draw: their gadgets were hidden or are gone.
  void Sweep(std::uint64_t frame);
  std::size_t InUse() const { return slots_.size() - free_.size(); }

 private:
  std::vector<KeptSlot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t drawnThisFrame_ = 0;
  bool abandoned_ = false;  // a claim moved to a new slot, leaving its old one to sweep
};

// A fresh claim for a gadget; claims are never handed out twice.
std::uint64_t NewKeptOwner();

}  // namespace brindlecove
