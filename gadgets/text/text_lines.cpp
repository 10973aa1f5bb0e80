#include "gadgets/text/text_lines.h"

#include <cstddef>

#include "gadgets/text/text_boundaries.h"

namespace brindlecove {
namespace {

// Runs of spaces become one, and none is kept at either end: words are joined by one space.
std::u16string CollapseSpaces(std::u16string_view paragraph) {
  std::u16string collapsed;
  collapsed.reserve(paragraph.size());
  for (const char16_t unit : paragraph) {
    const bool space = unit == u' ';
    if (space && (collapsed.empty() || collapsed.back() == u' ')) continue;
    collapsed += unit;
  }
  if (!collapsed.empty() && collapsed.back() == u' ') collapsed.pop_back();
  return collapsed;
}

// The spaces at a break belong to neither line.
std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

class Wrapper {
 public:
  Wrapper(std::u16string_view text, float width, const MeasureText& measure)
      : text_(text), width_(width), measure_(measure) {}

  bool Fits(std::size_t from, std::size_t to) const {
    return static_cast<float>(measure_(Trimmed(text_.substr(from, to - from)))) <= width_;
  }
  std::u16string Line(std::size_t from, std::size_t to) const {
    return std::u16string(Trimmed(text_.substr(from, to - from)));
  }
  // Where a piece too wide for a line of its own is cut: after as many whole clusters as fit,
  // at least one.
  std::size_t FittingCut(std::size_t from, std::size_t to) const {
    std::size_t cut = NextCaretStop(text_, from);
    for (std::size_t next = NextCaretStop(text_, cut); cut < to && next <= to;
         next = NextCaretStop(text_, next)) {
      if (!Fits(from, next)) break;
      cut = next;
    }
    return cut;
  }

 private:
  std::u16string_view text_;
  float width_;
  const MeasureText& measure_;
};

// Fills each line with as many pieces between line break opportunities as fit.
void WrapParagraph(std::u16string_view paragraph, float width, const MeasureText& measure,
                   std::vector<std::u16string>& lines) {
  const std::u16string text = CollapseSpaces(paragraph);
  const Wrapper wrapper(text, width, measure);
  std::size_t start = 0;  // the line's start
  std::size_t end = 0;    // the end of the pieces on it so far
  for (const std::size_t next : LineBreakOpportunities(text)) {
    if (wrapper.Fits(start, next)) {
      end = next;
      continue;
    }
    if (end > start) {
      lines.push_back(wrapper.Line(start, end));
      start = end;
    }
    while (!wrapper.Fits(start, next)) {
      const std::size_t cut = wrapper.FittingCut(start, next);
      if (cut >= next) break;
      lines.push_back(wrapper.Line(start, cut));
      start = cut;
      while (start < next && text[start] == u' ') ++start;
    }
    end = next;
  }
  lines.push_back(wrapper.Line(start, end));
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
