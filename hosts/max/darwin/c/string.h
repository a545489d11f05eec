// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_STRING_H
#define _TK_DARWIN_STRING_H

#include <stddef.h>
#ifdef __cplusplus
extern "C" {
#endif
// The two regions must not overlap; memmove is the one that allows it.
void* memcpy(void*, const void*, size_t);
void* memmove(void*, const void*, size_t);
void* memset(void*, int, size_t);
int memcmp(const void*, const void*, size_t);
void* memchr(const void*, int, size_t);
size_t strlen(const char*);
int strcmp(const char*, const char*);
int strncmp(const char*, const char*, size_t);
char* strcpy(char*, const char*);
// Adds no terminator when the source has n or more characters, and pads with zeros when it has
// fewer.
char* strncpy(char*, const char*, size_t);
char* strcat(char*, const char*);
char* strncat(char*, const char*, size_t);
char* strchr(const char*, int);
char* strrchr(const char*, int);
char* strstr(const char*, const char*);
char* strpbrk(const char*, const char*);
size_t strspn(const char*, const char*);
size_t strcspn(const char*, const char*);
// Writes terminators into its input and keeps its place between calls in hidden state, so two
// scans cannot be interleaved.
char* strtok(char*, const char*);
char* strerror(int);
int strcoll(const char*, const char*);
size_t strxfrm(char*, const char*, size_t);
void bzero(void*, size_t);
// Repeats a 16-byte pattern over the given number of bytes, cutting the last copy short if needed.
void memset_pattern16(void*, const void*, size_t);
#ifdef __cplusplus
}
#endif

#endif
