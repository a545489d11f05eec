// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_STDLIB_H
#define _TK_DARWIN_STDLIB_H

#include <stddef.h>
#ifdef __cplusplus
extern "C" {
#endif
// Returned by value, so the member order is part of the binary interface. Division truncates
// toward zero: div(-7, 2) gives quot -3 and rem -1.
typedef struct {
    int quot, rem;
} div_t;
typedef struct {
    long quot, rem;
} ldiv_t;
typedef struct {
    long long quot, rem;
} lldiv_t;
#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#define RAND_MAX 0x7fffffff
#define MB_CUR_MAX 1
void* malloc(size_t);
void* calloc(size_t, size_t);
// On failure returns null and leaves the old block allocated, so overwriting the only pointer with
// the result would leak it.
void* realloc(void*, size_t);
void free(void*);
// The alignment must be a power of two and a multiple of sizeof(void*). Returns an error number
// directly; the block is released with free.
int posix_memalign(void**, size_t, size_t);
void abort(void) __attribute__((noreturn));
void exit(int) __attribute__((noreturn));
void _Exit(int) __attribute__((noreturn));
int atexit(void (*)(void));
char* getenv(const char*);
int system(const char*);
double atof(const char*);
int atoi(const char*);
long atol(const char*);
long long atoll(const char*);
double strtod(const char*, char**);
float strtof(const char*, char**);
long double strtold(const char*, char**);
// Base 0 reads the prefix: "0x1f" gives 31, "010" gives 8. On overflow the result is clamped and
// errno is ERANGE.
long strtol(const char*, char**, int);
long long strtoll(const char*, char**, int);
unsigned long strtoul(const char*, char**, int);
unsigned long long strtoull(const char*, char**, int);
int abs(int);
long labs(long);
long long llabs(long long);
div_t div(int, int);
ldiv_t ldiv(long, long);
lldiv_t lldiv(long long, long long);
int rand(void);
void srand(unsigned);
// Equal elements may end up in any order, so a comparator that needs a fixed order must break ties
// itself.
void qsort(void*, size_t, size_t, int (*)(const void*, const void*));
void* bsearch(const void*, const void*, size_t, size_t, int (*)(const void*, const void*));
int mblen(const char*, size_t);
int mbtowc(wchar_t*, const char*, size_t);
int wctomb(char*, wchar_t);
size_t mbstowcs(wchar_t*, const char*, size_t);
size_t wcstombs(char*, const wchar_t*, size_t);
#ifdef __cplusplus
}
#endif

#endif
