// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_ASSERT_H
#define _TK_DARWIN_ASSERT_H

#ifdef NDEBUG
#define assert(e) ((void)0)
#else
#ifdef __cplusplus
extern "C" {
#endif
void __assert_rtn(const char*, const char*, int, const char*) __attribute__((noreturn));
#ifdef __cplusplus
}
#endif
#define assert(e) ((e) ? (void)0 : __assert_rtn(__func__, __FILE__, __LINE__, #e))
#endif

#endif
