// The Mach-O loader (macho.h).
#include "hosts/max/standin/macho.h"

namespace standin::macho {

bool load(const std::string& file, Image*, std::string* why) {
    *why = file + ": the Mach-O loader is not built yet";
    return false;
}

}  // namespace standin::macho
