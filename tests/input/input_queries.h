// The polled-input queries of input.h, each asked as a program asks it, for tests that go through
// them all.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "brindlecove/platform/input.h"

namespace brindlecove {

struct InputQuery {
  const char* name;
  void (*ask)();
};
inline void PrintTo(const InputQuery& query, std::ostream* out) {
  *out << query.name;
}
inline std::string InputQueryName(const ::testing::TestParamInfo<InputQuery>& info) {
  return info.param.name;
}

// The queries that answer from the window's events.
inline std::vector<InputQuery> EventQueries() {
  return {{"KeyHeld", [] { (void)KeyHeld(kKeyEscape); }},
          {"KeyPresses", [] { (void)KeyPresses(kKeyEscape); }},
          {"ShortcutPresses", [] { (void)ShortcutPresses(KeyLetter('V'), KeyModifiers::kCtrl); }},
          {"CloseRequested", [] { (void)CloseRequested(); }},
          {"ButtonPresses", [] { (void)ButtonPresses(1); }},
          {"ButtonHeld", [] { (void)ButtonHeld(1); }},
          {"WheelSteps", [] { (void)WheelSteps(); }},
          {"PointerX", [] { (void)PointerX(); }},
          {"PointerY", [] { (void)PointerY(); }},
          {"NextTypedChar", [] { (void)NextTypedChar(); }},
          {"FlushKeyboard", [] { FlushKeyboard(); }}};
}

// Every query: those above, the system pointer and the clipboard.
inline std::vector<InputQuery> AllQueries() {
  std::vector<InputQuery> all = EventQueries();
  all.insert(all.end(), {{"HideSystemPointer", [] { HideSystemPointer(); }},
                         {"ClipboardText", [] { (void)ClipboardText(); }},
                         {"SetClipboardText", [] { SetClipboardText(u"kept"); }}});
  return all;
}

}  // namespace brindlecove
