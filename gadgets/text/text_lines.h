// Breaking a text into the lines that a label draws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecove {

using MeasureText = std::function<int(std::u16string_view)>;

// One line per '\n'-separated paragraph; with a width, each paragraph is also broken at its line
// break opportunities (UAX #14: after spaces, which the break drops, between CJK characters,
// after hyphens, never inside a word of a space-separated script) so that its lines fit. A piece
// wider than the width breaks between grapheme clusters, keeping at least one on each line. Runs
// of spaces become one. An empty text is one empty line.
std::vector<std::u16string> BreakLines(std::u16string_view text, std::optional<float> width,
                                       const MeasureText& measure);

}  // namespace brindlecove
