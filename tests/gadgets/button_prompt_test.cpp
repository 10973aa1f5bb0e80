// The button prompt against the recording double, with the device used last set by the test.
#include "brindlecove/gadgets/button_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/utf8.h"
#include "tests/support/recording_platform.h"

namespace brindlecove {
namespace {

// Lets a test choose the device reported as last used by writing a field, even between two frames
// of one prompt.
class DevicePlatform : public RecordingPlatform {
 public:
  InputDevice LastInputDevice() override { return device; }
  InputDevice device = InputDevice::kKeyboardAndPointer;
};

class ButtonPromptTest : public ::testing::Test {
 protected:
  // The platform is put in place before the window is created. TearDown takes it away while the
  // fixture still exists, so no pointer to a destroyed double is left for the next test.
  void SetUp() override {
    UsePlatform(&platform);
    window = TWindow::CreateWindow(0, 0, 640, 480, nullptr, nullptr);
  }
  void TearDown() override { UsePlatform(nullptr); }

  // Starts from empty records, so Drew answers for the latest frame and not for texts left from an
  // earlier one.
  void Frame() {
    platform.ClearRecords();
    window->Update(0);
    window->Draw();
    platform.EndFrame();
  }
  // Compares the whole drawn text, so a longer text that merely contains "A" does not count as the
  // pad's A.
  bool Drew(const std::string& text) const {
    const std::u16string wanted = Utf8ToUtf16(text);
    return std::ranges::any_of(platform.texts,
                               [&](const TextDraw& drawn) { return drawn.text == wanted; });
  }

  DevicePlatform platform;
  std::shared_ptr<TWindow> window;
};

TEST_F(ButtonPromptTest, ItShowsTheDeviceUsedLast) {
  for (const bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "built-in look" : "own look");
    auto prompt = TButtonPrompt::CreateButtonPrompt(10, 10, 120, 24, nullptr, nullptr);
    prompt->InitButtonPrompt(PromptAction::kConfirm, "Select");
    prompt->UseTheme(themed);
    window->AddGadget(prompt);
    platform.device = InputDevice::kKeyboardAndPointer;
    Frame();
    EXPECT_TRUE(Drew("Enter"));
    EXPECT_TRUE(Drew("Select"));
    EXPECT_FALSE(Drew("A"));

    platform.device = InputDevice::kPad;
    Frame();
    EXPECT_TRUE(Drew("A"));
    EXPECT_TRUE(Drew("Select"));
    EXPECT_FALSE(Drew("Enter"));

    // Going back to the keyboard shows that the prompt follows the device from frame to frame and
    // does not settle on the first change.
    platform.device = InputDevice::kKeyboardAndPointer;
    Frame();
    EXPECT_TRUE(Drew("Enter"));
    // The window still holds this prompt in the second round. Hidden, it cannot supply the texts
    // that round looks for.
    prompt->SetVisible(0);
  }
}

TEST_F(ButtonPromptTest, EachActionHasItsKeyAndButtonInEachStyle) {
  struct Case {
    PromptAction action;
    const char* key;
    const char* xbox;
    const char* playStation;
  };
  const Case cases[] = {
      {PromptAction::kConfirm, "Enter", "A", "Cross"},
      {PromptAction::kBack, "Esc", "B", "Circle"},
      {PromptAction::kAlternate, "Space", "X", "Square"},
      {PromptAction::kOption, "Tab", "Y", "Triangle"},
      {PromptAction::kPreviousTab, "Q", "LB", "L1"},
      {PromptAction::kNextTab, "E", "RB", "R1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto prompt = TButtonPrompt::CreateButtonPrompt(0, 0, 0, 0, nullptr, nullptr);
    prompt->InitButtonPrompt(c.action);
    // Glyph is read from a prompt that is in no window, so the device must be looked up at the
    // call and not during a frame. A new prompt for each row also starts with the Xbox names
    // again, which the second check needs before padStyle is changed.
    platform.device = InputDevice::kKeyboardAndPointer;
    EXPECT_EQ(prompt->Glyph(), c.key);
    platform.device = InputDevice::kPad;
    EXPECT_EQ(prompt->Glyph(), c.xbox);
    prompt->padStyle = PadStyle::kPlayStation;
    EXPECT_EQ(prompt->Glyph(), c.playStation);
  }
}

TEST_F(ButtonPromptTest, TheProgramsKeyAndButtonAreShown) {
  TButtonPrompt& prompt = window->Add<TButtonPrompt>(PromptAction::kAlternate, "Map");
  // Both fields take precedence over the action: kAlternate by itself would show Space or X, as in
  // the table of the test above.
  prompt.key = KeyLetter('M');
  prompt.padButton = PadButton::kBack;
  Frame();
  EXPECT_TRUE(Drew("M"));
  platform.device = InputDevice::kPad;
  Frame();
  EXPECT_TRUE(Drew("View"));
  prompt.padStyle = PadStyle::kPlayStation;
  Frame();
  EXPECT_TRUE(Drew("Share"));
  EXPECT_EQ(TButtonPrompt::KeyName(KeyFunction(12)), "F12");
  // Code 0 yields a question mark, not an empty name.
  EXPECT_EQ(TButtonPrompt::KeyName(0), "?");
}

TEST_F(ButtonPromptTest, ThePlayStationFaceButtonsAreShapesInTheBuiltInLook) {
  TButtonPrompt& prompt = window->Add<TButtonPrompt>(PromptAction::kConfirm, "Jump");
  prompt.padStyle = PadStyle::kPlayStation;
  platform.device = InputDevice::kPad;
  Frame();
  // Counts whole images and image parts together, so it does not matter which of the two the shape
  // is recorded as. The shoulder button's badge is text, so its frame must leave fewer records
  // than this one.
  const std::size_t withShape = platform.imageParts.size() + platform.images.size();
  EXPECT_FALSE(Drew("Cross"));
  EXPECT_TRUE(Drew("Jump"));
  prompt.padButton = PadButton::kLeftShoulder;
  Frame();
  EXPECT_TRUE(Drew("L1"));
  EXPECT_LT(platform.imageParts.size() + platform.images.size(), withShape);
}

TEST_F(ButtonPromptTest, ItsContentSizeHoldsTheBadgeAndTheCaption) {
  auto prompt = TButtonPrompt::CreateButtonPrompt(0, 0, 0, 0, nullptr, nullptr);
  prompt->InitButtonPrompt(PromptAction::kBack);
  // Taken while there is no caption, so it is the size of the badge alone and the base for the
  // sums below.
  const Vector2 badge = prompt->ContentSize();
  const auto textWidth = [this](const char16_t* text) {
    return static_cast<float>(platform.TextWidth(text));
  };
  EXPECT_GT(badge.x, textWidth(u"Esc"));
  EXPECT_GT(badge.y, static_cast<float>(platform.TextHeight()));
  for (const char* caption : {"Back", "Back to the menu"}) {
    SCOPED_TRACE(caption);
    prompt->SetCaption(caption);
    // A caption adds the gap and its own width to the badge and leaves the height as it was, for a
    // short and a long text alike.
    const Vector2 both = prompt->ContentSize();
    EXPECT_EQ(both.x, badge.x + prompt->gap + textWidth(Utf8ToUtf16(caption).c_str()));
    EXPECT_EQ(both.y, badge.y);
  }
  // A layout gives it that room, and the caption starts past the badge.
  TButtonPrompt& added = window->Add<TButtonPrompt>(PromptAction::kBack, "Back");
  Frame();
  EXPECT_GE(added.size.x, added.ContentSize().x);
  EXPECT_GE(added.CaptionRect().x, added.BadgeRect().x + added.BadgeRect().width);
}

}  // namespace
}  // namespace brindlecove
