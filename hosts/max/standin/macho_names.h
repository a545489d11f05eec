// The names a macOS external may import and what the Mach-O loader binds each
// to: this host's own names and the C and C++ runtimes' (macho_darwin.h).
// resolve() belongs to the host that links the loader: macho_names.cpp is
// the Max stand-in's (Max's names), tests/pd/standin/macho_pd.cpp the Pd
// one's (the names of hosts/pd/pd.def); register_thread_locals() is
// macho_darwin.cpp's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin::macho {

// The address `symbol` (a Darwin name, with its leading underscore) is bound
// to when imported from `library` (an install name, "" for a flat lookup);
// null with the reason in *problem when the name is not one an external may
// import, comes from another library than the one offering it, or has nothing
// behind it here.
void* resolve(const char* symbol, const char* library, std::string* problem);

// Thread-local variables. An image's first values are registered once and
// get a key; a descriptor (thunk, key, offset) then yields, through the thunk
// __tlv_bootstrap is bound to, this thread's copy, made at the first access.
std::uint64_t register_thread_locals(std::vector<std::uint8_t> first_values);

}  // namespace standin::macho
