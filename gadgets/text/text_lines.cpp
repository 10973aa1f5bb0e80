#include "gadgets/text/text_lines.h"

#include <cstddef>

namespace brindlecove {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

// How many units of the word fit the width: at least one character, never half a pair.
std::size_t FittingPrefix(std::u16string_view word, float width, const MeasureText& measure) {
  std::size_t fit = IsHighSurrogate(word[0]) && word.size() > 1 ? 2 : 1;
  for (std::size_t next = fit + 1; next <= word.size(); ++next) {
    if (IsHighSurrogate(word[next - 1]) && next < word.size()) continue;
    if (static_cast<float>(measure(word.substr(0, next))) > width) break;
    fit = next;
  }
  return fit;
}

void WrapParagraph(std::u16string_view paragraph, float width, const MeasureText& measure,
                   std::vector<std::u16string>& lines) {
  std::u16string line;
  const auto fits = [&](std::u16string_view text) {
    return static_cast<float>(measure(text)) <= width;
  };
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    const std::size_t space = paragraph.find(u' ', start);
    const std::size_t end = space == std::u16string_view::npos ? paragraph.size() : space;
    std::u16string_view word = paragraph.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    std::u16string joined =
        line.empty() ? std::u16string(word) : line + u' ' + std::u16string(word);
    if (fits(joined)) {
      line = std::move(joined);
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    while (!fits(word) && word.size() > 1) {
      const std::size_t cut = FittingPrefix(word, width, measure);
      if (cut == word.size()) break;
      lines.emplace_back(word.substr(0, cut));
      word.remove_prefix(cut);
    }
    line = std::u16string(word);
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::u16string> BreakLines(std::u16string_view text, std::optional<float> width,
                                       const MeasureText& measure) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find(u'\n', start);
    const std::size_t end = newline == std::u16string_view::npos ? text.size() : newline;
    const std::u16string_view paragraph = text.substr(start, end - start);
    if (width) {
      WrapParagraph(paragraph, *width, measure, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (newline == std::u16string_view::npos) return lines;
    start = newline + 1;
  }
}

}  // namespace brindlecove
