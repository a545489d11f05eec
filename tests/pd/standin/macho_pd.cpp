// What the Mach-O loader binds a macOS Pd external's imports to in the Pd
// stand-in (macho_names.h): Pd's operations, by flat lookup, to the stand-in's
// (pd_standin.cpp), the C and C++ runtimes' names from libSystem and libc++ as
// for the Max stand-in (macho_darwin.h). The lists are the ones the externals
// were linked against: hosts/pd/pd.def and hosts/max/darwin/*.txt.
#define PD_INTERNAL
#include <m_pd.h>
// after m_pd.h; these two have no C++ guard of their own
extern "C" {
#include <m_imp.h>
// after m_imp.h
#include <g_canvas.h>
}

#include <cstdarg>
#include <cstring>
#include <string>

#include "hosts/max/standin/macho_darwin.h"
#include "hosts/max/standin/macho_names.h"

namespace standin::macho {

namespace {

// {"_post", address(&post)}, ... for every name of pd.def
const Bound pd_names[] = {
#include "macho_pd_names.inc"
};

enum class Library { libsystem, libcxx };
struct Allowed {
    const char* name;
    Library library;
};
constexpr Allowed runtime_names[] = {
#include "macho_pd_runtime.inc"
};

#if defined(__aarch64__)
// Pd's variadic operations that read their arguments, called the Apple arm64
// way (every variadic argument in a stack slot, macho_darwin.h). The others
// (class_new, class_addmethod, dsp_add) take nothing from their variadic part
// in the stand-in, and their named arguments are in registers either way.
extern "C" {
void standin_vpost(int error, const char* fmt, va_list ap);
void tk_pdpost_apple(const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    standin_vpost(0, fmt, ap);
}
void tk_pderror_apple(const void*, const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    standin_vpost(1, fmt, ap);
}
void tk_pdpost_entry();
void tk_pderror_entry();
}
asm(".text\n.p2align 2\n" TK_ENTRY(tk_pdpost, x1) TK_ENTRY(tk_pderror, x2));
#endif

// The address a Pd name is bound to: the stand-in's function, but for the
// variadic ones on arm64.
void* pd_address(const Bound& p) {
#if defined(__aarch64__)
    if (std::strcmp(p.name, "_post") == 0) return address(&tk_pdpost_entry);
    if (std::strcmp(p.name, "_pd_error") == 0) return address(&tk_pderror_entry);
#endif
    return p.to;
}

}  // namespace

void* resolve(const char* symbol, const char* library, std::string* problem) {
    const std::string from = library;
    if (const Bound* p = bound_named(pd_names, symbol)) {
        if (from.empty()) return pd_address(*p);
        *problem = std::string("symbol ") + symbol + " imported from " + from +
                   ", not found in Pd (a flat lookup)";
        return nullptr;
    }
    for (const Allowed& a : runtime_names)
        if (std::strcmp(a.name, symbol) == 0) {
            const char* offers = a.library == Library::libsystem ? "/usr/lib/libSystem.B.dylib"
                                                                 : "/usr/lib/libc++.1.dylib";
            if (from != offers) {
                *problem = std::string("symbol ") + symbol + " imported from " +
                           (from.empty() ? "a flat lookup" : from) + ", which does not offer it";
                return nullptr;
            }
            if (void* p = darwin_runtime(symbol)) return p;
            *problem = std::string("symbol not found: ") + symbol + " (not in this C runtime)";
            return nullptr;
        }
    *problem = std::string("symbol not found: ") + symbol + " (not a name an external may import)";
    return nullptr;
}

}  // namespace standin::macho
