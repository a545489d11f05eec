// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_UNISTD_H
#define _TK_DARWIN_UNISTD_H

#include <sys/types.h>
#ifdef __cplusplus
extern "C" {
#endif
int close(int);
int usleep(useconds_t);
#ifdef __cplusplus
}
#endif

#endif
