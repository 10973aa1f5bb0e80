// Where a caret may stand and where a line may break in UTF-16 text, by Unicode's rules:
// extended grapheme clusters (UAX #29) and line break opportunities (UAX #14).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace brindlecove {

// Caret stops are the text's grapheme cluster boundaries; 0 and text.size() always are.
bool IsCaretStop(std::u16string_view text, std::size_t pos);
// The first stop after pos; text.size() at or past the end.
std::size_t NextCaretStop(std::u16string_view text, std::size_t pos);
// The last stop before pos; 0 at or before the start.
std::size_t PreviousCaretStop(std::u16string_view text, std::size_t pos);
// pos when it is a stop, else the stop before it: the start of the cluster pos falls inside.
std::size_t CaretStopAtOrBefore(std::u16string_view text, std::size_t pos);

// Where Backspace at pos starts removing: the whole cluster before pos, except when that cluster
// ends in a combining mark (Mn or Me) after its base, of which only that last mark goes, so that
// a mistyped accent can be typed again. Emoji sequences (ending in a variation selector or an
// emoji component such as the keycap) go whole.
std::size_t BackspaceStart(std::u16string_view text, std::size_t pos);

// The positions a line may start at, ascending: each after 0, text.size() last (none for empty
// text). After a mandatory break (a line feed) a line must start; callers that split at '\n'
// themselves see only the opportunities.
std::vector<std::size_t> LineBreakOpportunities(std::u16string_view text);

}  // namespace brindlecove
