// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_WCHAR_H
#define _TK_DARWIN_WCHAR_H

#include <stdarg.h>
#include <stdio.h>
#include <sys/_types/_mbstate_t.h>
#include <time.h>
#ifdef __cplusplus
extern "C" {
#endif
// Holds any wide character and also WEOF (-1), so keep the result of fgetwc in this type until it
// is checked.
typedef __darwin_wint_t wint_t;
#define WEOF ((wint_t)-1)
// The limits of a signed 32-bit wchar_t, the platform's type; the minimum is a subtraction because
// 2147483648 does not fit in an int.
#define WCHAR_MIN (-2147483647 - 1)
#define WCHAR_MAX 2147483647
size_t wcslen(const wchar_t*);
int wcscmp(const wchar_t*, const wchar_t*);
int wcsncmp(const wchar_t*, const wchar_t*, size_t);
wchar_t* wcscpy(wchar_t*, const wchar_t*);
wchar_t* wcsncpy(wchar_t*, const wchar_t*, size_t);
wchar_t* wcscat(wchar_t*, const wchar_t*);
wchar_t* wcsncat(wchar_t*, const wchar_t*, size_t);
wchar_t* wcschr(const wchar_t*, wchar_t);
wchar_t* wcsrchr(const wchar_t*, wchar_t);
wchar_t* wcspbrk(const wchar_t*, const wchar_t*);
wchar_t* wcsstr(const wchar_t*, const wchar_t*);
size_t wcsspn(const wchar_t*, const wchar_t*);
size_t wcscspn(const wchar_t*, const wchar_t*);
// The third argument holds the scan position between calls, so separate scans can run side by
// side, unlike strtok.
wchar_t* wcstok(wchar_t*, const wchar_t*, wchar_t**);
int wcscoll(const wchar_t*, const wchar_t*);
size_t wcsxfrm(wchar_t*, const wchar_t*, size_t);
wchar_t* wmemchr(const wchar_t*, wchar_t, size_t);
int wmemcmp(const wchar_t*, const wchar_t*, size_t);
// Counts are in wide characters, not bytes: a count of 3 copies 12 bytes.
wchar_t* wmemcpy(wchar_t*, const wchar_t*, size_t);
wchar_t* wmemmove(wchar_t*, const wchar_t*, size_t);
wchar_t* wmemset(wchar_t*, wchar_t, size_t);
double wcstod(const wchar_t*, wchar_t**);
float wcstof(const wchar_t*, wchar_t**);
long double wcstold(const wchar_t*, wchar_t**);
long wcstol(const wchar_t*, wchar_t**, int);
long long wcstoll(const wchar_t*, wchar_t**, int);
unsigned long wcstoul(const wchar_t*, wchar_t**, int);
unsigned long long wcstoull(const wchar_t*, wchar_t**, int);
wint_t btowc(int);
int wctob(wint_t);
int mbsinit(const mbstate_t*);
size_t mbrlen(const char*, size_t, mbstate_t*);
// Returns (size_t)-1 for an invalid sequence and (size_t)-2 for an incomplete one, whose bytes the
// state remembers. Both are huge as unsigned numbers, so check for them before advancing a pointer
// by the result.
size_t mbrtowc(wchar_t*, const char*, size_t, mbstate_t*);
size_t wcrtomb(char*, wchar_t, mbstate_t*);
size_t mbsrtowcs(wchar_t*, const char**, size_t, mbstate_t*);
size_t wcsrtombs(char*, const wchar_t**, size_t, mbstate_t*);
wint_t fgetwc(FILE*);
wint_t fputwc(wchar_t, FILE*);
// Returns a negative number when the text does not fit, where snprintf returns the needed length,
// so it cannot be used to measure.
int swprintf(wchar_t*, size_t, const wchar_t*, ...);
int vswprintf(wchar_t*, size_t, const wchar_t*, va_list);
#ifdef __cplusplus
}
#endif

#endif
