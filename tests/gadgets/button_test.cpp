/*
 * Checks a button against a platform double that records image draws, text draws and font changes.
 * A test usually sets the button up with InitButton, feeds it a pointer position and hit count
 * through Frame, which runs one Update, then reads its fields or draws it and looks at the
 * records. Tables of cases cover the frame drawn, the kind codes, the caption's placement and
 * DrawMode, while static assertions check at compile time which argument types the setters accept.
 * The remaining tests deal with fonts, a radio button's child, and disabled or hidden buttons.
 */
#include "brindlecove/gadgets/button.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// the namespace of TButton, which does not look into an unnamed one. The cast is needed since a
// scoped enum has no stream output of its own.
void PrintTo(TButton::Kind kind, std::ostream* out) {
  *out << static_cast<int>(kind);
}

namespace {

// The button is created but not initialised here, as the tests differ in kind, caption and
// alignment. It spans x 350 to 450 and y 250 to 300, so (400, 275) is over it and (0, 0) is not.
class ButtonTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    button = TButton::CreateButton(350, 250, 100, 50, MakeImage(), nullptr);
  }

  void Frame(int x, int y, int hitCount) {
    platform.SetPointer(x, y);
    button->Update(hitCount);
  }

  // Draws afresh and expects exactly one image. The check is an EXPECT because GoogleTest's ASSERT
  // macros return without a value and do not compile in a function returning int; the -1 then
  // keeps an empty list from being read.
  int DrawnFrame() {
    platform.images.clear();
    button->DrawGadget(0);
    EXPECT_EQ(platform.images.size(), 1U);
    return platform.images.empty() ? -1 : platform.images.back().frame;
  }

  std::shared_ptr<TButton> button;
  CallbackLog callbacks;
};

// The values index kNames below, so the two must keep the same order.
enum class Pointer { kOutside, kOver, kPressed };
void PrintTo(Pointer pointer, std::ostream* out) {
  constexpr const char* kNames[] = {"outside", "over", "pressed"};
  *out << kNames[static_cast<int>(pointer)];
}

// One row of the frame table. switchAfter is the switch as it stands when the frame is drawn, not
// what it was before the update.
struct FrameCase {
  int kindCode;
  int switchAfter;
  int hover;
  Pointer pointer;
  int frame;
};
void PrintTo(const FrameCase& c, std::ostream* out) {
  *out << "code " << c.kindCode << ", hover " << c.hover << ", pointer ";
  PrintTo(c.pointer, out);
  *out << ", switch after " << c.switchAfter << ": frame " << c.frame;
}

class ButtonFrameTest : public ButtonTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ButtonFrameTest, DrawPicksTheFrameOfKindSwitchHoverAndPointer) {
  const FrameCase& c = GetParam();
  button->InitButton(u"", static_cast<std::uint8_t>(c.hover), static_cast<std::uint8_t>(c.kindCode),
                     TButton::kCentred);
  const bool pressed = c.pointer == Pointer::kPressed;
  // A press flips the switch during Update, so a pressed case starts from the opposite value: for
  // switchAfter 1 it starts at 0 and the press makes it 1. The other cases start at the value they
  // end with.
  button->switch_ = static_cast<std::uint8_t>(pressed ? 1 - c.switchAfter : c.switchAfter);
  if (c.pointer == Pointer::kOutside) {
    // The hit count is 1 although the pointer is outside: a press elsewhere must neither flip the
    // switch nor show as pressed.
    Frame(0, 0, 1);
  } else {
    Frame(400, 275, pressed ? 1 : 0);
  }
  // Stops here if the switch is wrong, since the frame expected below holds for that switch value
  // alone.
  ASSERT_EQ(button->switch_, c.switchAfter);
  EXPECT_EQ(DrawnFrame(), c.frame);
}

constexpr Pointer kOut = Pointer::kOutside;
constexpr Pointer kOver = Pointer::kOver;
constexpr Pointer kPress = Pointer::kPressed;

// With hover 1 the frames are 0 normal, 1 over and 2 pressed or on. With hover 0 there is no over
// frame and the last one moves down: over draws 0, pressed or on draws 1. So a switch button that
// is on, with the pointer outside, draws 2 with hover and 1 without.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonFrameTest,
    ::testing::Values(
        // Push buttons ignore the switch.
        FrameCase{10, 0, 1, kOut, 0}, FrameCase{10, 0, 1, kOver, 1}, FrameCase{10, 1, 1, kPress, 2},
        FrameCase{10, 1, 1, kOut, 0}, FrameCase{10, 0, 0, kOut, 0}, FrameCase{10, 0, 0, kOver, 0},
        FrameCase{10, 1, 0, kPress, 1}, FrameCase{10, 1, 0, kOver, 0},
        // Switch and radio buttons, off.
        FrameCase{20, 0, 1, kOut, 0}, FrameCase{20, 0, 1, kOver, 1}, FrameCase{20, 0, 1, kPress, 2},
        FrameCase{30, 0, 1, kOut, 0}, FrameCase{30, 0, 1, kOver, 1}, FrameCase{30, 0, 1, kPress, 2},
        FrameCase{20, 0, 0, kOut, 0}, FrameCase{20, 0, 0, kOver, 0}, FrameCase{20, 0, 0, kPress, 1},
        FrameCase{30, 0, 0, kOver, 0}, FrameCase{30, 0, 0, kPress, 1},
        // Switch and radio buttons, on.
        FrameCase{20, 1, 1, kOut, 2}, FrameCase{20, 1, 1, kOver, 2}, FrameCase{20, 1, 1, kPress, 2},
        FrameCase{30, 1, 1, kOut, 2}, FrameCase{30, 1, 1, kPress, 2}, FrameCase{20, 1, 0, kOut, 1},
        FrameCase{20, 1, 0, kOver, 1}, FrameCase{20, 1, 0, kPress, 1}, FrameCase{30, 1, 0, kOut, 1},
        FrameCase{30, 1, 0, kOver, 1}));

TEST_F(ButtonTest, AnUnknownKindAlwaysDrawsFrameZero) {
  for (const std::uint8_t typ : {0, 4, 200}) {
    // Written straight into the field, because InitButton turns an unknown code into a push button
    // and could not produce these values. The press still flips the switch, which is why it is
    // reset in each round.
    button->typ = static_cast<TButton::Kind>(typ);
    button->hover = 1;
    button->switch_ = 0;
    Frame(400, 275, 1);
    EXPECT_EQ(button->switch_, 1);
    EXPECT_EQ(DrawnFrame(), 0) << "typ " << int{typ};
  }
}

TEST_F(ButtonTest, DrawButtonStretchesTheFrameOverTheRectangle) {
  // Called without an Update or InitButton before it: the frame number is passed in, and the
  // rectangle is the one given to CreateButton.
  button->DrawButton(2);
  ASSERT_EQ(platform.images.size(), 1U);
  const ImageDraw& draw = platform.images[0];
  EXPECT_EQ(draw.image, button->gfx.get());
  EXPECT_FLOAT_EQ(draw.x, 350);
  EXPECT_FLOAT_EQ(draw.y, 250);
  EXPECT_FLOAT_EQ(draw.width, 100);
  EXPECT_FLOAT_EQ(draw.height, 50);
  EXPECT_EQ(draw.frame, 2);
  // DrawButton also draws the caption, which leaves a text record even though this test sets no
  // caption.
  EXPECT_EQ(platform.texts.size(), 1U);
}

struct KindCase {
  int code;
  TButton::Kind kind;
};
void PrintTo(const KindCase& c, std::ostream* out) {
  *out << "code " << c.code << ": kind ";
  PrintTo(c.kind, out);
}

class ButtonKindTest : public ButtonTest, public ::testing::WithParamInterface<KindCase> {};

// In this table 20 and 30 are the codes that give something other than a push button. Neighbours
// such as 21 and the largest byte, 255, fall back to push without an error.
TEST_P(ButtonKindTest, KindCodeGivesTheKind) {
  button->InitButton(u"x", 1, static_cast<std::uint8_t>(GetParam().code), TButton::kLeft);
  EXPECT_EQ(button->typ, GetParam().kind);
}

constexpr TButton::Kind kPush = TButton::Kind::kPush;

// The kinds' own numbers (1, 2, 3) are codes of push buttons.
INSTANTIATE_TEST_SUITE_P(Codes, ButtonKindTest,
                         ::testing::Values(KindCase{10, kPush},
                                           KindCase{20, TButton::Kind::kSwitch},
                                           KindCase{30, TButton::Kind::kRadio}, KindCase{0, kPush},
                                           KindCase{1, kPush}, KindCase{2, kPush},
                                           KindCase{3, kPush}, KindCase{21, kPush},
                                           KindCase{255, kPush}));

// InitButton takes a kind code, and a kind, which would silently make a push button, is refused
// when the program is compiled.
template <typename Code>
concept TakenAsKindCode = requires(TButton& button, Code code) {
  // The argument's type is a template parameter, so a call that does not compile makes the concept
  // false instead of stopping the build. That is what lets the assertions below demand a refusal.
  button.InitButton(u"", 1, code, TButton::kCentred);
};
static_assert(TakenAsKindCode<TButton::KindCode>);
static_assert(TakenAsKindCode<int>);
static_assert(!TakenAsKindCode<TButton::Kind>);

// The typed form takes a kind and an alignment in their own places only, so that swapping them,
// or mixing the typed and the integer arguments, does not compile; the integer form stays.
template <typename Kind, typename Align>
concept InitButtonTakes = requires(TButton& button, Kind kind, Align align) {
  // Both types are parameters here, so one concept can ask about the right order, the swapped
  // order and the mixed forms.
  button.InitButton(u"", true, kind, align);
};
static_assert(InitButtonTakes<ButtonKind, CaptionAlign>);
static_assert(!InitButtonTakes<CaptionAlign, ButtonKind>);
static_assert(!InitButtonTakes<ButtonKind, TButton::Align>);
static_assert(!InitButtonTakes<TButton::KindCode, CaptionAlign>);
static_assert(InitButtonTakes<TButton::KindCode, TButton::Align>);
template <typename Align>
concept SetAlignTakes = requires(TButton& button, Align align) {
  button.SetAlign(align);
};
static_assert(SetAlignTakes<CaptionAlign>);
// A kind is refused here as well, so it cannot be passed as an alignment by mistake.
static_assert(!SetAlignTakes<ButtonKind>);

// The typed calls must leave the same typ, hover and align values as the integer codes do.
// Checking the offset too shows that the caption was really placed, not just the alignment stored.
TEST_F(ButtonTest, TheTypedInitButtonAndSetAlignGoThroughTheCodes) {
  struct Case {
    ButtonKind kind;
    bool hover;
    CaptionAlign align;
    TButton::Kind typ;
    float offsetX;
  };
  // "W" measures 31 x 15 in a 100 x 50 button.
  const Case cases[] = {
      {ButtonKind::kPush, true, CaptionAlign::kCentred, TButton::Kind::kPush, 35},
      {ButtonKind::kSwitch, false, CaptionAlign::kLeft, TButton::Kind::kSwitch, 2},
      {ButtonKind::kRadio, true, CaptionAlign::kRight, TButton::Kind::kRadio, 67}};
  for (const auto& [kind, hover, align, typ, offsetX] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    // A new button for each row, so that no kind, alignment or offset from the row before can make
    // a check pass.
    button = TButton::CreateButton(350, 250, 100, 50, MakeImage(), nullptr);
    // The font comes before InitButton, which measures the caption to work out the offset.
    button->font = platform.MakeFont(31, 15);
    button->InitButton(u"W", hover, kind, align);
    EXPECT_EQ(button->typ, typ);
    EXPECT_EQ(button->hover, hover ? 1 : 0);
    EXPECT_EQ(button->align, static_cast<int>(align));
    EXPECT_FLOAT_EQ(button->offset.x, offsetX);
    EXPECT_FLOAT_EQ(button->offset.y, 18);
  }
  // The last row left the button right-aligned with offset 67, so reaching 2 shows that SetAlign
  // places the caption anew without another InitButton.
  button->SetAlign(CaptionAlign::kLeft);
  EXPECT_EQ(button->align, TButton::kLeft);
  EXPECT_FLOAT_EQ(button->offset.x, 2);
}

// One caption placement: the button's size, the caption and the width of one unit of it, the
// alignment code and the expected offset from the button's corner.
struct AlignCase {
  Vector2 size;
  std::u16string caption;
  int advance;
  int align;
  Vector2 offset;
};
void PrintTo(const AlignCase& c, std::ostream* out) {
  *out << c.caption.size() << " unit(s) of " << c.advance << " px in " << c.size.x << " x "
       << c.size.y << ", align " << c.align << ": offset (" << c.offset.x << ", " << c.offset.y
       << ")";
}

class ButtonAlignTest : public ButtonTest, public ::testing::WithParamInterface<AlignCase> {};

// Centring takes half the button minus half the text, the text's half rounded down: 100 / 2 - 31 /
// 2 gives 50 - 15 = 35, and 50 / 2 - 15 / 2 gives 25 - 7 = 18. Left is a fixed 2, and right leaves
// 2 free: 100 - 31 - 2 = 67. A caption wider than the button is not clamped: five units measure
// 155, so centred gives 50 - 77 = -27 and right gives -57.
TEST_P(ButtonAlignTest, AlignmentPlacesTheMeasuredCaption) {
  const AlignCase& c = GetParam();
  // Size and font must both be in place before InitButton, because the offset is worked out there
  // from the two.
  button->Resize(c.size.x, c.size.y);
  button->font = platform.MakeFont(c.advance, 15);
  button->InitButton(c.caption, 1, TButton::kPushCode, static_cast<std::uint8_t>(c.align));
  EXPECT_EQ(button->align, c.align);
  EXPECT_FLOAT_EQ(button->offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(button->offset.y, c.offset.y);
}

// A one-unit caption in a font of advance 31 and line height 15 measures 31 x 15.
INSTANTIATE_TEST_SUITE_P(Captions, ButtonAlignTest,
                         ::testing::Values(AlignCase{{100, 50}, u"W", 31, 1, {35, 18}},
                                           AlignCase{{100, 50}, u"W", 31, 2, {2, 18}},
                                           AlignCase{{100, 50}, u"W", 31, 3, {67, 18}},
                                           AlignCase{{50, 50}, u"", 31, 1, {25, 18}},
                                           AlignCase{{101, 51}, u"W", 31, 1, {35.5F, 18.5F}},
                                           AlignCase{{100, 50}, u"WWWWW", 31, 1, {-27, 18}},
                                           AlignCase{{100, 50}, u"WWWWW", 31, 3, {-57, 18}}));

TEST_F(ButtonTest, WithoutAFontTheCaptionIsMeasuredInTheCurrentOne) {
  platform.SetCurrentFont(platform.MakeFont(10, 20));
  // Clears the record of the test's own SetCurrentFont, so that an empty list at the end means
  // that neither measuring nor drawing changed the font. Three units of 10 measure 30 x 20, hence
  // 50 - 15 = 35 and 25 - 10 = 15.
  platform.fontsSet.clear();
  button->InitButton(u"abc", 1, TButton::kPushCode, TButton::kCentred);
  EXPECT_FLOAT_EQ(button->offset.x, 35);
  EXPECT_FLOAT_EQ(button->offset.y, 15);
  button->DrawCaption();
  EXPECT_TRUE(platform.fontsSet.empty());
}

TEST_F(ButtonTest, SetOffsetReplacesTheOffsetUntilTheNextSetAlign) {
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kLeft);
  button->SetOffset(7, 9);
  EXPECT_FLOAT_EQ(button->offset.x, 7);
  EXPECT_FLOAT_EQ(button->offset.y, 9);
  EXPECT_EQ(button->align, TButton::kLeft);
  // The offset counts from the button's corner: 350 + 7 = 357 and 250 + 9 = 259.
  button->DrawCaption();
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_FLOAT_EQ(platform.texts[0].x, 357);
  EXPECT_FLOAT_EQ(platform.texts[0].y, 259);
  // The same alignment as before, yet the call is not skipped: it works the offset out again and
  // drops the one set by hand.
  button->SetAlign(TButton::kLeft);
  EXPECT_FLOAT_EQ(button->offset.x, 2);
  EXPECT_FLOAT_EQ(button->offset.y, 17);
}

TEST_F(ButtonTest, AButtonFontIsUsedAndTheCurrentFontRestored) {
  // The current font differs in size from the button's own, so a caption measured in the wrong one
  // would show: in a 5 pixel wide font the centred offset would be 50 - 2 = 48, not 35.
  const FontRef current = platform.MakeFont(5, 5);
  platform.SetCurrentFont(current);
  const FontRef own = platform.MakeFont(31, 15);
  button->font = own;

  button->InitButton(u"W", 1, TButton::kPushCode, TButton::kCentred);
  EXPECT_FLOAT_EQ(button->offset.x, 35);
  EXPECT_EQ(platform.CurrentFont(), current);

  Frame(0, 0, 0);
  button->DrawGadget(0);
  ASSERT_EQ(platform.texts.size(), 1U);
  EXPECT_EQ(platform.texts[0].text, u"W");
  EXPECT_EQ(platform.texts[0].font, own);
  // The offset measured in the button's own font is added to its corner: 350 + 35 = 385 and 250 +
  // 18 = 268.
  EXPECT_FLOAT_EQ(platform.texts[0].x, 385);
  EXPECT_FLOAT_EQ(platform.texts[0].y, 268);
  EXPECT_EQ(platform.CurrentFont(), current);
}

TEST_F(ButtonTest, AButtonWithoutImageDrawsNoCaption) {
  auto bare = TButton::CreateButton(0, 0, 10, 10, nullptr, nullptr);
  bare->InitButton(u"Click", 1, TButton::kPushCode, TButton::kCentred);
  bare->DrawGadget(0);
  // DrawCaption is also called directly, so the missing image must hold back the caption there too
  // and not just in DrawGadget.
  bare->DrawCaption();
  EXPECT_TRUE(platform.texts.empty());
  EXPECT_TRUE(platform.images.empty());
}

TEST_F(ButtonTest, AnUnknownAlignmentEndsTheProgram) {
  button->font = platform.MakeFont(8, 16);
  // EXPECT_EXIT runs the call in a child process, so the test itself goes on. The anchored pattern
  // allows nothing else on the error stream. The values 4 and 0 lie just outside the valid
  // alignments 1 to 3.
  EXPECT_EXIT(button->SetAlign(4), ::testing::ExitedWithCode(255), "^ Unknown Align Value!\n$");
  EXPECT_EXIT(button->InitButton(u"x", 1, TButton::kPushCode, 0), ::testing::ExitedWithCode(255),
              "^ Unknown Align Value!\n$");
}

TEST_F(ButtonTest, ARadioButtonShowsAndHidesItsChildInTheSameUpdate) {
  auto child = TButton::CreateButton(0, 0, 10, 10, MakeImage(), nullptr);
  button->InitButton(u"", 1, TButton::kRadioCode, TButton::kCentred);
  button->switch_ = 1;
  button->SetChild(child);

  // The press turns the switch from 1 to 0, and the child is hidden by that same Update, so the
  // radio button must flip the switch before it passes the value on.
  Frame(400, 275, 1);
  EXPECT_EQ(button->switch_, 0);
  EXPECT_EQ(child->visible, 0);
  Frame(400, 275, 1);
  EXPECT_EQ(child->visible, 1);
  child->SetVisible(0);
  Frame(0, 0, 0);  // no press: the child still follows the switch
  EXPECT_EQ(child->visible, 1);
}

TEST_F(ButtonTest, AHiddenOrDisabledRadioLeavesItsChildAlone) {
  auto child = TButton::CreateButton(0, 0, 10, 10, MakeImage(), nullptr);
  button->InitButton(u"", 1, TButton::kRadioCode, TButton::kCentred);
  button->switch_ = 1;
  button->SetChild(child);
  // The switch is on, so a working radio button would show the child again in its next Update, as
  // the test above has it. The child staying hidden therefore proves that it was left alone.
  child->SetVisible(0);
  button->SetEnabled(0);
  Frame(400, 275, 0);
  EXPECT_EQ(child->visible, 0);
  // Enabled again before it is hidden, so that the second half tests hiding by itself.
  button->SetEnabled(1);
  button->SetVisible(0);
  Frame(400, 275, 0);
  EXPECT_EQ(child->visible, 0);
}

TEST_F(ButtonTest, OnlyARadioButtonTouchesItsChild) {
  auto child = TButton::CreateButton(0, 0, 10, 10, MakeImage(), nullptr);
  button->InitButton(u"", 1, TButton::kSwitchCode, TButton::kCentred);
  button->SetChild(child);
  Frame(400, 275, 1);
  // The second press turns the switch off again. A radio button would have hidden the child by
  // now.
  Frame(400, 275, 1);
  EXPECT_EQ(child->visible, 1);
}

TEST_F(ButtonTest, ADisabledButtonKeepsItsStateRunsNoCallbackAndIsStillDrawn) {
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  button->OnClick = callbacks.Click();
  button->OnSwitch = callbacks.Switch();
  // Puts the button in the over state first. State 1 is then what must survive: an enabled button
  // would become pressed in the next frame and return to 0 in the one after.
  Frame(400, 275, 0);
  ASSERT_EQ(button->state, 1);
  button->SetEnabled(0);
  Frame(400, 275, 1);
  Frame(0, 0, 1);
  EXPECT_EQ(button->state, 1);
  EXPECT_EQ(button->switch_, 0);
  EXPECT_TRUE(callbacks.calls.empty());
  // Drawing goes on while disabled and shows the kept state, here the over frame.
  EXPECT_EQ(DrawnFrame(), 1);
}

TEST_F(ButtonTest, AHiddenButtonRunsNoCallbackAndIsNotDrawn) {
  button->InitButton(u"", 1, TButton::kPushCode, TButton::kCentred);
  button->OnClick = callbacks.Click();
  button->SetVisible(0);
  Frame(400, 275, 1);
  // Hidden before its first Update, the button keeps state 0 even with a press right over it.
  EXPECT_EQ(button->state, 0);
  EXPECT_TRUE(callbacks.calls.empty());
  button->DrawGadget(0);
  EXPECT_TRUE(platform.images.empty());
}

// One DrawMode call: the enabled flag and state the button has, the three arguments, and the frame
// that must be drawn.
struct ModeCase {
  int enabled;
  int state;
  int limit;
  int threshold;
  int shift;
  int frame;
};
void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << "enabled " << c.enabled << ", state " << c.state << ", limit " << c.limit
       << ", threshold " << c.threshold << ", shift " << c.shift << ": frame " << c.frame;
}

class ButtonModeTest : public ButtonTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ButtonModeTest, DrawModeShiftsAndLimitsTheState) {
  const ModeCase& c = GetParam();
  // The fields are written directly and no Update runs, so the state reaches DrawMode exactly as
  // the row gives it.
  button->enabled = static_cast<std::uint8_t>(c.enabled);
  button->state = static_cast<std::uint8_t>(c.state);
  button->DrawMode(c.limit, c.threshold, c.shift);
  ASSERT_EQ(platform.images.size(), 1U);
  EXPECT_EQ(platform.images[0].frame, c.frame);
}

// Being disabled adds 1 to the state, so state 1 draws 2, and the limit caps the result: 2 + 1
// with limit 2 stays at 2. A value that reaches the threshold is lowered by the shift: state 2
// with threshold 2 and shift 3 gives -1, which is passed on unclamped. In the last row the
// disabled button's 0 first becomes 1, thereby reaches the threshold 1, and the shift brings it
// back to 0.
INSTANTIATE_TEST_SUITE_P(Modes, ButtonModeTest,
                         ::testing::Values(ModeCase{1, 1, 5, 9, 0, 1}, ModeCase{0, 1, 5, 9, 0, 2},
                                           ModeCase{0, 2, 2, 9, 0, 2}, ModeCase{1, 2, 1, 9, 0, 1},
                                           ModeCase{1, 2, 5, 2, 3, -1},
                                           ModeCase{0, 0, 5, 1, 1, 0}));

}  // namespace
}  // namespace brindlecove
