/*
 * Table-driven checks of three pure scroll functions: one limits an offset to what can be
 * scrolled, one turns an offset into a thumb's start and length, and one turns a thumb's start
 * back into an offset. Each table runs ordinary values first and then awkward ones such as NaN,
 * negative lengths or content that fits. The last test feeds the thumb's result into the reverse
 * function, so the two must agree on the minimum length and on the thumb's travel.
 */
#include "brindlecove/gadgets/scroll_bar.h"

#include <gtest/gtest.h>

#include <limits>

namespace brindlecove {
namespace {

// Used only as input: NaN compares unequal even to itself, so it could never be an expected value
// here.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ScrollArithmeticTest, ClampScrollKeepsTheOffsetBetweenZeroAndContentLessView) {
  struct Case {
    const char* what;
    float offset, content, view, expected;
  };
  // The limit is content less view, 300 - 100 = 200. A NaN or negative length counts as 0, so a
  // NaN view leaves all 300 to scroll and 350 becomes 300.
  const Case cases[] = {
      {"inside", 30, 300, 100, 30},
      {"the far end", 200, 300, 100, 200},
      {"past the far end", 500, 300, 100, 200},
      {"infinitely past", kInf, 300, 100, 200},
      {"before the start", -5, 300, 100, 0},
      {"NaN offset", kNaN, 300, 100, 0},
      {"content that fits", 50, 100, 200, 0},
      {"content as long as the view", 1, 100, 100, 0},
      {"NaN content counts as none", 50, kNaN, 100, 0},
      {"negative view counts as none", 50, 300, -10, 50},
      {"NaN view counts as none", 350, 300, kNaN, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampScroll(c.offset, c.content, c.view), c.expected) << c.what;
  }
}

TEST(ScrollArithmeticTest, TheThumbShowsTheViewsShareAndPlace) {
  struct Case {
    const char* what;
    float content, view, offset, track, minThumb;
    ScrollSpan expected;
  };
  // Length is the view's share of the track, start the offset's share of the remaining travel. For
  // content 400 and view 100 on a track of 100, the thumb is 25 long with 75 to travel; offset 150
  // of 300 puts it at 37.5.
  const Case cases[] = {
      {"content that fits: the whole track", 100, 200, 0, 80, 16, {0, 80}},
      {"half shown, at the start", 200, 100, 0, 80, 16, {0, 40}},
      {"half shown, at the end", 200, 100, 100, 80, 16, {40, 40}},
      {"a quarter shown, halfway", 400, 100, 150, 100, 16, {37.5F, 25}},
      {"an offset past the end is clamped", 200, 100, 900, 80, 16, {40, 40}},
      {"NaN offset: at the start", 200, 100, kNaN, 80, 16, {0, 40}},
      {"tiny share: the minimum, at the start", 10000, 100, 0, 80, 16, {0, 16}},
      {"tiny share: the minimum, at the end", 10000, 100, 9900, 80, 16, {64, 16}},
      {"a minimum longer than the track: the track", 1000, 100, 500, 10, 16, {0, 10}},
      {"negative minimum counts as none", 10000, 100, 0, 80, -4, {0, 0.8F}},
      {"negative track: nothing", 200, 100, 50, -80, 16, {0, 0}},
      {"NaN track: nothing", 200, 100, 50, kNaN, 16, {0, 0}},
  };
  for (const Case& c : cases) {
    const ScrollSpan thumb = ScrollThumb(c.content, c.view, c.offset, c.track, c.minThumb);
    EXPECT_FLOAT_EQ(thumb.start, c.expected.start) << c.what;
    EXPECT_FLOAT_EQ(thumb.length, c.expected.length) << c.what;
  }
}

TEST(ScrollArithmeticTest, TheOffsetForAThumbIsClampedToBothEnds) {
  struct Case {
    const char* what;
    float content, view, track, minThumb, thumbStart, expected;
  };
  // The minimum applies here too: 100 of 10000 on a track of 80 would give 0.8, raised to 16,
  // which leaves 64 of travel. A start of 32 is half of that, so half of 9900. An infinite start
  // gives 0, not the far end as an infinite offset does in ClampScroll.
  const Case cases[] = {
      {"at the start", 200, 100, 80, 16, 0, 0},
      {"at the end of its travel", 200, 100, 80, 16, 40, 100},
      {"halfway", 200, 100, 80, 16, 20, 50},
      {"dragged past the end", 200, 100, 80, 16, 75, 100},
      {"dragged before the start", 200, 100, 80, 16, -30, 0},
      {"NaN start", 200, 100, 80, 16, kNaN, 0},
      {"infinite start", 200, 100, 80, 16, kInf, 0},
      {"the minimum thumb travels less", 10000, 100, 80, 16, 32, 4950},
      {"content that fits", 100, 200, 80, 16, 30, 0},
      {"a thumb as long as the track cannot travel", 1000, 100, 10, 16, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ScrollOffsetForThumb(c.content, c.view, c.track, c.minThumb, c.thumbStart),
                    c.expected)
        << c.what;
  }
}

// Dragging the thumb to where an offset puts it gives that offset back, at every length.
TEST(ScrollArithmeticTest, ThumbAndOffsetAreInverse) {
  for (const float content : {150.0F, 400.0F, 10000.0F}) {
    for (const float offset : {0.0F, 1.0F, 25.0F, 50.0F}) {
      // Offsets are fiftieths of the scrollable range, so 0 and 50 are its two ends for each
      // content length.
      const float wanted = offset / 50.0F * (content - 100);
      const ScrollSpan thumb = ScrollThumb(content, 100, wanted, 80, 16);
      // The tolerance grows with the content, 0.0015 at 150 and 0.1 at 10000, because a small
      // rounding of the thumb's start becomes a larger one in the offset.
      EXPECT_NEAR(ScrollOffsetForThumb(content, 100, 80, 16, thumb.start), wanted, content * 1e-5F)
          << content << " " << offset;
    }
  }
}

}  // namespace
}  // namespace brindlecove
