// A loader of macOS Mach-O bundles for a stand-in host on Linux (the Max one,
// and the Pd one of the tests): it takes the slice of this machine's
// architecture, maps it, applies its rebases and binds (lazy ones at once, so
// the stub helper never runs), binds every import through resolve()
// (macho_names.h: the host's names, or the C and C++ runtime names of
// macho_darwin.h), and runs its initialisers. Anything it does not handle fails the load with a
// clear reason, as dyld would fail it: another file type, a missing slice,
// chained fixups, an unknown import, a bind or rebase outside the image.
#pragma once

#include <string>

namespace standin::macho {

struct Image {
    void* ext_main = nullptr;  // the addresses of _ext_main and _main, when exported
    void* main = nullptr;
    void* entry = nullptr;  // the address of the export load() was asked for, when exported
};

// Maps the bundle at `file` for good (an external is never unloaded); false
// with the reason in *why. `entry`, if given, is the (Darwin) name of another
// export to find, as a Pd external's setup function.
bool load(const std::string& file, Image* out, std::string* why, const char* entry = nullptr);

}  // namespace standin::macho
