// The one-line forms: Make for each type, and TWindow::Add placing what it made, captions in rows
// of their own, with the theme's sizes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/checkbox.h"
#include "brindlecove/gadgets/choice.h"
#include "brindlecove/gadgets/dropdown.h"
#include "brindlecove/gadgets/focus.h"
#include "brindlecove/gadgets/frame_context.h"
#include "brindlecove/gadgets/label.h"
#include "brindlecove/gadgets/list_box.h"
#include "brindlecove/gadgets/panel.h"
#include "brindlecove/gadgets/progress_bar.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/text_field.h"
#include "brindlecove/gadgets/window.h"
#include "tests/gadgets/window_frame_test.h"

namespace brindlecove {
namespace {

// The recording platform's font: 8 pixels a character, lines of 16. The theme's sizes are all
// different, so that one taken for another shows.
class MadeTest : public WindowFrameTest {
 protected:
  void SetUp() override {
    WindowFrameTest::SetUp();
    TTheme theme = TTheme::Dark();
    theme.spacing = 5;
    theme.captionWidth = 70;
    theme.rowHeight = 30;
    theme.Style(ThemeRole::kWindow).padding = {7, 9, 11, 13};
    FrameContext().SetTheme(theme);
    window = TWindow::CreateWindow(10, 20, 400, 500, nullptr, nullptr);
  }
};

LayoutBox Box(const TGadget& gadget) {
  return {gadget.pos.x, gadget.pos.y, gadget.size.x, gadget.size.y};
}

TEST_F(MadeTest, AWindowWithoutALayoutGetsTheThemesColumn) {
  ASSERT_EQ(window->Layout(), nullptr);
  TLabel& first = window->Add<TLabel>("First");
  TLabel& second = window->Add<TLabel>("Second line");
  ASSERT_NE(window->Layout(), nullptr);
  const LayoutSettings& settings = window->Layout()->settings;
  EXPECT_EQ(settings.kind, LayoutKind::kColumn);
  EXPECT_FLOAT_EQ(settings.spacing, 5);
  EXPECT_EQ(settings.padding, (LayoutPadding{7, 9, 11, 13}));

  Frame();
  // A label measures as its text, so it keeps its own height rather than the row height.
  EXPECT_EQ(Box(first), (LayoutBox{17, 29, 40, 16}));
  EXPECT_EQ(Box(second), (LayoutBox{17, 50, 88, 16}));
  EXPECT_TRUE(first.Themed());
  EXPECT_EQ(first.parent.lock(), window);
}

// Add answers the gadget it added, so a window made without a list gets one to hold it.
TEST_F(MadeTest, AWindowWithoutAListGetsOne) {
  auto bare = std::make_shared<TWindow>();
  TButton& button = bare->Add<TButton>("OK");
  ASSERT_NE(bare->gadgets, nullptr);
  EXPECT_EQ(bare->gadgets->At(0).get(), &button);
  const TPanel& row = bare->AddRow();
  ASSERT_EQ(bare->gadgets->Count(), 2U);
  EXPECT_EQ(bare->gadgets->At(1).get(), &row);
}

TEST_F(MadeTest, AWindowsOwnLayoutIsKept) {
  window->SetLayout(TLayout::CreateRow(3));
  TButton& ok = window->Add<TButton>("OK");
  TButton& cancel = window->Add<TButton>("Cancel");
  EXPECT_EQ(window->Layout()->settings.kind, LayoutKind::kRow);
  Frame();
  EXPECT_FLOAT_EQ(cancel.pos.x, ok.pos.x + ok.size.x + 3);
  EXPECT_FLOAT_EQ(ok.pos.y, cancel.pos.y);
}

// The caption's label takes at least captionWidth, the gadget the rest of the row, and gadgets
// with no height of their own the row height, centred across the row.
TEST_F(MadeTest, ACaptionMakesARowOfALabelAndTheGadget) {
  TSlider& slider = window->Add<TSlider>("Volume", 0, 100);
  TCheckbox& box = window->Add<TCheckbox>("Mute");
  Frame();

  const std::shared_ptr<TGadget> rowGadget = slider.parent.lock();
  ASSERT_NE(rowGadget, window);
  auto row = std::dynamic_pointer_cast<TPanel>(rowGadget);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->Themed());
  EXPECT_EQ(row->transparent, 1);
  EXPECT_EQ(row->parent.lock(), window);
  ASSERT_NE(row->Layout(), nullptr);
  EXPECT_EQ(row->Layout()->settings.kind, LayoutKind::kRow);
  ASSERT_EQ(row->gadgets->Count(), 2U);
  auto label = std::dynamic_pointer_cast<TLabel>(row->gadgets->At(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "Volume");
  EXPECT_TRUE(label->Themed());

  EXPECT_EQ(Box(*row), (LayoutBox{17, 29, 382, 30}));
  EXPECT_EQ(Box(*label), (LayoutBox{17, 36, 70, 16}));
  EXPECT_EQ(Box(slider), (LayoutBox{92, 29, 307, 30}));
  EXPECT_TRUE(slider.Themed());
  // The checkbox draws its own caption, so it has no row and sits in the column.
  EXPECT_EQ(box.parent.lock(), window);
  EXPECT_FLOAT_EQ(box.pos.y, 29 + 30 + 5);
}

TEST_F(MadeTest, TheTooltipOfAGadgetInARowShows) {
  TSlider& slider = window->Add<TSlider>("Volume", 0, 100);
  slider.SetTooltip("Loud");
  Frame();
  auto row = std::dynamic_pointer_cast<TWindow>(slider.parent.lock());
  ASSERT_NE(row, nullptr);
  platform.SetPointer(static_cast<int>(slider.pos.x + 5), static_cast<int>(slider.pos.y + 5));
  for (int frame = 0; frame <= row->tooltipDelay; ++frame) Frame();
  EXPECT_EQ(row->TooltipGadget().get(), &slider);
}

TEST_F(MadeTest, ALongCaptionWidensItsLabel) {
  TTextField& field = window->Add<TTextField>("A rather long caption");  // 21 characters
  Frame();
  EXPECT_FLOAT_EQ(field.pos.x, 17 + 168 + 5);
}

TEST_F(MadeTest, ARowPlacesWhatIsAddedLeftToRight) {
  window->Add<TLabel>("Above");
  TPanel& row = window->AddRow();
  TButton& ok = row.Add<TButton>("OK");
  TButton& cancel = row.Add<TButton>("Cancel");
  Frame();
  EXPECT_TRUE(row.Themed());
  EXPECT_EQ(row.transparent, 1);
  EXPECT_EQ(ok.parent.lock().get(), &row);
  EXPECT_FLOAT_EQ(row.pos.y, 29 + 16 + 5);
  EXPECT_FLOAT_EQ(ok.pos.x, 17);
  EXPECT_FLOAT_EQ(cancel.pos.x, ok.pos.x + ok.size.x + 5);
  EXPECT_FLOAT_EQ(ok.pos.y, cancel.pos.y);
}

TEST_F(MadeTest, MakeInitialisesAsAProgramWouldByHand) {
  const Made<TSlider> slider = TSlider::Make("Gain", 0, 10, 42, 0.5);
  EXPECT_EQ(slider.caption, "Gain");
  EXPECT_DOUBLE_EQ(slider.gadget->value, 10);  // clamped
  EXPECT_DOUBLE_EQ(slider.gadget->step, 0.5);
  EXPECT_EQ(slider.gadget->vertical, 0);
  EXPECT_EQ(slider.gadget->parent.lock(), nullptr);

  const Made<TDropdown> dropdown = TDropdown::Make("Size", {"S", "M", "L"}, 1);
  EXPECT_EQ(dropdown.gadget->ChosenText(), "M");
  EXPECT_EQ(dropdown.caption, "Size");
  EXPECT_FALSE(TDropdown::Make("Size", {"S"}, -1).gadget->Chosen().has_value());

  const Made<TChoice> choice = TChoice::Make("Mode", {"Easy", "Hard"}, 1);
  EXPECT_EQ(choice.gadget->Chosen(), 1);
  EXPECT_EQ(choice.gadget->OptionCount(), 2U);

  const Made<TTextField> field = TTextField::Make("Name", "Ada");
  EXPECT_EQ(field.gadget->Text(), "Ada");
  const std::string longText(TTextField::kMadeMaxLength + 10, 'x');
  EXPECT_EQ(TTextField::Make("Long", longText).gadget->Text(), longText);

  const Made<TCheckbox> box = TCheckbox::Make("On", true);
  EXPECT_TRUE(box.caption.empty());
  EXPECT_EQ(box.gadget->Caption(), "On");
  EXPECT_EQ(box.gadget->switch_, 1);

  const Made<TProgressBar> bar = TProgressBar::Make("Load", 5, 2);
  EXPECT_DOUBLE_EQ(bar.gadget->minValue, 2);
  EXPECT_DOUBLE_EQ(bar.gadget->value, 2);

  const Made<TListBox> list = TListBox::Make({"a", "b"});
  EXPECT_EQ(list.gadget->ItemCount(), 2U);
  EXPECT_GT(list.gadget->rowHeight, 0);

  EXPECT_EQ(TButton::Make("Go", ButtonKind::kSwitch).gadget->typ, TButton::Kind::kSwitch);
  EXPECT_EQ(TLabel::Make("Hi").gadget->Text(), "Hi");
  const Made<TPanel> panel = TPanel::Make("Group");
  EXPECT_EQ(panel.gadget->Title(), "Group");
  EXPECT_GT(panel.gadget->titleHeight, 0);
  EXPECT_EQ(TPanel::Make().gadget->titleHeight, 0);
}

// Each type added in one line takes the pointer in the window as one made by hand does.
struct AddedCase {
  const char* name;
  // Adds the gadget and answers the one to press.
  std::function<TGadget&(TWindow&)> add;
  // Presses it, in the test's frames, and checks what the press did.
  std::function<void(MadeTest&, TGadget&)> press;
};

void ExpectOneClick(MadeTest& test, TGadget& gadget) {
  int clicks = 0;
  gadget.OnClick = [&clicks](TGadget& /*gadget*/) { return ++clicks; };
  test.PressCentre(gadget);
  EXPECT_EQ(clicks, 1);
}

// Names the case in gtest's messages.
void PrintTo(const AddedCase& c, std::ostream* out) {
  *out << c.name;
}

const AddedCase kAddedCases[] = {
    {"Button", [](TWindow& w) -> TGadget& { return w.Add<TButton>("Go"); }, ExpectOneClick},
    {"Label", [](TWindow& w) -> TGadget& { return w.Add<TLabel>("Text"); }, ExpectOneClick},
    {"ProgressBar", [](TWindow& w) -> TGadget& { return w.Add<TProgressBar>("Load"); },
     ExpectOneClick},
    {"Checkbox", [](TWindow& w) -> TGadget& { return w.Add<TCheckbox>("Sound"); },
     [](MadeTest& t, TGadget& g) {
       t.PressAt(g.pos.x + 2, g.pos.y + g.size.y / 2);
       EXPECT_EQ(g.switch_, 1);
     }},
    {"Slider", [](TWindow& w) -> TGadget& { return w.Add<TSlider>("Level", 0, 100); },
     [](MadeTest& t, TGadget& g) {
       t.PressCentre(g);
       EXPECT_DOUBLE_EQ(static_cast<TSlider&>(g).value, 10);  // a page towards the pointer
     }},
    {"TextField", [](TWindow& w) -> TGadget& { return w.Add<TTextField>("Name", "Ad"); },
     [](MadeTest& t, TGadget& g) {
       t.PressCentre(g);
       EXPECT_EQ(KeyboardFocus().Focused().get(), &g);
       t.Platform().StageText("a");
       t.Frame();
       EXPECT_EQ(static_cast<TTextField&>(g).Text(), "Ada");
     }},
    {"Dropdown",
     [](TWindow& w) -> TGadget& {
       return w.Add<TDropdown>("Size", {"S", "M", "L"});
     },
     [](MadeTest& t, TGadget& g) {
       auto& dropdown = static_cast<TDropdown&>(g);
       t.PressCentre(g);
       ASSERT_TRUE(dropdown.IsOpen());
       const std::shared_ptr<TListBox> list = dropdown.List();
       const GadgetRect rows = list->RowsRect();
       t.PressAt(rows.x + 4, rows.y + list->rowHeight * 2.5F);
       EXPECT_EQ(dropdown.ChosenText(), "L");
       EXPECT_FALSE(dropdown.IsOpen());
     }},
    {"Choice",
     [](TWindow& w) -> TGadget& {
       return w.Add<TChoice>("Mode", {"A", "B"});
     },
     [](MadeTest& t, TGadget& g) {
       auto& choice = static_cast<TChoice&>(g);
       t.PressCentre(*choice.OptionButton(1));
       EXPECT_EQ(choice.Chosen(), 1);
     }},
    {"ListBox",
     [](TWindow& w) -> TGadget& {
       return w.Add<TListBox>({"one", "two"});
     },
     [](MadeTest& t, TGadget& g) {
       auto& list = static_cast<TListBox&>(g);
       EXPECT_FLOAT_EQ(list.size.x, 382);  // across the whole column
       const GadgetRect rows = list.RowsRect();
       t.PressAt(rows.x + 4, rows.y + list.rowHeight * 1.5F);
       EXPECT_EQ(list.Selected(), 1U);
     }},
    {"Panel", [](TWindow& w) -> TGadget& { return w.Add<TPanel>("Group").Add<TButton>("In"); },
     [](MadeTest& t, TGadget& g) {
       const auto panel = std::dynamic_pointer_cast<TPanel>(g.parent.lock());
       ASSERT_NE(panel, nullptr);
       const GadgetRect inside = panel->Inside();
       EXPECT_GE(g.pos.y, panel->pos.y + panel->titleHeight);
       EXPECT_GE(g.pos.y, inside.y);
       EXPECT_LE(g.pos.y + g.size.y, inside.y + inside.height);
       ExpectOneClick(t, g);
     }},
};

class MadeAddTest : public MadeTest, public ::testing::WithParamInterface<AddedCase> {};

TEST_P(MadeAddTest, EachTypeAddedInOneLineWorksInTheLayout) {
  window->Add<TLabel>("Above");  // so that nothing lies at the window's corner by chance
  TGadget& gadget = GetParam().add(*window);
  Frame();
  Frame();
  EXPECT_TRUE(gadget.Themed());
  EXPECT_GT(gadget.size.x, 0);
  EXPECT_GT(gadget.size.y, 0);
  EXPECT_GE(gadget.pos.y, 29 + 16 + 5);
  GetParam().press(*this, gadget);
}

INSTANTIATE_TEST_SUITE_P(Made, MadeAddTest, ::testing::ValuesIn(kAddedCases),
                         [](const ::testing::TestParamInfo<AddedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MadeTest, GadgetsWithNoHeightOfTheirOwnGetTheRowHeight) {
  TProgressBar& bar = window->Add<TProgressBar>("");
  TButton& button = window->Add<TButton>("OK");
  Frame();
  EXPECT_FLOAT_EQ(bar.size.y, 30);
  // A themed button is at least a row high and three rows wide, however short its caption.
  EXPECT_FLOAT_EQ(button.size.y, 30);
  EXPECT_GE(button.size.x, 90);
}

}  // namespace
}  // namespace brindlecove
