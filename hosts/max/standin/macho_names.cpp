// What the Mach-O loader binds an import to (macho_names.h).
#include "hosts/max/standin/macho_names.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hosts/max/standin/macho_darwin.h"
#include "hosts/max/standin/state.h"

namespace standin::macho {

namespace {

// Used twice by resolve(): to check where an import says it comes from, and to decide whether a
// name may be sought in the C runtime.
enum class Library { maxapi, maxaudio, libsystem, libcxx };

// The name keeps its leading underscore, as it is compared with the import's symbol unchanged.
struct Allowed {
    const char* name;
    Library library;
};
// resolve() refuses a name that is not listed here, even if special() has an entry for it, so a
// new host operation needs both.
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
            // Only the end of the path counts, so the library may sit in any directory. The length
            // test comes first because size() - 11 would wrap round for a shorter name.
            return s.size() >= 11 && s.compare(s.size() - 11, 11, "MaxAudioAPI") == 0;
        case Library::libsystem:
            // Compared whole, unlike MaxAudioAPI: the same file name under another directory is
            // refused.
            return s == "/usr/lib/libSystem.B.dylib";
        case Library::libcxx:
            return s == "/usr/lib/libc++.1.dylib";
    }
    return false;
}

#if defined(__aarch64__)
// Max's variadic operations, called the Apple arm64 way (macho_darwin.h)
extern "C" {
// tk_post_entry leaves fmt in x0 and puts the slots' address in x1. The flag given to post_v is
// what separates this from tk_error_apple.
void tk_post_apple(const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(false, fmt, ap);
}
void tk_error_apple(const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(true, fmt, ap);
}
void tk_object_error_apple(max::t_object* x, const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(true, fmt, ap, x);
}
// The unnamed fifth parameter is not passed on, but it must stay: it occupies x4, so that type is
// read from x5 and slots from x6.
void tk_setup_apple(void** slot, max::method ctor, max::method dtor, max::t_ptr_int size,
                    max::method, short type, void* slots) {
    TK_VA_FROM(ap, slots);
    core::setup_v(slot, ctor, dtor, size, type, ap);
}
void tk_addmess_apple(max::method fn, const char* selector, short type, void* slots) {
    TK_VA_FROM(ap, slots);
    core::addmess_v(fn, selector, type, ap);
}
void tk_post_entry();
void tk_error_entry();
void tk_object_error_entry();
void tk_setup_entry();
void tk_addmess_entry();
}
// Each register number equals the count of the shim's named parameters: one for post and error,
// two for object_error, six for setup, three for addmess. Changing a shim's parameters means
// changing its register here too.
asm(".text\n.p2align 2\n" TK_ENTRY(tk_post, x1) TK_ENTRY(tk_error, x1) TK_ENTRY(tk_object_error, x2)
        TK_ENTRY(tk_setup, x6) TK_ENTRY(tk_addmess, x3));
#endif

// This host's Max names.
const Bound* special(const char* name) {
    // The five variadic operations go through the entries on arm64, where their callers leave the
    // variadic arguments on the stack; the fixed-argument ones are bound directly on both
    // architectures. A Max name without a row here makes resolve() fail the import.
    static const Bound table[] = {
    // this host's Max names
#if defined(__aarch64__)
        {"_setup", address(&tk_setup_entry)},
        {"_addmess", address(&tk_addmess_entry)},
        {"_post", address(&tk_post_entry)},
        {"_error", address(&tk_error_entry)},
        {"_object_error", address(&tk_object_error_entry)},
#else
        {"_setup", address(&max::setup)},
        {"_addmess", address(&max::addmess)},
        {"_post", address(&max::post)},
        {"_error", address(&max::error)},
        {"_object_error", address(&max::object_error)},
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
        {"_buffer_ref_new", address(&max::buffer_ref_new)},
        {"_buffer_ref_set", address(&max::buffer_ref_set)},
        {"_buffer_ref_getobject", address(&max::buffer_ref_getobject)},
        {"_buffer_ref_notify", address(&max::buffer_ref_notify)},
        {"_buffer_locksamples", address(&max::buffer_locksamples)},
        {"_buffer_unlocksamples", address(&max::buffer_unlocksamples)},
        {"_buffer_getframecount", address(&max::buffer_getframecount)},
        {"_buffer_getchannelcount", address(&max::buffer_getchannelcount)},
        {"_buffer_setdirty", address(&max::buffer_setdirty)},
    };
    return bound_named(table, name);
}

}  // namespace

// Checks run from the import's name to its library to an address, and the first that fails decides
// the message. *problem is written only when null is returned, so it must point to a string.
void* resolve(const char* symbol, const char* library, std::string* problem) {
    const Allowed* entry = nullptr;
    for (const Allowed& a : allowed)
        if (std::strcmp(a.name, symbol) == 0) entry = &a;
    if (!entry) {
        *problem =
            std::string("symbol not found: ") + symbol + " (not a name an external may import)";
        return nullptr;
    }
    // A known name is still refused from the wrong place: _post imported from
    // /usr/lib/libSystem.B.dylib fails here, as Max's names are accepted only with an empty
    // library.
    if (!is_library(library, entry->library)) {
        *problem = std::string("symbol ") + symbol + " imported from " +
                   (*library ? library : "a flat lookup") + ", which does not offer it";
        return nullptr;
    }
    // This is the special() of Max names above; darwin_runtime() consults a separate table of its
    // own.
    if (const Bound* b = special(symbol)) return b->to;
    // Stops a Max name before the C runtime lookup, which searches by bare name and could bind it
    // to an unrelated function: glibc, for one, has its own error().
    if (entry->library == Library::maxapi || entry->library == Library::maxaudio) {
        *problem =
            std::string("symbol not found: ") + symbol + " (this host has no such Max operation)";
        return nullptr;
    }
    // Only libSystem and libc++ names get this far.
    if (void* p = darwin_runtime(symbol)) return p;
    *problem = std::string("symbol not found: ") + symbol + " (not in this host's C runtime)";
    return nullptr;
}

}  // namespace standin::macho
