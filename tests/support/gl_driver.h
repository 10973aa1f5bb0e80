// Test help for processes that open a GL canvas under LeakSanitizer.
#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstddef>
#include <string_view>

namespace brindlecove::testing {

// Mesa unloads its driver when the last GL window goes, before LeakSanitizer looks at the heap;
// the driver's own allocations would then be reported from an unknown module that no
// suppression can name. Keeping the loaded driver in memory leaves them reachable.
inline void KeepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace brindlecove::testing
