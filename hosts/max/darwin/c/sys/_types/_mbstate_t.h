// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_SYS__TYPES__MBSTATE_T_H
#define _TK_DARWIN_SYS__TYPES__MBSTATE_T_H

#include <sys/_tk_types.h>
typedef __darwin_mbstate_t mbstate_t;
#ifdef __cplusplus
static_assert(sizeof(mbstate_t) == 128, "Darwin's size");
#endif

#endif
