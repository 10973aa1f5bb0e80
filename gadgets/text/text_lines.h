// Breaking a text into the lines that a label draws.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecove {

using MeasureText = std::function<int(std::u16string_view)>;

// One line per '\n'-separated paragraph; with a width, each paragraph is also broken at spaces
// (which the break drops) so that its lines fit, and a word wider than the width breaks between
// characters, keeping at least one on each line. An empty text is one empty line.
std::vector<std::u16string> BreakLines(std::u16string_view text, std::optional<float> width,
                                       const MeasureText& measure);

}  // namespace brindlecove
