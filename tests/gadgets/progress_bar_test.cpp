/*
 * Checks how a progress bar turns a value within a range into a filled rectangle, and what it then
 * draws. InitProgressBar sets the range and the value, SetValue changes the value, and both keep
 * it between the bounds. FilledRect gives the resulting part of the bar, and DrawGadget paints the
 * track first and that part over it. AddLook feeds the same state into a key, which has to change
 * whenever the bar would look different.
 */
#include "brindlecove/gadgets/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

constexpr Color kTrack = Color::Rgb(30, 30, 30);
constexpr Color kFill = Color::Rgb(0, 200, 0);
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using ProgressBarTest = PlatformTest;

TEST_F(ProgressBarTest, TheFillCoversTheShareOfTheRangeThatTheValueReaches) {
  struct Case {
    const char* what;
    double minimum, maximum, value;
    bool vertical;
    GadgetRect fill;  // the bar lies at (10, 20), 200 x 100
  };
  // The share is the distance from the minimum over the width of the range: 150 in 100 to 300
  // gives 50 / 200, so 50 of 200 pixels. Bounds given backwards are swapped, and 200 / 3 rounds to
  // 67. A vertical bar grows upwards: 3 of 10 is 30 high, with its top at 20 + 100 - 30 = 90. From
  // -1e308 to 1e308 the plain difference overflows a double, yet half must stay half. An empty,
  // NaN or doubly infinite range fills nothing.
  const Case cases[] = {
      {"half", 0, 100, 50, false, {10, 20, 100, 100}},
      {"a quarter of an offset range", 100, 300, 150, false, {10, 20, 50, 100}},
      {"the range given backwards", 100, 0, 25, false, {10, 20, 50, 100}},
      {"above the maximum: full", 0, 10, 11, false, {10, 20, 200, 100}},
      {"below the minimum: empty", 0, 10, -3, false, {10, 20, 0, 100}},
      {"no range: empty", 5, 5, 5, false, {10, 20, 0, 100}},
      {"rounded to whole pixels", 0, 3, 1, false, {10, 20, 67, 100}},
      {"vertical, from the bottom", 0, 10, 3, true, {10, 90, 200, 30}},
      {"vertical, full", 0, 10, 10, true, {10, 20, 200, 100}},
      {"a range wider than a double holds: half", -1e308, 1e308, 0, false, {10, 20, 100, 100}},
      {"a range wider than a double holds: full", -1e308, 1e308, 1e308, false, {10, 20, 200, 100}},
      {"an infinite maximum, reached", 0, kInf, kInf, false, {10, 20, 200, 100}},
      {"an infinite minimum, at it", -kInf, 0, -kInf, false, {10, 20, 0, 100}},
      {"both bounds infinite", -kInf, kInf, 3, false, {10, 20, 0, 100}},
      {"a NaN minimum: no range", kNaN, 10, 5, false, {10, 20, 0, 100}},
      {"a NaN maximum: no range", 10, kNaN, 5, false, {10, 20, 0, 100}},
  };
  for (const Case& c : cases) {
    auto bar = TProgressBar::CreateProgressBar(10, 20, 200, 100, nullptr, nullptr);
    bar->InitProgressBar(c.minimum, c.maximum, c.value, c.vertical);
    EXPECT_EQ(bar->FilledRect(), c.fill) << c.what;
    // Comparisons with NaN are false, so these two checks also show that no NaN bound is kept in
    // the bar.
    EXPECT_GE(bar->value, bar->minValue) << c.what;
    EXPECT_LE(bar->value, bar->maxValue) << c.what;
  }
}

TEST_F(ProgressBarTest, SetValueClampsAndIgnoresNaN) {
  auto bar = TProgressBar::CreateProgressBar(0, 0, 100, 10, nullptr, nullptr);
  bar->InitProgressBar(0, 1, 0.5);
  // NaN is neither below nor above a bound, so clamping alone would let it through. The old value
  // has to stay.
  bar->SetValue(std::nan(""));
  EXPECT_DOUBLE_EQ(bar->value, 0.5);
  bar->SetValue(7);
  EXPECT_DOUBLE_EQ(bar->value, 1);
  bar->SetValue(-7);
  EXPECT_DOUBLE_EQ(bar->value, 0);
}

TEST_F(ProgressBarTest, DrawsTrackThenFillWithoutAPicture) {
  auto bar = TProgressBar::CreateProgressBar(10, 20, 200, 10, nullptr, nullptr);
  bar->InitProgressBar(0, 4, 1);
  bar->track.fill = kTrack;
  bar->fill.fill = kFill;
  bar->DrawGadget(0);
  // The value 1 of 4 fills a quarter of the 200 pixels, drawn over the track.
  EXPECT_EQ(platform.rects, (std::vector<RectDraw>{{10, 20, 200, 10}, {10, 20, 50, 10}}));
  EXPECT_EQ(platform.rectColors, (std::vector<Color>{kTrack, kFill}));

  bar->SetValue(0);  // an empty fill draws nothing
  platform.ClearRecords();
  bar->DrawGadget(0);
  EXPECT_EQ(platform.rects.size(), 1U);
}

TEST_F(ProgressBarTest, PicturesAreStretchedOrNineSlicedOverTheirParts) {
  auto bar = TProgressBar::CreateProgressBar(10, 20, 200, 10, nullptr, nullptr);
  bar->InitProgressBar(0, 2, 1);
  bar->track.picture = MakeImage(6, 6);
  bar->fill.picture = MakeImage(6, 6);
  // Only the fill gets slices. The track's picture is therefore stretched as one image over all
  // 200 pixels, while the fill's is drawn as nine parts.
  bar->fill.slices = NineSlice{2, 2, 2, 2};
  bar->DrawGadget(0);
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_EQ(platform.images[0].width, 200);
  ASSERT_EQ(platform.imageParts.size(), 9U);
  float right = 0;
  for (const ImagePartDraw& part : platform.imageParts) {
    EXPECT_EQ(part.image, bar->fill.picture.get());
    right = std::max(right, part.x + part.width);
  }
  // Half of the bar ends at 10 + 100 = 110, so the parts are laid out over the filled rectangle
  // and not over the whole bar.
  EXPECT_FLOAT_EQ(right, 110);
}

TEST_F(ProgressBarTest, ItsLookFollowsTheValue) {
  auto bar = TProgressBar::CreateProgressBar(10, 20, 200, 10, nullptr, nullptr);
  bar->InitProgressBar(0, 100, 10);
  const auto look = [&] {
    // Each call starts a new key, so two results differ only if the bar's own state does.
    LookKey key;
    bar->AddLook(key);
    return key.Value();
  };
  const std::uint64_t before = look();
  bar->SetValue(60);
  EXPECT_NE(look(), before);
  const std::uint64_t filled = look();
  // The value stays at 60 here, so the key has to take in the fill's colour as well.
  bar->fill.fill = kFill;
  EXPECT_NE(look(), filled);
}

}  // namespace
}  // namespace brindlecove
