// Opening an external in the Max stand-in host on Linux: a macOS bundle (the
// folder <class>.mxo, or the Mach-O file in its Contents/MacOS), mapped by
// our own loader (macho.h) with its imports bound to this host; or an external
// built for this machine (<class>.so, an ELF shared object on the same adapter
// and the LP64 layout), opened with dlopen, its imports bound to this host's
// exported names, so that the sanitizers see it as they see the host. The only
// part of the host here that knows how an external is stored.
#include <dlfcn.h>
#include <sys/stat.h>

#include <fstream>

#include "hosts/max/standin/macho.h"
#include "hosts/max/standin/state.h"

namespace standin::core {

namespace {

// The executable of a bundle folder: Contents/MacOS/<the folder's name less .mxo>.
std::string executable_of(std::string path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return path;
    while (!path.empty() && path.back() == '/') path.pop_back();
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mxo") == 0)
        name.resize(name.size() - 4);
    return path + "/Contents/MacOS/" + name;
}

bool is_elf(const std::string& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(magic, 4) && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' &&
           magic[3] == 'F';
}

// Stays open: the class's code lives as long as the host.
Entry open_elf(const std::string& file, std::string* why) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = dlerror();
        *why = e ? e : "dlopen failed";
        return {};
    }
    Entry entry;
    entry.ext_main = reinterpret_cast<void (*)(void*)>(dlsym(handle, "ext_main"));
    entry.main = reinterpret_cast<main_fn>(dlsym(handle, "main"));
    if (!entry.ext_main && !entry.main) *why = file + ": exports neither ext_main nor main";
    return entry;
}

}  // namespace

Entry open_external(const char* path, std::string* why) {
    const std::string file = executable_of(path);
    if (is_elf(file)) return open_elf(file, why);
    macho::Image image;
    if (!macho::load(file, &image, why)) return {};
    Entry entry;
    entry.ext_main = reinterpret_cast<void (*)(void*)>(image.ext_main);
    entry.main = reinterpret_cast<main_fn>(image.main);
    if (!entry.ext_main && !entry.main) *why = file + ": exports neither _ext_main nor _main";
    return entry;
}

}  // namespace standin::core
