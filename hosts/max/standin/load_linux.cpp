// Opening an external in the Max stand-in host on Linux: a macOS bundle (the
// folder <class>.mxo, or the Mach-O file in its Contents/MacOS), mapped by
// our own loader (macho.h) with its imports bound to this host. The only part
// of the host here that knows how an external is stored.
#include <sys/stat.h>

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

}  // namespace

Entry open_external(const char* path, std::string* why) {
    const std::string file = executable_of(path);
    macho::Image image;
    if (!macho::load(file, &image, why)) return {};
    Entry entry;
    entry.ext_main = reinterpret_cast<void (*)(void*)>(image.ext_main);
    entry.main = reinterpret_cast<main_fn>(image.main);
    if (!entry.ext_main && !entry.main) *why = file + ": exports neither _ext_main nor _main";
    return entry;
}

}  // namespace standin::core
