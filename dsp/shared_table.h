// Read-only tables computed once per plug-in and shared by all its instances,
// as a host shares its cosine table: a patch of a hundred oscillators then
// reads one table, not a hundred copies of it. Only for tables that depend on
// their size alone; a table an instance's messages change stays its own.
#pragma once

#include <cstddef>
#include <span>

#include "frame/frame.h"

namespace tk {

// The table of `Size` floats filled by `Fill`, held while any instance holds
// it: acquire() in the constructor (null when the memory cannot be had),
// release() in the destructor of every instance whose acquire() succeeded.
// The memory comes from the host's allocator, taken by the first instance and
// given back by the last.
template <std::size_t Size, void (*Fill)(std::span<float>)>
struct SharedTable {
    static inline float* table = nullptr;
    static inline long holders = 0;

    static const float* acquire() {
        if (holders == 0) {
            table = new_array<float>(Size);
            if (!table) return nullptr;
            Fill({table, Size});
        }
        ++holders;
        return table;
    }
    static void release() {
        if (holders > 0 && --holders == 0) free_array(table, Size);
    }
};

}  // namespace tk
