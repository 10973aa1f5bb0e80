// What a gadget type's Make gives TWindow::Add: the gadget, ready, and how to place it.
#pragma once

#include <memory>
#include <string>

#include "brindlecove/gadgets/layout.h"

namespace brindlecove {

// A gadget made and initialised by its type's Make, not yet held by any container.
template <class T>
struct Made {
  std::shared_ptr<T> gadget;
  std::string caption;  // shown beside the gadget in a row of its own; empty: none
  LayoutItem item;      // how the window's layout places the gadget (or its row)
};

}  // namespace brindlecove
