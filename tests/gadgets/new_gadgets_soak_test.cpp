// Random input against a settings-like screen of nested panels and layouts: thousands of frames of
// pointer moves, presses, held buttons, the wheel, typing, resizes down to nothing and odd values,
// with the invariants of the labels, checkboxes, progress bars and layouts checked after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/layout.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/gadget_probes.h"
#include "tests/support/platform_test.h"

namespace brindlecove {
namespace {

// Drives one screen of nested panels through thousands of random frames per seed and checks it
// after each update. Building the screen fills a list per kind of gadget, the list of containers,
// and a map from held gadget to the containers above it; the random steps pick from these lists
// and the checks read them. A frame runs in a fixed order: changes made by the program, acts of a
// person, a snapshot of the checkbox states, one update with the press count, a draw, then the
// checks. Placement comes last because finding out whether the layouts have settled runs them
// again. All chance comes from one generator per seed, so a reported seed and frame can be reached
// again with the same build.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // How many bytes follow the lead, or -1 for a byte that cannot lead. Below 0xC2 lie the
    // continuation bytes and also 0xC0 and 0xC1, which could only start overlong two-byte forms;
    // that is why the overlong test further down looks at three and four bytes alone.
    const int extra = lead < 0x80   ? 0
                      : lead < 0xC2 ? -1
                      : lead < 0xE0 ? 1
                      : lead < 0xF0 ? 2
                      : lead < 0xF5 ? 3
                                    : -1;
    // The last byte of the sequence sits at i + extra and must exist. For a lone 0xC3, i is 0 and
    // extra is 1, so 1 >= 1 refuses the text before the loop could read past its end.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
    // The shifted mask keeps just the payload bits of the lead: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. For C3 A9 that gives 3, and the loop then makes (3 << 6) | 0x29 =
    // 0xE9.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Judged on the decoded value, since the lead alone cannot tell. E0 80 AF decodes to 0x2F,
    // below 0x800, and is overlong; ED A0 80 decodes to 0xD800, a surrogate; F4 90 80 80 decodes
    // to 0x110000, just above the top.
    const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

TEST(Utf8CheckTest, TellsWellFormedFromIllFormed) {
  // The checker is tested on its own first, because the soak relies on it to judge what the
  // gadgets make of broken text.
  for (const char* good : {"", "abc", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80 x"}) {
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  }
  // In order: a stray continuation byte, a cut two-byte form, overlong forms of two and three
  // bytes, a surrogate, a value above the top, a cut four-byte form, and a bad byte after a good
  // one.
  for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                          "\xF4\x90\x80\x80", "\xF0\x9F\x98", "a\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

// Strict comparisons, so gadgets that merely touch are apart: one at x 0 that is 10 wide and one
// at x 10 do not overlap. An empty gadget strictly inside another still counts as overlapping it.
bool Overlap(const TGadget& a, const TGadget& b) {
  return a.pos.x < b.pos.x + b.size.x && b.pos.x < a.pos.x + a.size.x &&
         a.pos.y < b.pos.y + b.size.y && b.pos.y < a.pos.y + a.size.y;
}

// The slack absorbs float rounding from sharing out room. A NaN on either side makes a comparison
// false, so it counts as outside rather than slipping through.
bool Within(const GadgetRect& inner, const GadgetRect& outer) {
  constexpr float kSlack = 0.001F;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Every edge inclusive, as gadgets hit-test.
bool Holds(const GadgetRect& r, float px, float py) {
  // An empty rectangle still holds points on its own line or corner, which callers must rule out
  // themselves when nothing is there to hit.
  return px >= r.x && py >= r.y && px <= r.x + r.width && py <= r.y + r.height;
}

GadgetRect RectOf(const TGadget& g) {
  return {g.pos.x, g.pos.y, g.size.x, g.size.y};
}

// A container with the gadgets its layout holds, and those above it whose visibility and
// enabling decide whether its gadgets are updated.
struct Container {
  std::shared_ptr<TWindow> window;
  // Shared with the layout, so the raw addresses used as keys in chainOf_ stay valid while the
  // container is listed here.
  std::vector<std::shared_ptr<TGadget>> held;
  std::vector<std::shared_ptr<TWindow>> chain;  // itself and every container above it
};

class NewGadgetsSoakTest : public PlatformTest {
 protected:
  // The images are made by the member initialisers, before this runs, so their frame counts can be
  // set here, ahead of any gadget that uses them.
  void SetUp() override {
    PlatformTest::SetUp();
    strip_->frames = 3;
    box_->frames = 3;
  }

  // The window (a column): a titled, clipping panel with a grid, a row panel, a wrapping label;
  // beside them, placed by hand, a panel (a column) holding a nested panel (a row).
  void BuildScreen() {
    // One fixture serves several seeds, so everything from the screen before must go. A stale
    // entry in chainOf_ could otherwise match a new gadget given the same address, and the random
    // picks would land on gadgets no longer on the screen.
    containers_.clear();
    // Five containers are added below. Going past the reserved eight would move the elements and
    // leave references such as window and grid dangling, so raise this number when adding more
    // panels.
    containers_.reserve(8);  // held by reference while the screen is built
    chainOf_.clear();
    labels_.clear();
    checkboxes_.clear();
    bars_.clear();
    buttons_.clear();
    sliders_.clear();
    // The platform object outlives a seed, so the pointer is put far outside the new 320 by 240
    // window. The held button needs no reset, as Act sets it every frame before the update.
    platform.SetPointer(-1000, -1000);
    platform.FlushKeyboard();
    root_ = TWindow::CreateWindow(0, 0, 320, 240, nullptr, nullptr);
    Container& window = AddContainer(root_, TLayout::CreateColumn(2), {});
    window.window->Layout()->settings.padding = LayoutPadding::All(4);

    Container& grid = MakePanel(window, LayoutItem{.weight = 1}, TLayout::CreateGrid(2, 3));
    grid.window->Layout()->settings.align = LayoutAlign::kFill;
    // Valid because MakePanel creates a TPanel; the container stores it as a TWindow, which hides
    // the title settings.
    auto* gridPanel = static_cast<TPanel*>(grid.window.get());
    gridPanel->titleHeight = 12;
    gridPanel->titleFill = Color::Rgb(10, 20, 30);
    gridPanel->clip = 1;
    gridPanel->background.border = Color::Rgb(200, 0, 0);
    gridPanel->background.borderWidth = 2;
    gridPanel->SetTitle("Audio");
    Hold(grid, MakeLabel("Volume", LabelAlign::kRight, 0));
    Hold(grid, MakeSlider(false), LayoutItem{.weight = 1});
    Hold(grid, MakeLabel("Loud", LabelAlign::kCentre, 0));
    Hold(grid, MakeCheckbox("Music"));
    Hold(grid, MakeLabel("Loaded so far", LabelAlign::kLeft, 1), LayoutItem{.minWidth = 20});
    Hold(grid, MakeBar(false), LayoutItem{.weight = 2, .minHeight = 6});
    Hold(grid, MakeLabel("Name", LabelAlign::kLeft, 0));
    auto input = TInput::CreateInput(0, 0, 80, 14, strip_, nullptr);
    input->InitInput(24, 2);
    input->clip = 1;
    input_ = input;
    Hold(grid, input, LayoutItem{.minWidth = 40, .minHeight = 14});

    Container& row = MakePanel(window, {}, TLayout::CreateRow(2));
    row.window->Layout()->settings.itemAlign = LayoutAlign::kCentre;
    Hold(row, MakeButton("OK"));
    Hold(row, MakeButton("Cancel"));
    Hold(row, MakeCheckbox("Fullscreen"));
    Hold(row, MakeBar(false), LayoutItem{.weight = 1, .fixedHeight = 8});

    // Both filled and wrapping, so its height depends on the width the layout gives it. This is
    // the sort of item that makes a second layout pass necessary in Settled.
    Hold(window, MakeLabel("A long line that wraps at spaces", LabelAlign::kCentre, 1),
         LayoutItem{.align = ItemAlign::kFill});

    // Added with AddGadget and not through Hold, so the window's layout does not place it and it
    // is in neither the window's held list nor chainOf_. It may therefore lie over the window's
    // other gadgets without failing the overlap check.
    hand_ = TPanel::CreatePanel(200, 150, 100, 80, nullptr, nullptr);
    hand_->background.fill = Color::Rgb(40, 40, 40);
    hand_->clip = 1;
    root_->AddGadget(hand_);
    // The chain above is given by hand here, since no Hold call has recorded one for this panel.
    Container& hand = AddContainer(hand_, TLayout::CreateColumn(1), {root_});
    Hold(hand, MakeLabel("Difficulty", LabelAlign::kCentre, 0));
    // Starts without a caption, so at first only its box can be pressed; Meddle may give it one
    // later.
    Hold(hand, MakeCheckbox(""));
    Hold(hand, MakeBar(true), LayoutItem{.fixedWidth = 6, .fixedHeight = 20});
    Container& nested = MakePanel(hand, {}, TLayout::CreateRow(1));
    Hold(nested, MakeLabel("Hi", LabelAlign::kRight, 0));
    Hold(nested, MakeButton("Go"));
    Hold(nested, MakeSlider(true), LayoutItem{.fixedWidth = 8, .fixedHeight = 30});
  }

  // `above` must not contain the window itself, which goes in front here. Chains thus run outward:
  // for the nested panel they are nested, hand_, root_. The returned reference lasts only while
  // containers_ does not grow past its reserved room.
  Container& AddContainer(const std::shared_ptr<TWindow>& window, std::unique_ptr<TLayout> layout,
                          std::vector<std::shared_ptr<TWindow>> above) {
    window->SetLayout(std::move(layout));
    above.insert(above.begin(), window);
    containers_.push_back({window, {}, std::move(above)});
    return containers_.back();
  }

  // The panel plays two parts: an item held by the parent, recorded with the parent's chain, and a
  // container of its own with a chain one longer. Its 10 by 10 size is only a start, as the
  // parent's layout sizes it.
  Container& MakePanel(Container& parent, const LayoutItem& item, std::unique_ptr<TLayout> layout) {
    auto panel = TPanel::CreatePanel(0, 0, 10, 10, nullptr, nullptr);
    panel->background.fill = Color::Rgb(60, 60, 90);
    Hold(parent, panel, item);
    const std::vector<std::shared_ptr<TWindow>> above = parent.chain;
    return AddContainer(panel, std::move(layout), above);
  }

  // Keeps three records in step: the layout that places the gadget, the held list that CheckLayout
  // walks, and the chain that Updated and ShownAt look up. A gadget added to a layout by another
  // way would escape these checks.
  void Hold(Container& c, const std::shared_ptr<TGadget>& g, const LayoutItem& item = {}) {
    c.window->AddToLayout(g, item);
    c.held.push_back(g);
    chainOf_[g.get()] = c.chain;
  }

  // Registers the label in labels_ as well as returning it, so Meddle can change it and CheckTexts
  // can read it. The other makers keep lists in the same way.
  std::shared_ptr<TLabel> MakeLabel(std::string_view text, LabelAlign align, std::uint8_t wrap) {
    auto label = TLabel::CreateLabel(0, 0, 10, 10, nullptr, nullptr);
    label->font = font_;
    label->InitLabel(text, align, LabelVAlign::kMiddle);
    label->wrap = wrap;
    label->color = Color::Rgb(250, 250, 0);
    labels_.push_back(label);
    return label;
  }

  std::shared_ptr<TCheckbox> MakeCheckbox(std::string_view caption) {
    auto checkbox = TCheckbox::CreateCheckbox(0, 0, 10, 10, box_, nullptr);
    checkbox->font = font_;
    checkbox->InitCheckbox(caption);
    checkbox->color = Color::Rgb(0, 250, 250);
    checkboxes_.push_back(checkbox);
    return checkbox;
  }

  std::shared_ptr<TProgressBar> MakeBar(bool vertical) {
    auto bar = TProgressBar::CreateProgressBar(0, 0, 10, 10, nullptr, nullptr);
    // From 0 to 100, starting at 30; RandomValue has values on, just inside and just outside these
    // ends.
    bar->InitProgressBar(0, 100, 30, vertical);
    bar->track.fill = Color::Rgb(20, 20, 20);
    bar->fill.fill = Color::Rgb(0, 200, 0);
    bars_.push_back(bar);
    return bar;
  }

  std::shared_ptr<TButton> MakeButton(std::string_view caption) {
    auto button = TButton::CreateButton(0, 0, 10, 10, strip_, nullptr);
    button->font = font_;
    button->InitButton(caption, true, ButtonKind::kPush, CaptionAlign::kCentred);
    buttons_.push_back(button);
    return button;
  }

  std::shared_ptr<TSlider> MakeSlider(bool vertical) {
    auto slider = TSlider::CreateSlider(0, 0, 60, 10, strip_, nullptr);
    slider->InitSlider(knob_, vertical ? 1 : 0, 0, 10, 1, 3);
    sliders_.push_back(slider);
    return slider;
  }

  // Odd text: well-formed pieces, breaks and stray bytes.
  std::string RandomText(std::mt19937& rng) {
    // Pieces can join into something new: "\xC3" followed by "\x80" is the well-formed U+00C0. The
    // checks therefore ask that the resulting text be valid, not that it equal some expected
    // string.
    static const char* const kPieces[] = {"a",
                                          "word ",
                                          " ",
                                          "\n",
                                          "\xC3\xA9",
                                          "\xE2\x82\xAC",
                                          "\xF0\x9F\x98\x80",
                                          "\x80",
                                          "\xC3",
                                          "\xED\xA0\x80",
                                          "\xF4\x90\x80\x80",
                                          "\xC0\xAF",
                                          "\xFF",
                                          "\t",
                                          ""};
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 12)(rng);
    for (int i = 0; i < count; ++i) {
      // The distribution includes its upper bound, hence the - 1; without it the index could run
      // one past the table.
      text += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)];
    }
    return text;
  }

  double RandomValue(std::mt19937& rng) {
    // NaN fails every ordered comparison, so a plain clamp can let it through. The two huge values
    // are each finite, but a range from -1e308 to 1e308 has a span that overflows to infinity,
    // which a careless fraction turns into zero or NaN.
    static const double kOdd[] = {kNaN, kInf, -kInf, 1e308, -1e308, -5, 0, 50, 100, 101, 1e-300};
    if (std::bernoulli_distribution(0.5)(rng)) {
      return kOdd[std::uniform_int_distribution<std::size_t>(0, std::size(kOdd) - 1)(rng)];
    }
    return std::uniform_real_distribution<double>(-50, 150)(rng);
  }

  // A quarter of the results are zero, a quarter are 1 to 4, and half are whole numbers from about
  // a third to one and a half times the usual. For 320 that last span is roughly 106 to 480, so
  // there is room enough often enough for the placement checks.
  float RandomLength(std::mt19937& rng, float usual) {
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
      case 0:
        return 0;
      case 1:
        return static_cast<float>(std::uniform_int_distribution<int>(1, 4)(rng));
      default:
        return std::floor(std::uniform_real_distribution<float>(usual / 3, usual * 1.5F)(rng));
    }
  }

  template <typename T>
  T& Pick(std::mt19937& rng, std::vector<std::shared_ptr<T>>& from) {
    // The list must not be empty, or size() - 1 wraps round to a huge index. BuildScreen puts at
    // least one gadget in each list picked from.
    return *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  }

  // What the program does before a frame's update: values, texts, sizes, visibility.
  void Meddle(std::mt19937& rng) {
    std::bernoulli_distribution often(0.2);
    std::bernoulli_distribution rarely(0.03);
    if (often(rng)) Pick(rng, bars_).SetValue(RandomValue(rng));
    if (rarely(rng)) {
      // The three numbers are drawn independently, so the minimum may lie above the maximum or be
      // NaN. CheckBars still demands a value between the two ends the bar reports.
      Pick(rng, bars_)
          .InitProgressBar(RandomValue(rng), RandomValue(rng), RandomValue(rng), often(rng));
    }
    // Sliders have no check of their own; a value that spoils their geometry shows up in
    // CheckDrawnFinite.
    if (often(rng)) Pick(rng, sliders_).SetValue(RandomValue(rng));
    if (often(rng)) Pick(rng, labels_).SetText(RandomText(rng));
    if (rarely(rng)) Pick(rng, labels_).align = static_cast<LabelAlign>(rng() % 3);
    if (rarely(rng)) Pick(rng, labels_).valign = static_cast<LabelVAlign>(rng() % 3);
    if (rarely(rng)) Pick(rng, checkboxes_).SetCaption(RandomText(rng));
    // Leans towards on, so a hidden or disabled gadget tends to come back at a later change. With
    // even odds, many more frames would leave the checkbox and placement checks with nothing to
    // judge.
    std::bernoulli_distribution mostly(0.8);
    if (rarely(rng)) Pick(rng, checkboxes_).SetVisible(mostly(rng) ? 1 : 0);
    if (rarely(rng)) Pick(rng, checkboxes_).SetEnabled(mostly(rng) ? 1 : 0);
    if (rarely(rng)) input_->SetText(RandomText(rng));
    if (rarely(rng)) input_->Clear();
    // The window is resized but never hidden or disabled, which Updated depends on when it judges
    // hand_ by its own flags alone.
    if (rarely(rng)) root_->Resize(RandomLength(rng, 320), RandomLength(rng, 240));
    if (rarely(rng)) hand_->Resize(RandomLength(rng, 100), RandomLength(rng, 80));
    if (rarely(rng)) hand_->SetVisible(mostly(rng) ? 1 : 0);
  }

  // Somewhere in or just around the gadget's rectangle.
  void PointNear(std::mt19937& rng, const TGadget& g) {
    // Reaches three pixels beyond either end: a start of 10 and a length of 8 give whole numbers
    // from 7 to 20, on both sides of the inclusive edge at 18. The max keeps the distribution's
    // bounds in order should a length be negative.
    const auto near = [&rng](float start, float length) {
      return static_cast<int>(std::floor(std::uniform_real_distribution<float>(
          start - 3, start + std::max(0.0F, length) + 3)(rng)));
    };
    platform.SetPointer(near(g.pos.x, g.size.x), near(g.pos.y, g.size.y));
  }

  // The person: the pointer, the left button, the wheel, the keyboard. The presses this frame.
  int Act(std::mt19937& rng) {
    std::bernoulli_distribution sometimes(0.1);
    // The pointer jumps anywhere in 30% of frames, goes near a checkbox in 35%, and rests where it
    // was in the remaining 35%.
    if (std::bernoulli_distribution(0.3)(rng)) {
      platform.SetPointer(std::uniform_int_distribution<int>(-10, 330)(rng),
                          std::uniform_int_distribution<int>(-10, 250)(rng));
    } else if (std::bernoulli_distribution(0.5)(rng)) {
      PointNear(rng, Pick(rng, checkboxes_));  // where the edges of what a press hits lie
    }
    // Drawn apart from the press count below, so a frame may have a press without a held button,
    // or a held button without a press.
    platform.HoldLeftButton(std::bernoulli_distribution(0.3)(rng));
    if (sometimes(rng)) platform.TurnWheel(std::uniform_int_distribution<int>(-3, 3)(rng));
    if (sometimes(rng)) {
      // One UTF-16 unit at a time: 0xD83D and 0xDE00 are the halves of one character and may
      // arrive in either order, frames apart or never paired. Whatever the input makes of them,
      // its text must stay valid UTF-8. 8 and 127 are backspace and delete.
      static const char16_t kUnits[] = {u'x', u' ', u'\n', 0xE9, 0xD83D, 0xDE00, 0xDC00, 8, 127};
      platform.Type(std::u16string(1, kUnits[rng() % std::size(kUnits)]));
    }
    const bool press = std::bernoulli_distribution(0.2)(rng);
    return press ? std::uniform_int_distribution<int>(1, 2)(rng) : 0;
  }

  // Draws the screen over a random drawing state, which it must leave as it found it.
  void DrawFrame(std::mt19937& rng) {
    // None of these is a colour the screen's gadgets are given, so a gadget that leaves its own
    // colour set is noticed. otherFont_ does the same for fonts, as no gadget uses it.
    static const Color kColours[] = {Color{}, Color::Rgb(1, 2, 3), Color::Rgba(9, 8, 7, 100)};
    const Color colour = kColours[rng() % std::size(kColours)];
    const FontRef font = rng() % 2 == 0 ? platform.DefaultFont() : otherFont_;
    const BlendMode blend = rng() % 2 == 0 ? BlendMode::kMasked : BlendMode::kAlpha;
    platform.SetColor(colour);
    platform.SetCurrentFont(font);
    platform.SetBlendMode(blend);
    // Cleared before the draw, so the clips, rectangles, pictures and texts checked afterwards
    // belong to this frame alone.
    platform.ClearRecords();
    root_->Draw();
    EXPECT_EQ(platform.CurrentColor(), colour);
    EXPECT_EQ(platform.CurrentFont(), font);
    EXPECT_EQ(platform.CurrentBlendMode(), blend);
    // The last clip recorded must be the one that lifts clipping. A draw that never clips leaves
    // the list empty, and back() may not be called on it.
    if (!platform.clips.empty()) {
      EXPECT_EQ(platform.clips.back(), std::nullopt) << "clip left set";
    }
    CheckDrawnFinite();
  }

  void CheckDrawnFinite() const {
    // Finiteness is tested as well as sign, because an infinite width would pass w >= 0.
    const auto finite = [](float x, float y, float w, float h) {
      return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h) &&
             w >= 0 && h >= 0;
    };
    for (const RectDraw& r : platform.rects) {
      EXPECT_TRUE(finite(r.x, r.y, r.width, r.height))
          << "rectangle " << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
    }
    for (const ImageDraw& i : platform.images) {
      EXPECT_TRUE(finite(i.x, i.y, i.width, i.height)) << "picture at " << i.x << ", " << i.y;
    }
    for (const TextDraw& t : platform.texts) {
      EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y)) << "text at " << t.x << ", " << t.y;
    }
  }

  void CheckBars() const {
    for (const auto& bar : bars_) {
      // Written as what must hold, so a NaN value or end makes it false and fails; asking whether
      // the value is below or above the range would let NaN pass.
      EXPECT_TRUE(bar->value >= bar->minValue && bar->value <= bar->maxValue)
          << "value " << bar->value << " outside " << bar->minValue << " to " << bar->maxValue;
      const GadgetRect fill = bar->FilledRect();
      EXPECT_TRUE(fill.width >= 0 && fill.height >= 0 && Within(fill, RectOf(*bar)))
          << "fill " << fill.x << ", " << fill.y << ", " << fill.width << " x " << fill.height
          << " outside the bar at " << bar->pos.x << ", " << bar->pos.y << ", " << bar->size.x
          << " x " << bar->size.y;
    }
  }

  // Whether the gadget and every container above it take their updates.
  bool Updated(const TGadget& g) const {
    // root_ and hand_ are not in the map and are judged by their own flags.
    const auto above = chainOf_.find(&g);
    if (above != chainOf_.end()) {
      for (const auto& window : above->second) {
        if (window->visible == 0 || window->enabled == 0) return false;
      }
    }
    return g.visible != 0 && g.enabled != 0;
  }

  // Whether no clipping container above the gadget hides the point.
  bool ShownAt(const TGadget& g, float px, float py) const {
    const auto above = chainOf_.find(&g);
    if (above == chainOf_.end()) return true;
    return std::ranges::all_of(
        above->second, [px, py](const auto& window) { return window->ShowsGadgetsAt(px, py); });
  }

  // A checkbox flips exactly in a frame that pressed on its box or caption, where no clip hides
  // it, while it took input.
  void CheckCheckboxes(const std::vector<std::uint8_t>& before, int presses) {
    // `before` must hold one state per checkbox in the order of checkboxes_. Rectangles, flags and
    // pointer are read after the update, so a press is judged by where the checkbox stands once
    // that frame's layout work is done.
    for (std::size_t i = 0; i < checkboxes_.size(); ++i) {
      const TCheckbox& box = *checkboxes_[i];
      const float px = static_cast<float>(platform.PointerX());
      const float py = static_cast<float>(platform.PointerY());
      // The caption counts only when there is one: with inclusive edges, the rectangle of an empty
      // caption could still hold a point on its border.
      const bool onIt = Holds(box.BoxRect(), px, py) ||
                        (!box.Caption().empty() && Holds(box.CaptionRect(), px, py));
      // Any press count above zero means one flip, so a frame with two presses must not flip the
      // box back.
      const bool pressed = presses != 0 && Updated(box) && onIt && ShownAt(box, px, py);
      // Equality catches both faults: a flip without a press on it, and a press that did nothing.
      EXPECT_EQ(box.switch_ != before[i], pressed)
          << "checkbox " << i << " \"" << box.Caption() << "\" went from " << int{before[i]}
          << " to " << int{box.switch_} << " with " << presses << " presses at "
          << platform.PointerX() << ", " << platform.PointerY();
    }
  }

  void CheckTexts() const {
    for (const auto& label : labels_) {
      const std::string text = label->Text();
      EXPECT_TRUE(IsValidUtf8(text)) << "label text";
      // Text a label has already taken in must pass through a second label unchanged, so whatever
      // it does to stray bytes is done once and for all.
      TLabel copy;
      copy.SetText(text);
      EXPECT_EQ(copy.Text(), text);
    }
    for (const auto& box : checkboxes_) EXPECT_TRUE(IsValidUtf8(box->Caption())) << "caption";
    EXPECT_TRUE(IsValidUtf8(input_->Text())) << "input text";
  }

  // Held gadgets have no negative size; in room enough, those that take their updates (and so
  // follow the container) lie inside and apart. Whether the placement was checked.
  bool CheckLayout(const Container& c) const {
    std::vector<std::shared_ptr<TGadget>> placed;
    for (const auto& g : c.held) {
      // Sizes are checked for all held gadgets, even in a hidden or cramped container; the
      // placement rules below apply to fewer.
      EXPECT_TRUE(g->size.x >= 0 && g->size.y >= 0) << "size " << g->size.x << " x " << g->size.y;
      if (Updated(*g)) placed.push_back(g);
    }
    if (!Updated(*c.window)) return false;
    // With less room than the content needs in either direction, items may stick out or overlap,
    // so such a container is passed over and not counted.
    const Vector2 least = c.window->ContentSize();
    if (c.window->size.x < least.x || c.window->size.y < least.y) return false;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const TGadget& g = *placed[i];
      EXPECT_TRUE(Within(RectOf(g), c.window->Inside()))
          << "item " << i << " at " << g.pos.x << ", " << g.pos.y << ", " << g.size.x << " x "
          << g.size.y << " outside its container's room at " << c.window->Inside().x << ", "
          << c.window->Inside().y << ", " << c.window->Inside().width << " x "
          << c.window->Inside().height;
      // Starting at i + 1 looks at each pair once. Both indices count the gadgets in placed, so
      // with hidden ones about they differ from positions in held.
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        EXPECT_FALSE(Overlap(g, *placed[j])) << "items " << i << " and " << j;
      }
    }
    return true;
  }

  // A wrapping label measures anew once placed, so a layout may have more to do after the
  // update; placements are checked only when no layout has.
  bool Settled() {
    bool settled = true;
    // There is no early exit: every container that takes updates gets its pass, even after one has
    // reported a change.
    for (const Container& c : containers_) {
      if (Updated(*c.window) && c.window->Layout()->Arrange(c.window->Inside())) settled = false;
    }
    return settled;
  }

  // Frames of one seed on a new screen; how many placements in room enough it checked.
  int Soak(unsigned seed, int frames) {
    BuildScreen();
    std::mt19937 rng(seed);
    int placementsChecked = 0;
    // HasFailure covers the whole test, so the run ends at the first bad frame instead of
    // repeating the failure, and later seeds then run no frames.
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
      std::ostringstream where;
      where << "seed " << seed << ", frame " << frame;
      SCOPED_TRACE(where.str());
      Meddle(rng);
      const int presses = Act(rng);
      std::vector<std::uint8_t> before;
      // Taken after Meddle and Act and just before the update, so a difference afterwards can only
      // come from the update or the draw.
      for (const auto& box : checkboxes_) before.push_back(box->switch_);
      root_->Update(presses);
      DrawFrame(rng);
      CheckBars();
      CheckCheckboxes(before, presses);
      CheckTexts();
      // Comes after the checkbox check, since arranging again may move gadgets away from where the
      // press met them.
      if (Settled()) {
        for (const Container& c : containers_) placementsChecked += CheckLayout(c) ? 1 : 0;
      }
    }
    return placementsChecked;
  }

  // These initialisers use platform, which belongs to the base class and so is ready before them.
  FontRef font_ = platform.MakeFont(5, 9);
  FontRef otherFont_ = platform.MakeFont(7, 11);
  ImageRef strip_ = MakeImage(20, 12);
  ImageRef box_ = MakeImage(8, 8);
  ImageRef knob_ = MakeImage(6, 6);
  std::shared_ptr<TWindow> root_;
  std::shared_ptr<TPanel> hand_;
  std::shared_ptr<TInput> input_;
  std::vector<Container> containers_;
  std::map<const TGadget*, std::vector<std::shared_ptr<TWindow>>> chainOf_;
  std::vector<std::shared_ptr<TLabel>> labels_;
  std::vector<std::shared_ptr<TCheckbox>> checkboxes_;
  std::vector<std::shared_ptr<TProgressBar>> bars_;
  std::vector<std::shared_ptr<TButton>> buttons_;
  std::vector<std::shared_ptr<TSlider>> sliders_;
};

TEST_F(NewGadgetsSoakTest, InvariantsHoldUnderRandomInput) {
  constexpr int kFrames = 3000;
  for (const unsigned seed : {1U, 7U, 2024U}) {
    // The count adds up containers, not frames: five settled containers with room enough add 5 in
    // one frame. The bar of 750 is thus low against a possible 15000, and guards only against the
    // check hardly running.
    const int checked = Soak(seed, kFrames);
    // The placement check must not be one that every frame skips.
    EXPECT_GT(checked, kFrames / 4) << "seed " << seed;
  }
}

}  // namespace
}  // namespace brindlecove
