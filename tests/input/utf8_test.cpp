// UTF-8 to and from UTF-16: well-formed text both ways, and each ill-formed part replaced by
// U+FFFD without taking its neighbours along.
#include "brindlecove/platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace brindlecove {
namespace {

constexpr char16_t kR = 0xFFFD;

TEST(Utf8Test, DecodesEachSequenceOrReplacesEachIllFormedPart) {
  struct Case {
    const char* what;
    std::string_view utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"empty", "", u""},
      {"one byte", "Az~", u"Az~"},
      {"two bytes", "\xC3\xA9", u"\u00E9"},
      {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"highest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"embedded NUL", std::string_view("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"stray continuation", "a\x80z", {u'a', kR, u'z'}},
      {"lead byte that never leads", "a\xFFz", {u'a', kR, u'z'}},
      {"cut at the end", "a\xE2\x82", {u'a', kR}},
      {"cut before a character", "a\xF0\x9F\x98z", {u'a', kR, u'z'}},
      {"cut before another lead", "\xC3\xC3\xA9", {kR, u'\u00E9'}},
      // Overlong, surrogate and too-high forms fail at their second byte: the lead is one
      // replacement and every continuation byte after it another.
      {"overlong two bytes", "\xC0\xAF", {kR, kR}},
      {"overlong three bytes", "\xE0\x80\xAFz", {kR, kR, kR, u'z'}},
      {"encoded surrogate", "\xED\xA0\x80", {kR, kR, kR}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {kR, kR, kR, kR}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.what;
  }
}

TEST(Utf8Test, EncodesUtf16AndReplacesLoneSurrogates) {
  struct Case {
    const char* what;
    std::u16string utf16;
    std::string utf8;
  };
  const Case cases[] = {
      {"ascii", u"Az", "Az"},
      {"two and three bytes", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
      {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone high", {u'a', char16_t{0xD83D}, u'z'}, "a\xEF\xBF\xBDz"},
      {"lone high at the end", {u'a', char16_t{0xD83D}}, "a\xEF\xBF\xBD"},
      {"lone low", {u'a', char16_t{0xDE00}, u'z'}, "a\xEF\xBF\xBDz"},
      {"pair reversed", {char16_t{0xDE00}, char16_t{0xD83D}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.what;
  }
  // Well-formed text survives the round trip.
  const std::string text = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80!";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
}

}  // namespace
}  // namespace brindlecove
