// What the Mach-O loader binds an import to (macho_names.h).
#include "hosts/max/standin/macho_names.h"

#include <dlfcn.h>
#include <errno.h>
#include <strings.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hosts/max/standin/state.h"

namespace standin::macho {

namespace {

enum class Library { maxapi, maxaudio, libsystem, libcxx };

struct Allowed {
    const char* name;
    Library library;
};
constexpr Allowed allowed[] = {
#include "macho_lists.inc"
};

// The library an install name is, for a bind from it ("" is a flat lookup,
// how Max's own names are imported).
bool is_library(const char* install, Library l) {
    const std::string s = install;
    switch (l) {
        case Library::maxapi:
            return s.empty();
        case Library::maxaudio:
            return s.size() >= 11 && s.compare(s.size() - 11, 11, "MaxAudioAPI") == 0;
        case Library::libsystem:
            return s == "/usr/lib/libSystem.B.dylib";
        case Library::libcxx:
            return s == "/usr/lib/libc++.1.dylib";
    }
    return false;
}

// ---- Darwin's own helpers
std::uintptr_t stack_guard = 0x5eed0fc0ffee1234u;

struct Double2 {
    double s, c;
};
struct Float2 {
    float s, c;
};
Double2 sincos_stret(double x) {
    return {std::sin(x), std::cos(x)};
}
Float2 sincosf_stret(float x) {
    return {std::sin(x), std::cos(x)};
}
void memset_pattern16(void* dst, const void* pattern, std::size_t n) {
    auto* d = static_cast<unsigned char*>(dst);
    const auto* p = static_cast<const unsigned char*>(pattern);
    for (std::size_t k = 0; k < n; ++k) d[k] = p[k % 16];
}
// libc++'s: the smallest prime not below n.
std::size_t next_prime(std::size_t n) {
    if (n <= 2) return 2;
    for (std::size_t c = n | 1;; c += 2) {
        bool prime = true;
        for (std::size_t d = 3; d <= c / d; d += 2)
            if (c % d == 0) {
                prime = false;
                break;
            }
        if (prime) return c;
    }
}
void stub_binder() {
    std::fprintf(stderr, "standin: dyld_stub_binder called: a lazy bind was not made\n");
    std::abort();
}

#if defined(__aarch64__)
// ---- Apple's arm64 variadic calls: every variadic argument in an 8-byte
// stack slot from the caller's sp on. An entry below moves that address into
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

extern "C" {
void tk_post_apple(const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(false, fmt, ap);
}
void tk_error_apple(const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(true, fmt, ap);
}
void tk_setup_apple(void** slot, max::method ctor, max::method dtor, max::t_ptr_int size,
                    max::method, short type, void* slots) {
    TK_VA_FROM(ap, slots);
    core::setup_v(slot, ctor, dtor, size, type, ap);
}
void tk_addmess_apple(max::method fn, const char* selector, short type, void* slots) {
    TK_VA_FROM(ap, slots);
    core::addmess_v(fn, selector, type, ap);
}
int tk_snprintf_apple(char* dst, std::size_t room, const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    return std::vsnprintf(dst, room, fmt, ap);
}
int tk_fscanf_apple(std::FILE* f, const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    return std::vfscanf(f, fmt, ap);
}
// Apple's va_list is the address of the next slot: no entry needed.
int tk_vsnprintf_apple(char* dst, std::size_t room, const char* fmt, void* apple_ap) {
    TK_VA_FROM(ap, apple_ap);
    return std::vsnprintf(dst, room, fmt, ap);
}
void tk_post_entry();
void tk_error_entry();
void tk_setup_entry();
void tk_addmess_entry();
void tk_snprintf_entry();
void tk_fscanf_entry();
}

#define TK_ENTRY(name, reg)                    \
    ".globl " #name                            \
    "_entry\n"                                 \
    ".type " #name "_entry, %function\n" #name \
    "_entry:\n"                                \
    "    mov " #reg                            \
    ", sp\n"                                   \
    "    b " #name "_apple\n"
asm(".text\n.p2align 2\n" TK_ENTRY(tk_post, x1) TK_ENTRY(tk_error, x1) TK_ENTRY(tk_setup, x6)
        TK_ENTRY(tk_addmess, x3) TK_ENTRY(tk_snprintf, x3) TK_ENTRY(tk_fscanf, x2));
#endif

template <class F>
void* address(F* f) {
    return reinterpret_cast<void*>(f);
}

struct Bound {
    const char* name;
    void* to;
};

// Names bound to something other than the C runtime's function of the same
// name less its underscore.
const Bound* special(const char* name) {
    static const Bound table[] = {
    // this host's Max names
#if defined(__aarch64__)
        {"_setup", address(&tk_setup_entry)},
        {"_addmess", address(&tk_addmess_entry)},
        {"_post", address(&tk_post_entry)},
        {"_error", address(&tk_error_entry)},
#else
        {"_setup", address(&max::setup)},
        {"_addmess", address(&max::addmess)},
        {"_post", address(&max::post)},
        {"_error", address(&max::error)},
#endif
        {"_addbang", address(&max::addbang)},
        {"_addint", address(&max::addint)},
        {"_addfloat", address(&max::addfloat)},
        {"_addinx", address(&max::addinx)},
        {"_addftx", address(&max::addftx)},
        {"_floatin", address(&max::floatin)},
        {"_intin", address(&max::intin)},
        {"_newobject", address(&max::newobject)},
        {"_freeobject", address(&max::freeobject)},
        {"_outlet_new", address(&max::outlet_new)},
        {"_bangout", address(&max::bangout)},
        {"_floatout", address(&max::floatout)},
        {"_listout", address(&max::listout)},
        {"_outlet_bang", address(&max::outlet_bang)},
        {"_outlet_float", address(&max::outlet_float)},
        {"_outlet_list", address(&max::outlet_list)},
        {"_clock_new", address(&max::clock_new)},
        {"_clock_delay", address(&max::clock_delay)},
        {"_clock_unset", address(&max::clock_unset)},
        {"_defer_low", address(&max::defer_low)},
        {"_gensym", address(&max::gensym)},
        {"_getfn", address(&max::getfn)},
        {"_object_classname", address(&max::object_classname)},
        // the stand-in reads no argument after the selector
        {"_object_method", address(&max::object_method)},
        {"_object_free", address(&max::object_free)},
        {"_proxy_getinlet", address(&max::proxy_getinlet)},
        {"_z_dsp_setup", address(&max::z_dsp_setup)},
        {"_z_dsp_free", address(&max::z_dsp_free)},
        {"_z_add_signalmethod", address(&max::z_add_signalmethod)},
        {"_dsp_add64", address(&max::dsp_add64)},
        {"_sys_getsr", address(&max::sys_getsr)},
        {"_sys_getblksize", address(&max::sys_getblksize)},
        {"_sys_getmaxblksize", address(&max::sys_getmaxblksize)},
        {"_sys_getdspstate", address(&max::sys_getdspstate)},
        {"_t_getbytes", address(&max::t_getbytes)},
        {"_t_freebytes", address(&max::t_freebytes)},
        {"_t_resizebytes", address(&max::t_resizebytes)},
        // Darwin's C runtime where Linux's differs
        {"___bzero", address(&::bzero)},
        {"___error", address(&::__errno_location)},
        {"___stdoutp", &stdout},
        {"___stderrp", &stderr},
        {"___stack_chk_guard", &stack_guard},
        {"___sincos_stret", address(&sincos_stret)},
        {"___sincosf_stret", address(&sincosf_stret)},
        {"_memset_pattern16", address(&memset_pattern16)},
        {"__ZNSt3__112__next_primeEm", address(&next_prime)},
        {"dyld_stub_binder", address(&stub_binder)},
#if defined(__aarch64__)
        {"_snprintf", address(&tk_snprintf_entry)},
        {"_fscanf", address(&tk_fscanf_entry)},
        {"_vsnprintf", address(&tk_vsnprintf_apple)},
#endif
    };
    for (const Bound& b : table)
        if (std::strcmp(b.name, name) == 0) return &b;
    return nullptr;
}

}  // namespace

void* resolve(const char* symbol, const char* library, std::string* problem) {
    const Allowed* entry = nullptr;
    for (const Allowed& a : allowed)
        if (std::strcmp(a.name, symbol) == 0) entry = &a;
    if (!entry) {
        *problem =
            std::string("symbol not found: ") + symbol + " (not a name an external may import)";
        return nullptr;
    }
    if (!is_library(library, entry->library)) {
        *problem = std::string("symbol ") + symbol + " imported from " +
                   (*library ? library : "a flat lookup") + ", which does not offer it";
        return nullptr;
    }
    if (const Bound* b = special(symbol)) return b->to;
    if (entry->library == Library::maxapi || entry->library == Library::maxaudio) {
        *problem =
            std::string("symbol not found: ") + symbol + " (this host has no such Max operation)";
        return nullptr;
    }
    // Darwin's C and C++ names are Linux's with one more leading underscore
    if (void* p = dlsym(RTLD_DEFAULT, symbol + 1)) return p;
    *problem = std::string("symbol not found: ") + symbol + " (not in this host's C runtime)";
    return nullptr;
}

}  // namespace standin::macho
