// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_PTHREAD_H
#define _TK_DARWIN_PTHREAD_H

#include <sched.h>
#include <sys/_tk_types.h>
#include <time.h>
#ifdef __cplusplus
extern "C" {
#endif
// Opaque records of the platform's sizes: a signature word, then the rest.
typedef struct _opaque_pthread_t* pthread_t;
// The library reads and writes these records in place, so their size and the position of __sig are
// part of the binary interface. Here 8 + 56 = 64 bytes, as long is 8 bytes on 64-bit macOS.
typedef struct {
    long __sig;
    char __opaque[56];
} pthread_attr_t;
typedef struct {
    long __sig;
    char __opaque[56];
} pthread_mutex_t;
typedef struct {
    long __sig;
    char __opaque[8];
} pthread_mutexattr_t;
typedef struct {
    long __sig;
    char __opaque[40];
} pthread_cond_t;
typedef struct {
    long __sig;
    char __opaque[8];
} pthread_condattr_t;
typedef struct {
    long __sig;
    char __opaque[8];
} pthread_once_t;
typedef struct {
    long __sig;
    char __opaque[192];
} pthread_rwlock_t;
typedef unsigned long pthread_key_t;
// The first value fills __sig and the inner braces zero __opaque, so the initializer depends on
// the member order above. A mutex set this way needs no pthread_mutex_init.
#define PTHREAD_MUTEX_INITIALIZER \
    {                             \
        0x32AAABA7, {             \
            0                     \
        }                         \
    }
#define PTHREAD_COND_INITIALIZER \
    {                            \
        0x3CB0B1BB, {            \
            0                    \
        }                        \
    }
// A pthread_once_t must start from this value, and all callers must share the one object, or the
// routine runs more than once.
#define PTHREAD_ONCE_INIT \
    {                     \
        0x30B1BCBA, {     \
            0             \
        }                 \
    }
#define PTHREAD_MUTEX_NORMAL 0
#define PTHREAD_MUTEX_ERRORCHECK 1
#define PTHREAD_MUTEX_RECURSIVE 2
// Like most pthread calls, returns 0 or an error number directly and does not report through
// errno.
int pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
// A joinable thread must be joined or detached once, not both; until then its resources stay held.
int pthread_join(pthread_t, void**);
int pthread_detach(pthread_t);
pthread_t pthread_self(void);
int pthread_equal(pthread_t, pthread_t);
int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*);
int pthread_mutex_destroy(pthread_mutex_t*);
int pthread_mutex_lock(pthread_mutex_t*);
int pthread_mutex_trylock(pthread_mutex_t*);
int pthread_mutex_unlock(pthread_mutex_t*);
int pthread_mutexattr_init(pthread_mutexattr_t*);
// Takes effect only on mutexes initialized from the attribute afterwards.
int pthread_mutexattr_settype(pthread_mutexattr_t*, int);
int pthread_mutexattr_destroy(pthread_mutexattr_t*);
int pthread_cond_init(pthread_cond_t*, const pthread_condattr_t*);
int pthread_cond_destroy(pthread_cond_t*);
int pthread_cond_signal(pthread_cond_t*);
int pthread_cond_broadcast(pthread_cond_t*);
// Call with the mutex locked: it is released during the wait and held again on return. Wakeups can
// be spurious, so test the condition in a loop.
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*);
// The timespec is an absolute time, not a duration; when it passes, the result is ETIMEDOUT.
int pthread_cond_timedwait(pthread_cond_t*, pthread_mutex_t*, const struct timespec*);
int pthread_once(pthread_once_t*, void (*)(void));
// The destructor runs at thread exit for each thread whose value is not null.
int pthread_key_create(pthread_key_t*, void (*)(void*));
int pthread_key_delete(pthread_key_t);
void* pthread_getspecific(pthread_key_t);
int pthread_setspecific(pthread_key_t, const void*);
#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
// Were a record too small, the library would write past its end; this stops the build instead. The
// sums are 8 + 56 = 64 and 8 + 40 = 48.
static_assert(sizeof(pthread_mutex_t) == 64 && sizeof(pthread_cond_t) == 48, "Darwin's sizes");
static_assert(sizeof(pthread_once_t) == 16 && sizeof(pthread_attr_t) == 64, "Darwin's sizes");
#endif

#endif
