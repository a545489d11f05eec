// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_STRINGS_H
#define _TK_DARWIN_STRINGS_H

#include <string.h>

#endif
