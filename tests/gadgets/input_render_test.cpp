// The text input's options drawn through the real canvas, offscreen, with keys pushed as SDL
// events. The field sits at (8, 8), 48 x 40: six cells a row and two whole rows of the default
// font's 8 x 16 cells.
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/platform/font.h"
#include "tests/gadgets/gadget_canvas_test.h"
#include "tests/input/input_test_events.h"

namespace brindlecove::testing {
namespace {

// Has no white in it, so the counts of white pixels see only the text, the caret and the outline.
constexpr Rgba kField = {0, 0, 0, 255};
constexpr Rgba kFocused = {0, 128, 0, 255};

class InputRenderTest : public GadgetCanvasTest {
 protected:
  void SetUp() override {
    GadgetCanvasTest::SetUp();
    input = TInput::CreateInput(8, 8, 48, 40, MakeImage(1, 1, {kField}), nullptr);
    input->InitInput(100, 10);
  }

  // The events pushed before the call are handled by Update and show in the same frame's picture.
  // Clearing first keeps pixels of the last frame out of the counts.
  void DrawFrame(int hitCount = 0) {
    ClearCanvas();
    input->Update(hitCount);
    input->DrawGadget(0);
    FrameContext().EndFrame();
  }
  void Focus() {
    Pointer().Place(10, 10);
    DrawFrame(1);
    // Moves the pointer off the field, so the frames that follow do not have it over the input.
    Pointer().Place(90, 60);
  }
  // Focuses the field and types the keys, one frame each (13: Enter).
  void Type(std::u16string_view keys) {
    Focus();
    for (const char16_t key : keys) {
      if (key == u'\r') {
        // Enter comes as a key press, while the other characters come as text events. The cast to
        // char below limits those to ASCII.
        PushKeyDown(SDLK_RETURN);
      } else {
        PushText(std::string(1, static_cast<char>(key)));
      }
      DrawFrame();
    }
  }
  // Counts from the field's corner without padding, so a test that sets padding has to give its
  // own pixels.
  static int WhiteInCell(int col, int row) { return WhiteIn(8 + col * 8, 8 + row * 16, 8, 16); }
  // White pixels of the canvas outside the field.
  static int WhiteOutside() {
    // The strips above and below span the canvas and the side ones only the field's 40 rows, so no
    // pixel is counted twice.
    return WhiteIn(0, 0, kCanvasWidth, 8) + WhiteIn(0, 48, kCanvasWidth, 16) +
           WhiteIn(0, 8, 8, 40) + WhiteIn(56, 8, 40, 40);
  }

  std::shared_ptr<TInput> input;
};

TEST_F(InputRenderTest, CaretIsAWhiteBarAfterTheTextThatBlinks) {
  input->caretBlinkFrames = 2;
  Type(u"ab");
  // Two cells after the left edge, 8 + 2 * 8 = 24, and as tall as the row: y 8 to 23.
  for (int y = 8; y < 24; ++y) EXPECT_EQ(Pixel(24, y), kWhite) << y;
  EXPECT_EQ(Pixel(25, 10), kField);
  EXPECT_EQ(Pixel(24, 24), kField);
  DrawFrame();
  DrawFrame();  // the third frame without a change: hidden
  EXPECT_EQ(Pixel(24, 10), kField);
  // The text stays when the caret is hidden.
  EXPECT_GT(WhiteInCell(0, 0), 0);
}

TEST_F(InputRenderTest, FocusMarkShowsTheNextFrameOrAnOutline) {
  // One pixel for each of two frames; the image is stretched over the whole field.
  input->gfx = MakeImage(1, 1, {kField, kFocused});
  input->focusMark = 1;
  DrawFrame();
  EXPECT_EQ(Pixel(30, 30), kField);
  Focus();
  DrawFrame();
  EXPECT_EQ(Pixel(30, 30), kFocused);
  EXPECT_EQ(Pixel(8, 8), kFocused);

  // The focused input gets an image of one frame, and the mark changes to the outline at the next
  // draw without a new click.
  input->gfx = MakeImage(1, 1, {kField});
  DrawFrame();
  // The last pixels inside the field are 8 + 48 - 1 = 55 and 8 + 40 - 1 = 47.
  for (const auto& [x, y] : {std::pair{8, 8}, {55, 8}, {8, 47}, {55, 47}, {30, 8}, {8, 30}}) {
    EXPECT_EQ(Pixel(x, y), kWhite) << x << ", " << y;
  }
  // One pixel further in is field again, so the outline is one pixel thick.
  EXPECT_EQ(Pixel(9, 9), kField);
  EXPECT_EQ(Pixel(54, 46), kField);
  EXPECT_EQ(WhiteOutside(), 0);
}

TEST_F(InputRenderTest, ClipKeepsTheTextInsideTheFieldAndScrollsToTheLastRow) {
  // Four rows in a field of two: the first two scroll up, out of view above the field.
  Type(u"MMMMMMMMMM\rMM\rM");
  // Shows that the count can see spilled text; without it the zero below would prove nothing.
  ASSERT_GT(WhiteOutside(), 0) << "without the clip the text spills";
  input->clip = 1;
  DrawFrame();
  EXPECT_EQ(WhiteOutside(), 0);
  EXPECT_GT(WhiteInCell(0, 0), 0);  // "MM", now the first row in view
  EXPECT_GT(WhiteInCell(0, 1), 0);  // "M"
  EXPECT_EQ(WhiteInCell(1, 1), 0);
}

TEST_F(InputRenderTest, ClipCutsARowThatRunsPastTheRightEdge) {
  input->autoBreak = 0;
  input->clip = 1;
  // Ten cells are 80 pixels in a field of 48, all on one row; the sixth cell is the last that fits
  // inside.
  Type(u"MMMMMMMMMM");
  EXPECT_EQ(WhiteOutside(), 0);
  EXPECT_GT(WhiteInCell(5, 0), 0);
}

TEST_F(InputRenderTest, PaddingMovesTheTextIn) {
  input->padding = 4;
  Type(u"MMMMMM");  // five fit in 40 inner pixels; the sixth wraps
  EXPECT_EQ(WhiteIn(8, 8, 4, 40), 0);
  EXPECT_EQ(WhiteIn(8, 8, 48, 4), 0);
  EXPECT_GT(WhiteIn(12, 12, 8, 16), 0);
  // The wrapped letter starts at the padded left edge again, one row down: 12 + 16 = 28.
  EXPECT_GT(WhiteIn(12, 28, 8, 16), 0);
  EXPECT_EQ(WhiteIn(52, 8, 4, 40), 0);
}

TEST_F(InputRenderTest, WordWrapMovesTheLastWordToTheNextRow) {
  input->wordWrap = 1;
  // "ab " takes three of the six cells, so c, d and e would just fit; the f crosses the edge and
  // takes the whole word down.
  Type(u"ab cdef");
  EXPECT_GT(WhiteInCell(1, 0), 0);
  EXPECT_EQ(WhiteInCell(3, 0), 0);  // "c" went down with its word
  EXPECT_GT(WhiteInCell(0, 1), 0);
  EXPECT_GT(WhiteInCell(3, 1), 0);
}

TEST_F(InputRenderTest, LatinOneTakesACellButDrawsOnlyInTheLatinOneFont) {
  Focus();
  // Two bytes of UTF-8 but a single UTF-16 unit, so it fills one slot, and the A lands in the
  // second cell.
  PushText("\xC3\xA9");
  DrawFrame();
  PushText("A");
  DrawFrame();
  ASSERT_EQ(input->text[0], u"\u00E9");
  EXPECT_EQ(WhiteInCell(0, 0), 0) << "the default font has no glyph for it";
  EXPECT_GT(WhiteInCell(1, 0), 0);

  // Only the font changes; the stored text is drawn again with it, and the accented letter now has
  // a glyph.
  input->SetFont(DefaultFontLatin1());
  DrawFrame();
  EXPECT_GT(WhiteInCell(0, 0), 0);
  EXPECT_GT(WhiteInCell(1, 0), 0);
}

TEST_F(InputRenderTest, CtrlVPastesTheSystemClipboardAndLatinOneDrawsInTheLatinOneFont) {
  input->clipboard = 1;
  input->SetFont(DefaultFontLatin1());
  Focus();
  ASSERT_EQ(SDL_SetClipboardText("\xC3\xA9t\xC3\xA9\r\n\xE2\x82\xAC"), 0) << SDL_GetError();
  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_v}});
  DrawFrame();
  // Both keys are released so that the copy further down starts with nothing held.
  PushKeySequence({{SDL_KEYUP, SDLK_v}, {SDL_KEYUP, SDLK_LCTRL}});
  // Three letters, one break for the CR LF pair and the euro sign.
  ASSERT_EQ(input->currChar, 5);
  EXPECT_EQ(input->text[0], u"\u00E9");
  EXPECT_EQ(input->text[3], u"\n");
  EXPECT_EQ(input->text[4], u"\u20AC");
  EXPECT_EQ(input->currLine, 1);
  EXPECT_GT(WhiteInCell(0, 0), 0);
  // The euro sign is not part of Latin-1, yet its cell does not stay blank.
  EXPECT_GT(WhiteInCell(0, 1), 0);

  PushKeySequence({{SDL_KEYDOWN, SDLK_LCTRL}, {SDL_KEYDOWN, SDLK_c}});
  DrawFrame();
  char* copied = SDL_GetClipboardText();
  // Copying gives back a plain line feed where the clipboard had CR LF. The check is not a fatal
  // one, so SDL_free is reached even when it fails.
  EXPECT_STREQ(copied, "\xC3\xA9t\xC3\xA9\n\xE2\x82\xAC");
  SDL_free(copied);
}

// As a quick typist or `xdotool key ctrl+v` types: every key's events within one frame.
TEST_F(InputRenderTest, AShortcutWhoseKeysAreAllUpByTheFrameStillCounts) {
  struct Case {
    const char* name;
    std::initializer_list<KeyStep> steps;
    const char16_t* stored;
  };
  // What decides is whether Ctrl went down before V, with either Ctrl key; the order in which they
  // come up makes no difference.
  const std::initializer_list<Case> cases{
      {"CtrlUpFirst",
       {{SDL_KEYDOWN, SDLK_LCTRL},
        {SDL_KEYDOWN, SDLK_v},
        {SDL_KEYUP, SDLK_LCTRL},
        {SDL_KEYUP, SDLK_v}},
       u"ab"},
      {"VUpFirst",
       {{SDL_KEYDOWN, SDLK_RCTRL},
        {SDL_KEYDOWN, SDLK_v},
        {SDL_KEYUP, SDLK_v},
        {SDL_KEYUP, SDLK_RCTRL}},
       u"ab"},
      {"WithoutCtrl", {{SDL_KEYDOWN, SDLK_v}, {SDL_KEYUP, SDLK_v}}, u""},
      {"CtrlAfterV",
       {{SDL_KEYDOWN, SDLK_v},
        {SDL_KEYDOWN, SDLK_LCTRL},
        {SDL_KEYUP, SDLK_v},
        {SDL_KEYUP, SDLK_LCTRL}},
       u""},
  };
  ASSERT_EQ(SDL_SetClipboardText("ab"), 0) << SDL_GetError();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input = TInput::CreateInput(8, 8, 48, 40, MakeImage(1, 1, {kField}), nullptr);
    input->InitInput(100, 10);
    input->clipboard = 1;
    // Has to come before the keys are pushed, as it runs a frame of its own that would take the
    // events.
    Focus();
    PushKeySequence(c.steps);
    DrawFrame();
    std::u16string stored;
    for (int i = 0; i < input->currChar; ++i) stored += input->text[i];
    EXPECT_EQ(stored, c.stored);
  }
}

}  // namespace
}  // namespace brindlecove::testing
