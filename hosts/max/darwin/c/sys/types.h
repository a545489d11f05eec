// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_SYS_TYPES_H
#define _TK_DARWIN_SYS_TYPES_H

#include <sys/_tk_types.h>
typedef __darwin_off_t off_t;
typedef long ssize_t;
typedef __darwin_time_t time_t;
typedef int pid_t;
typedef unsigned int uid_t;
typedef unsigned int gid_t;
typedef unsigned short mode_t;
typedef int useconds_t;

#endif
