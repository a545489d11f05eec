// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_WCTYPE_H
#define _TK_DARWIN_WCTYPE_H

#include <wchar.h>
#ifdef __cplusplus
extern "C" {
#endif
typedef int wctype_t;
typedef int wctrans_t;
int iswalnum(wint_t);
int iswalpha(wint_t);
int iswblank(wint_t);
int iswcntrl(wint_t);
int iswdigit(wint_t);
int iswgraph(wint_t);
int iswlower(wint_t);
int iswprint(wint_t);
int iswpunct(wint_t);
int iswspace(wint_t);
int iswupper(wint_t);
int iswxdigit(wint_t);
wint_t towlower(wint_t);
wint_t towupper(wint_t);
#ifdef __cplusplus
}
#endif

#endif
