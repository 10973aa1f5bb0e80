// Two-way bindings: a change the program makes shows at the next update without a callback; a
// change the user makes is in the variable before the callback runs. And the slider's value text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/choice.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/window_frame_test.h"

namespace brindlecove {
namespace {

using BindingTest = WindowFrameTest;

// Lets variables of different types be compared as strings: a double of 0.25 gives "0.25" and a
// bool gives "1" or "0".
template <class T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// One bound gadget: its variable and what it shows, both as text, and what the change callback
// found in the variable each time it ran.
struct Bound {
  std::function<std::string()> variable;
  std::function<std::string()> shown;
  std::function<void()> programChange;
  std::string programShows;  // what the gadget shows after programChange and an update
  std::function<void(BindingTest&)> userChange;  // unset: the gadget never writes
  std::string userShows;
  std::vector<std::string> seenByCallback;
};

// A case holds a function and no gadget, since the window exists only while a test runs; every
// call to make adds a fresh gadget to that window.
struct BindingCase {
  const char* name;
  std::string shownAtFirst;  // by Bind at once, before any update
  std::function<std::shared_ptr<Bound>(TWindow&)> make;
};

// The callback records the variable as it finds it.
void Watch(TSignal& signal, const std::shared_ptr<Bound>& bound) {
  // The signal belongs to a gadget in the fixture's window, which outlives the test's own Bound.
  // The weak pointer keeps the callback from holding Bound alive, and the callback does nothing
  // once it is gone.
  signal.Connect([weak = std::weak_ptr<Bound>(bound)](TGadget& /*gadget*/) {
    if (const auto b = weak.lock()) b->seenByCallback.push_back(b->variable());
    return 0;
  });
}

// Names the case in gtest's messages.
void PrintTo(const BindingCase& c, std::ostream* out) {
  *out << c.name;
}

const BindingCase kCases[] = {
    {"Slider", "25",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       // The slider is bound to this double itself, and the functions stored in Bound are what
       // keep it alive. The test must therefore hold on to Bound for as long as it runs frames;
       // the other cases depend on the same thing.
       auto value = std::make_shared<double>(25);
       TSlider& slider = w.Add<TSlider>("Level", 0, 100).Bind(*value);
       Watch(slider.OnChange, bound);
       bound->variable = [value] { return Text(*value); };
       bound->shown = [&slider] { return Text(slider.value); };
       bound->programChange = [value] { *value = 140; };  // out of range: shown at the end
       bound->programShows = "100";
       bound->userChange = [&slider](BindingTest& t) {
         // Two pixels in from the left edge is left of the knob, which the program's change has
         // put at the far right. The press takes off one page, a tenth of the range here: 100 - 10
         // = 90.
         t.PressAt(slider.pos.x + 2, slider.pos.y + slider.size.y / 2);  // a page down
       };
       bound->userShows = "90";
       return bound;
     }},
    {"Checkbox", "1",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       auto checked = std::make_shared<bool>(true);
       TCheckbox& box = w.Add<TCheckbox>("Sound").Bind(*checked);
       // The box reports the user's change through OnClick, so this is the signal to watch here.
       Watch(box.OnClick, bound);
       bound->variable = [checked] { return Text(*checked); };
       bound->shown = [&box] { return Text(static_cast<int>(box.switch_)); };
       bound->programChange = [checked] { *checked = false; };
       bound->programShows = "0";
       // The program's change has cleared the box by now, so a press turns it on again and "1" is
       // expected.
       bound->userChange = [&box](BindingTest& t) {
         t.PressAt(box.pos.x + 2, box.pos.y + box.size.y / 2);
       };
       bound->userShows = "1";
       return bound;
     }},
    {"TextField", "Ada",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       auto text = std::make_shared<std::string>("Ada");
       TTextField& field = w.Add<TTextField>("Name").Bind(*text);
       Watch(field.OnChange, bound);
       bound->variable = [text] { return *text; };
       bound->shown = [&field] { return field.Text(); };
       // The last two bytes are one accented letter in UTF-8, which must come through whole while
       // the newline is dropped.
       bound->programChange = [text] { *text = "Grace\nHopper \xC3\xA9"; };  // one line kept
       bound->programShows = "GraceHopper \xC3\xA9";
       // Staged text arrives with the next frame and goes to the field that the press gave the
       // focus. The expected text has the mark last, so the press must leave the caret at the end.
       bound->userChange = [&field](BindingTest& t) {
         t.PressCentre(field);
         t.Platform().StageText("!");
         t.Frame();
       };
       bound->userShows = "GraceHopper \xC3\xA9!";
       return bound;
     }},
    {"Choice", "2",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       auto index = std::make_shared<int>(2);
       TChoice& choice = w.Add<TChoice>("Mode", {"A", "B", "C"}).Bind(*index);
       Watch(choice.OnChange, bound);
       bound->variable = [index] { return Text(*index); };
       bound->shown = [&choice] { return Text(choice.Chosen()); };
       bound->programChange = [index] { *index = 0; };
       bound->programShows = "0";
       bound->userChange = [&choice](BindingTest& t) { t.PressCentre(*choice.OptionButton(1)); };
       bound->userShows = "1";
       return bound;
     }},
    {"Dropdown", "L",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       auto index = std::make_shared<int>(2);
       TDropdown& dropdown = w.Add<TDropdown>("Size", {"S", "M", "L"}).Bind(*index);
       Watch(dropdown.OnChange, bound);
       bound->variable = [index] { return Text(*index); };
       bound->shown = [&dropdown] { return dropdown.ChosenText(); };
       bound->programChange = [index] { *index = 0; };
       bound->programShows = "S";
       // The first press opens the list, so its rows are looked up after that. One and a half row
       // heights down is the middle of the second row: with rows of 20 pixels, y is 30, inside 20
       // to 40, which picks index 1, "M".
       bound->userChange = [&dropdown](BindingTest& t) {
         t.PressCentre(dropdown);
         const std::shared_ptr<TListBox> list = dropdown.List();
         const GadgetRect rows = list->RowsRect();
         t.PressAt(rows.x + 4, rows.y + list->rowHeight * 1.5F);
       };
       bound->userShows = "M";
       return bound;
     }},
    {"ProgressBar", "0.25",
     [](TWindow& w) {
       auto bound = std::make_shared<Bound>();
       auto value = std::make_shared<double>(0.25);
       // Has no Watch and no userChange, so seenByCallback stays empty and Writing leaves this
       // case out.
       TProgressBar& bar = w.Add<TProgressBar>("Load").Bind(*value);
       bound->variable = [value] { return Text(*value); };
       bound->shown = [&bar] { return Text(bar.value); };
       bound->programChange = [value] { *value = 0.75; };
       bound->programShows = "0.75";
       return bound;
     }},
};

class BindingCaseTest : public BindingTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(BindingCaseTest, BindShowsTheVariableAtOnce) {
  const std::shared_ptr<Bound> bound = GetParam().make(*window);
  // No frame has run yet, so the value shown can only have come from Bind.
  EXPECT_EQ(bound->shown(), GetParam().shownAtFirst);
}

TEST_P(BindingCaseTest, AChangeByTheProgramShowsAtTheNextUpdateWithoutACallback) {
  const std::shared_ptr<Bound> bound = GetParam().make(*window);
  // Lets the gadget go through an update with the first value, so that the next frame has a real
  // change to find.
  Frame();
  bound->programChange();
  Frame();
  EXPECT_EQ(bound->shown(), bound->programShows);
  // Taking over the variable must not look like a change by the user, or a callback that writes
  // the variable could set off another round.
  EXPECT_TRUE(bound->seenByCallback.empty());
  Frame();
  EXPECT_EQ(bound->shown(), bound->programShows);  // taken once, not fought over
  EXPECT_TRUE(bound->seenByCallback.empty());
}

INSTANTIATE_TEST_SUITE_P(Bind, BindingCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BindingCase>& info) {
                           // gtest builds the test's name from this, so the names in kCases must
                           // be unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

// The cases whose gadget the user changes.
std::vector<BindingCase> Writing() {
  // Chosen by name: if the bar's entry were renamed here or in the table, it would slip in and
  // fail at the check for userChange.
  std::vector<BindingCase> writing;
  for (const BindingCase& binding : kCases) {
    if (std::string(binding.name) != "ProgressBar") writing.push_back(binding);
  }
  return writing;
}

// A suite of its own, because the values given to a suite apply to all its TEST_P tests; in
// BindingCaseTest the user test would also run for the progress bar.
class WritingCaseTest : public BindingCaseTest {};

TEST_P(WritingCaseTest, AChangeByTheUserIsInTheVariableBeforeTheCallbackRuns) {
  const std::shared_ptr<Bound> bound = GetParam().make(*window);
  ASSERT_TRUE(bound->userChange);
  Frame();
  // Has to come before the user's change, as userShows is worked out from the state this leaves:
  // the slider's 90 is one page below 100.
  bound->programChange();
  Frame();
  bound->userChange(*this);
  EXPECT_EQ(bound->shown(), bound->userShows);
  // Exactly one call: none for the program's change before it, and no second one for the same user
  // action.
  ASSERT_EQ(bound->seenByCallback.size(), 1U);
  // Had the gadget called back first and written afterwards, the recorded text would be the old
  // value and differ from the variable now.
  EXPECT_EQ(bound->seenByCallback[0], bound->variable());
  Frame();
  EXPECT_EQ(bound->shown(), bound->userShows);  // the variable agrees, so nothing is taken back
  EXPECT_EQ(bound->seenByCallback.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Bind, WritingCaseTest, ::testing::ValuesIn(Writing()),
                         [](const ::testing::TestParamInfo<BindingCase>& info) {
                           return std::string(info.param.name);
                         });

// A bar never writes: what code sets is replaced by the variable at the next update.
TEST_F(BindingTest, ABoundBarFollowsTheVariableAlone) {
  // Being const, the variable can be bound only if Bind takes it for reading alone.
  const double load = 0.5;
  TProgressBar& bar = window->Add<TProgressBar>("Load").Bind(load);
  bar.SetValue(0.9);
  Frame();
  EXPECT_DOUBLE_EQ(bar.value, 0.5);
}

TEST_F(BindingTest, WhatAGadgetCannotHoldIsWrittenBack) {
  double level = -5;
  TSlider& slider = window->Add<TSlider>("Level", 0, 10, 0, 2).Bind(level);
  // -5 is below the minimum, and the corrected 0 is in the variable as soon as Bind returns,
  // without a frame.
  EXPECT_DOUBLE_EQ(level, 0);
  level = 7.1;
  Frame();
  // With steps of 2 from 0, 7.1 lies 3.55 steps up and goes to the fourth, 8, which is then
  // written back to the variable.
  EXPECT_DOUBLE_EQ(slider.value, 8);
  EXPECT_DOUBLE_EQ(level, 8);

  int index = 5;
  TChoice& choice = window->Add<TChoice>("Mode", {"A", "B"}, 1).Bind(index);
  // Index 5 names none of the two options; the gadget shows option 1 and the variable is corrected
  // to match.
  EXPECT_EQ(choice.Chosen(), 1);
  EXPECT_EQ(index, 1);

  int none = 0;
  TDropdown& empty = window->Add<TDropdown>("Empty", std::vector<std::string>{}).Bind(none);
  EXPECT_FALSE(empty.Chosen().has_value());
  // With no items even 0 is out of range, and -1 in the variable stands for nothing chosen.
  EXPECT_EQ(none, -1);
}

TEST_F(BindingTest, AChangeByCodeWritesTheVariableToo) {
  double level = 0;
  int setTo = -1;
  TSlider& slider = window->Add<TSlider>("Level", 0, 10).Bind(level);
  // Records the variable as it is inside the callback. setTo starts at -1, so a callback that
  // never ran, or one that ran before the variable was written and saw 0, fails the check.
  slider.OnChange = [&](TGadget& /*gadget*/) { return setTo = static_cast<int>(level); };
  slider.SetValue(4);
  EXPECT_EQ(setTo, 4);

  int mode = 0;
  TChoice& choice = window->Add<TChoice>("Mode", {"A", "B"}).Bind(mode);
  choice.Choose(1);
  EXPECT_EQ(mode, 1);
}

TEST_F(BindingTest, TheSliderTakesTheKeysIntoTheVariable) {
  KeyboardFocus().SetNavigation(true);
  double level = 5;
  TSlider& slider = window->Add<TSlider>("Level", 0, 10, 0, 1).Bind(level);
  Frame();
  // The key goes to the gadget with the focus, so if this failed the check below would say nothing
  // about the binding.
  ASSERT_TRUE(KeyboardFocus().SetFocus(slider.shared_from_this()));
  platform.StageKey(kKeyRight);
  Frame();
  // One press moves by the step of 1, from 5 to 6.
  EXPECT_DOUBLE_EQ(level, 6);
}

// The default format: whole numbers for whole steps or a range of 10 or more, else two decimals.
struct ValueTextCase {
  double minimum;
  double maximum;
  double step;
  double value;
  const char* text;
};

TEST_F(BindingTest, TheSlidersValueTextFollowsItsRangeAndStep) {
  // Ranges of 9 and 10 sit on either side of the limit: 4.5 gives "4.50" in the first and "4" in
  // the second, where the half goes to the even digit. Small negative values must not show as
  // "-0.00" or "-0". The last case stands at its maximum of 3, though steps of 2 from 0 do not
  // land there.
  const ValueTextCase cases[] = {
      {0, 1, 0, 0.5, "0.50"},     {0, 100, 0, 42.4, "42"}, {0, 5, 1, 3, "3"},
      {0, 5, 0.5, 2.5, "2.50"},   {0, 9, 0, 4.5, "4.50"},  {0, 10, 0, 4.5, "4"},
      {-1, 1, 0, -0.001, "0.00"}, {-20, 0, 0, -0.4, "0"},  {0, 3, 2, 3, "3"},
  };
  for (const ValueTextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " by " << c.step);
    TSlider& slider = window->Add<TSlider>("", c.minimum, c.maximum, c.value, c.step);
    // Until ShowValue is called there is no text and no room is set aside for it.
    EXPECT_EQ(slider.ValueText(), "");
    EXPECT_FLOAT_EQ(slider.ValueWidth(), 0);
    slider.ShowValue();
    EXPECT_EQ(slider.ValueText(), c.text);
  }
}

TEST_F(BindingTest, TheValueTextKeepsItsRoomAndTheKnobRunsLeftOfIt) {
  TTheme theme = TTheme::Dark();
  // Set here so that the widths expected below do not depend on the theme's own spacing.
  theme.spacing = 6;
  FrameContext().SetTheme(theme);
  TSlider& slider = window->Add<TSlider>("", 0, 1000, 1000).ShowValue();
  Frame();
  Frame();
  // "1000" is the wider end: 4 characters of 8 pixels, and the spacing.
  EXPECT_FLOAT_EQ(slider.ValueWidth(), 32 + 6);
  // 38 is the room for the text: 32 pixels of characters and 6 of spacing.
  const float trackEnd = slider.pos.x + slider.size.x - 38;
  EXPECT_FLOAT_EQ(slider.KnobPos().x + slider.knobSize.x, trackEnd);
  // ValueAt goes by the knob's centre, so the maximum is reached half a knob before the end of the
  // track.
  EXPECT_DOUBLE_EQ(slider.ValueAt(trackEnd - slider.knobSize.x / 2, slider.pos.y), 1000);

  // A press on the text is no press on the track.
  slider.SetValue(0);
  PressAt(trackEnd + 10, slider.pos.y + slider.size.y / 2);
  EXPECT_DOUBLE_EQ(slider.value, 0);
  // With the knob back at 0 this point is on the track to its right, so the press adds one page.
  PressAt(trackEnd - 10, slider.pos.y + slider.size.y / 2);
  EXPECT_DOUBLE_EQ(slider.value, slider.page);

  slider.ShowValue([](double v) { return "x" + std::to_string(static_cast<int>(v)); });
  // The slider stands at one page, 100. The room is measured from the wider end of the range and
  // not from the current text, so the track does not change its length as the value moves.
  EXPECT_EQ(slider.ValueText(), "x100");
  EXPECT_FLOAT_EQ(slider.ValueWidth(), 40 + 6);  // "x1000"
}

TEST_F(BindingTest, AThemedSliderWithoutAKnobPictureDragsItsKnob) {
  double level = 0;
  TSlider& slider = window->Add<TSlider>("", 0, 100).Bind(level);
  Frame();
  ASSERT_GT(slider.knobSize.x, 0);
  EXPECT_LE(slider.knobSize.x, TSlider::kThemedKnobSide);
  const Vector2 knob = slider.KnobPos();
  // Two pixels inside the knob's corner, so that the press takes hold of the knob and does not
  // page along the track.
  platform.SetPointer(static_cast<int>(knob.x + 2), static_cast<int>(knob.y + 2));
  platform.HoldLeftButton(true);
  // The press needs a frame of its own before the pointer moves, or the slider would first see the
  // button down at the far end.
  Frame(1);
  platform.SetPointer(static_cast<int>(slider.pos.x + slider.size.x), static_cast<int>(knob.y));
  Frame();
  // The pointer ends at the slider's right edge, further than the knob's centre can go, and the
  // value stops at the maximum.
  EXPECT_DOUBLE_EQ(level, 100);
}

}  // namespace
}  // namespace brindlecove
