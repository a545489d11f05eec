// A loader of macOS Mach-O bundles for the Max stand-in host on Linux: it
// takes the slice of this machine's architecture, maps it, applies its rebases
// and binds (lazy ones at once, so the stub helper never runs), binds every
// import to this host's Max names or a short table of C and C++ runtime names,
// and runs its initialisers. Anything it does not handle fails the load with a
// clear reason, as dyld would fail it: another file type, a missing slice,
// chained fixups, an unknown import, a bind or rebase outside the image.
#pragma once

#include <string>

namespace standin::macho {

struct Image {
    void* ext_main = nullptr;  // the addresses of _ext_main and _main, when exported
    void* main = nullptr;
};

// Maps the bundle at `file` for good (an external is never unloaded); false
// with the reason in *why.
bool load(const std::string& file, Image* out, std::string* why);

}  // namespace standin::macho
