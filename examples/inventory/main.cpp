// inventory: choosing from many. A list of 10,000 items with a filter field and a category
// dropdown at the bottom edge (its list opens upwards), a Discard button that asks for
// confirmation in a modal dialog, and a second tab whose long character form scrolls. What the
// user does is printed, one line each, and with --print-layout where the gadgets are after every
// change. Escape (with no popup open) or closing the window ends it.
#include <brindlecove/gadgets/button.h>
#include <brindlecove/gadgets/checkbox.h>
#include <brindlecove/gadgets/dialog.h>
#include <brindlecove/gadgets/dropdown.h>
#include <brindlecove/gadgets/focus.h>
#include <brindlecove/gadgets/input.h>
#include <brindlecove/gadgets/label.h>
#include <brindlecove/gadgets/layout.h>
#include <brindlecove/gadgets/list_box.h>
#include <brindlecove/gadgets/panel.h>
#include <brindlecove/gadgets/popup_layer.h>
#include <brindlecove/gadgets/scroll_area.h>
#include <brindlecove/gadgets/slider.h>
#include <brindlecove/gadgets/tabs.h>
#include <brindlecove/gadgets/toolkit.h>
#include <brindlecove/platform/canvas.h>
#include <brindlecove/platform/image.h>
#include <brindlecove/platform/input.h>
#include <brindlecove/platform/skin_folder.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace brindlecove;

namespace {

constexpr Color kScreen = Color::Rgb(24, 30, 40);
constexpr Color kPage = Color::Rgb(44, 56, 76);
constexpr Color kValue = Color::Rgb(255, 220, 120);
constexpr std::size_t kItemCount = 10000;

// LoadSkin fills this by position, so the order of the fields must match the order of its loads.
struct Skin {
  ImageRef push, field, track, knob, check;
};

Skin LoadSkin(const std::string& folder) {
  return {LoadImageStrip(folder + "/buttons/button2.png", 100, 20, 0, 3, kImageAutoFlags),
          LoadImage(folder + "/input.png", kImageAutoFlags),
          LoadImage(folder + "/buttons/slider.png", kImageAutoFlags),
          LoadImage(folder + "/buttons/sliderButton.png", kImageAutoFlags),
          LoadImageStrip(folder + "/buttons/switch.png", 13, 13, 0, 3, kImageAutoFlags)};
}

struct Category {
  const char* name;
  std::vector<std::string_view> kinds;  // empty: every kind
};

const std::array<std::string_view, 8> kKinds = {"Sword",  "Bow",    "Shield", "Helmet",
                                                "Potion", "Scroll", "Ring",   "Amulet"};
const std::array<std::string_view, 6> kMakes = {"Rusty",  "Fine",     "Ancient",
                                                "Cursed", "Gleaming", "Humble"};
// The order here is the order in the dropdown, and the chosen index is used directly on this
// table. "All" must stay first, because the dropdown starts at 0 and Refill falls back to 0. The
// kinds must be spelt as in kKinds, since they are compared as whole strings.
const std::vector<Category> kCategories = {{"All", {}},
                                           {"Weapons", {"Sword", "Bow"}},
                                           {"Armour", {"Shield", "Helmet"}},
                                           {"Potions", {"Potion"}},
                                           {"Scrolls", {"Scroll"}},
                                           {"Trinkets", {"Ring", "Amulet"}}};

struct Item {
  std::string name;
  // Points at a literal in kKinds and not into name, so it stays valid when items are moved or
  // erased.
  std::string_view kind;
};

// The same 10,000 items at every start: "Cursed Ring #00042".
std::vector<Item> MakeItems() {
  std::vector<Item> items;
  items.reserve(kItemCount);
  for (std::size_t number = 1; number <= kItemCount; ++number) {
    // Stepping by 7 through 8 kinds meets each one before repeating, so 10,000 items hold 1,250 of
    // each kind. Number 2 gives 14 % 8 = 6, a Ring, and 10 / 3 = 3, Cursed: "Cursed Ring #00002".
    const std::string_view kind = kKinds[(number * 7) % kKinds.size()];
    const std::string_view make = kMakes[(number * 5 / 3) % kMakes.size()];
    // Five digits and the ending null take 6 bytes; kItemCount, the largest number, has exactly
    // five digits.
    char serial[8];
    std::snprintf(serial, sizeof serial, "%05zu", number);
    items.push_back({std::string(make) + " " + std::string(kind) + " #" + serial, kind});
  }
  return items;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
  // negative values, which a plain char above 127 may become.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::shared_ptr<TLabel> Label(std::string_view text) {
  // The width of 0 is a placeholder: callers give the label its width through the LayoutItem they
  // add it with.
  auto label = TLabel::CreateLabel(0, 0, 0, 16, nullptr, nullptr);
  label->InitLabel(text, LabelAlign::kLeft, LabelVAlign::kMiddle);
  return label;
}

// A panel that draws nothing and lines its gadgets up in a row, centred across.
std::shared_ptr<TPanel> Row(float spacing) {
  auto row = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  auto layout = TLayout::CreateRow(spacing);
  layout->settings.itemAlign = LayoutAlign::kCentre;
  row->SetLayout(std::move(layout));
  return row;
}

// Returns the bare layout and not a panel, so that it can be set on panels made elsewhere, such as
// the pages that AddTab returns.
std::unique_ptr<TLayout> Column(float spacing, float padding) {
  auto column = TLayout::CreateColumn(spacing);
  column->settings.padding = LayoutPadding::All(padding);
  column->settings.itemAlign = LayoutAlign::kFill;
  return column;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Output to a pipe is buffered in blocks, so without the flush a program reading these lines
  // would get them late.
  std::fflush(stdout);
}

// The state shared by the builders, the callbacks and the main loop. Callbacks capture it by
// reference, so it must stay at one address while gadgets can still call them. A list row is
// reached in two steps: row r shows items[shown[r]].
struct Screen {
  std::shared_ptr<TPanel> root;
  std::shared_ptr<TTabs> tabs;
  std::shared_ptr<TInput> filter;
  std::shared_ptr<TLabel> count;
  std::shared_ptr<TListBox> list;
  std::shared_ptr<TDropdown> category;
  std::shared_ptr<TButton> discard;
  std::shared_ptr<TScrollArea> form;
  std::vector<std::pair<std::string, std::shared_ptr<TGadget>>> named;  // for --print-layout

  std::vector<Item> items = MakeItems();
  std::vector<std::size_t> shown;  // the items that the list shows, by index into items
  // The filter text at the main loop's last look; a difference from the field is how an edit is
  // noticed.
  std::string lastFilter;
  // Stays set after the dialog closes, so test IsOpen as well as the pointer.
  std::shared_ptr<TDialog> dialog;
};

// The list again, from the filter's text and the chosen category.
void Refill(Screen& screen) {
  // Both sides are lowered, so the match ignores case. An empty needle is found in every name, so
  // an empty filter lets the category alone decide.
  const std::string needle = Lower(screen.filter->Text());
  // With nothing chosen this falls back to index 0, "All", whose empty kinds list accepts every
  // item.
  const Category& category = kCategories[screen.category->Chosen().value_or(0)];
  screen.shown.clear();
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < screen.items.size(); ++at) {
    const Item& item = screen.items[at];
    const bool ofKind = category.kinds.empty() ||
                        std::ranges::find(category.kinds, item.kind) != category.kinds.end();
    // The kind is tested first, which spares lowering names the category has already ruled out.
    // "Weapons" with an empty filter leaves 2 x 1,250 = 2,500 of the first 10,000 items.
    if (!ofKind || Lower(item.name).find(needle) == std::string::npos) continue;
    // shown and texts grow together, which keeps list row r and shown[r] on the same item. Adding
    // to one without the other would make Discard act on the wrong item.
    screen.shown.push_back(at);
    texts.push_back(item.name);
  }
  screen.list->SetItems(texts);
  screen.count->SetText(std::to_string(texts.size()) + " items");
  Say("items " + std::to_string(texts.size()));
}

// Creates the filter, count, list and category that Refill reads, so it must run before the first
// Refill. The list takes the height left between the top and bottom rows.
void AddInventoryPage(Screen& screen, const Skin& skin) {
  auto page = screen.tabs->AddTab("Inventory");
  page->SetLayout(Column(8, 10));

  auto top = Row(10);
  screen.filter = TInput::CreateInput(0, 0, 200, 24, skin.field, nullptr);
  screen.filter->InitInput(24, 1);
  screen.count = Label("");
  screen.count->color = kValue;
  top->AddToLayout(Label("Filter"), LayoutItem{.minWidth = 70});
  top->AddToLayout(screen.filter, LayoutItem{.weight = 1});
  // A fixed width keeps the filter field from changing size as the number of items gains or loses
  // digits.
  top->AddToLayout(screen.count, LayoutItem{.fixedWidth = 100});
  page->AddToLayout(top);

  screen.list = TListBox::CreateListBox(0, 0, 200, 200, nullptr, nullptr);
  screen.list->InitListBox(ListSelection::kSingle, 20);
  screen.list->OnSelect = [&screen](TGadget&) {
    // Selected may hold no row, so it is tested before use. The number printed is the row in the
    // filtered list, not the index into items.
    if (const auto at = screen.list->Selected()) {
      Say("select " + std::to_string(*at) + " " + screen.list->ItemText(*at));
    }
    return 0;
  };
  screen.list->ScrollBar()->OnScroll = [&screen](TGadget&) {
    Say("list-scroll " + std::to_string(static_cast<int>(screen.list->ScrollOffset())));
    return 0;
  };
  page->AddToLayout(screen.list, LayoutItem{.weight = 1});

  auto bottom = Row(10);
  screen.category = TDropdown::CreateDropdown(0, 0, 160, 24, skin.push, nullptr);
  std::vector<std::string> names;
  names.reserve(kCategories.size());
  // Names are added in table order, so that the index from Chosen fits kCategories without a
  // lookup.
  for (const Category& category : kCategories) names.emplace_back(category.name);
  screen.category->InitDropdown(names, 0);
  screen.category->OnChange = [&screen](TGadget&) {
    Say("category " + screen.category->ChosenText());
    // A category change refills at once from here, while typing in the filter is picked up by the
    // main loop.
    Refill(screen);
    return 0;
  };
  // Its OnClick is set in main, where the skin that the dialog needs lives as long as the screen.
  screen.discard = TButton::CreateButton(0, 0, 96, 24, skin.push, nullptr);
  screen.discard->InitButton("Discard", true, ButtonKind::kPush, CaptionAlign::kCentred);
  bottom->AddToLayout(Label("Category"), LayoutItem{.minWidth = 70});
  bottom->AddToLayout(screen.category, LayoutItem{.fixedWidth = 160});
  // A null gadget is a gap; its weight takes up the spare width and pushes Discard to the far end
  // of the row.
  bottom->AddToLayout(nullptr, LayoutItem{.weight = 1});
  bottom->AddToLayout(screen.discard, LayoutItem{.minWidth = 96});
  page->AddToLayout(bottom, LayoutItem{.align = ItemAlign::kFill});
  screen.named.insert(screen.named.end(), {{"filter", screen.filter},
                                           {"list", screen.list},
                                           {"list-bar", screen.list->ScrollBar()},
                                           {"category", screen.category},
                                           {"discard", screen.discard}});
}

// One row of the long form: its name, then a slider, a checkbox or a field.
void AddFormRow(TPanel& form, int row, const Skin& skin) {
  static const std::array<const char*, 8> kStats = {"Strength", "Agility", "Stamina", "Wisdom",
                                                    "Charm",    "Luck",    "Focus",   "Resolve"};
  auto line = Row(10);
  // The stat names repeat every 8 rows with a rising number: row 9 is "Agility 2". The 8 in the
  // division must stay equal to the size of kStats.
  const std::string name =
      std::string(kStats[row % kStats.size()]) + " " + std::to_string(row / 8 + 1);
  line->AddToLayout(Label(name), LayoutItem{.minWidth = 110});
  // Every fourth row is a checkbox: rows 3, 7, 11 and so on. The flag is true for the "Wisdom"
  // rows (3, 11, 19, 27) and false for the "Resolve" rows (7, 15, 23, 31).
  if (row % 4 == 3) {
    auto box = TCheckbox::CreateCheckbox(0, 0, 0, 0, skin.check, nullptr);
    box->InitCheckbox("Trained", row % 8 == 3);
    line->AddToLayout(box);
  } else {
    auto slider = TSlider::CreateSlider(0, 0, 240, 8, skin.track, nullptr);
    // The last argument runs from 5 to 15, inside the 0 to 20 given before it; row 12 gives 6.
    slider->InitSlider(skin.knob, 0, 0, 20, 1, 5 + row % 11);
    line->AddToLayout(slider, LayoutItem{.weight = 1, .minHeight = 20});
  }
  form.AddToLayout(line);
}

// Builds a column of a name row and 32 stat rows, then hands it to a scroll area that fills the
// page. Screen keeps the scroll area but not the gadgets inside the form, so the rest of the
// program does not read their values.
void AddCharacterPage(Screen& screen, const Skin& skin) {
  auto page = screen.tabs->AddTab("Character");
  page->SetLayout(Column(8, 10));
  screen.form = TScrollArea::CreateScrollArea(0, 0, 200, 200, nullptr, nullptr);
  auto form = TPanel::CreatePanel(0, 0, 0, 0, nullptr, nullptr);
  form->SetLayout(Column(10, 12));
  auto name = TInput::CreateInput(0, 0, 200, 24, skin.field, nullptr);
  name->InitInput(20, 1);
  name->SetText("Ada");
  auto nameRow = Row(10);
  nameRow->AddToLayout(Label("Name"), LayoutItem{.minWidth = 110});
  nameRow->AddToLayout(name, LayoutItem{.weight = 1});
  form->AddToLayout(nameRow);
  // 32 rows are four rounds of the eight stats, numbered 1 to 4.
  for (int row = 0; row < 32; ++row) AddFormRow(*form, row, skin);
  screen.form->SetContent(form);
  screen.form->VerticalBar()->OnScroll = [&screen](TGadget&) {
    Say("form-scroll " + std::to_string(static_cast<int>(screen.form->ScrollOffset().y)));
    return 0;
  };
  page->AddToLayout(screen.form, LayoutItem{.weight = 1});
  screen.named.insert(screen.named.end(),
                      {{"form", screen.form}, {"form-bar", screen.form->VerticalBar()}});
}

// The order matters: the tabs must exist before the pages are added to them, and both pages before
// the loop that colours them. Refill comes last because it uses gadgets from the inventory page.
void BuildScreen(Screen& screen, const Skin& skin) {
  // Takes its size from the canvas, so the canvas must be open by now; the main loop passes on
  // later changes of size.
  screen.root = TPanel::CreatePanel(0, 0, static_cast<float>(CanvasWidth()),
                                    static_cast<float>(CanvasHeight()), nullptr, nullptr);
  screen.root->background.fill = kScreen;
  screen.root->SetLayout(Column(0, 12));
  screen.tabs = TTabs::CreateTabs(0, 0, 200, 200, nullptr, nullptr);
  screen.tabs->OnChange = [&screen](TGadget&) {
    Say("tab " + std::to_string(screen.tabs->ActiveTab()));
    return 0;
  };
  AddInventoryPage(screen, skin);
  AddCharacterPage(screen, skin);
  for (std::size_t at = 0; at < screen.tabs->TabCount(); ++at) {
    screen.tabs->Page(at)->background.fill = kPage;
  }
  screen.root->AddToLayout(screen.tabs, LayoutItem{.weight = 1});
  // Goes in at the front, so that the layout report lists the tabs before the gadgets on their
  // pages.
  screen.named.insert(screen.named.begin(), {"tabs", screen.tabs});
  Refill(screen);
}

// Asks before the selected item goes; the answer is printed.
void ConfirmDiscard(Screen& screen, const Skin& skin) {
  const auto at = screen.list->Selected();
  if (!at) return;
  // The row is turned into an index into items now, so a refill while the dialog is open cannot
  // change which item the answer is about. The index holds because items are erased nowhere but in
  // the answer below.
  const std::size_t item = screen.shown[*at];
  // A copy, because the callback runs after this function has returned and prints the name once
  // the item itself is gone.
  const std::string name = screen.items[item].name;
  Say("dialog open");
  screen.dialog = OpenMessageDialog(
      "Discard", "Throw away " + name + "? It cannot be undone.", skin.push,
      [&screen, item, name](TDialog&, int button) {
        Say("dialog closed " + std::to_string(button));
        // Any answer other than OK keeps the item, so a new button would also mean "keep" until it
        // is handled here.
        if (button != kDialogOk) {
          Say("kept " + name);
          return;
        }
        // Erasing moves each later item down by one: after item 4 goes, the old item 5 is at 4.
        // The indices in shown are then stale, so Refill must follow before a row is used again.
        screen.items.erase(screen.items.begin() + static_cast<std::ptrdiff_t>(item));
        Say("discarded " + name);
        Refill(screen);
      });
}

// Where the named gadgets are, when that changed since the last report.
void ReportLayout(const Screen& screen, std::string& last) {
  // The whole report is built as text and compared with the last one. Positions are rounded to
  // whole units first, so a shift that does not alter a rounded number prints nothing.
  std::string layout =
      "layout " + std::to_string(CanvasWidth()) + " " + std::to_string(CanvasHeight()) + "\n";
  char line[128];
  for (const auto& [name, gadget] : screen.named) {
    std::snprintf(line, sizeof line, "%s %.0f %.0f %.0f %.0f\n", name.c_str(), gadget->pos.x,
                  gadget->pos.y, gadget->size.x, gadget->size.y);
    layout += line;
  }
  // "end" closes the block, so a reader knows the report is complete without counting gadgets.
  std::snprintf(line, sizeof line, "row %.0f\nend\n", screen.list->rowHeight);
  layout += line;
  if (layout == last) return;
  last = layout;
  std::printf("%s", layout.c_str());
  std::fflush(stdout);
}

// Where the open dialog's buttons are, once it has been laid out.
void ReportDialog(const Screen& screen, bool& reported) {
  if (!screen.dialog || !screen.dialog->IsOpen()) {
    // Cleared while no dialog is open, so that the next one is reported afresh.
    reported = false;
    return;
  }
  if (reported) return;
  // Both buttons are checked before either is printed, so a report is never half written. A button
  // that is missing or still has no width puts it off to a later frame.
  for (int at = 0; at < 2; ++at) {
    const auto button = screen.dialog->Button(at);
    if (!button || button->size.x <= 0) return;
  }
  for (int at = 0; at < 2; ++at) {
    const TButton& button = *screen.dialog->Button(at);
    // Prints the centre of the button, the point to click: a button at x 300 that is 80 wide gives
    // 340.
    std::printf("dialog-button %d %.0f %.0f\n", at, button.pos.x + button.size.x / 2,
                button.pos.y + button.size.y / 2);
  }
  std::fflush(stdout);
  reported = true;
}

// Called each frame, but prints only when the state flips; wasOpen carries the state from one call
// to the next.
void ReportDropdown(const Screen& screen, bool& wasOpen) {
  const bool open = screen.category->IsOpen();
  if (open == wasOpen) return;
  wasOpen = open;
  if (!open) {
    Say("dropdown closed");
    return;
  }
  // Reached only while the dropdown is open. The list's own rectangle is printed because its place
  // cannot be told from the closed dropdown.
  const TListBox& list = *screen.category->List();
  std::printf("dropdown open %.0f %.0f %.0f %.0f\n", list.pos.x, list.pos.y, list.size.x,
              list.size.y);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // The option counts only as the first argument.
  const bool printLayout = argc > 1 && std::string_view(argv[1]) == "--print-layout";
  StartPlatform(argc, argv);
  StartToolkit();
  SetWindowTitle("inventory");
  SetCanvasMinimumSize(560, 420);
  OpenCanvas(800, 600, 0, 60, kCanvasResizable);
  SetMaskColor(255, 0, 255);  // before loading: magenta pixels of the skin become transparent
  const std::string folder = FindSkinFolder(BRINDLECOVE_GFX_DIR);
  if (folder.empty()) {
    std::fprintf(stderr, "inventory: no skin found; set BRINDLECOVE_GFX_DIR to its folder\n");
    return 1;
  }
  // Callbacks hold references to both skin and screen. They live in main until it returns, and
  // skin is declared first so that it is destroyed last.
  const Skin skin = LoadSkin(folder);
  Screen screen;
  BuildScreen(screen, skin);
  screen.discard->OnClick = [&screen, &skin](TGadget&) {
    ConfirmDiscard(screen, skin);
    return 0;
  };

  // Starts empty, so the first report always differs from it and is printed.
  std::string layout;
  bool dropdownOpen = false;
  bool dialogReported = false;
  while (CloseRequested() == 0) {
    ClearCanvas();
    if (CanvasResized()) {
      // Comes before Update, so that input in this frame meets gadgets that already have the new
      // size.
      screen.root->Resize(static_cast<float>(CanvasWidth()), static_cast<float>(CanvasHeight()));
    }
    // Runs before the Escape test below, since the gadgets must have had their chance at the key
    // before TookKey can answer for this frame.
    screen.root->Update(ButtonPresses(1));
    // Escape closes an open dropdown or dialog first; the toolkit says so. Else it ends the
    // program.
    if (KeyPresses(kKeyEscape) > 0 && !KeyboardFocus().TookKey()) break;
    // Compared each frame, but the list is rebuilt only after an edit, because Refill goes through
    // every item. It happens before Draw, so the new list shows in the same frame.
    if (screen.filter->Text() != screen.lastFilter) {
      screen.lastFilter = screen.filter->Text();
      Refill(screen);
    }
    // The reports follow Update and any refill, so they describe the state that this frame is
    // about to draw.
    ReportDropdown(screen, dropdownOpen);
    ReportDialog(screen, dialogReported);
    if (printLayout) ReportLayout(screen, layout);
    screen.root->Draw();
    ShowFrame(-1);
  }
  EndToolkit();
  return 0;
}
