// The built-in look of panels, dialogs, tabs, scroll areas, labels, text fields, text inputs and a
// window's tooltip, drawn through the real canvas at one and at two pixels per unit: the theme's
// colours where each part lies, a different picture for each state, smooth round corners over the
// same area at either density, and a kept drawing that follows a change of theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/dialog.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/input.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/scroll_area.h"
#include "brindlecove/gadgets/tabs.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/theme.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/canvas.h"
#include "brindlecove/platform/keys.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

// Real pixels; at two pixels per unit the canvas is half as many units each way.
constexpr int kWide = 256;
constexpr int kTall = 192;
// Channels within this of each other count as the same colour.
constexpr int kSame = 3;
// Glyphs are drawn smooth when scaled up, so their pixels are the text colour only nearly.
constexpr int kNear = 40;

using enum ThemeState;
using enum ThemeRole;

bool Close(const Rgba& a, const Rgba& b, int within) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > within) return false;
  }
  return true;
}

// The colour as it lands on the clear canvas.
Rgba Landed(Color color) {
  const auto over = [&color](std::uint8_t behind, std::uint8_t own) {
    return static_cast<std::uint8_t>(
        std::lround((own * color.a + behind * (255 - color.a)) / 255.0));
  };
  return {over(kClear[0], color.r), over(kClear[1], color.g), over(kClear[2], color.b), 255};
}

// The whole canvas as read back, in real pixels.
struct Picture {
  int scale = 1;
  std::vector<std::uint8_t> bytes;

  Rgba At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWide || y >= kTall) return kClear;
    const std::size_t at = (static_cast<std::size_t>(y) * kWide + x) * 4;
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
  }
  // The middle of the unit at (x, y).
  Rgba AtUnit(float x, float y) const {
    return At(static_cast<int>(std::floor(x)) * scale + scale / 2,
              static_cast<int>(std::floor(y)) * scale + scale / 2);
  }
  // Real pixels of the area (in units) that are near the colour.
  int Count(const GadgetRect& area, const Rgba& colour, int within) const {
    int count = 0;
    const auto left = static_cast<int>(area.x * scale);
    const auto top = static_cast<int>(area.y * scale);
    const auto right = static_cast<int>((area.x + area.width) * scale);
    const auto bottom = static_cast<int>((area.y + area.height) * scale);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += Close(At(x, y), colour, within) ? 1 : 0;
    }
    return count;
  }
  bool operator==(const Picture&) const = default;
};

// A part of the look in a style's colours for a state: a fill or a border at the unit at the
// area's corner; text somewhere in the area; dimmed text, there but nowhere in the full colour; a
// fill that must not reach the area, such as a square corner where the box is round.
enum class Part : std::uint8_t { kFill, kBorder, kText, kDimText, kNoFill };

struct Probe {
  Part part;
  ThemeRole role;
  ThemeState state;
  GadgetRect at;
};

// What a scene drew: the box its gadget draws (rounded unless said), and where its parts lie.
struct Drawn {
  GadgetRect box;
  bool rounded = true;
  std::vector<Probe> probes;
};

GadgetRect Unit(float x, float y) {
  return {x, y, 1, 1};
}

// Left edge, middle height: where a box's border is whatever its corners.
GadgetRect LeftEdge(const GadgetRect& box) {
  return Unit(box.x, box.y + box.height / 2);
}

GadgetRect BoxOf(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

// The scenes: each builds its gadget, brings it to the state, draws one frame and says what to
// look for where.
class LookContainersTest : public GadgetCanvasTest {
 protected:
  struct LookCase;

  static void SetUpTestSuite() {
    GadgetCanvasTest::SetUpTestSuite();
    opened = TryOpenCanvas(kWide, kTall, 0, 60, 0);
  }

  void SetUp() override {
    GadgetCanvasTest::SetUp();
    FrameContext().SetTheme(TTheme::Dark());
  }

  void TearDown() override {
    Forget();
    FrameContext().SetTheme(TTheme::Dark());
    SetLogicalSize(0, 0);
    GadgetCanvasTest::TearDown();
  }

  static void UseScale(int scale) {
    if (scale == 1) {
      SetLogicalSize(0, 0);
    } else {
      SetLogicalSize(kWide / scale, kTall / scale);
    }
    ASSERT_EQ(CanvasScale(), static_cast<float>(scale));
  }

  // One frame of the program's: update, draw, and the frame's end, which draws the popups.
  static void Frame(TGadget& gadget, int hitCount = 0) {
    ClearCanvas();
    gadget.Update(hitCount);
    gadget.DrawGadget(0);
    FrameContext().EndFrame();
  }

  static Picture Read(int scale) { return {scale, ReadCanvasPixels(0, 0, kWide, kTall)}; }

  static Color ColourOf(const Probe& probe) {
    const ThemeColors colors = FrameContext().Theme().Style(probe.role).Colors(probe.state);
    const bool fill = probe.part == Part::kFill || probe.part == Part::kNoFill;
    const std::optional<Color> color = fill                          ? colors.fill
                                       : probe.part == Part::kBorder ? colors.border
                                                                     : colors.text;
    EXPECT_TRUE(color.has_value()) << "the theme sets no such colour";
    return color.value_or(Color{});
  }

  static void Check(const Picture& picture, const Probe& probe) {
    const Rgba expected = Landed(ColourOf(probe));
    const GadgetRect& at = probe.at;
    switch (probe.part) {
      case Part::kText:
        EXPECT_GE(picture.Count(at, expected, kNear), 3 * picture.scale)
            << "text at " << at.x << ", " << at.y;
        return;
      case Part::kNoFill:
        EXPECT_EQ(picture.Count(at, expected, kSame), 0) << "fill at " << at.x << ", " << at.y;
        return;
      case Part::kDimText: {
        const Rgba box = picture.AtUnit(at.x + at.width, at.y);
        const int area = static_cast<int>(at.width * at.height) * picture.scale * picture.scale;
        EXPECT_LT(picture.Count(at, box, kSame), area - 3 * picture.scale)
            << "no text at " << at.x << ", " << at.y;
        EXPECT_EQ(picture.Count(at, expected, kSame), 0) << "text at full strength";
        return;
      }
      default: {
        const Rgba got = picture.AtUnit(at.x, at.y);
        EXPECT_TRUE(Close(got, expected, kSame))
            << (probe.part == Part::kFill ? "fill" : "border") << " at " << at.x << ", " << at.y
            << ": " << int{got[0]} << " " << int{got[1]} << " " << int{got[2]};
      }
    }
  }

  Drawn Panel(ThemeState shown) {
    auto panel = TPanel::CreatePanel(8, 8, 80, 48, nullptr, nullptr);
    panel->InitPanel("Tt");
    panel->titleHeight = 20;
    panel->UseTheme();
    if (shown == kDisabled) panel->SetEnabled(0);
    Frame(*panel);
    const GadgetRect box = BoxOf(*panel);
    return {box,
            true,
            {{Part::kFill, kWindow, kNormal, Unit(48, 44)},
             {Part::kBorder, kWindow, kNormal, LeftEdge(box)},
             {Part::kBorder, kWindow, kNormal, Unit(48, 55)},
             {Part::kFill, kTitleBar, kNormal, Unit(70, 18)},
             {Part::kNoFill, kTitleBar, kNormal, Unit(9, 9)},
             {Part::kText, kTitleBar, shown, {15, 9, 20, 19}}}};
  }

  Drawn Dialog() {
    auto dialog = TDialog::CreateDialog(0, 0, 100, 60, nullptr, nullptr);
    dialog->InitDialog("Tt");
    dialog->AddButton("OK", nullptr);
    dialog->UseTheme();
    dialog->Open();
    Frame(*dialog);
    dialog_ = dialog;
    const GadgetRect box = BoxOf(*dialog);
    const GadgetRect button = BoxOf(*dialog->Button(0));
    return {box,
            true,
            {{Part::kFill, kDialog, kNormal, Unit(box.x + 4, box.y + dialog->titleHeight + 4)},
             {Part::kBorder, kDialog, kNormal, LeftEdge(box)},
             {Part::kFill, kTitleBar, kNormal, Unit(box.x + box.width - 12, box.y + 8)},
             {Part::kNoFill, kTitleBar, kNormal, Unit(box.x + box.width - 2, box.y + 1)},
             {Part::kText, kTitleBar, kNormal, {box.x + 7, box.y + 1, 30, 22}},
             {Part::kFill, kButton, kNormal, Unit(button.x + 3, button.y + button.height / 2)}}};
  }

  // Three tabs, the first active; the state shows on the first or the last.
  Drawn Tabs(ThemeState shown) {
    auto tabs = TTabs::CreateTabs(8, 8, 100, 56, nullptr, nullptr);
    tabs->tabPadding = 6;
    tabs->InitTabs({"Aa", "Bb", "Cc"});
    tabs->UseTheme();
    tabs_ = tabs;
    const GadgetRect first = tabs->TabRect(0);
    const GadgetRect last = tabs->TabRect(2);
    int hit = 0;
    ThemeState firstShows = kChecked;
    ThemeState lastShows = kNormal;
    switch (shown) {
      case kHover:
        Pointer().Place(static_cast<int>(last.x + 4), static_cast<int>(last.y + 8));
        lastShows = kHover;
        break;
      case kPressed:  // the press selects it, and it shows the press
        Pointer().Place(static_cast<int>(last.x + 4), static_cast<int>(last.y + 8));
        hit = 1;
        firstShows = kNormal;
        lastShows = kPressed;
        break;
      case kFocused:
        KeyboardFocus().SetNavigation(true);
        KeyboardFocus().SetFocus(tabs);
        firstShows = kFocused;
        break;
      case kChecked:
        tabs->SelectTab(2);
        firstShows = kNormal;
        lastShows = kChecked;
        break;
      case kDisabled:
        tabs->SetEnabled(0);
        firstShows = lastShows = kDisabled;
        break;
      default:
        break;
    }
    Frame(*tabs, hit);
    const auto right = [](const GadgetRect& tab) { return tab.x + tab.width - 3; };
    return {BoxOf(*tabs),
            true,
            {{Part::kFill, kWindow, kNormal, Unit(50, 50)},
             {Part::kBorder, kWindow, kNormal, Unit(50, 63)},
             {Part::kFill, kTab, firstShows, Unit(right(first), first.y + 6)},
             {Part::kFill, kTab, lastShows, Unit(right(last), last.y + 6)},
             {Part::kText, kTab, firstShows, {first.x + 4, first.y + 2, first.width - 8, 20}},
             {Part::kText, kTab, lastShows, {last.x + 4, last.y + 2, last.width - 8, 20}},
             {Part::kFill, kTab, kChecked, Unit(100, first.y + first.height - 1)}}};
  }

  // Framed: it was given a border, so it has the theme's box; plain, it draws nothing of its own.
  static Drawn ScrollArea(bool framed) {
    auto area = TScrollArea::CreateScrollArea(8, 8, 80, 48, nullptr, nullptr);
    area->InitScrollArea(TPanel::CreatePanel(0, 0, 20, 20, nullptr, nullptr));
    if (framed) area->background.border = Color::Rgb(1, 2, 3);
    area->UseTheme();
    Frame(*area);
    const GadgetRect box = BoxOf(*area);
    if (!framed) return {box, false, {}};
    return {box,
            true,
            {{Part::kFill, kWindow, kNormal, Unit(60, 40)},
             {Part::kBorder, kWindow, kNormal, LeftEdge(box)}}};
  }

  static Drawn Label(ThemeState shown) {
    auto label = TLabel::CreateLabel(8, 8, 64, 24, nullptr, nullptr);
    label->InitLabel("MMMM");
    label->UseTheme();
    if (shown == kDisabled) label->SetEnabled(0);
    Frame(*label);
    return {BoxOf(*label), false, {{Part::kText, kWindow, shown, {8, 8, 32, 16}}}};
  }

  // Selected and placeholder show the focused and the normal state with those parts.
  enum class FieldExtra : std::uint8_t { kNone, kSelected, kPlaceholder };

  Drawn TextField(ThemeState shown, FieldExtra extra = FieldExtra::kNone) {
    auto field = TTextField::CreateTextField(8, 8, 80, 24, nullptr, nullptr);
    field->InitTextField(32);
    field->UseTheme();
    field_ = field;
    if (extra == FieldExtra::kPlaceholder) {
      field->SetPlaceholder("Mm");
    } else if (shown != kFocused || extra == FieldExtra::kSelected) {
      field->SetText("Mm");  // focused without text, the caret alone is in the text colour
    }
    if (shown == kHover) Pointer().Place(60, 20);
    if (shown == kFocused) KeyboardFocus().SetFocus(field);
    if (extra == FieldExtra::kSelected) field->SetSelection(0, 2);
    if (shown == kDisabled) field->SetEnabled(0);
    Frame(*field);
    const GadgetRect area = field->TextArea();
    const GadgetRect box = BoxOf(*field);
    std::vector<Probe> probes = {{Part::kFill, kField, shown, Unit(box.x + box.width - 5, 20)},
                                 {Part::kBorder, kField, shown, LeftEdge(box)}};
    const GadgetRect text{area.x, 12, 16, 16};
    if (extra == FieldExtra::kSelected) {
      probes.push_back({Part::kFill, kSelection, kNormal, Unit(area.x + 1, 13)});
      probes.push_back({Part::kText, kSelection, kNormal, text});
    } else if (extra == FieldExtra::kPlaceholder) {
      probes.push_back({Part::kDimText, kField, shown, text});
    } else if (shown == kFocused) {
      probes.push_back({Part::kText, kField, kFocused, {area.x - 1, 14, 3, 10}});  // the caret
    } else {
      probes.push_back({Part::kText, kField, shown, text});
    }
    return {box, true, probes};
  }

  Drawn Input(ThemeState shown, bool selected = false) {
    auto input = TInput::CreateInput(8, 8, 80, 40, nullptr, nullptr);
    input->InitInput(64, 4);
    input->UseTheme();
    input->SetText("Mm");
    input_ = input;
    if (selected) {
      input->editing = 1;
      KeyboardFocus().SetFocus(input);
      input->TakeKey({KeyLetter('A'), KeyModifiers::kCtrl, false, ""});
    }
    if (shown == kHover) Pointer().Place(60, 30);
    if (shown == kFocused) input->switch_ = 1;
    if (shown == kDisabled) input->SetEnabled(0);
    Frame(*input);
    const GadgetRect box = BoxOf(*input);
    // The grid starts inside the border and the padding; a cell of "D" (8 x 16) a character.
    const TGadgetStyle& style = FrameContext().Theme().Style(kField);
    const float left = box.x + style.borderWidth + style.padding.left;
    const float top = box.y + style.borderWidth + style.padding.top;
    std::vector<Probe> probes = {{Part::kFill, kField, shown, Unit(box.x + box.width - 5, 40)},
                                 {Part::kBorder, kField, shown, LeftEdge(box)}};
    if (selected) {
      probes.push_back({Part::kFill, kSelection, kNormal, Unit(left, top + 1)});
      probes.push_back({Part::kText, kSelection, kNormal, {left, top, 16, 16}});
    } else {
      probes.push_back({Part::kText, kField, shown, {left, top, 16, 16}});
    }
    if (shown == kFocused) {
      probes.push_back({Part::kText, kField, kFocused, {left + 16, top + 2, 1, 12}});  // caret
    }
    return {box, true, probes};
  }

  // A button with a tooltip and the pointer resting on it; the box lies below and right of the
  // pointer, over nothing but the canvas.
  Drawn Tooltip() {
    auto window = TWindow::CreateWindow(0, 0, 60, 30, nullptr, nullptr);
    window->showTooltips = 1;
    window->tooltipDelay = 0;
    window->UseTheme();
    auto button =
        TButton::CreateButton(0, 0, 40, 30, MakeImage(1, 1, Filled(3, {255, 0, 0, 255})), nullptr);
    button->InitButton(u"", 0, TButton::kPushCode, TButton::kCentred);
    button->SetTooltip("Tip");
    window->AddGadget(button);
    window_ = window;
    Pointer().Place(10, 10);
    Frame(*window);
    const TGadgetStyle& style = FrameContext().Theme().Style(kTooltip);
    const float width = 24 + style.padding.left + style.padding.right;  // "Tip": 3 cells of 8
    const float height = 16 + style.padding.top + style.padding.bottom;
    const GadgetRect box{26, 34, std::ceil(width), std::ceil(height)};
    return {box,
            true,
            {{Part::kFill, kTooltip, kNormal, Unit(box.x + box.width - 3, box.y + box.height / 2)},
             {Part::kBorder, kTooltip, kNormal, LeftEdge(box)},
             {Part::kText, kTooltip, kNormal, {box.x + 4, box.y + 2, 26, 18}}}};
  }

  // Drops what a scene holds, so that the next one starts afresh.
  void Forget() {
    if (dialog_) dialog_->Close(-1);
    dialog_.reset();
    tabs_.reset();
    field_.reset();
    input_.reset();
    window_.reset();
    Pointer().Place(0, 0);
    KeyboardFocus().Clear();
    KeyboardFocus().SetNavigation(false);
  }

  struct LookCase {
    const char* type;
    std::vector<ThemeState> states;
    std::function<Drawn(LookContainersTest&, ThemeState)> scene;
  };

  static const std::vector<LookCase>& Cases() {
    using T = LookContainersTest;
    static const std::vector<LookCase> cases = {
        {"panel", {kNormal, kDisabled}, [](T& t, ThemeState s) { return t.Panel(s); }},
        {"dialog", {kNormal}, [](T& t, ThemeState) { return t.Dialog(); }},
        {"tabs",
         {kNormal, kHover, kPressed, kFocused, kChecked, kDisabled},
         [](T& t, ThemeState s) { return t.Tabs(s); }},
        {"framed scroll area", {kNormal}, [](T&, ThemeState) { return ScrollArea(true); }},
        {"plain scroll area", {kNormal}, [](T&, ThemeState) { return ScrollArea(false); }},
        {"label", {kNormal, kDisabled}, [](T&, ThemeState s) { return Label(s); }},
        {"text field",
         {kNormal, kHover, kFocused, kDisabled},
         [](T& t, ThemeState s) { return t.TextField(s); }},
        {"text field, selected",
         {kFocused},
         [](T& t, ThemeState s) { return t.TextField(s, FieldExtra::kSelected); }},
        {"text field, placeholder",
         {kNormal},
         [](T& t, ThemeState s) { return t.TextField(s, FieldExtra::kPlaceholder); }},
        {"text input",
         {kNormal, kHover, kFocused, kDisabled},
         [](T& t, ThemeState s) { return t.Input(s); }},
        {"text input, selected", {kFocused}, [](T& t, ThemeState s) { return t.Input(s, true); }},
        {"window tooltip", {kNormal}, [](T& t, ThemeState) { return t.Tooltip(); }},
    };
    return cases;
  }

 private:
  std::shared_ptr<TDialog> dialog_;
  std::shared_ptr<TTabs> tabs_;
  std::shared_ptr<TTextField> field_;
  std::shared_ptr<TInput> input_;
  std::shared_ptr<TWindow> window_;
};

const char* NameOf(ThemeState state) {
  static const char* const names[] = {"normal",  "hover",   "focused",
                                      "checked", "pressed", "disabled"};
  return names[static_cast<std::size_t>(state)];
}

TEST_F(LookContainersTest, EachPartIsDrawnInItsThemesColoursAtEitherDensity) {
  for (const TTheme* theme : {&TTheme::Dark(), &TTheme::Light()}) {
    for (const int scale : {1, 2}) {
      UseScale(scale);
      for (const LookCase& look : Cases()) {
        for (const ThemeState state : look.states) {
          SCOPED_TRACE(::testing::Message() << theme->name << ", scale " << scale << ", "
                                            << look.type << ", " << NameOf(state));
          FrameContext().SetTheme(*theme);
          const Drawn drawn = look.scene(*this, state);
          const Picture picture = Read(scale);
          for (const Probe& probe : drawn.probes) Check(picture, probe);
          if (drawn.probes.empty()) {  // draws nothing of its own: the canvas shows through
            EXPECT_EQ(picture.Count(drawn.box, kClear, 0),
                      static_cast<int>(drawn.box.width * drawn.box.height) * scale * scale);
          }
          Forget();
        }
      }
    }
  }
}

TEST_F(LookContainersTest, EveryStateOfAGadgetLooksDifferent) {
  for (const TTheme* theme : {&TTheme::Dark(), &TTheme::Light()}) {
    FrameContext().SetTheme(*theme);
    for (const LookCase& look : Cases()) {
      std::vector<Picture> pictures;
      for (const ThemeState state : look.states) {
        look.scene(*this, state);
        pictures.push_back(Read(1));
        Forget();
      }
      for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
          EXPECT_NE(pictures[a], pictures[b])
              << theme->name << ", " << look.type << ": " << NameOf(look.states[a]) << " and "
              << NameOf(look.states[b]);
        }
      }
    }
  }
}

// Where the picture differs from the clear canvas, in units from the box's corner, and how many
// real pixels do.
struct Ink {
  int left = kWide, top = kTall, right = -1, bottom = -1;
  int count = 0;
};

Ink InkOf(const Picture& picture, const GadgetRect& box) {
  Ink ink;
  for (int y = 0; y < kTall; ++y) {
    for (int x = 0; x < kWide; ++x) {
      if (picture.At(x, y) == kClear) continue;
      ++ink.count;
      const int ux = x / picture.scale - static_cast<int>(box.x);
      const int uy = y / picture.scale - static_cast<int>(box.y);
      ink.left = std::min(ink.left, ux);
      ink.top = std::min(ink.top, uy);
      ink.right = std::max(ink.right, ux);
      ink.bottom = std::max(ink.bottom, uy);
    }
  }
  return ink;
}

// Pixels of the box's top-left corner in none of the colours of the canvas, the box's edge and
// its inside: where a smooth corner blends them, and one drawn in whole pixels has none.
int BlendedCornerPixels(const Picture& picture, const GadgetRect& box) {
  const int scale = picture.scale;
  const float middle = box.y + box.height / 2;
  const Rgba edge = picture.AtUnit(box.x, middle);
  const Rgba inside = picture.AtUnit(box.x + 3, middle);
  const auto left = static_cast<int>(box.x) * scale;
  const auto top = static_cast<int>(box.y) * scale;
  int blended = 0;
  for (int y = top; y < top + 4 * scale; ++y) {
    for (int x = left; x < left + 4 * scale; ++x) {
      const Rgba pixel = picture.At(x, y);
      const bool pure =
          Close(pixel, kClear, kSame) || Close(pixel, edge, kSame) || Close(pixel, inside, kSame);
      blended += pure ? 0 : 1;
    }
  }
  return blended;
}

TEST_F(LookContainersTest, AtTwoPixelsAUnitTheLookCoversTheSameAreaWithSmoothCorners) {
  for (const LookCase& look : Cases()) {
    for (const ThemeState state : look.states) {
      SCOPED_TRACE(::testing::Message() << look.type << ", " << NameOf(state));
      UseScale(1);
      const Drawn one = look.scene(*this, state);
      const Picture single = Read(1);
      Forget();
      UseScale(2);
      const Drawn two = look.scene(*this, state);
      const Picture twice = Read(2);
      Forget();
      const Ink a = InkOf(single, one.box);
      const Ink b = InkOf(twice, two.box);
      EXPECT_EQ(b.left, a.left);
      EXPECT_EQ(b.top, a.top);
      EXPECT_EQ(b.right, a.right);
      EXPECT_EQ(b.bottom, a.bottom);
      EXPECT_NEAR(b.count, 4 * a.count, 0.4 * a.count + 8);  // within a tenth, and a few pixels
      if (two.rounded) {
        EXPECT_GE(BlendedCornerPixels(twice, two.box), 4);
        EXPECT_GE(BlendedCornerPixels(twice, two.box), BlendedCornerPixels(single, one.box));
      }
    }
  }
}

// A label keeps its drawing between frames; a new theme is drawn at once all the same.
TEST_F(LookContainersTest, AKeptLabelTakesANewThemesColours) {
  auto label = TLabel::CreateLabel(8, 8, 64, 24, nullptr, nullptr);
  label->InitLabel("MMMM");
  label->UseTheme();
  const GadgetRect text{8, 8, 32, 16};
  const Rgba dark = Landed(*TTheme::Dark().Style(kWindow).Colors(kNormal).text);
  const Rgba light = Landed(*TTheme::Light().Style(kWindow).Colors(kNormal).text);
  for (int frame = 0; frame < 2; ++frame) {  // drawn, then shown as kept
    Frame(*label);
    EXPECT_GT(Read(1).Count(text, dark, kSame), 20) << "frame " << frame;
  }
  FrameContext().SetTheme(TTheme::Light());
  Frame(*label);
  const Picture picture = Read(1);
  EXPECT_GT(picture.Count(text, light, kSame), 20);
  EXPECT_EQ(picture.Count(text, dark, kSame), 0);
}

}  // namespace
}  // namespace brindlecove::testing
