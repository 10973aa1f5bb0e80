// The UTF-8 forms of the gadgets' text, beside the UTF-16 ones, and a button's caption colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Checks that text handed to buttons, windows and inputs as UTF-8 ends up as the same UTF-16 state
// that wide text gives, and reads back as UTF-8. Counting subclasses record whether the narrow
// calls arrive at the virtual wide operations. Further tests compare caption placement and colour
// through the fake platform's draw records. The parameterised suite at the end fills an input,
// types into it, empties it by backspace and clears it, checking the buffer's shape after each
// stage.
const char* const kBadUtf8 = "a\xFFz";  // one ill-formed byte between two letters
// The bad byte turns into exactly one U+FFFD and both neighbours survive, so three bytes give
// three units.
const std::u16string kBadUtf16 = {u'a', char16_t{0xFFFD}, u'z'};

class TextFormsTest : public PlatformTest {};

// Overrides of the virtual UTF-16 operations, which the UTF-8 forms must reach.
class CountingButton : public TButton {
 public:
  using TButton::InitButton;
  // The override would hide the base's other InitButton overloads without the using-declaration
  // above, and calls with a narrow string or the enums would not compile.
  void InitButton(std::u16string newCaption, std::uint8_t newHover, std::uint8_t kindCode,
                  std::uint8_t newAlign) override {
    ++inits;
    // The qualified call avoids dispatching back here, which would recurse without end.
    TButton::InitButton(std::move(newCaption), newHover, kindCode, newAlign);
  }
  void SetTooltipp(std::u16string text, ImageRef image) override {
    ++tooltips;
    TButton::SetTooltipp(std::move(text), std::move(image));
  }
  int inits = 0;
  int tooltips = 0;
};

class CountingWindow : public TWindow {
 public:
  using TWindow::InitWindow;
  void InitWindow(std::u16string newName, std::uint8_t unused) override {
    ++inits;
    TWindow::InitWindow(std::move(newName), unused);
  }
  int inits = 0;
};

TEST_F(TextFormsTest, ANarrowLiteralPicksTheUtf8FormAndAWideOneTheUtf16Form) {
  const auto narrow = TButton::CreateButton(0, 0, 100, 20, MakeImage(), nullptr);
  const auto wide = TButton::CreateButton(0, 0, 100, 20, MakeImage(), nullptr);
  // The narrow caption is six bytes but four UTF-16 units. Right alignment makes an offset
  // measured in bytes differ from the wide button's.
  narrow->InitButton("Gr\xC3\xBC\xC3\x9F", true, ButtonKind::kSwitch, CaptionAlign::kRight);
  wide->InitButton(u"Gr\u00FC\u00DF", true, ButtonKind::kSwitch, CaptionAlign::kRight);
  EXPECT_EQ(narrow->caption, wide->caption);
  EXPECT_EQ(narrow->offset.x, wide->offset.x);
  EXPECT_EQ(narrow->offset.y, wide->offset.y);
  EXPECT_EQ(narrow->typ, TButton::Kind::kSwitch);
  EXPECT_EQ(narrow->Caption(), "Gr\xC3\xBC\xC3\x9F");

  const auto coded = TButton::CreateButton(0, 0, 100, 20, MakeImage(), nullptr);
  // The overload taking a std::string and raw codes has to agree with the enum form on the
  // resulting kind.
  coded->InitButton(std::string("OK"), 0, TButton::kRadioCode, TButton::kLeft);
  EXPECT_EQ(coded->caption, u"OK");
  EXPECT_EQ(coded->typ, TButton::Kind::kRadio);

  coded->InitButton(kBadUtf8, 0, TButton::kPushCode, TButton::kLeft);
  EXPECT_EQ(coded->caption, kBadUtf16);
}

TEST_F(TextFormsTest, Utf8FormsGoThroughTheVirtualOperationsOfADerivedType) {
  CountingButton button;
  button.InitGadget(0, 0, 50, 20, MakeImage(), nullptr);
  button.InitButton("OK", false, ButtonKind::kPush, CaptionAlign::kCentred);
  button.InitButton(u"OK", false, ButtonKind::kPush, CaptionAlign::kCentred);
  // One count for each call: a narrow form that bypassed the virtual operation would leave 1, and
  // one that ran it twice would give 3.
  EXPECT_EQ(button.inits, 2);

  button.SetTooltip("Sp\xC3\xA4ter");
  EXPECT_EQ(button.tooltips, 1);
  EXPECT_EQ(button.toolTipp, u"Sp\u00E4ter");
  EXPECT_EQ(button.toolTippGfx, nullptr);
  EXPECT_EQ(button.TooltipText(), "Sp\xC3\xA4ter");
  const ImageRef picture = MakeImage(4, 4);
  button.SetTooltip(kBadUtf8, picture);
  EXPECT_EQ(button.toolTipp, kBadUtf16);
  EXPECT_EQ(button.toolTippGfx, picture);
  // Decoding loses the original byte: 0xFF went in, and the three bytes of U+FFFD come out.
  EXPECT_EQ(button.TooltipText(), "a\xEF\xBF\xBDz");

  CountingWindow window;
  window.InitWindow("Einstellungen \xE2\x80\x93 Ton", 0);
  EXPECT_EQ(window.inits, 1);
  EXPECT_EQ(window.name, u"Einstellungen \u2013 Ton");
  EXPECT_EQ(window.Title(), "Einstellungen \xE2\x80\x93 Ton");
}

TEST_F(TextFormsTest, SetCaptionPlacesTheNewCaptionByTheLastAlignment) {
  const FontRef font = platform.MakeFont(7, 12);
  for (const CaptionAlign align :
       {CaptionAlign::kCentred, CaptionAlign::kLeft, CaptionAlign::kRight}) {
    const auto set = TButton::CreateButton(0, 0, 100, 30, MakeImage(), nullptr);
    const auto made = TButton::CreateButton(0, 0, 100, 30, MakeImage(), nullptr);
    set->font = made->font = font;
    // Starting from a short caption makes a stale offset visible. At 7 pixels a unit "Go" is 14
    // wide and "Longer caption" is 98, still inside the 100-pixel button.
    set->InitButton("Go", false, ButtonKind::kPush, align);
    set->SetCaption("Longer caption");
    made->InitButton("Longer caption", false, ButtonKind::kPush, align);
    EXPECT_EQ(set->caption, made->caption);
    // The alignment is streamed as a number so that a failure tells which pass of the loop it came
    // from.
    EXPECT_EQ(set->offset.x, made->offset.x) << static_cast<int>(align);
    EXPECT_EQ(set->offset.y, made->offset.y) << static_cast<int>(align);
  }
  // Before InitButton there is no alignment to apply: the offset stays where it was put.
  const auto bare = TButton::CreateButton(0, 0, 100, 30, MakeImage(), nullptr);
  bare->SetOffset(3, 4);
  bare->SetCaption("Hi");
  EXPECT_EQ(bare->caption, u"Hi");
  EXPECT_EQ(bare->offset.x, 3);
  EXPECT_EQ(bare->offset.y, 4);
}

TEST_F(TextFormsTest, ACaptionColourIsTheCaptionsAloneAndUnsetLeavesTheCurrentOne) {
  const Color current = Color::Rgba(10, 20, 30, 200);
  const Color red = Color::Rgb(255, 0, 0);
  platform.SetColor(current);
  const auto button = TButton::CreateButton(0, 0, 60, 20, MakeImage(8, 8), nullptr);
  button->InitButton("OK", false, ButtonKind::kPush, CaptionAlign::kCentred);

  button->Draw();
  // A fatal check, because the next line indexes the first record.
  ASSERT_EQ(platform.texts.size(), 1u);
  EXPECT_EQ(platform.texts[0].color, current);

  LookKey before;
  button->AddLook(before);
  // Nothing but the colour changes between the two keys, so a difference in their values can come
  // from nowhere else.
  button->captionColor = red;
  LookKey after;
  button->AddLook(after);
  EXPECT_NE(before.Value(), after.Value());  // a kept button draws its new colour

  // Drops the first draw's records; otherwise index 0 would still be the caption in the old
  // colour.
  platform.ClearRecords();
  button->Draw();
  ASSERT_EQ(platform.texts.size(), 1u);
  EXPECT_EQ(platform.texts[0].color, red);
  ASSERT_EQ(platform.images.size(), 1u);
  EXPECT_EQ(platform.images[0].color, current);  // the frame keeps the current colour
  EXPECT_EQ(platform.CurrentColor(), current);   // and so does what is drawn next
}

// SetText and Clear on an input: whatever the text, the buffer keeps its shape and counters,
// and typing carries on from there.
struct SetTextCase {
  // Becomes the test name's suffix, so it must be unique and made of letters and digits.
  const char* what;
  // Counted in UTF-16 units: a surrogate pair costs two, so "abcd" plus an emoji needs 6.
  int maxChars;
  // Limits line breaks, not rows: 2 admits "a\nb\nc", which has three rows.
  int maxLines;
  std::string text;
  std::string stored;
  int currLine;
};

class InputTextTest : public PlatformTest, public ::testing::WithParamInterface<SetTextCase> {
 protected:
  // Every invariant the input keeps between frames.
  static void ExpectWellFormed(const TInput& input) {
    // One element per unit plus a spare at the end. With a limit of 5 and "abc" stored, that is
    // six elements, three of them empty. A failure leaves this helper before the indexing below.
    ASSERT_EQ(input.text.size(), static_cast<std::size_t>(input.maxChars) + 1);
    EXPECT_GE(input.currChar, 0);
    EXPECT_LE(input.currChar, input.maxChars);
    EXPECT_GE(input.currLine, 0);
    EXPECT_LE(input.currLine, input.maxLines);
    int breaks = 0;
    for (int at = 0; at < static_cast<int>(input.text.size()); ++at) {
      const std::u16string& element = input.text[static_cast<std::size_t>(at)];
      EXPECT_EQ(element.size(), at < input.currChar ? 1u : 0u) << "element " << at;
      breaks += element == u"\n" ? 1 : 0;
    }
    EXPECT_EQ(breaks, input.currLine);  // every break here took a line
    // The test for zero keeps an empty input from indexing element -1.
    const std::u16string last = input.currChar > 0 ? input.text[input.currChar - 1] : u"";
    // A high surrogate in last place would mean that a pair was cut at the limit.
    EXPECT_FALSE(last.size() == 1 && last[0] >= 0xD800 && last[0] <= 0xDBFF) << "half a pair";
  }
};

TEST_P(InputTextTest, SetTextKeepsTheLimitsAndTypingCarriesOn) {
  const SetTextCase& c = GetParam();
  const auto input = TInput::CreateInput(0, 0, 200, 100, MakeImage(), nullptr);
  input->InitInput(c.maxChars, c.maxLines);
  // Needed for the countdown below, where currLine must return to 0 as breaks are deleted.
  input->backspaceFreesLines = 1;
  input->SetText(c.text);
  EXPECT_EQ(input->Text(), c.stored);
  EXPECT_EQ(input->currLine, c.currLine);
  ExpectWellFormed(*input);

  platform.SetPointer(1, 1);
  input->Update(1);  // the focus
  // Read before typing, and in units rather than bytes: "InvalidUtf8" stores 4 units that read
  // back as 8 bytes. The cut pair leaves 4 of 5 used, so the "x" still fits.
  const int stored = input->currChar;
  platform.TypeCode('x');
  input->Update(0);
  const bool room = stored < c.maxChars;
  EXPECT_EQ(input->Text(), room ? c.stored + "x" : c.stored);
  ExpectWellFormed(*input);

  // Backspace all the way: each break gives its line back, so every one was counted once.
  for (int key = 0; key <= c.maxChars; ++key) {
    // The loop sends one backspace more than the buffer can hold, so the last meets an empty input
    // and must change nothing.
    platform.TypeCode(8);
    input->Update(0);
  }
  EXPECT_EQ(input->Text(), "");
  EXPECT_EQ(input->currLine, 0);
  ExpectWellFormed(*input);

  // Refills the emptied input so that Clear has text and breaks to remove; the limits must outlast
  // it.
  input->SetText(c.text);
  input->Clear();
  EXPECT_EQ(input->Text(), "");
  EXPECT_EQ(input->currChar, 0);
  EXPECT_EQ(input->currLine, 0);
  EXPECT_EQ(input->maxChars, c.maxChars);
  EXPECT_EQ(input->maxLines, c.maxLines);
  ExpectWellFormed(*input);
}

// Storing stops at the first item that does not fit: the third break in "a\nb\nc\nd" ends the
// text, and "d" is lost with it. CR LF and a lone CR each become one break. The literal after \x7F
// is split because the hex escape would otherwise take in the "c".
INSTANTIATE_TEST_SUITE_P(
    Texts, InputTextTest,
    ::testing::Values(
        SetTextCase{"Empty", 10, 2, "", "", 0}, SetTextCase{"Fits", 10, 2, "ab\ncd", "ab\ncd", 1},
        SetTextCase{"Full", 5, 2, "abcde", "abcde", 0},
        SetTextCase{"LongerThanMaxChars", 5, 2, "abcdefgh", "abcde", 0},
        SetTextCase{"MoreLinesThanAllowed", 20, 2, "a\nb\nc\nd", "a\nb\nc", 2},
        SetTextCase{"BreakWithoutRoom", 3, 2, "abc\nd", "abc", 0},
        SetTextCase{"CrLfAndCr", 20, 5, "a\r\nb\rc", "a\nb\nc", 2},
        SetTextCase{"ControlCharactersLeftOut", 20, 0,
                    "a\tb\x7F"
                    "c",
                    "abc", 0},
        SetTextCase{"InvalidUtf8", 10, 0, "a\xFFz\xE2\x82", "a\xEF\xBF\xBDz\xEF\xBF\xBD", 0},
        SetTextCase{"PairThatDoesNotFit", 5, 0, "abcd\xF0\x9F\x98\x80", "abcd", 0},
        SetTextCase{"PairThatFits", 6, 0, "abcd\xF0\x9F\x98\x80", "abcd\xF0\x9F\x98\x80", 0},
        SetTextCase{"BeforeInitInputLimits", 0, 0, "abc", "", 0}),
    [](const ::testing::TestParamInfo<SetTextCase>& info) { return info.param.what; });

}  // namespace
}  // namespace brindlecove
