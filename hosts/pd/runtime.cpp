// What keeps the Linux externals loadable with a C library as old as 2.29
// although they are built against a newer one.
//
// The C++ runtime is linked into each external. It names a few things that
// the C library gives only in newer versions: its exception support (the
// unwinder of libgcc_eh) calls _dl_find_object (2.35), pthread_once and
// __pthread_key_create (whose 2.34 versions the linker would bind), and its
// reference counts read __libc_single_threaded (2.32). The externals are built
// without exceptions and nothing in them unwinds, so these are answered here,
// inside each external (this file is linked into every one of them), and no
// such version is asked of the C library. Pd calls its externals under its
// one lock, never two at once, which is all these answers assume.
#include <pthread.h>

// pthread_key_create as every C library since the first of the target has it
// (its 2.34 version is the same function, moved).
#if defined(__x86_64__)
__asm__(".symver pthread_key_create,pthread_key_create@GLIBC_2.2.5");
#elif defined(__aarch64__)
__asm__(".symver pthread_key_create,pthread_key_create@GLIBC_2.17");
#elif defined(__arm__)
__asm__(".symver pthread_key_create,pthread_key_create@GLIBC_2.4");
#endif

extern "C" {

// No object is found: the unwinder then finds no frame data, and an
// exception, were one thrown, would end the program as an uncaught one does.
struct dl_find_object;
int _dl_find_object(void*, dl_find_object*) {
    return -1;
}

// Runs the routine once per control word.
int pthread_once(pthread_once_t* once, void (*routine)()) {
    if (*once == PTHREAD_ONCE_INIT) {
        *once = PTHREAD_ONCE_INIT + 1;
        routine();
    }
    return 0;
}

// "Not known to be single-threaded": the runtime always counts atomically.
char __libc_single_threaded = 0;

// Present, so that the runtime's thread checks take the plain key functions.
int __pthread_key_create(pthread_key_t* key, void (*destructor)(void*)) {
    return pthread_key_create(key, destructor);
}
}
