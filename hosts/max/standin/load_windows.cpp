// Opening a Windows external in the Max stand-in host: LoadLibrary, then its
// `main`. The only part of the host that knows how an external is stored.
#include <windows.h>

#include "hosts/max/standin/state.h"

namespace standin::core {

Entry open_external(const char* path, std::string* why) {
    HMODULE m = LoadLibraryA(path);
    if (!m) {
        *why = "LoadLibrary failed, error " + std::to_string(GetLastError());
        return {};
    }
    Entry entry;
    entry.main = reinterpret_cast<main_fn>(reinterpret_cast<void*>(GetProcAddress(m, "main")));
    if (!entry.main) *why = "no main";
    return entry;
}

}  // namespace standin::core
