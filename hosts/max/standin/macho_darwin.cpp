// Darwin's C and C++ runtime for the Mach-O loader (macho_darwin.h).
#include "hosts/max/standin/macho_darwin.h"

#include <dlfcn.h>
#include <errno.h>
#include <strings.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

#include "hosts/max/standin/macho_names.h"

namespace standin::macho {

namespace {

// ---- Darwin's own helpers
std::uintptr_t stack_guard = 0x5eed0fc0ffee1234u;

// Returned by value, the sine comes back in the first floating-point register and the cosine in
// the second (xmm0 and xmm1, or d0 and d1), which is where a caller of ___sincos_stret looks for
// them. The order of the members is therefore part of the contract.
struct Double2 {
    double s, c;
};
// Two floats travel differently from two doubles: x86-64 packs both into the low half of xmm0,
// arm64 uses s0 and s1. The float variant therefore needs its own struct.
struct Float2 {
    float s, c;
};
Double2 sincos_stret(double x) {
    return {std::sin(x), std::cos(x)};
}
Float2 sincosf_stret(float x) {
    return {std::sin(x), std::cos(x)};
}
// Works byte by byte, so neither pointer needs alignment and n need not be a multiple of 16: with
// n = 20 the whole pattern is written, then its bytes 0 to 3 again.
void memset_pattern16(void* dst, const void* pattern, std::size_t n) {
    auto* d = static_cast<unsigned char*>(dst);
    const auto* p = static_cast<const unsigned char*>(pattern);
    for (std::size_t k = 0; k < n; ++k) d[k] = p[k % 16];
}
// libc++'s: the smallest prime not below n (0 for 0, as its table starts).
std::size_t next_prime(std::size_t n) {
    if (n == 0) return 0;
    if (n <= 2) return 2;
    // Above 2 only odd numbers can be prime, so an even n starts one higher. For n = 8 the search
    // tries 9 (divisible by 3), then returns 11.
    for (std::size_t c = n | 1;; c += 2) {
        bool prime = true;
        // d <= c / d is d * d <= c without a product that could overflow. The equality matters for
        // squares: c = 9 must still be tried with d = 3.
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
    // Must stay the first word: compiled code loads it from the descriptor and calls it with the
    // descriptor's own address.
    void* thunk;
    // The number register_thread_locals() returned for the image; it indexes both templates() and
    // each thread's blocks.
    std::uint64_t key;
    // The variable's distance in bytes from the start of its image's block.
    std::uint64_t offset;
};
// Entries are only appended, so a key stays valid. Hold templates_lock() while using a reference
// into it, because an append may move the entries.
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
    // A null entry means this thread has not yet touched that image's variables; free() accepts
    // it.
    std::vector<std::uint8_t*> blocks;
    ~ThreadCopies() {
        for (std::uint8_t* b : blocks) std::free(b);
    }
};
thread_local ThreadCopies copies;

extern "C" void* tk_tlv_address(TlvDescriptor* d) {
    // Keys are handed out process-wide, so a thread's first one may be any: key 2 on an empty
    // table grows it to three null entries. This comes before the reference below is taken, since
    // growing may move the entries.
    if (d->key >= copies.blocks.size()) copies.blocks.resize(d->key + 1, nullptr);
    std::uint8_t*& block = copies.blocks[d->key];
    if (!block) {
        // Taken only on a thread's first access to an image; later accesses find the block and
        // need no lock. It is held through the copy, as `first` points into the shared vector.
        std::lock_guard<std::mutex> hold(templates_lock());
        const std::vector<std::uint8_t>& first = templates()[d->key];
        // The extra byte keeps the request above zero, since malloc(0) may return null and would
        // look like a failure.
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
// On entry rsp is 8 past a 16-byte boundary. The eight pushes (64 bytes) leave that unchanged, and
// 264 = 16 * 16 + 8 makes room for the xmm registers and restores the alignment the call needs.
// rdi goes straight through as the argument and rax comes back as the result, so neither is saved.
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
// The frame is 144 bytes for x1 to x18 and 512 for q0 to q31, 656 in all, a multiple of 16 as sp
// requires. x0 is left out because it carries the descriptor in and the address out. q8 to q15 are
// saved whole, since a C function preserves only their low halves. x30 is saved because bl
// overwrites it.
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
    // Widened before the multiplication, so the product is 64-bit: 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void stub_binder() {
    std::fprintf(stderr, "standin: dyld_stub_binder called: a lazy bind was not made\n");
    std::abort();
}

#if defined(__aarch64__)
extern "C" {
// Reached by a branch from tk_snprintf_entry, with the three named arguments still in x0 to x2 and
// the address of the first variadic slot in x3.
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
void tk_snprintf_entry();
void tk_fscanf_entry();
}
// The register is the first one after the named arguments: three for snprintf, so x3; two for
// fscanf, so x2. Each entry branches without linking or touching sp, so the slots stay in place
// and the shim returns directly to the original caller.
asm(".text\n.p2align 2\n" TK_ENTRY(tk_snprintf, x3) TK_ENTRY(tk_fscanf, x2));
#endif

// Names bound to something other than the C runtime's function of the same
// name less its underscore.
const Bound* special(const char* name) {
    // Data names are bound to the variable's address, not its value: ___stdoutp gets &stdout,
    // through which the caller loads the FILE pointer.
    static const Bound table[] = {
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
    return bound_named(table, name);
}

}  // namespace

std::uint64_t register_thread_locals(std::vector<std::uint8_t> first_values) {
    std::lock_guard<std::mutex> hold(templates_lock());
    templates().push_back(std::move(first_values));
    // Read under the same lock as the append, or another registration could slip in between and
    // two images would share a key. The first image gets 0.
    return templates().size() - 1;
}

void* darwin_runtime(const char* symbol) {
    // The table goes first, as its names have no right equivalent by spelling alone:
    // dyld_stub_binder has no underscore to drop. Other names lose one character, so _malloc is
    // looked up as malloc and __ZdlPv as _ZdlPv; `symbol` must not be empty.
    if (const Bound* b = special(symbol)) return b->to;
    // Darwin's C and C++ names are Linux's with one more leading underscore
    return dlsym(RTLD_DEFAULT, symbol + 1);
}

}  // namespace standin::macho
