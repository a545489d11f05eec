// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_SIGNAL_H
#define _TK_DARWIN_SIGNAL_H

#ifdef __cplusplus
extern "C" {
#endif
typedef int sig_atomic_t;
int raise(int);
#ifdef __cplusplus
}
#endif

#endif
