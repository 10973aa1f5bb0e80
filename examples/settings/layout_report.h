// For the settings example's check: with --print-layout, where each named gadget is, printed
// whenever a layout moved something. Gadgets are named by what they show, in lower case with
// dashes: a panel by its title, a captioned gadget by its caption, a button or checkbox by its
// own; a slider that shows its value is two boxes, NAME and NAME-value.
#pragma once

#include <brindlecove/gadgets.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace brindlecove {

class LayoutReport {
 public:
  LayoutReport(int argc, char** argv)
      : on_(argc > 1 && std::string_view(argv[1]) == "--print-layout") {}

  void Print(const TWindow& root) {
    if (!on_) return;
    std::string report =
        "layout " + std::to_string(CanvasWidth()) + " " + std::to_string(CanvasHeight()) + "\n";
    Walk(root, {}, report);
    report += "end\n";
    if (report == printed_) return;
    printed_ = report;
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
  }

 private:
  static std::string Named(std::string_view text) {
    std::string name(text);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
      return c == ' ' ? '-' : static_cast<char>(std::tolower(c));
    });
    return name;
  }

  static void Line(std::string& report, const std::string& name, float x, float y, float w,
                   float h) {
    char line[160];
    std::snprintf(line, sizeof line, "%s %.0f %.0f %.0f %.0f\n", name.c_str(), x, y, w, h);
    report += line;
  }

  // caption: that of the row the gadgets sit in, when a label captions it.
  static void Walk(const TWindow& window, const std::string& caption, std::string& report) {
    std::string rowCaption;
    for (const auto& gadget : *window.gadgets) {
      if (const auto* label = dynamic_cast<const TLabel*>(gadget.get())) rowCaption = label->Text();
    }
    for (const auto& gadget : *window.gadgets) {
      if (!gadget) continue;  // a layout's gap
      const TGadget& g = *gadget;
      std::string name = Named(rowCaption.empty() ? caption : rowCaption);
      if (const auto* button = dynamic_cast<const TButton*>(&g)) name = Named(button->Caption());
      if (const auto* box = dynamic_cast<const TCheckbox*>(&g)) name = Named(box->Caption());
      const auto* panel = dynamic_cast<const TPanel*>(&g);
      if (panel != nullptr && !panel->Title().empty()) name = Named(panel->Title());
      if (dynamic_cast<const TLabel*>(&g) != nullptr) continue;
      if (const auto* slider = dynamic_cast<const TSlider*>(&g);
          slider && slider->ValueWidth() > 0) {
        const float track = g.size.x - slider->ValueWidth();
        Line(report, name, g.pos.x, g.pos.y, track, g.size.y);
        Line(report, name + "-value", g.pos.x + track, g.pos.y, slider->ValueWidth(), g.size.y);
      } else if (!name.empty() && (panel == nullptr || !panel->Title().empty())) {
        Line(report, name, g.pos.x, g.pos.y, g.size.x, g.size.y);
      }
      if (const auto* inner = dynamic_cast<const TWindow*>(&g); inner && inner->gadgets) {
        Walk(*inner, name, report);
      }
    }
  }

  bool on_;
  std::string printed_;
};

}  // namespace brindlecove
