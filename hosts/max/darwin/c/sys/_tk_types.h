// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_SYS__TK_TYPES_H
#define _TK_DARWIN_SYS__TK_TYPES_H

#include <stddef.h>
#include <stdint.h>

typedef long __darwin_time_t;
typedef long long __darwin_off_t;
typedef int __darwin_wint_t;
typedef union {
    char __mbstate8[128];
    long long _mbstateL;
} __darwin_mbstate_t;

#endif
