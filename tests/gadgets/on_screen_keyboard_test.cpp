// The on-screen keyboard against the recording double: a text field opens it on a pad's confirm,
// its keys type through the field's own editing, and it closes back to the field.
#include "brindlecove/gadgets/on_screen_keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// A press without text, as for Backspace or Ctrl+Z; a test that types a character fills in the
// event's text itself.
KeyboardEvent Key(int key, KeyModifiers modifiers = KeyModifiers::kNone) {
  KeyboardEvent event;
  event.key = key;
  event.modifiers = modifiers;
  return event;
}

class OnScreenKeyboardTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    platform.canvasWidth = 640;
    platform.canvasHeight = 480;
    window = TWindow::CreateWindow(0, 0, 640, 480, nullptr, nullptr);
    field = TTextField::CreateTextField(10, 10, 200, 24, nullptr, nullptr);
    field->InitTextField(40);
    field->OnChange = [this](TGadget&) { return ++changes; };
    field->OnSubmit = [this](TGadget&) { return ++submits; };
    window->AddGadget(field);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so each test can count on
    // starting with the field focused.
    ASSERT_TRUE(KeyboardFocus().SetFocus(field));
  }
  // The focus and the popup layer are reached through free functions and not owned by the fixture,
  // so navigation or a keyboard that a test leaves on is put away here, before the platform's own
  // teardown.
  void TearDown() override {
    KeyboardFocus().SetNavigation(false);
    PopupLayer().Clear();
    PlatformTest::TearDown();
  }

  // One turn of the program. Staged keys are handled in it, and after a keyboard closes the tests
  // look for the focus back on the field only once a further frame has run.
  void Frame() {
    window->Update(0);
    window->Draw();
    platform.EndFrame();
  }
  // Opens the keyboard as a pad's confirm on the field does, and lets the focus follow it.
  std::shared_ptr<TOnScreenKeyboard> Open() {
    // EXPECT, because ASSERT cannot be used in a function that returns a value. If the modal owner
    // is absent or of another type the cast gives null, which callers must check before using the
    // result.
    EXPECT_TRUE(field->TakePadConfirm());
    auto keyboard = std::dynamic_pointer_cast<TOnScreenKeyboard>(PopupLayer().ModalOwner());
    Frame();
    return keyboard;
  }
  // Keys are looked up by their unshifted character: with shift on, "b" still names the key, which
  // then types B. Clicks act at once, so no frame is needed between them.
  void Press(const TOnScreenKeyboard& keyboard, const std::string& keys) {
    for (const char key : keys) keyboard.Key(key)->Click();
  }

  std::shared_ptr<TWindow> window;
  std::shared_ptr<TTextField> field;
  int changes = 0;
  int submits = 0;
};

TEST_F(OnScreenKeyboardTest, APadsConfirmOpensItOnlyForAFieldThatEdits) {
  const auto keyboard = Open();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(keyboard->IsOpen());
  EXPECT_EQ(keyboard->Field(), field);
  // Closed first, because each case below expects no modal owner after its refused confirm.
  keyboard->Close(-1);
  Frame();

  struct Case {
    const char* name;
    std::shared_ptr<TTextField> field;
  };
  auto disabled = TTextField::CreateTextField(10, 40, 200, 24, nullptr, nullptr);
  disabled->InitTextField(10);
  disabled->SetEnabled(0);
  const Case cases[] = {
      {"disabled", disabled},
      {"not initialised", TTextField::CreateTextField(10, 70, 200, 24, nullptr, nullptr)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.field->TakePadConfirm());
    EXPECT_EQ(PopupLayer().ModalOwner(), nullptr);
  }
}

TEST_F(OnScreenKeyboardTest, KeysTypeThroughTheFieldsOwnEditing) {
  // Room for four characters: a, 1, B and the space each fire OnChange, while c and d are refused,
  // so changes stops at 4.
  field->InitTextField(4);
  const auto keyboard = Open();
  ASSERT_NE(keyboard, nullptr);
  Press(*keyboard, "a1");
  // Shift stays on until it is clicked again, through both b and the space. Letter captions follow
  // it; digit captions do not.
  keyboard->ShiftKey()->Click();
  EXPECT_TRUE(keyboard->Shifted());
  EXPECT_EQ(keyboard->Key('q')->Caption(), "Q");
  EXPECT_EQ(keyboard->Key('5')->Caption(), "5");
  Press(*keyboard, "b ");
  EXPECT_EQ(field->Text(), "a1B ");
  Press(*keyboard, "cd");  // past the field's length
  EXPECT_EQ(field->Text(), "a1B ");
  EXPECT_EQ(changes, 4);

  keyboard->ShiftKey()->Click();
  EXPECT_FALSE(keyboard->Shifted());
  EXPECT_EQ(keyboard->Key('q')->Caption(), "q");
  // Takes off the space, which makes room for z in the full field.
  keyboard->BackspaceKey()->Click();
  keyboard->Key('z')->Click();
  EXPECT_EQ(field->Text(), "a1Bz");
  // Typed as a keyboard types it: each undo takes back what it takes back there.
  auto typed = TTextField::CreateTextField(0, 0, 100, 24, nullptr, nullptr);
  typed->InitTextField(4);
  for (const char* text : {"a", "1", "B", " ", "c", "d", "", "z"}) {
    // The entry without a character becomes a Backspace press; the others carry only their text,
    // so B needs no shift here.
    KeyboardEvent event = Key(*text == 0 ? kKeyBackspace : 0);
    event.text = text;
    typed->TakeKey(event);
  }
  // Comparing before undoing checks the texts after no undo, one and two, so the steps must be
  // grouped alike in both fields.
  for (int undo = 0; undo < 3; ++undo) {
    SCOPED_TRACE(undo);
    EXPECT_EQ(field->Text(), typed->Text());
    field->TakeKey(Key(KeyLetter('Z'), KeyModifiers::kCtrl));
    typed->TakeKey(Key(KeyLetter('Z'), KeyModifiers::kCtrl));
  }
}

TEST_F(OnScreenKeyboardTest, BackspaceDeletesAsTheKeyboardsBackspaceDoes) {
  const std::vector<std::string> texts = {"abc", "e\xCC\x81", "x\xF0\x9F\x98\x80", ""};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // The expected text is not written out: a second field takes a real Backspace, and the
    // keyboard's key must leave the same text, also where a character takes several bytes.
    auto typed = TTextField::CreateTextField(0, 0, 100, 24, nullptr, nullptr);
    typed->InitTextField(40);
    typed->SetText(text);
    typed->TakeKey(Key(kKeyBackspace));
    field->SetText(text);
    const auto keyboard = Open();
    ASSERT_NE(keyboard, nullptr);
    keyboard->BackspaceKey()->Click();
    EXPECT_EQ(field->Text(), typed->Text());
    keyboard->Close(-1);
    Frame();
  }
}

TEST_F(OnScreenKeyboardTest, TheLineShowsTheTextAsTheFieldShowsIt) {
  field->mask = "*";
  const auto keyboard = Open();
  ASSERT_NE(keyboard, nullptr);
  Press(*keyboard, "pw");
  // Drops what opening and typing drew, so the count below covers a single frame.
  platform.ClearRecords();
  Frame();
  int masked = 0;
  for (const TextDraw& text : platform.texts) {
    EXPECT_EQ(text.text.find(u"pw"), std::u16string::npos);
    if (text.text == u"**") ++masked;
  }
  EXPECT_EQ(masked, 2);  // the field and the keyboard's line
}

TEST_F(OnScreenKeyboardTest, OkClosesGivesTheFieldEnterAndTheFocusGoesBack) {
  KeyboardFocus().SetNavigation(true);
  const auto keyboard = Open();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(KeyboardFocus().Focused(), keyboard->Key('1'));
  // A pad's confirm on a key reaches it as Enter.
  platform.StageKey(kKeyEnter);
  Frame();
  EXPECT_EQ(field->Text(), "1");
  EXPECT_EQ(submits, 0);

  // Closing and submitting happen within the click, but the focus is checked only after the next
  // frame.
  keyboard->Button(kDialogOk)->Click();
  EXPECT_FALSE(keyboard->IsOpen());
  EXPECT_EQ(keyboard->ClosedBy(), kDialogOk);
  EXPECT_EQ(submits, 1);
  Frame();
  EXPECT_EQ(KeyboardFocus().Focused(), field);
  EXPECT_EQ(field->Text(), "1");
}

TEST_F(OnScreenKeyboardTest, EscapeClosesKeepingWhatWasTyped) {
  // With navigation off no key takes the focus while the keyboard is open, and Escape must close
  // it all the same.
  for (const bool navigation : {true, false}) {
    SCOPED_TRACE(navigation ? "a key focused" : "nothing focused");
    KeyboardFocus().SetNavigation(navigation);
    field->SetText("");
    ASSERT_TRUE(KeyboardFocus().SetFocus(field));
    const auto keyboard = Open();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(KeyboardFocus().Focused() != nullptr, navigation);
    Press(*keyboard, "hi");
    platform.StageKey(kKeyEscape);
    Frame();
    EXPECT_FALSE(keyboard->IsOpen());
    // -1 stands for closing without a button, the value other tests pass to Close.
    EXPECT_EQ(keyboard->ClosedBy(), -1);
    EXPECT_EQ(field->Text(), "hi");
    EXPECT_EQ(submits, 0);
    Frame();
    EXPECT_EQ(KeyboardFocus().Focused(), field);
  }
}

TEST_F(OnScreenKeyboardTest, ItClosesWhenItsFieldIsGone) {
  const auto keyboard = Open();
  ASSERT_NE(keyboard, nullptr);
  // Window and fixture both hold the field, so both must let go before it can be destroyed. The
  // popup layer is then updated directly, since Frame would use the window that is gone.
  window.reset();
  field.reset();
  PopupLayer().Update(0);
  EXPECT_FALSE(keyboard->IsOpen());
}

TEST_F(OnScreenKeyboardTest, ItFitsTheCanvasWithKeysAsLargeAsThereIsRoom) {
  struct Case {
    int width;
    int height;
    float leastSide;
  };
  // The last number is the smallest key side accepted: full size is due at 640 x 480, while 320 x
  // 240 may shrink keys down to 20.
  const Case cases[] = {{640, 480, TOnScreenKeyboard::kKeySide}, {800, 600, 36}, {320, 240, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Set before Open, as the checks read the layout that opening produces for this canvas.
    platform.canvasWidth = c.width;
    platform.canvasHeight = c.height;
    const auto keyboard = Open();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_GE(keyboard->pos.x, 0);
    EXPECT_GE(keyboard->pos.y, 0);
    EXPECT_LE(keyboard->pos.x + keyboard->size.x, static_cast<float>(c.width));
    EXPECT_LE(keyboard->pos.y + keyboard->size.y, static_cast<float>(c.height));
    const auto a = keyboard->Key('a');
    EXPECT_GE(a->size.x, c.leastSide);
    EXPECT_EQ(a->size.x, a->size.y);
    // Every key inside the keyboard, none over another in its row.
    const auto zero = keyboard->Key('0');
    const auto backspace = keyboard->BackspaceKey();
    // Backspace ends the digits' row, so it must start no further left than 0 ends and stay inside
    // the keyboard's right side. The checks after it go down the rows: q above a, and the space
    // bar clear of the OK button.
    EXPECT_LE(zero->pos.x + zero->size.x, backspace->pos.x);
    EXPECT_LE(backspace->pos.x + backspace->size.x, keyboard->pos.x + keyboard->size.x);
    EXPECT_LT(keyboard->Key('q')->pos.y, a->pos.y);
    EXPECT_LE(keyboard->Key(' ')->pos.y + keyboard->Key(' ')->size.y,
              keyboard->Button(kDialogOk)->pos.y);
    keyboard->Close(-1);
    Frame();
  }
}

}  // namespace
}  // namespace brindlecove
