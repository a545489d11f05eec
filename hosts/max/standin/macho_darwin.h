// Darwin's C and C++ runtime for the Mach-O loader, whichever host it serves:
// what a name of libSystem or libc++ (hosts/max/darwin's lists) is bound to
// in this process, the thread-local variables' support, and on arm64 the
// means to read arguments passed the Apple way to a variadic function.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>

namespace standin::macho {

// A name of a loader's table and what the name is bound to.
struct Bound {
    const char* name;
    void* to;
};

// A function as a table's address.
template <class F>
void* address(F* f) {
    return reinterpret_cast<void*>(f);
}

// The entry of `table` for `name`, or null.
template <std::size_t N>
const Bound* bound_named(const Bound (&table)[N], const char* name) {
    for (const Bound& b : table)
        if (std::strcmp(b.name, name) == 0) return &b;
    return nullptr;
}

// The address the Darwin name `symbol` (with its leading underscore) of the C
// or C++ runtime is bound to: a shim where Darwin's differs from Linux's,
// else this process's function of the name less its underscore; null if
// there is none. (The loader's resolve() has already checked the name is
// one an external may import.)
void* darwin_runtime(const char* symbol);

#if defined(__aarch64__)
// ---- Apple's arm64 variadic calls: every variadic argument in an 8-byte
// stack slot from the caller's sp on. An entry (TK_ENTRY) moves that address into
// the register after the named arguments and branches to the shim, which
// reads the slots through an AAPCS64 va_list whose register areas are spent.
struct Aapcs64VaList {
    void* stack;
    void* gr_top;
    void* vr_top;
    int gr_offs;
    int vr_offs;
};
static_assert(sizeof(Aapcs64VaList) == sizeof(va_list));
#define TK_VA_FROM(ap, slots)                           \
    va_list ap;                                         \
    {                                                   \
        Aapcs64VaList v{slots, nullptr, nullptr, 0, 0}; \
        std::memcpy(&ap, &v, sizeof ap);                \
    }

#define TK_ENTRY(name, reg)                    \
    ".globl " #name                            \
    "_entry\n"                                 \
    ".type " #name "_entry, %function\n" #name \
    "_entry:\n"                                \
    "    mov " #reg                            \
    ", sp\n"                                   \
    "    b " #name "_apple\n"
#endif

}  // namespace standin::macho
