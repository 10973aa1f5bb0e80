// Caret stops and line break opportunities against Unicode's own test files, read at test time
// from the unicode-data package.
#include "gadgets/text/text_boundaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr const char* kGraphemeTests = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";
constexpr const char* kLineTests = "/usr/share/unicode/auxiliary/LineBreakTest.txt";

// One line of a break test: "÷ 0020 × 0308 ÷ # comment". For each position of the text in
// UTF-16 units, from 0 to its size, whether the file marks a break there and the rule that its
// comment names there; and the class that the comment names for each character.
struct BreakCase {
  int lineNumber = 0;
  std::string source;
  std::u16string text;
  std::vector<bool> breaks;
  std::vector<std::string> rules;    // at each mark's position: "9.0", without the brackets
  std::vector<std::string> classes;  // at each character's first unit
};

std::vector<std::string> Bracketed(const std::string& comment, char open, char close) {
  std::vector<std::string> found;
  for (std::size_t at = comment.find(open); at != std::string::npos;
       at = comment.find(open, at + 1)) {
    const std::size_t end = comment.find(close, at);
    if (end == std::string::npos) break;
    found.push_back(comment.substr(at + 1, end - at - 1));
  }
  return found;
}

bool ReadCases(const char* path, std::vector<BreakCase>& cases) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const std::size_t hash = line.find('#');
    const std::string data = line.substr(0, hash);
    const std::string comment = hash == std::string::npos ? "" : line.substr(hash);
    std::istringstream tokens(data);
    BreakCase c;
    c.lineNumber = number;
    c.source = line;
    std::string token;
    std::vector<std::size_t> marks;  // the unit position of each ÷ or ×
    while (tokens >> token) {
      if (token == "\xC3\xB7" || token == "\xC3\x97") {  // ÷ and ×
        c.breaks.push_back(token == "\xC3\xB7");
        marks.push_back(c.text.size());
        continue;
      }
      const auto code = static_cast<char32_t>(std::stoul(token, nullptr, 16));
      // A mark for each unit inside a pair: never a break.
      if (code > 0xFFFF) c.breaks.push_back(false);
      AppendUtf16(c.text, code);
    }
    if (c.breaks.empty()) continue;
    // The comment names each position's rule in [], each character's class in () after its name;
    // names may hold parentheses too ("<CARRIAGE RETURN (CR)> (CR)"), so the last () before each
    // rule's [ is the class.
    const std::vector<std::string> rules = Bracketed(comment, '[', ']');
    c.rules.resize(c.breaks.size());
    c.classes.resize(c.breaks.size());
    for (std::size_t mark = 0; mark < rules.size() && mark < marks.size(); ++mark) {
      c.rules[marks[mark]] = rules[mark];
    }
    std::size_t previousRule = comment.find('[');
    std::size_t character = 0;
    for (std::size_t at = comment.find('[', previousRule + 1);
         at != std::string::npos && character < marks.size(); at = comment.find('[', at + 1)) {
      const std::size_t open = comment.rfind('(', at);
      const std::size_t close = comment.find(')', open);
      if (open > previousRule) {
        c.classes[marks[character]] = comment.substr(open + 1, close - open - 1);
      }
      previousRule = at;
      ++character;
    }
    cases.push_back(std::move(c));
  }
  return true;
}

std::vector<std::size_t> Marked(const BreakCase& c) {
  std::vector<std::size_t> marked;
  for (std::size_t at = 0; at < c.breaks.size(); ++at) {
    if (c.breaks[at]) marked.push_back(at);
  }
  return marked;
}

std::string Show(const std::vector<std::size_t>& positions) {
  std::string shown;
  for (const std::size_t at : positions) shown += std::to_string(at) + " ";
  return shown;
}

// From every position, inside pairs too: each function answers from the file's breaks.
TEST(TextBoundariesTest, CaretStopsAreTheGraphemeBreakTestsBreaks) {
  std::vector<BreakCase> cases;
  if (!ReadCases(kGraphemeTests, cases)) GTEST_SKIP() << kGraphemeTests << " is missing";
  ASSERT_GT(cases.size(), 600U);
  int passed = 0;
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.source);
    const std::u16string_view text = c.text;
    const std::vector<std::size_t> expected = Marked(c);
    ASSERT_EQ(expected.front(), 0U);
    ASSERT_EQ(expected.back(), text.size());
    bool same = true;
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      const auto after = std::upper_bound(expected.begin(), expected.end(), pos);
      const auto atOrAfter = std::lower_bound(expected.begin(), expected.end(), pos);
      // What each function should answer, and what it did.
      const std::vector<std::size_t> wanted = {
          *atOrAfter == pos ? 1U : 0U, after == expected.end() ? text.size() : *after,
          atOrAfter == expected.begin() ? 0 : *(atOrAfter - 1), *(after - 1)};
      const std::vector<std::size_t> answered = {
          IsCaretStop(text, pos) ? 1U : 0U, NextCaretStop(text, pos), PreviousCaretStop(text, pos),
          CaretStopAtOrBefore(text, pos)};
      EXPECT_EQ(Show(answered), Show(wanted))
          << "at " << pos << ": IsCaretStop, Next, Previous, AtOrBefore";
      same = same && answered == wanted;
    }
    passed += same ? 1 : 0;
  }
  std::cout << "GraphemeBreakTest: " << passed << " of " << cases.size() << " lines pass\n";
}

// The class of the character before pos, marks and joiners folded into it as rule 9 does; "" at
// the text's start.
std::string ClassBefore(const BreakCase& c, std::size_t pos, std::size_t* start = nullptr) {
  std::size_t at = pos;
  while (at > 0) {
    --at;
    const std::string& found = c.classes[at];
    const bool attached = found.ends_with("_CM") || found == "CM";
    if (found.empty() || attached) continue;
    if (start != nullptr) *start = at;
    return found;
  }
  if (start != nullptr) *start = 0;
  return "";
}

// The class of the character that starts at pos, "" at the text's end.
std::string ClassAt(const BreakCase& c, std::size_t pos) {
  return pos < c.text.size() ? c.classes[pos] : "";
}

// The class of the character after the one at pos, marks and joiners folded into that one.
std::string ClassAfter(const BreakCase& c, std::size_t pos) {
  for (std::size_t at = pos + 1; at < c.text.size(); ++at) {
    const std::string& found = c.classes[at];
    if (!found.empty() && !found.ends_with("_CM") && found != "CM") return found;
  }
  return "";
}

bool ResolvesToLetter(const std::string& lineClass) {
  return lineClass == "AL" || lineClass.ends_with("_AL");
}

// ICU's line rules are tailored where the default ones of LineBreakTest.txt are not, in two
// places; every other difference is a fault. Names the exception a difference at pos falls in,
// or "" when it falls in none. `breaks` is what the function answered there.
std::string KnownException(const BreakCase& c, std::size_t pos, bool breaks) {
  const std::string& rule = c.rules[pos];
  std::size_t beforeStart = 0;
  const std::string before = ClassBefore(c, pos, &beforeStart);
  const std::string after = ClassAt(c, pos);
  // A hyphen-minus that starts the text or follows a space stays with the letters after it, as
  // in "-flag" or "-x", where the default rules break after any hyphen.
  const std::string beforeHyphen = ClassBefore(c, beforeStart);
  if (!breaks && rule == "999.0" && before == "HY" && ResolvesToLetter(after) &&
      (beforeHyphen.empty() || beforeHyphen == "SP")) {
    return "hyphen as a sign";
  }
  // A full stop or comma before a digit starts a number (".35"): no break inside it, and after
  // a space a break before it rather than the default's none.
  if (!breaks && rule == "999.0" && before == "IS" && after == "NU") return "number from IS";
  if (breaks && rule == "13.02" && before == "SP" && after == "IS" && ClassAfter(c, pos) == "NU") {
    return "number from IS";
  }
  return "";
}

TEST(TextBoundariesTest, LineBreaksAreTheLineBreakTestsBreaksButForIcusTailoring) {
  std::vector<BreakCase> cases;
  if (!ReadCases(kLineTests, cases)) GTEST_SKIP() << kLineTests << " is missing";
  ASSERT_GT(cases.size(), 7000U);
  int passed = 0;
  std::map<std::string, int> excepted;
  for (const BreakCase& c : cases) {
    std::vector<std::size_t> expected = Marked(c);
    if (!expected.empty() && expected.front() == 0) expected.erase(expected.begin());
    const std::vector<std::size_t> found = LineBreakOpportunities(c.text);
    if (found == expected) {
      ++passed;
      continue;
    }
    for (std::size_t at = 1; at <= c.text.size(); ++at) {
      const bool breaks = std::find(found.begin(), found.end(), at) != found.end();
      if (breaks == c.breaks[at]) continue;
      const std::string exception = KnownException(c, at, breaks);
      EXPECT_NE(exception, "") << "line " << c.lineNumber << ", position " << at << ": "
                               << c.source;
      ++excepted[exception];
    }
  }
  const double share = 100.0 * passed / static_cast<double>(cases.size());
  std::cout << "LineBreakTest: " << passed << " of " << cases.size() << " lines (" << share
            << "%) pass;";
  for (const auto& [exception, count] : excepted) {
    std::cout << " " << count << " breaks differ as \"" << exception << "\"";
  }
  std::cout << "\n";
  // Measured with ICU 72 and Unicode 15: 22 lines differ, all in the two tailorings.
  EXPECT_GE(passed, 7632);
}

TEST(TextBoundariesTest, LineBreakOpportunitiesOfSomeTexts) {
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<std::size_t> breaks;
  };
  const Case cases[] = {
      {"nothing in nothing", u"", {}},
      {"after spaces, before the next word", u"Hello  wonderful world", {7, 17, 22}},
      {"between CJK characters", u"日本語", {1, 2, 3}},
      {"none before a closing full stop", u"日本。語", {1, 3, 4}},
      {"after a hyphen inside a word", u"well-known", {5, 10}},
      {"none inside a number", u"1,000.5 m", {8, 9}},
      {"after each line feed", u"a\n\nb", {2, 3, 4}},
      {"none inside a cluster", u"e\u0301e\u0301 x", {5, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineBreakOpportunities(c.text), c.breaks) << c.what;
  }
}

// Letters, digits, spaces and line feeds take a path of their own; it must agree with ICU, which
// a letter outside ASCII at the end brings in without changing the breaks before it.
TEST(TextBoundariesTest, PlainTextBreaksAsIcuBreaksIt) {
  constexpr char16_t kAlphabet[] = {u'a', u'7', u' ', u'\n'};
  for (int length = 1; length <= 6; ++length) {
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= 4;
    for (int index = 0; index < combinations; ++index) {
      std::u16string text;
      for (int i = 0, rest = index; i < length; ++i, rest /= 4) text += kAlphabet[rest % 4];
      std::vector<std::size_t> plain = LineBreakOpportunities(text);
      ASSERT_EQ(plain.back(), text.size());
      plain.pop_back();
      std::vector<std::size_t> icu = LineBreakOpportunities(text + u"\u00E9");
      icu.erase(std::remove_if(icu.begin(), icu.end(),
                               [&text](std::size_t at) { return at >= text.size(); }),
                icu.end());
      EXPECT_EQ(plain, icu) << Show(plain) << "for \"" << std::string(text.begin(), text.end())
                            << "\"";
    }
  }
}

}  // namespace
}  // namespace brindlecove
