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
#include <ctime>
#include <mutex>
#include <vector>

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
// libc++'s: the smallest prime not below n (0 for 0, as its table starts).
std::size_t next_prime(std::size_t n) {
    if (n == 0) return 0;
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

// ---- thread-local variables
struct TlvDescriptor {
    void* thunk;
    std::uint64_t key;
    std::uint64_t offset;
};
std::vector<std::vector<std::uint8_t>>& templates() {
    static std::vector<std::vector<std::uint8_t>> t;  // by key; images are never unloaded
    return t;
}
std::mutex& templates_lock() {
    static std::mutex m;
    return m;
}
// This thread's copies, by key, freed when the thread ends.
struct ThreadCopies {
    std::vector<std::uint8_t*> blocks;
    ~ThreadCopies() {
        for (std::uint8_t* b : blocks) std::free(b);
    }
};
thread_local ThreadCopies copies;

extern "C" void* tk_tlv_address(TlvDescriptor* d) {
    if (d->key >= copies.blocks.size()) copies.blocks.resize(d->key + 1, nullptr);
    std::uint8_t*& block = copies.blocks[d->key];
    if (!block) {
        std::lock_guard<std::mutex> hold(templates_lock());
        const std::vector<std::uint8_t>& first = templates()[d->key];
        block = static_cast<std::uint8_t*>(std::malloc(first.size() + 1));
        if (!block) std::abort();
        std::memcpy(block, first.data(), first.size());
    }
    return block + d->offset;
}

// The thunk Apple's code calls with the descriptor's address in the first
// argument register, expecting the variable's address back and every other
// register as it was (but for x16 and x17 on arm64): it saves what a C call
// may change and calls tk_tlv_address.
extern "C" void tk_tlv_thunk();
#if defined(__x86_64__)
asm(".text\n.p2align 4\n.globl tk_tlv_thunk\n.type tk_tlv_thunk, @function\ntk_tlv_thunk:\n"
    "    pushq %rbp\n    movq %rsp, %rbp\n"
    "    pushq %rcx\n    pushq %rdx\n    pushq %rsi\n    pushq %r8\n"
    "    pushq %r9\n    pushq %r10\n    pushq %r11\n    subq $264, %rsp\n"
    "    movdqu %xmm0, 0(%rsp)\n"
    "    movdqu %xmm1, 16(%rsp)\n"
    "    movdqu %xmm2, 32(%rsp)\n"
    "    movdqu %xmm3, 48(%rsp)\n"
    "    movdqu %xmm4, 64(%rsp)\n"
    "    movdqu %xmm5, 80(%rsp)\n"
    "    movdqu %xmm6, 96(%rsp)\n"
    "    movdqu %xmm7, 112(%rsp)\n"
    "    movdqu %xmm8, 128(%rsp)\n"
    "    movdqu %xmm9, 144(%rsp)\n"
    "    movdqu %xmm10, 160(%rsp)\n"
    "    movdqu %xmm11, 176(%rsp)\n"
    "    movdqu %xmm12, 192(%rsp)\n"
    "    movdqu %xmm13, 208(%rsp)\n"
    "    movdqu %xmm14, 224(%rsp)\n"
    "    movdqu %xmm15, 240(%rsp)\n"
    "    call tk_tlv_address\n"
    "    movdqu 0(%rsp), %xmm0\n"
    "    movdqu 16(%rsp), %xmm1\n"
    "    movdqu 32(%rsp), %xmm2\n"
    "    movdqu 48(%rsp), %xmm3\n"
    "    movdqu 64(%rsp), %xmm4\n"
    "    movdqu 80(%rsp), %xmm5\n"
    "    movdqu 96(%rsp), %xmm6\n"
    "    movdqu 112(%rsp), %xmm7\n"
    "    movdqu 128(%rsp), %xmm8\n"
    "    movdqu 144(%rsp), %xmm9\n"
    "    movdqu 160(%rsp), %xmm10\n"
    "    movdqu 176(%rsp), %xmm11\n"
    "    movdqu 192(%rsp), %xmm12\n"
    "    movdqu 208(%rsp), %xmm13\n"
    "    movdqu 224(%rsp), %xmm14\n"
    "    movdqu 240(%rsp), %xmm15\n"
    "    addq $264, %rsp\n    popq %r11\n    popq %r10\n    popq %r9\n    popq %r8\n"
    "    popq %rsi\n    popq %rdx\n    popq %rcx\n    popq %rbp\n    ret\n");
#elif defined(__aarch64__)
asm(".text\n.p2align 2\n.globl tk_tlv_thunk\n.type tk_tlv_thunk, %function\ntk_tlv_thunk:\n"
    "    stp x29, x30, [sp, #-16]!\n    mov x29, sp\n    sub sp, sp, #656\n"
    "    stp x1, x2, [sp, #0]\n    stp x3, x4, [sp, #16]\n    stp x5, x6, [sp, #32]\n"
    "    stp x7, x8, [sp, #48]\n    stp x9, x10, [sp, #64]\n    stp x11, x12, [sp, #80]\n"
    "    stp x13, x14, [sp, #96]\n    stp x15, x16, [sp, #112]\n    stp x17, x18, [sp, #128]\n"
    "    stp q0, q1, [sp, #144]\n    stp q2, q3, [sp, #176]\n    stp q4, q5, [sp, #208]\n"
    "    stp q6, q7, [sp, #240]\n    stp q8, q9, [sp, #272]\n    stp q10, q11, [sp, #304]\n"
    "    stp q12, q13, [sp, #336]\n    stp q14, q15, [sp, #368]\n    stp q16, q17, [sp, #400]\n"
    "    stp q18, q19, [sp, #432]\n    stp q20, q21, [sp, #464]\n    stp q22, q23, [sp, #496]\n"
    "    stp q24, q25, [sp, #528]\n    stp q26, q27, [sp, #560]\n    stp q28, q29, [sp, #592]\n"
    "    stp q30, q31, [sp, #624]\n"
    "    bl tk_tlv_address\n"
    "    ldp x1, x2, [sp, #0]\n    ldp x3, x4, [sp, #16]\n    ldp x5, x6, [sp, #32]\n"
    "    ldp x7, x8, [sp, #48]\n    ldp x9, x10, [sp, #64]\n    ldp x11, x12, [sp, #80]\n"
    "    ldp x13, x14, [sp, #96]\n    ldp x15, x16, [sp, #112]\n    ldp x17, x18, [sp, #128]\n"
    "    ldp q0, q1, [sp, #144]\n    ldp q2, q3, [sp, #176]\n    ldp q4, q5, [sp, #208]\n"
    "    ldp q6, q7, [sp, #240]\n    ldp q8, q9, [sp, #272]\n    ldp q10, q11, [sp, #304]\n"
    "    ldp q12, q13, [sp, #336]\n    ldp q14, q15, [sp, #368]\n    ldp q16, q17, [sp, #400]\n"
    "    ldp q18, q19, [sp, #432]\n    ldp q20, q21, [sp, #464]\n    ldp q22, q23, [sp, #496]\n"
    "    ldp q24, q25, [sp, #528]\n    ldp q26, q27, [sp, #560]\n    ldp q28, q29, [sp, #592]\n"
    "    ldp q30, q31, [sp, #624]\n"
    "    add sp, sp, #656\n    ldp x29, x30, [sp], #16\n    ret\n");
#endif

// libc++'s steady clock: nanoseconds of a monotonic clock.
std::int64_t steady_now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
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
void tk_object_error_apple(max::t_object* x, const char* fmt, void* slots) {
    TK_VA_FROM(ap, slots);
    core::post_v(true, fmt, ap, x);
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
void tk_object_error_entry();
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
asm(".text\n.p2align 2\n" TK_ENTRY(tk_post, x1) TK_ENTRY(tk_error, x1) TK_ENTRY(tk_object_error, x2)
        TK_ENTRY(tk_setup, x6) TK_ENTRY(tk_addmess, x3) TK_ENTRY(tk_snprintf, x3)
            TK_ENTRY(tk_fscanf, x2));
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
        {"__tlv_bootstrap", address(&tk_tlv_thunk)},
        {"__ZNSt3__16chrono12steady_clock3nowEv", address(&steady_now)},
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

std::uint64_t register_thread_locals(std::vector<std::uint8_t> first_values) {
    std::lock_guard<std::mutex> hold(templates_lock());
    templates().push_back(std::move(first_values));
    return templates().size() - 1;
}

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
