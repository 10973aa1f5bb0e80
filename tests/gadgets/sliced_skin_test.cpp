// Buttons and inputs whose pictures are drawn by nine slices, against the recording platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/input.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Corners are 4 x 3. On the 120 x 28 button that leaves a middle of 112 x 22, so none of the nine
// pieces is empty.
constexpr NineSlice kSlices{.left = 4, .top = 3, .right = 4, .bottom = 3};

// Pieces of the nine slices over a rectangle with room for every one: corners, edges, centre.
constexpr std::size_t kPieces = 9;

// Holds the piece check shared by the button and input tests. It reads whatever the platform has
// recorded, so callers clear the records just before drawing.
class SlicedSkinTest : public PlatformTest {
 protected:
  // Every piece reads `frame` of `image` and the pieces span exactly the rectangle.
  void ExpectPiecesOver(const TImage* image, int frame, float x, float y, float width,
                        float height) {
    ASSERT_EQ(platform.imageParts.size(), kPieces);
    // Both start at the near corner and grow to the farthest edge of any piece; with no piece
    // allowed before x or y, the final values give the span.
    float right = x;
    float bottom = y;
    for (const ImagePartDraw& piece : platform.imageParts) {
      EXPECT_EQ(piece.image, image);
      EXPECT_EQ(piece.frame, frame);
      EXPECT_GE(piece.x, x);
      EXPECT_GE(piece.y, y);
      right = std::max(right, piece.x + piece.width);
      bottom = std::max(bottom, piece.y + piece.height);
    }
    EXPECT_FLOAT_EQ(right, x + width);
    EXPECT_FLOAT_EQ(bottom, y + height);
    // The top left corner comes first. Its source is the same whichever frame is drawn, as the
    // frame is recorded apart from the source rectangle.
    EXPECT_EQ(platform.imageParts.front().source, (PixelRect{0, 0, 4, 3}));
  }
};

TEST_F(SlicedSkinTest, ASlicedButtonDrawsTheFrameItsStateChoosesInPieces) {
  auto strip = MakeImage(16, 12);
  strip->frames = 3;
  auto button = TButton::CreateButton(30, 40, 120, 28, strip, nullptr);
  button->InitButton(u"OK", 1, TButton::kPushCode, TButton::kCentred);
  button->slices = kSlices;
  // The button covers x 30 to 150 and y 40 to 68: a pointer at (0, 0) is outside and gives frame
  // 0, (60, 50) is over it and gives 1, and a hit there gives 2.
  struct {
    int x, y, hitCount, frame;
  } const cases[] = {{0, 0, 0, 0}, {60, 50, 0, 1}, {60, 50, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    platform.SetPointer(c.x, c.y);
    button->Update(c.hitCount);
    platform.ClearRecords();
    button->DrawGadget(0);
    // Slicing replaces the whole-picture draw; a picture recorded here would mean the button was
    // painted twice.
    EXPECT_TRUE(platform.images.empty());
    ExpectPiecesOver(strip.get(), c.frame, 30, 40, 120, 28);
    ASSERT_EQ(platform.texts.size(), 1U);  // the caption, over the picture
    EXPECT_EQ(platform.texts[0].text, u"OK");
  }
}

TEST_F(SlicedSkinTest, UnsetSlicesDrawTheFrameStretchedAsBefore) {
  auto button = TButton::CreateButton(30, 40, 120, 28, MakeImage(16, 12), nullptr);
  auto input = TInput::CreateInput(30, 80, 120, 60, MakeImage(16, 12), nullptr);
  button->InitButton(u"OK", 1, TButton::kPushCode, TButton::kCentred);
  // The casts give both pointers one type, which the braced list needs for its element type to be
  // deduced.
  for (TGadget* gadget :
       {static_cast<TGadget*>(button.get()), static_cast<TGadget*>(input.get())}) {
    platform.ClearRecords();
    gadget->DrawGadget(0);
    ASSERT_EQ(platform.images.size(), 1U);
    EXPECT_EQ((std::array{platform.images[0].x, platform.images[0].y, platform.images[0].width,
                          platform.images[0].height}),
              (std::array{gadget->pos.x, gadget->pos.y, gadget->size.x, gadget->size.y}));
    EXPECT_TRUE(platform.imageParts.empty());
    // Without slices, drawing must not even ask the platform for its options.
    EXPECT_EQ(platform.optionQueries, 0);
  }
}

TEST_F(SlicedSkinTest, TheSlicesArePartOfAButtonsLook) {
  auto button = TButton::CreateButton(30, 40, 120, 28, MakeImage(16, 12), nullptr);
  button->InitButton(u"OK", 1, TButton::kPushCode, TButton::kCentred);
  // A fresh key for each call makes the value depend only on the button's state at that moment.
  const auto look = [&button] {
    LookKey key;
    button->AddLook(key);
    return key.Value();
  };
  const auto unset = look();
  // Slices set with default insets are not the same as no slices: the two must give different
  // keys.
  button->slices = NineSlice{};
  const auto zeroInsets = look();
  button->slices = kSlices;
  const auto sliced = look();
  button->slices->centre = SliceFill::kTile;
  const auto tiled = look();
  // Putting the centre back must restore the earlier key exactly, so the key follows the current
  // values and not the fact that they were changed.
  button->slices->centre = SliceFill::kStretch;
  EXPECT_EQ(look(), sliced);
  for (const auto other : {unset, zeroInsets, tiled}) EXPECT_NE(other, sliced);
  EXPECT_NE(unset, zeroInsets);
}

TEST_F(SlicedSkinTest, ASlicedInputDrawsItsBackgroundInPiecesUnderItsText) {
  auto field = MakeImage(16, 12);
  field->frames = 2;
  auto input = TInput::CreateInput(30, 80, 120, 60, field, nullptr);
  input->InitInput(10, 2);
  input->slices = kSlices;
  input->focusMark = 1;
  platform.SetPointer(40, 90);
  input->Update(1);  // focused: the marked frame
  platform.Type(u"a");
  // The typed letter is taken in by an update without a hit, and the input must still draw its
  // marked frame afterwards.
  input->Update(0);
  platform.ClearRecords();
  input->DrawGadget(0);
  EXPECT_TRUE(platform.images.empty());
  ExpectPiecesOver(field.get(), 1, 30, 80, 120, 60);
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_EQ(platform.texts[0].text, u"a");
}

}  // namespace
}  // namespace brindlecove
