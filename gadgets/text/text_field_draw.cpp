// The text field's measuring, scrolling and drawing.
#include <algorithm>
#include <cmath>

#include "brindlecove/gadgets/clip_scope.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/platform/toolkit_platform.h"
#include "brindlecove/platform/utf8.h"
#include "gadgets/text/text_boundaries.h"
#include "gadgets/text/text_edit.h"
#include "gadgets/theme/look_draw.h"
#include "platform/core/utf16.h"

namespace brindlecove {
namespace {

constexpr float kCaretMargin = 4;  // kept between the caret and the edges while scrolling

bool InsidePair(std::u16string_view text, int at) {
  return at > 0 && at < static_cast<int>(text.size()) && IsLowSurrogate(text[at]) &&
         IsHighSurrogate(text[at - 1]);
}

// Stops of the masked text, one mask per code point, given for each unit of the real text.
void MaskedStops(std::u16string_view text, std::u16string_view mask, std::vector<int>& stops) {
  std::u16string shown;
  ForEachCodePoint(text, [&](char32_t /*code*/) { shown += mask; });
  std::vector<int> shownStops;
  ActivePlatform().CaretStops(shown, shownStops);
  stops.assign(text.size() + 1, 0);
  std::size_t codePoint = 0;
  for (std::size_t at = 0; at < stops.size(); ++at) {
    if (!InsidePair(text, static_cast<int>(at)) && at > 0) ++codePoint;
    stops[at] = shownStops[codePoint * mask.size()];
  }
}

}  // namespace

void TTextField::Draw() {
  if (Themed()) {
    DrawThemed();
    return;
  }
  background.Draw({pos.x, pos.y, size.x, size.y});
  const FontScope fontScope(font);
  DrawContent({textColor, placeholderColor, selectionColor, textColor});
}

void TTextField::DrawContent(const Ink& ink) {
  const bool focused = HasFocus();
  const std::u16string composing = Composing();
  const auto composingWidth = static_cast<float>(ActivePlatform().TextWidth(composing));
  Layout(composingWidth);
  const GadgetRect area = TextArea();
  const ClipScope clip(area);
  const float x = area.x - scroll_;
  const float y = TextTop();
  if (edit_->Text().empty() && !focused) {
    const ColorScope colorScope(ink.placeholder);
    ActivePlatform().DrawText(placeholder_, area.x, y);
    return;
  }
  if (focused) DrawSelection(x, y, ink.selection);
  DrawLine(x, y, composing, composingWidth, ink.text);
  if (focused && edit_->HasSelection() && ink.selectedText != ink.text) {
    // Drawn again over the selection only, in the colour that reads on it.
    const auto [start, end] = edit_->Selection();
    const ClipScope selected({x + static_cast<float>(Stops()[start]), y,
                              static_cast<float>(Stops()[end] - Stops()[start]), LineHeight()});
    DrawLine(x, y, composing, composingWidth, ink.selectedText);
  }
  if (focused && CaretBlink()) {
    const ColorScope colorScope(ink.text);
    const auto caretX = static_cast<float>(Stops()[edit_->Caret()]) + composingWidth;
    ActivePlatform().FillRect(std::floor(x + caretX), y, 1, LineHeight());
  }
}

// Whether the caret shows in this frame; counts the frame, within one blink period.
bool TTextField::CaretBlink() {
  if (caretBlinkFrames <= 0) return true;
  const bool shown = blinkFrame_ < caretBlinkFrames;
  blinkFrame_ = (blinkFrame_ + 1) % (2 * caretBlinkFrames);
  return shown;
}

GadgetRect TTextField::TextArea() const {
  if (Themed()) {
    const TGadgetStyle& style = look::Style(ThemeRole::kField);
    const GadgetRect inside = look::Inset({pos.x, pos.y, size.x, size.y}, style.borderWidth);
    return {inside.x + style.padding.left, inside.y,
            std::max(0.0F, inside.width - style.padding.left - style.padding.right), inside.height};
  }
  const GadgetRect inside = background.Inside({pos.x, pos.y, size.x, size.y});
  const auto pad = static_cast<float>(padding);
  return {inside.x + pad, inside.y, std::max(0.0F, inside.width - 2 * pad), inside.height};
}

const std::vector<int>& TTextField::Stops() {
  const FontScope scope(TextFont());
  ToolkitPlatform& platform = ActivePlatform();
  const void* current = platform.CurrentFont().get();
  if (measuredRevision_ == revision_ && measuredFont_ == current && measuredMask_ == mask) {
    return stops_;
  }
  if (mask.empty()) {
    platform.CaretStops(edit_->Text(), stops_);
  } else {
    MaskedStops(edit_->Text(), Utf8ToUtf16(mask), stops_);
  }
  measuredRevision_ = revision_;
  measuredFont_ = current;
  measuredMask_ = mask;
  return stops_;
}

// The cluster boundary whose stop lies nearest to the canvas x.
int TTextField::UnitNear(float px) {
  const std::vector<int>& stops = Stops();
  const std::u16string_view text = edit_->Text();
  const float x = px - TextArea().x + scroll_;
  const auto first = std::lower_bound(stops.begin(), stops.end(), x);
  if (first == stops.end()) return static_cast<int>(stops.size()) - 1;
  auto unit = static_cast<std::size_t>(first - stops.begin());
  if (unit == 0) return 0;
  if (!IsCaretStop(text, unit)) unit = NextCaretStop(text, unit);
  const std::size_t before = PreviousCaretStop(text, unit);
  const auto beforeX = static_cast<float>(stops[before]);
  const auto afterX = static_cast<float>(stops[unit]);
  return static_cast<int>(x - beforeX <= afterX - x ? before : unit);
}

// Keeps the caret in view, a margin from the edges where there is room, and leaves no empty room
// at the right of a line longer than the box.
void TTextField::Layout(float composingWidth) {
  const std::vector<int>& stops = Stops();
  const float width = TextArea().width;
  const float margin = std::min(kCaretMargin, width / 4);
  const float caretX = static_cast<float>(stops[edit_->Caret()]) + composingWidth;
  if (caretX - scroll_ < margin) scroll_ = caretX - margin;
  if (caretX - scroll_ > width - 1 - margin) scroll_ = caretX - (width - 1 - margin);
  const float line = static_cast<float>(stops.back()) + composingWidth;
  scroll_ = std::clamp(scroll_, 0.0F, std::max(0.0F, line + 1 - width));
}

void TTextField::TellInputRect() {
  const FontScope scope(TextFont());
  Layout(static_cast<float>(ActivePlatform().TextWidth(Composing())));
  const float x = TextArea().x - scroll_ + static_cast<float>(Stops()[edit_->Caret()]);
  const std::array<int, 4> rect{static_cast<int>(std::floor(x)), static_cast<int>(TextTop()), 1,
                                static_cast<int>(LineHeight())};
  if (inputRect_ == rect) return;
  inputRect_ = rect;
  ActivePlatform().SetTextInputRect(rect[0], rect[1], rect[2], rect[3]);
}

std::u16string TTextField::Composing() const {
  return HasFocus() ? Utf8ToUtf16(ActivePlatform().ComposingText()) : std::u16string();
}

float TTextField::LineHeight() const {
  const FontScope scope(TextFont());
  return static_cast<float>(ActivePlatform().TextHeight());
}

float TTextField::TextTop() const {
  return std::floor(pos.y + (size.y - LineHeight()) / 2);
}

void TTextField::DrawSelection(float x, float y, Color color) {
  if (!edit_->HasSelection()) return;
  const auto [start, end] = edit_->Selection();
  const std::vector<int>& stops = Stops();
  const ColorScope colorScope(color);
  ActivePlatform().FillRect(x + static_cast<float>(stops[start]), y,
                            static_cast<float>(stops[end] - stops[start]), LineHeight());
}

// The text, with the composition drawn underlined at the caret and what follows moved after it.
void TTextField::DrawLine(float x, float y, const std::u16string& composing, float composingWidth,
                          Color color) {
  const ColorScope colorScope(color);
  const auto length = static_cast<int>(edit_->Text().size());
  if (composing.empty()) {
    DrawRun(0, length, x, y);
    return;
  }
  const int caret = edit_->Caret();
  DrawRun(0, caret, x, y);
  const float at = x + static_cast<float>(Stops()[caret]);
  ActivePlatform().DrawText(composing, at, y);
  ActivePlatform().FillRect(at, y + LineHeight() - 1, composingWidth, 1);
  DrawRun(caret, length, x + composingWidth, y);
}

// Draws the units from..to that fall inside the text area (and a cluster more on each side, for
// glyphs that reach past their stops), with the text's left end at x. Whole clusters, so that no
// mark is drawn apart from its base.
void TTextField::DrawRun(int from, int to, float x, float y) {
  const std::vector<int>& stops = Stops();
  const std::u16string_view text = edit_->Text();
  const GadgetRect area = TextArea();
  const float left = area.x - x;
  const float right = area.x + area.width - x;
  const auto begin = stops.begin();
  int first = static_cast<int>(std::upper_bound(begin + from, begin + to, left) - begin) - 1;
  int last = static_cast<int>(std::lower_bound(begin + from, begin + to, right) - begin);
  first = std::max(from, static_cast<int>(PreviousCaretStop(text, std::max(first, from))));
  last = std::min(to, static_cast<int>(NextCaretStop(text, last)));
  if (last <= first) return;
  const float at = x + static_cast<float>(stops[first]);
  const std::u16string_view run = text.substr(first, last - first);
  if (mask.empty()) {
    ActivePlatform().DrawText(run, at, y);
    return;
  }
  const std::u16string maskUnits = Utf8ToUtf16(mask);
  std::u16string shown;
  ForEachCodePoint(run, [&](char32_t /*code*/) { shown += maskUnits; });
  ActivePlatform().DrawText(shown, at, y);
}

}  // namespace brindlecove
