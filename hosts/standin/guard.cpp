// Allocation counting for the perform guard.
//
// Without sanitizers the host library interposes malloc, calloc, realloc, free
// and the aligned forms (it is linked before the C library, so every caller,
// operator new and aligned new included, reaches these); under AddressSanitizer, which owns the
// allocator, the sanitizer's malloc hook does the counting instead.
#include "hosts/standin/guard.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace tk::host::guard {
namespace {

// The initial-exec model reaches these counters without the lazy thread-storage setup, which could
// itself allocate and re-enter malloc. They are depths, not flags, so nested scopes work.
__attribute__((tls_model("initial-exec"))) thread_local int watching = 0;
__attribute__((tls_model("initial-exec"))) thread_local int suspended = 0;
// One total for all threads, unlike the depths above, hence atomic.
std::atomic<long> counted{0};

}  // namespace

// Counts calls, not bytes, and only inside a Watch with no Suspend alive on the same thread.
inline void note_allocation() {
    if (watching > 0 && suspended == 0) counted.fetch_add(1, std::memory_order_relaxed);
}

Watch::Watch() {
    ++watching;
}
Watch::~Watch() {
    --watching;
}
Suspend::Suspend() {
    ++suspended;
}
Suspend::~Suspend() {
    --suspended;
}
long count() {
    return counted.load();
}
void reset_count() {
    counted.store(0);
}

}  // namespace tk::host::guard

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void on_malloc(const volatile void*, std::size_t) {
    tk::host::guard::note_allocation();
}
// Frees are not counted; this only completes the pair of hooks.
void on_free(const volatile void*) {}
// The static object installs the hooks while the library's globals are initialised.
struct Hook {
    Hook() { __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free); }
} hook;
}  // namespace

#else

extern "C" {
// The C library's own entry points. The wrappers forward to these because calling malloc by name
// would come back here and recurse.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
void* __libc_memalign(std::size_t, std::size_t);
void* __libc_valloc(std::size_t);
void* __libc_pvalloc(std::size_t);

__attribute__((visibility("default"))) void* malloc(std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_malloc(n);
}
__attribute__((visibility("default"))) void* calloc(std::size_t n, std::size_t size) noexcept {
    tk::host::guard::note_allocation();
    return __libc_calloc(n, size);
}
// Each call counts as one allocation, even if the block shrinks or stays in place.
__attribute__((visibility("default"))) void* realloc(void* p, std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_realloc(p, n);
}
// Counts nothing, but hands blocks back to the same allocator that the wrappers above take them
// from.
__attribute__((visibility("default"))) void free(void* p) noexcept {
    __libc_free(p);
}
__attribute__((visibility("default"))) void* memalign(std::size_t align, std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_memalign(align, n);
}
__attribute__((visibility("default"))) void* aligned_alloc(std::size_t align,
                                                           std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_memalign(align, n);
}
__attribute__((visibility("default"))) int posix_memalign(void** out, std::size_t align,
                                                          std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    // A refused request has already been counted. An alignment of 24 fails, as 24 & 23 is 16,
    // while 16 passes, as 16 & 15 is 0. On failure the caller's pointer is left untouched.
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
__attribute__((visibility("default"))) void* valloc(std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_valloc(n);
}
__attribute__((visibility("default"))) void* pvalloc(std::size_t n) noexcept {
    tk::host::guard::note_allocation();
    return __libc_pvalloc(n);
}
}

#endif
