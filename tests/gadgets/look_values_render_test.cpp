// The built-in look drawn through the real canvas, at one and two pixels per unit: each gadget
// type in each state it shows, in the theme's colours, with smooth edges, and redrawn when the
// theme changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/popup_layer.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/scroll_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

// Real pixels; at scale 2 the canvas is half as many units each way.
constexpr int kWide = 240;
// Both sizes divide evenly by the scales in use. At scale 2 the canvas is 120 by 80 units, which
// still holds the drawings tested at that scale: they reach x 110, and the open dropdown list
// reaches y 72.
constexpr int kHigh = 160;

using GadgetRef = std::shared_ptr<TGadget>;

// What a probe looks for: a colour of the theme at a point, or enough pixels of it in a rectangle
// (text, a tick, a dot, an arrow).
enum class Part : std::uint8_t { kFillAt, kBorderAt, kBorderOrFillAt, kTextAt, kTextInk };

// Points are often a fraction inside an edge, such as 10.25 for a border that starts at 10. At
// rounds down after scaling, so that point is pixel 10 at scale 1 and pixel 20 at scale 2, the
// first pixel of the edge both times.
struct Probe {
  float x, y;  // canvas units
  ThemeRole role;
  Part part;
  std::optional<ThemeState> state = {};  // unset: the case's
  float width = 0, height = 0;           // kTextInk's rectangle
};

// The colours come from the dark theme whatever theme is set, so a test that changes the theme has
// to read its colours itself. A role without the colour asked for fails the test but still yields
// black, so the caller can go on.
Color Expected(ThemeRole role, Part part, ThemeState state) {
  const ThemeColors colors = TTheme::Dark().Style(role).Colors(state);
  std::optional<Color> colour;
  switch (part) {
    case Part::kFillAt:
      colour = colors.fill;
      break;
    case Part::kBorderAt:
      colour = colors.border;
      break;
    case Part::kBorderOrFillAt:
      // A role that has no border in this state shows its fill right up to the edge.
      colour = colors.border ? colors.border : colors.fill;
      break;
    case Part::kTextAt:
    case Part::kTextInk:
      colour = colors.text;
      break;
  }
  EXPECT_TRUE(colour.has_value()) << "the theme has no such colour";
  return colour.value_or(Color::Rgb(0, 0, 0));
}

// Each channel must be within the tolerance, limits included: with 2, a channel of 100 matches 102
// but not 103. Alpha is not compared.
bool Near(const Rgba& pixel, const Color& colour, int tolerance) {
  return std::abs(pixel[0] - colour.r) <= tolerance && std::abs(pixel[1] - colour.g) <= tolerance &&
         std::abs(pixel[2] - colour.b) <= tolerance;
}

std::string Show(const Rgba& p) {
  return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// ---- The gadgets, all made with the built-in look.

GadgetRef PushButton() {
  // The button covers x 10 to 90 and y 10 to 38. ButtonProbes and the focus ring's points are
  // worked out from this rectangle, so they have to change with it.
  auto button = TButton::CreateButton(10, 10, 80, 28, nullptr, nullptr);
  button->InitButton("OK", true, ButtonKind::kPush, CaptionAlign::kCentred);
  button->UseTheme();
  return button;
}

// It has the push button's rectangle, so ButtonProbes serves both.
GadgetRef SwitchButton() {
  auto button = TButton::CreateButton(10, 10, 80, 28, nullptr, nullptr);
  button->InitButton("On", true, ButtonKind::kSwitch, CaptionAlign::kCentred);
  button->UseTheme();
  return button;
}

GadgetRef RadioButton() {
  auto button = TButton::CreateButton(10, 10, 100, 24, nullptr, nullptr);
  button->InitButton("Radio", true, ButtonKind::kRadio, CaptionAlign::kLeft);
  button->UseTheme();
  return button;
}

GadgetRef Checkbox() {
  auto box = TCheckbox::CreateCheckbox(10, 10, 100, 24, nullptr, nullptr);
  box->InitCheckbox("Check");
  box->UseTheme();
  return box;
}

// With the value halfway, the knob is centred at x 60 of a slider from 10 to 110, leaving fill to
// its left and bare track to its right for SliderProbes.
GadgetRef Slider() {
  auto slider = TSlider::CreateSlider(10, 20, 100, 20, nullptr, nullptr);
  slider->InitSlider(nullptr, 0, 0, 100, 1, 50);
  slider->UseTheme();
  return slider;
}

GadgetRef SliderWithValue() {
  // The cast holds because Slider makes a TSlider. The number takes room at the right, which moves
  // the middle of the track, and the knob with it, from x 60 to 44; this is why the case has
  // probes of its own.
  auto slider = std::static_pointer_cast<TSlider>(Slider());
  slider->ShowValue();
  return slider;
}

GadgetRef ProgressBar() {
  auto bar = TProgressBar::CreateProgressBar(10, 20, 100, 12, nullptr, nullptr);
  bar->InitProgressBar(0, 100, 50);
  bar->UseTheme();
  return bar;
}

GadgetRef ScrollBar() {
  auto bar = TScrollBar::CreateScrollBar(10, 5, 12, 50, nullptr, nullptr);
  bar->InitScrollBar(true);
  bar->SetRange(200, 50);
  bar->UseTheme();
  return bar;
}

GadgetRef Dropdown() {
  auto dropdown = TDropdown::CreateDropdown(10, 10, 100, 28, nullptr, nullptr);
  dropdown->InitDropdown({"One", "Two"});
  dropdown->UseTheme();
  return dropdown;
}

// The rows start at y 8 and are 20 high, so the chosen second row is 28 to 48. The first row stays
// unchosen and can show the hover, and y 50.5 lies below both rows, on the bare list.
GadgetRef ListBox() {
  auto list = TListBox::CreateListBox(10, 5, 100, 50, nullptr, nullptr);
  list->InitListBox();
  list->SetItems({"A", "B"});
  list->Select(1);
  list->UseTheme();
  return list;
}

// ---- Putting a gadget in a state: the pointer somewhere, a press, the focus, disabling.

using Into = std::function<void(const GadgetRef&, PlacedPointer&)>;

// The lambda copies x and y because it runs after Over has returned. The pointer is placed before
// Update, since it is during Update that the gadget notices it.
Into Over(int x, int y) {
  return [x, y](const GadgetRef& gadget, PlacedPointer& pointer) {
    pointer.Place(x, y);
    gadget->Update(0);
  };
}

// The button is still held when this returns, so the gadget is drawn in mid-press. Draw lets go of
// it before the next gadget is made.
Into PressAt(int x, int y) {
  return [x, y](const GadgetRef& gadget, PlacedPointer& pointer) {
    pointer.Place(x, y);
    pointer.HoldLeftButton(true);
    gadget->Update(1);
  };
}

// Navigation is switched on as well as the focus given; Draw turns both off again. The function
// returns void because ASSERT_TRUE needs that, and a failure leaves only this function, not the
// test that called it.
void Focus(const GadgetRef& gadget, PlacedPointer& /*pointer*/) {
  KeyboardFocus().SetNavigation(true);
  ASSERT_TRUE(KeyboardFocus().SetFocus(gadget));
}

void Disable(const GadgetRef& gadget, PlacedPointer& /*pointer*/) {
  gadget->SetEnabled(0);
}

// Setting the field directly gives the checked look with the pointer still away, so no hover or
// press is mixed into it.
void SwitchOn(const GadgetRef& gadget, PlacedPointer& /*pointer*/) {
  gadget->switch_ = 1;
}

// A press that turns a checked box off shows it pressed.
void PressCheckedBox(const GadgetRef& gadget, PlacedPointer& pointer) {
  // It has to be on before the press: the same press on an unchecked box turns it on and shows
  // kChecked, which is the CheckedByAPress case.
  gadget->switch_ = 1;
  PressAt(19, 22)(gadget, pointer);
}

// A push button's switch_ flips with each press; let go and left, it looks as it did.
void PressedOnceThenLeft(const GadgetRef& gadget, PlacedPointer& pointer) {
  // The release and the move away are both seen by the one Update inside Over.
  PressAt(50, 24)(gadget, pointer);
  pointer.HoldLeftButton(false);
  Over(200, 150)(gadget, pointer);
  // A press that missed would leave the button looking normal too, and the case would then pass
  // without testing anything.
  ASSERT_EQ(gadget->switch_, 1);
}

// The type groups the cases that LookDifferTest compares, and type and name together form the
// test's name, so each pair must be unique and made of letters and digits only.
struct LookCase {
  std::string type;
  std::string name;
  GadgetRef (*make)();
  ThemeState state;
  Into into;  // null: as made
  std::vector<Probe> probes;
};

using enum ThemeRole;
using enum ThemeState;
using enum Part;

// The fill is read at x 14, left of the caption's rectangle, which runs from x 22 to 78, so no
// letter can cover the point.
std::vector<Probe> ButtonProbes(ThemeRole role = kButton) {
  return {
      {14, 24, role, kFillAt}, {50, 10.25F, role, kBorderAt}, {22, 14, role, kTextInk, {}, 56, 20}};
}

// The caption is drawn in the window's normal text colour whatever the state, except when
// disabled. That case passes {} for the caption, which means no state rather than the default
// kNormal, so Check falls back to kDisabled, here with the radio's own role.
std::vector<Probe> RadioProbes(bool dot, std::optional<ThemeState> caption = kNormal,
                               ThemeRole captionRole = kWindow) {
  std::vector<Probe> probes = {{19, 13.25F, kRadio, kBorderAt},
                               {19, 16.25F, kRadio, kFillAt},
                               {34, 10, captionRole, kTextInk, caption, 60, 24}};
  // This is the circle's centre. The fill probe at y 16.25 sits between the border and the dot, so
  // it holds with or without the dot.
  if (dot) probes.push_back({19.5F, 22, kRadio, kTextAt});
  return probes;
}

std::vector<Probe> CheckboxProbes(bool tick, std::optional<ThemeState> caption = kNormal,
                                  ThemeRole captionRole = kWindow) {
  // The fill is read at x 12.25, just left of the rectangle from x 14 in which the tick is looked
  // for, so a tick does not disturb it.
  std::vector<Probe> probes = {{19, 13.25F, kCheckbox, kBorderAt},
                               {12.25F, 17, kCheckbox, kFillAt},
                               {32, 10, captionRole, kTextInk, caption, 60, 24}};
  if (tick) probes.push_back({14, 17, kCheckbox, kTextInk, {}, 10, 10});
  return probes;
}

// From the knob's centre at 60, 30 the probes go to its upper edge, then to the track on the right
// and the filled part on the left.
std::vector<Probe> SliderProbes() {
  return {{60, 30, kKnob, kFillAt},
          {60, 22, kKnob, kBorderOrFillAt},
          {100, 30, kTrack, kFillAt},
          {25, 30, kFill, kFillAt}};
}

// The knob rests at the top of the bar, so y 13 is on it and y 45 is on the bare track below.
std::vector<Probe> ScrollProbes() {
  return {{16, 13, kKnob, kFillAt}, {12.5F, 13, kKnob, kBorderOrFillAt}, {16, 45, kTrack, kFillAt}};
}

// The last rectangle, right of the caption's, is where the arrow is looked for.
std::vector<Probe> DropdownProbes() {
  return {{14, 24, kButton, kFillAt},
          {50, 10.25F, kButton, kBorderAt},
          {22, 14, kButton, kTextInk, {}, 56, 20},
          {88, 14, kButton, kTextInk, {}, 10, 20}};
}

// An enabled list shows its chosen row in the selection's colours. A disabled one has it in the
// list's own disabled border colour, and its text is not probed.
std::vector<Probe> ListProbes(bool disabled) {
  std::vector<Probe> probes = {{80, 50.5F, kList, kFillAt},
                               {60, 5.25F, kList, kBorderAt},
                               {19, 8, kList, kTextInk, {}, 20, 20}};
  if (disabled) {
    probes.push_back({80, 38, kList, kBorderAt, kDisabled});  // the chosen row, dimmed
  } else {
    // The state is fixed at kNormal, so a focused list is still expected to show its selection in
    // the normal colours.
    probes.push_back({80, 38, kSelection, kFillAt, kNormal});
    probes.push_back({19, 28, kSelection, kTextInk, kNormal, 20, 20});
  }
  return probes;
}

// The state in each case is the theme state the drawing should use, which is not always the name
// of the case. An open dropdown uses kPressed, and a list under the pointer stays kNormal as a
// whole while only the row at y 18 takes the hover fill.
std::vector<LookCase> Cases() {
  const std::vector<Probe> list = ListProbes(false);
  std::vector<Probe> listHover = list;
  listHover.push_back({80, 18, kList, kFillAt, kHover});
  return {
      {"Push", "Normal", PushButton, kNormal, nullptr, ButtonProbes()},
      {"Push", "Hover", PushButton, kHover, Over(50, 24), ButtonProbes()},
      {"Push", "Pressed", PushButton, kPressed, PressAt(50, 24), ButtonProbes()},
      {"Push", "Focused", PushButton, kFocused, Focus, ButtonProbes()},
      {"Push", "Disabled", PushButton, kDisabled, Disable, ButtonProbes()},
      {"PushAfterAPress", "Normal", PushButton, kNormal, PressedOnceThenLeft, ButtonProbes()},
      {"Switch", "Normal", SwitchButton, kNormal, nullptr, ButtonProbes()},
      {"Switch", "Hover", SwitchButton, kHover, Over(50, 24), ButtonProbes()},
      {"Switch", "Pressed", SwitchButton, kPressed, PressAt(50, 24), ButtonProbes()},
      {"Switch", "Focused", SwitchButton, kFocused, Focus, ButtonProbes()},
      {"Switch", "Disabled", SwitchButton, kDisabled, Disable, ButtonProbes()},
      {"Switch", "Checked", SwitchButton, kChecked, SwitchOn, ButtonProbes()},
      {"Radio", "Normal", RadioButton, kNormal, nullptr, RadioProbes(false)},
      {"Radio", "Hover", RadioButton, kHover, Over(19, 22), RadioProbes(false)},
      {"Radio", "Pressed", RadioButton, kPressed, PressAt(19, 22), RadioProbes(true)},
      {"Radio", "Focused", RadioButton, kFocused, Focus, RadioProbes(false)},
      {"Radio", "Disabled", RadioButton, kDisabled, Disable, RadioProbes(false, {}, kRadio)},
      {"Radio", "Checked", RadioButton, kChecked, SwitchOn, RadioProbes(true)},
      {"Checkbox", "Normal", Checkbox, kNormal, nullptr, CheckboxProbes(false)},
      {"Checkbox", "Hover", Checkbox, kHover, Over(19, 22), CheckboxProbes(false)},
      {"Checkbox", "Pressed", Checkbox, kPressed, PressCheckedBox, CheckboxProbes(false)},
      {"Checkbox", "Focused", Checkbox, kFocused, Focus, CheckboxProbes(false)},
      {"Checkbox", "Disabled", Checkbox, kDisabled, Disable, CheckboxProbes(false, {}, kCheckbox)},
      {"Checkbox", "Checked", Checkbox, kChecked, SwitchOn, CheckboxProbes(true)},
      {"Checkbox", "CheckedByAPress", Checkbox, kChecked, PressAt(19, 22), CheckboxProbes(true)},
      {"Slider", "Normal", Slider, kNormal, nullptr, SliderProbes()},
      {"Slider", "Hover", Slider, kHover, Over(60, 30), SliderProbes()},
      {"Slider", "Pressed", Slider, kPressed, PressAt(60, 30), SliderProbes()},
      {"Slider", "Focused", Slider, kFocused, Focus, SliderProbes()},
      {"Slider", "Disabled", Slider, kDisabled, Disable, SliderProbes()},
      {"SliderValue",
       "Normal",
       SliderWithValue,
       kNormal,
       nullptr,
       {{78, 20, kWindow, kTextInk, {}, 32, 20},
        {44, 30, kKnob, kFillAt},
        {70, 30, kTrack, kFillAt}}},
      {"Progress",
       "Normal",
       ProgressBar,
       kNormal,
       nullptr,
       {{90, 26, kTrack, kFillAt}, {30, 26, kFill, kFillAt}}},
      {"Progress",
       "Disabled",
       ProgressBar,
       kDisabled,
       Disable,
       {{90, 26, kTrack, kFillAt}, {30, 26, kFill, kFillAt}}},
      {"Scroll", "Normal", ScrollBar, kNormal, nullptr, ScrollProbes()},
      {"Scroll", "Hover", ScrollBar, kHover, Over(16, 13), ScrollProbes()},
      {"Scroll", "Pressed", ScrollBar, kPressed, PressAt(16, 13), ScrollProbes()},
      {"Scroll", "Focused", ScrollBar, kFocused, Focus, ScrollProbes()},
      {"Scroll", "Disabled", ScrollBar, kDisabled, Disable, ScrollProbes()},
      {"Dropdown", "Normal", Dropdown, kNormal, nullptr, DropdownProbes()},
      {"Dropdown", "Hover", Dropdown, kHover, Over(50, 24), DropdownProbes()},
      {"Dropdown", "Open", Dropdown, kPressed, PressAt(50, 24), DropdownProbes()},
      {"Dropdown", "Focused", Dropdown, kFocused, Focus, DropdownProbes()},
      {"Dropdown", "Disabled", Dropdown, kDisabled, Disable, DropdownProbes()},
      {"List", "Normal", ListBox, kNormal, nullptr, list},
      {"List", "Hover", ListBox, kNormal, Over(80, 18), listHover},
      {"List", "Focused", ListBox, kFocused, Focus, list},
      {"List", "Disabled", ListBox, kDisabled, Disable, ListProbes(true)},
  };
}

class LookTest : public GadgetCanvasTest {
 protected:
  // The canvas is opened once for the suite and shared by its tests, so whatever a test sets on it
  // must be undone in TearDown.
  static void SetUpTestSuite() {
    GadgetCanvasTest::SetUpTestSuite();
    opened = TryOpenCanvas(kWide, kHigh, 0, 60, 0);
  }

  void TearDown() override {
    // LookScaleTest and the plain LookTest tests never ask for scale 1; they rely on the previous
    // test having dropped its logical size here.
    SetLogicalSize(0, 0);
    GadgetCanvasTest::TearDown();
  }

  // Two pixels per unit from here on.
  static void UseScale(int scale) {
    // A smaller logical size on the same canvas makes each unit cover more pixels: 120 by 80 units
    // on 240 by 160 pixels gives scale 2.
    SetLogicalSize(kWide / scale, kHigh / scale);
    ASSERT_FLOAT_EQ(CanvasScale(), static_cast<float>(scale));
    ClearCanvas();
  }

  // The gadget made afresh, put in the case's state and drawn alone on a cleared canvas.
  GadgetRef Draw(const LookCase& c) {
    // The focus and the pointer outlive a gadget, and LookDifferTest draws many gadgets in one
    // test, so both are reset before each is made.
    KeyboardFocus().Clear();
    KeyboardFocus().SetNavigation(false);
    Pointer().HoldLeftButton(false);
    // This is outside the cases' gadgets, which reach no further than x 110 and y 55. The first
    // Update thus sees a released pointer elsewhere, and a later press or hover is a change.
    Pointer().Place(200, 150);
    GadgetRef gadget = c.make();
    gadget->Update(0);
    if (c.into) c.into(gadget, Pointer());
    ClearCanvas();
    gadget->DrawGadget(0);
    return gadget;
  }

  // The point is scaled before it is rounded down, so half units count at scale 2: y 50.5 is row
  // 50 at scale 1 and row 101 at scale 2.
  static Rgba At(float x, float y, int scale) {
    return Pixel(static_cast<int>(std::floor(x * static_cast<float>(scale))),
                 static_cast<int>(std::floor(y * static_cast<float>(scale))));
  }

  // Pixels within the rectangle (units) near the colour.
  static int InkOf(const Color& colour, float x, float y, float width, float height, int scale) {
    // The rectangle is cut to whole units before scaling, so a fraction in it would be lost. At
    // scale 2, 22, 14 with size 56 by 20 is read as 112 by 40 pixels from 44, 28.
    const int left = static_cast<int>(x) * scale;
    const int top = static_cast<int>(y) * scale;
    const auto bytes = ReadCanvasPixels(left, top, static_cast<int>(width) * scale,
                                        static_cast<int>(height) * scale);
    int ink = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      // The tolerance is far wider than the 2 used for single points, so that slightly blended
      // pixels at the edges of thin strokes count too.
      ink += Near({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]}, colour, 24) ? 1 : 0;
    }
    return ink;
  }

  static void Check(const LookCase& c, int scale) {
    for (const Probe& probe : c.probes) {
      // A probe's own state wins over the case's; a caption or a selected row may keep its normal
      // colours while the rest changes.
      const ThemeState state = probe.state.value_or(c.state);
      const Color want = Expected(probe.role, probe.part, state);
      if (probe.part == kTextInk) {
        // The least number of pixels grows with the area of a unit: 3 at scale 1 and 12 at scale
        // 2.
        EXPECT_GE(InkOf(want, probe.x, probe.y, probe.width, probe.height, scale),
                  3 * scale * scale)
            << "no text or mark at " << probe.x << ", " << probe.y;
        continue;
      }
      const Rgba got = At(probe.x, probe.y, scale);
      EXPECT_TRUE(Near(got, want, 2)) << "at " << probe.x << ", " << probe.y << ": " << Show(got)
                                      << ", not " << Show({want.r, want.g, want.b, 255});
    }
  }
};

std::string CaseName(const LookCase& c) {
  return c.type + c.name;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const LookCase& c, std::ostream* out) {
  *out << CaseName(c);
}

class LookStateTest : public LookTest,
                      public ::testing::WithParamInterface<std::tuple<LookCase, int>> {};

// Each state of each type draws the theme's colours of that state where they belong.
TEST_P(LookStateTest, DrawsTheStatesColours) {
  // GetParam returns a reference, so the case and its probes are not copied here.
  const auto& [c, scale] = GetParam();
  UseScale(scale);
  const GadgetRef gadget = Draw(c);
  Check(c, scale);
}

// Every case runs at both scales, under names such as PushNormalAtScale1.
INSTANTIATE_TEST_SUITE_P(Look, LookStateTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param)) + "AtScale" +
                                  std::to_string(std::get<1>(info.param));
                         });

class LookDifferTest : public LookTest,
                       public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

// No two states of a type look alike.
TEST_P(LookDifferTest, EveryStateLooksItsOwn) {
  const auto& [type, scale] = GetParam();
  UseScale(scale);
  std::vector<std::tuple<std::vector<std::uint8_t>, ThemeState, std::string>> seen;
  for (const LookCase& c : Cases()) {
    if (c.type != type) continue;
    const GadgetRef gadget = Draw(c);
    // Reading takes real pixels, so the whole canvas is 240 by 160 at either scale.
    auto pixels = ReadCanvasPixels(0, 0, kWide, kHigh);
    for (const auto& [other, state, name] : seen) {
      // Cases that share a state may look the same: a checkbox checked by hand and one checked by
      // a press are both kChecked.
      if (state == c.state) continue;
      // Comparing inside EXPECT_FALSE keeps a failure short, with the two names and no dump of the
      // pixels.
      EXPECT_FALSE(other == pixels) << c.name << " looks as " << name << " does";
    }
    // The pixels are moved away, so this must come after the loop that compares them.
    seen.emplace_back(std::move(pixels), c.state, c.name);
  }
  // A type name that matches no case would otherwise pass with nothing compared. Progress, with
  // its normal and disabled cases, has just the two.
  EXPECT_GE(seen.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Look, LookDifferTest,
                         ::testing::Combine(::testing::Values("Push", "Switch", "Radio", "Checkbox",
                                                              "Slider", "Progress", "Scroll",
                                                              "Dropdown", "List"),
                                            ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "AtScale" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Where a type has a round edge to look at, and the colour of that edge.
struct Edge {
  std::string type;
  GadgetRef (*make)();
  float x, y, width, height;  // units
  ThemeRole role;
  Part part;
};

void PrintTo(const Edge& edge, std::ostream* out) {
  *out << edge.type;
}

class LookScaleTest : public LookTest, public ::testing::WithParamInterface<Edge> {
 protected:
  // It starts inside out, with left at 240 and right at 0, so the first inked pixel sets all four
  // sides and an empty canvas leaves left greater than right. The right and bottom sides are one
  // past the last inked pixel.
  struct Box {
    int left = kWide, top = kHigh, right = 0, bottom = 0;
  };
  // The pixels that are not the clear colour, bounded.
  static Box Inked() {
    const auto bytes = ReadCanvasPixels(0, 0, kWide, kHigh);
    Box box;
    for (int y = 0; y < kHigh; ++y) {
      for (int x = 0; x < kWide; ++x) {
        // Pixels are stored row by row, four bytes each: x 2, y 1 starts at byte 4 * (240 + 2) =
        // 968.
        const std::size_t i = 4 * (static_cast<std::size_t>(y) * kWide + x);
        if (Rgba{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]} == kClear) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }
};

// At two pixels per unit a gadget covers the same units, and its round edges are blended into
// what lies behind rather than stepped.
TEST_P(LookScaleTest, TwoPixelsPerUnitCoverTheSameAreaWithSmoothEdges) {
  const Edge& edge = GetParam();
  const LookCase drawn{edge.type, "Normal", edge.make, kNormal, nullptr, {}};
  // This first drawing is made before UseScale, at one pixel per unit, and is the measure for the
  // second.
  Draw(drawn);
  const Box one = Inked();
  ASSERT_LT(one.left, one.right) << "nothing drawn";
  UseScale(2);
  Draw(drawn);
  const Box two = Inked();
  // The slack is one real pixel, half a unit: a left side at 10 must come out between 19 and 21.
  EXPECT_NEAR(two.left, 2 * one.left, 1);
  EXPECT_NEAR(two.top, 2 * one.top, 1);
  EXPECT_NEAR(two.right, 2 * one.right, 1);
  EXPECT_NEAR(two.bottom, 2 * one.bottom, 1);

  // Blends of the edge's colour over the clear colour, each channel between the two.
  const Color full = Expected(edge.role, edge.part, kNormal);
  // The edge's rectangle is given in units and doubled to match the scale set above. The push
  // button's 4 by 4 corner at 10, 10 becomes 8 by 8 pixels at 20, 20.
  const auto bytes =
      ReadCanvasPixels(static_cast<int>(edge.x * 2), static_cast<int>(edge.y * 2),
                       static_cast<int>(edge.width * 2), static_cast<int>(edge.height * 2));
  // Either end may be the darker one, so the limits are sorted first, and one step is allowed on
  // each side for rounding.
  const auto between = [](int value, int a, int b) {
    return value >= std::min(a, b) - 1 && value <= std::max(a, b) + 1;
  };
  // A set, because it is the number of different shades that matters and not how many pixels have
  // them.
  std::set<std::tuple<int, int, int>> blends;
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const Rgba p{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    // Bare background and the full edge colour are what a stepped edge would also have, so neither
    // counts as a blend.
    if (p == kClear || Near(p, full, 1)) continue;
    if (between(p[0], kClear[0], full.r) && between(p[1], kClear[1], full.g) &&
        between(p[2], kClear[2], full.b)) {
      blends.insert({p[0], p[1], p[2]});
    }
  }
  EXPECT_GE(blends.size(), 2U) << "the round edge is not blended";
}

// Each rectangle lies on a rounded corner or end. Progress uses its right end and Scroll its
// bottom end, because the fill and the knob cover the track at the other ends.
INSTANTIATE_TEST_SUITE_P(
    Look, LookScaleTest,
    ::testing::Values(Edge{"Push", PushButton, 10, 10, 4, 4, kButton, kBorderAt},
                      Edge{"Radio", RadioButton, 10, 13, 4, 4, kRadio, kBorderAt},
                      Edge{"Checkbox", Checkbox, 10, 13, 3, 3, kCheckbox, kBorderAt},
                      Edge{"Slider", Slider, 51, 21, 4, 4, kKnob, kFillAt},
                      Edge{"Progress", ProgressBar, 107, 20, 3, 3, kTrack, kFillAt},
                      Edge{"Scroll", ScrollBar, 10, 52, 3, 3, kTrack, kFillAt},
                      Edge{"Dropdown", Dropdown, 10, 10, 4, 4, kButton, kBorderAt},
                      Edge{"List", ListBox, 10, 5, 4, 4, kList, kBorderAt}),
    [](const auto& info) { return info.param.type; });

class LookFrameTest : public LookTest, public ::testing::WithParamInterface<int> {};

// The ring around a focused gadget with the built-in look: the theme's ring colour, two units
// wide and a unit clear of the gadget, with round corners.
TEST_P(LookFrameTest, TheFocusRingIsRoundInTheRingColour) {
  const int scale = GetParam();
  UseScale(scale);
  const GadgetRef button = PushButton();
  KeyboardFocus().SetNavigation(true);
  // Both the move and the ring being shown are asserted first, so a ring missing below can only
  // come from the drawing.
  ASSERT_TRUE(KeyboardFocus().MoveFocus(false));
  ASSERT_TRUE(KeyboardFocus().RingShown());
  ClearCanvas();
  button->DrawGadget(0);
  const Color ring = Expected(kFocusRing, kBorderAt, kNormal);
  // Around a button from 10, 10 to 90, 38, a gap of one unit and a ring of two put the ring at x 7
  // to 9 and 91 to 93, and at y 7 to 9 and 39 to 41. One point is taken on each side.
  for (const auto& [x, y] : {std::pair{8.0F, 24.0F}, {50.0F, 8.0F}, {91.0F, 24.0F}, {50, 39}}) {
    EXPECT_TRUE(Near(At(x, y, scale), ring, 2)) << "no ring at " << x << ", " << y;
  }
  EXPECT_EQ(At(9.5F, 24, scale), kClear) << "the ring touches the gadget";
  // This is the outermost pixel of the ring's bounding square. At least one channel must be more
  // than 40 away from the ring's colour, so a faint blend passes and a filled corner does not.
  EXPECT_FALSE(Near(At(7.25F, 7.25F, scale), ring, 40)) << "the ring's corner is square";
  EXPECT_TRUE(Near(At(14, 24, scale), Expected(kButton, kFillAt, kFocused), 2));
}

// The open list of a dropdown with the built-in look: the list's box, and its chosen row in the
// selection's colours.
TEST_P(LookFrameTest, AnOpenDropdownListsInTheListsLook) {
  const int scale = GetParam();
  UseScale(scale);
  // It sits higher than in the other cases so that the open list, which ends at y 72, fits the 80
  // units of height at scale 2.
  auto dropdown = TDropdown::CreateDropdown(10, 2, 100, 24, nullptr, nullptr);
  dropdown->InitDropdown({"One", "Two"}, 1);
  dropdown->UseTheme();
  Pointer().Place(50, 14);
  dropdown->Update(1);
  ASSERT_TRUE(dropdown->IsOpen());
  ClearCanvas();
  dropdown->DrawGadget(0);
  // The open list belongs to the popup layer and is drawn by it, after the dropdown itself.
  PopupLayer().Draw();
  // The list from y 26, 46 high: its rows from 29, 20 high each.
  EXPECT_TRUE(Near(At(80, 59, scale), Expected(kSelection, kFillAt, kNormal), 2));
  // The first row, y 29 to 49, is not chosen and shows the list's own fill; the chosen second row
  // runs from 49 to 69.
  EXPECT_TRUE(Near(At(80, 39, scale), Expected(kList, kFillAt, kNormal), 2));
  EXPECT_TRUE(Near(At(60, 71.25F, scale), Expected(kList, kBorderAt, kNormal), 2));
  EXPECT_GE(InkOf(Expected(kSelection, kTextAt, kNormal), 19, 49, 30, 20, scale),
            3 * scale * scale);
  EXPECT_GE(InkOf(Expected(kList, kTextAt, kNormal), 19, 29, 30, 20, scale), 3 * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(Look, LookFrameTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "AtScale" + std::to_string(info.param); });

// A gadget that keeps its drawing draws anew in a new theme's colours.
TEST_F(LookTest, ATakenThemeRedrawsAKeptGadget) {
  const GadgetRef button = PushButton();
  button->DrawGadget(0);
  ShowFrame(0);
  ClearCanvas();
  button->DrawGadget(0);  // shown again from what was kept
  // The old colour has to be seen before the theme changes, or the later check would not prove
  // that anything was redrawn.
  ASSERT_TRUE(Near(At(14, 24, 1), Expected(kButton, kFillAt, kNormal), 2));
  // Nothing is called on the button itself; its next DrawGadget has to notice the new theme.
  FrameContext().SetTheme(TTheme::Light());
  ClearCanvas();
  button->DrawGadget(0);
  // Expected knows only the dark theme, so the light colours are looked up directly.
  const Color light = TTheme::Light().Style(kButton).Colors(kNormal).fill.value();
  EXPECT_TRUE(Near(At(14, 24, 1), light, 2)) << Show(At(14, 24, 1));
  EXPECT_TRUE(
      Near(At(50, 10, 1), TTheme::Light().Style(kButton).Colors(kNormal).border.value(), 2));
}

// Gadgets made as before draw the same whatever the theme.
TEST_F(LookTest, GadgetsMadeAsBeforeIgnoreTheTheme) {
  // Neither gadget here has UseTheme called on it, which is what sets them apart from those made
  // by the functions above.
  auto bar = TProgressBar::CreateProgressBar(10, 20, 100, 12, nullptr, nullptr);
  bar->InitProgressBar(0, 100, 50);
  bar->track = TBackground::OfColors(Color::Rgb(255, 0, 0));
  bar->fill = TBackground::OfColors(Color::Rgb(0, 255, 0));
  auto list = TListBox::CreateListBox(10, 40, 100, 50, nullptr, nullptr);
  list->InitListBox();
  list->SetItems({"A", "B"});
  list->Select(0);
  // Both gadgets are drawn on a cleared canvas each time, so the two pictures differ only if the
  // drawing does.
  const auto draw = [&] {
    ClearCanvas();
    bar->DrawGadget(0);
    list->DrawGadget(0);
    return ReadCanvasPixels(0, 0, kWide, kHigh);
  };
  const auto dark = draw();
  EXPECT_EQ(Pixel(90, 26), (Rgba{255, 0, 0, 255}));
  // The very corner pixel is pure fill; a rounded end would have blended it with the background.
  EXPECT_EQ(Pixel(10, 20), (Rgba{0, 255, 0, 255})) << "square, as before";
  FrameContext().SetTheme(TTheme::Light());
  EXPECT_TRUE(draw() == dark);
}

}  // namespace
}  // namespace brindlecove::testing
