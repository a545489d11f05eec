// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_DLFCN_H
#define _TK_DARWIN_DLFCN_H

#ifdef __cplusplus
extern "C" {
#endif
#define RTLD_LAZY 0x1
#define RTLD_NOW 0x2
#define RTLD_LOCAL 0x4
#define RTLD_GLOBAL 0x8
typedef struct {
    const char* dli_fname;
    void* dli_fbase;
    const char* dli_sname;
    void* dli_saddr;
} Dl_info;
void* dlopen(const char*, int);
void* dlsym(void*, const char*);
int dladdr(const void*, Dl_info*);
#ifdef __cplusplus
}
#endif

#endif
