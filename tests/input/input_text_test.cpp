/*
 * Follows typed text from UTF-8 bytes to the UTF-16 units a program reads. The decoder and the
 * queue are tested alone first, then together through pushed SDL events. Reading gives one unit at
 * a time and 0 when nothing is left, so 0 can never be a queued character. A full queue refuses
 * new input and keeps the oldest.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/platform/input.h"
#include "platform/input/typed_text.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {
namespace {

std::vector<int> DrainTypedChars() {
  std::vector<int> units;
  for (int unit = NextTypedChar(); unit != 0; unit = NextTypedChar()) units.push_back(unit);
  return units;
}

// NextCodePoint moves pos past what it used and gives no value for broken bytes. It must advance
// even then, as the loop ends only once pos reaches the end.
std::u32string DecodeAll(std::string_view text) {
  std::u32string codes;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t before = pos;
    if (const auto code = NextCodePoint(text, pos)) codes.push_back(*code);
    EXPECT_GT(pos, before);
  }
  return codes;
}

struct Utf8Case {
  std::string_view bytes;
  std::u32string_view codes;
};

TEST(Utf8Decoding, ValidSequencesDecodeAndBrokenBytesAreSkipped) {
  // Some literals are split because a hex escape takes in all hex digits that follow: \xBF
  // directly before a would read as one longer escape.
  const Utf8Case cases[] = {
      {"Az~", U"Az~"},
      {"\xC3\xA9\xE2\x82\xAC", U"\u00E9\u20AC"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"\x80\xBF"
       "a",
       U"a"},           // stray continuation bytes
      {"a\xC3", U"a"},  // cut off at the end
      {"\xE2\x82"
       "b",
       U"b"},                         // cut off by a plain byte
      {"\xE2(\xA1", U"("},            // continuation expected
      {"\xC0\xAF\xE0\x80\xAF", U""},  // overlong slash
      {"\xF0\x82\x82\xAC"
       "c",
       U"c"},                     // overlong euro
      {"\xED\xA0\x80", U""},      // surrogate half
      {"\xF4\x90\x80\x80", U""},  // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80\xFF"
       "d",
       U"d"},  // five-byte form and 0xFF
  };
  for (const Utf8Case& test : cases) {
    EXPECT_EQ(DecodeAll(test.bytes), test.codes) << testing::PrintToString(std::string(test.bytes));
  }
}

// Taking 100 units out and putting 100 lower-case ones in reuses the freed places until the queue
// is full again. The upper-case rest has to come out first, and the final 0 shows that '!' was
// dropped.
TEST(TypedQueueOrder, StaysFirstInFirstOutAcrossTheWrap) {
  TypedQueue queue;
  for (int i = 0; i < kTypedQueueCapacity; ++i) queue.Push(U'A' + i % 26);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(queue.Pop(), 'A' + i % 26);
  for (int i = 0; i < 100; ++i) queue.Push(U'a' + i % 26);
  queue.Push(U'!');  // full again: dropped

  for (int i = 100; i < kTypedQueueCapacity; ++i) ASSERT_EQ(queue.Pop(), 'A' + i % 26) << i;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(queue.Pop(), 'a' + i % 26) << i;
  EXPECT_EQ(queue.Pop(), 0);
}

TEST(TypedQueueOrder, NulIsNotQueuedSinceItMeansEmpty) {
  TypedQueue queue;
  queue.Push(U'a');
  queue.Push(U'\0');
  queue.Push(U'b');
  EXPECT_EQ(queue.Pop(), 'a');
  EXPECT_EQ(queue.Pop(), 'b');
  EXPECT_EQ(queue.Pop(), 0);
}

using TypedCharTest = InputTest;

TEST_F(TypedCharTest, QueueHoldsAtMostItsCapacity) {
  for (int i = 0; i < 300; ++i) PushText(std::string(1, static_cast<char>('a' + i % 26)));
  const std::vector<int> units = DrainTypedChars();
  ASSERT_EQ(units.size(), static_cast<std::size_t>(kTypedQueueCapacity));
  for (std::size_t i = 0; i < units.size(); ++i) ASSERT_EQ(units[i], 'a' + int(i % 26)) << i;
  EXPECT_EQ(NextTypedChar(), 0);

  PushText("z");
  EXPECT_EQ(NextTypedChar(), 'z') << "room again once read";
}

TEST_F(TypedCharTest, MultiByteTextArrivesAsUtf16Units) {
  PushText("h\xC3\xA9\xE2\x82\xAC");  // h, e acute, euro sign
  PushText("\xF0\x9F\x98\x80!");      // U+1F600, then '!'
  PushText(
      "\xFF"
      "a\xE2\x82");  // broken bytes around a valid one
  // U+1F600 lies 0xF600 above 0x10000; the upper ten bits, 0x3D, give 0xD83D and the lower ten,
  // 0x200, give 0xDE00.
  EXPECT_EQ(DrainTypedChars(), (std::vector<int>{'h', 0xE9, 0x20AC, 0xD83D, 0xDE00, '!', 'a'}));
}

// With one place free, storing only the first half would leave an unpaired surrogate, so the pair
// is refused and the place stays open.
TEST_F(TypedCharTest, SurrogatePairThatDoesNotFitIsDroppedWhole) {
  for (int i = 0; i < kTypedQueueCapacity - 1; ++i) PushText("x");
  PushText("\xF0\x9F\x98\x80");
  PushText("y");  // the single free place is still there for it
  const std::vector<int> units = DrainTypedChars();
  ASSERT_EQ(units.size(), static_cast<std::size_t>(kTypedQueueCapacity));
  EXPECT_EQ(units[kTypedQueueCapacity - 2], 'x');
  EXPECT_EQ(units.back(), 'y');
}

// Backspace and Enter arrive as 8 and 13 from their key events, repeats included, unlike
// KeyPresses, which ignores repeats.
TEST_F(TypedCharTest, BackspaceAndEnterKeysAreTypedIncludingRepeats) {
  PushText("a");
  PushKeyDown(SDLK_BACKSPACE);
  PushKeyDown(SDLK_BACKSPACE, true);
  PushKeyDown(SDLK_RETURN);
  PushKeyDown(SDLK_RETURN, true);
  PushKeyDown(SDLK_KP_ENTER);
  PushKeyDown(SDLK_a);  // letters come as text, not from their key
  PushKeyUp(SDLK_BACKSPACE);
  EXPECT_EQ(DrainTypedChars(), (std::vector<int>{'a', 8, 8, 13, 13, 13}));
}

}  // namespace
}  // namespace brindlecove
