// Lines break at Unicode line break opportunities: a label's lines, a message dialog's, and a
// text input's rows with word wrap; between CJK characters, never inside a word of a
// space-separated script, and a word longer than the line between its grapheme clusters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/input_layout.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

const std::u16string kAcute = u"e\u0301";  // one cluster of two units

// Labels in a font whose every unit is 10 pixels wide.
class LabelWrapTest : public PlatformTest {
 protected:
  std::vector<std::u16string> Lines(const std::u16string& text, float width) {
    auto label = TLabel::CreateLabel(0, 0, width, 400, nullptr, nullptr);
    label->font = font;
    label->wrap = 1;
    label->InitLabel(Utf16ToUtf8(text));
    platform.ClearRecords();
    label->DrawGadget(0);
    std::vector<std::u16string> lines;
    for (const TextDraw& drawn : platform.texts) lines.push_back(drawn.text);
    return lines;
  }

  FontRef font = platform.MakeFont(10, 20);
};

TEST_F(LabelWrapTest, BreaksAtLineBreakOpportunities) {
  struct Case {
    const char* what;
    std::u16string text;
    float width;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"between CJK characters", u"日本語のテキスト", 30, {u"日本語", u"のテキ", u"スト"}},
      {"CJK fills the line a Latin word starts",
       u"Go 日本語のテキスト",
       50,
       {u"Go 日本", u"語のテキス", u"ト"}},
      {"no line starts with a full stop", u"日本語。テキスト", 30, {u"日本", u"語。テ", u"キスト"}},
      {"after a hyphen", u"a well-known word", 80, {u"a well-", u"known", u"word"}},
      {"a long word between clusters", kAcute + kAcute + kAcute, 30, {kAcute, kAcute, kAcute}},
      {"a long word after a short one",
       u"ab " + kAcute + kAcute + kAcute,
       50,
       {u"ab", kAcute + kAcute, kAcute}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
  }
}

// At every width that holds its longest word, each line is made of whole words.
TEST_F(LabelWrapTest, NeverBreaksInsideAWordOfASpaceSeparatedScript) {
  const std::u16string text = u"Hello wonderful world";
  const std::vector<std::u16string> words = {u"Hello", u"wonderful", u"world"};
  for (int pixels = 90; pixels <= 220; pixels += 5) {
    const auto width = static_cast<float>(pixels);
    std::u16string joined;
    for (const std::u16string& line : Lines(text, width)) {
      EXPECT_LE(static_cast<float>(line.size()) * 10, width) << width;
      std::size_t start = 0;
      for (std::size_t space = line.find(u' '); start <= line.size();
           space = line.find(u' ', start)) {
        const std::u16string word = line.substr(start, space - start);
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end())
            << Utf16ToUtf8(word) << " at " << width;
        if (space == std::u16string::npos) break;
        start = space + 1;
      }
      joined += joined.empty() ? line : u" " + line;
    }
    EXPECT_EQ(joined, text) << width;
  }
  EXPECT_EQ(Lines(text, 100), (std::vector<std::u16string>{u"Hello", u"wonderful", u"world"}));
}

// The default font is 8 pixels a unit: the 320-wide dialog's message wraps at 302 pixels, 37
// characters, the first line filled with as many as fit after the Latin word.
TEST_F(LabelWrapTest, AMessageDialogBreaksJapaneseBetweenCharacters) {
  const auto window = TWindow::CreateWindow(0, 0, 800, 600, nullptr, nullptr);
  std::u16string message = u"Saved ";
  for (int i = 0; i < 6; ++i) message += u"日本語のテキスト";
  const auto dialog = OpenMessageDialog("Note", Utf16ToUtf8(message), MakeImage(), nullptr);
  platform.ClearRecords();
  window->Update(0);
  window->Draw();
  platform.EndFrame();  // which draws the dialog above the window
  std::vector<std::u16string> lines;
  for (const TextDraw& drawn : platform.texts) {
    if (drawn.text != u"Note" && drawn.text != u"OK" && drawn.text != u"Cancel") {
      lines.push_back(drawn.text);
    }
  }
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], message.substr(0, 37));
  EXPECT_EQ(lines[1], message.substr(37));
  dialog->Close(kDialogCancel);
}

// Rows of ten 8-pixel cells; each row as the units it shows.
std::vector<std::u16string> Rows(const std::u16string& text, bool wordWrap) {
  std::vector<std::u16string> elements;
  for (const char16_t unit : text) elements.emplace_back(1, unit);
  const std::vector<GridCell> cells =
      LayOutGrid(elements, static_cast<int>(elements.size()), {0, 80, 8, true, wordWrap});
  std::vector<std::u16string> rows;
  for (std::size_t at = 0; at < elements.size(); ++at) {
    const auto row = static_cast<std::size_t>(cells[at].row);
    if (rows.size() <= row) rows.resize(row + 1);
    EXPECT_EQ(cells[at].col, static_cast<int>(rows[row].size())) << "cells fill rows in order";
    rows[row] += elements[at];
  }
  return rows;
}

TEST(GridWordWrapTest, RowsBreakAtLineBreakOpportunities) {
  struct Case {
    const char* what;
    std::u16string text;
    bool wordWrap;
    std::vector<std::u16string> rows;
  };
  const std::u16string fiveAcutes = kAcute + kAcute + kAcute + kAcute + kAcute;
  const Case cases[] = {
      {"words", u"Hello wonderful world", true, {u"Hello ", u"wonderful ", u"world"}},
      {"CJK at the edge", u"日本語のテキストです", true, {u"日本語のテキストです"}},
      {"CJK past the edge", u"日本語のテキストですね", true, {u"日本語のテキストです", u"ね"}},
      {"no row starts with a full stop",
       u"日本語のテキストです。",
       true,
       {u"日本語のテキストで", u"す。"}},
      {"after a hyphen", u"a well-known", true, {u"a well-", u"known"}},
      {"a long word between clusters",
       u"a" + fiveAcutes,
       true,
       {u"a" + kAcute + kAcute + kAcute + kAcute, kAcute}},
      {"without word wrap, at the edge",
       u"a" + fiveAcutes,
       false,
       {u"a" + kAcute + kAcute + kAcute + kAcute + u"e", u"\u0301"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rows(c.text, c.wordWrap), c.rows) << c.what;
  }
}

}  // namespace
}  // namespace brindlecove
