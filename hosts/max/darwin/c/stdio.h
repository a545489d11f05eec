// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_STDIO_H
#define _TK_DARWIN_STDIO_H

#include <stdarg.h>
#include <sys/_tk_types.h>
#ifdef __cplusplus
extern "C" {
#endif
// Left incomplete, so callers can only hold pointers to a stream that the library made.
typedef struct __sFILE FILE;
typedef __darwin_off_t fpos_t;
// Pointer variables that the C library exports; the standard names below are macros for them.
extern FILE* __stdinp;
extern FILE* __stdoutp;
extern FILE* __stderrp;
#define stdin __stdinp
#define stdout __stdoutp
#define stderr __stderrp
#define EOF (-1)
#define BUFSIZ 1024
#define FILENAME_MAX 1024
#define FOPEN_MAX 20
#define L_tmpnam 1024
#define TMP_MAX 308915776
#define SEEK_SET 0
#define SEEK_CUR 1
#define SEEK_END 2
// Modes for setvbuf: full, line and no buffering.
#define _IOFBF 0
#define _IOLBF 1
#define _IONBF 2
FILE* fopen(const char*, const char*);
FILE* freopen(const char*, const char*, FILE*);
int fclose(FILE*);
int fflush(FILE*);
// Returns the number of whole items, not bytes; a short count needs feof or ferror to tell the end
// from a failure.
size_t fread(void*, size_t, size_t, FILE*);
size_t fwrite(const void*, size_t, size_t, FILE*);
// Returns int so that EOF (-1) stays apart from the byte 0xFF, which comes back as 255. Storing
// the result in a char loses that.
int fgetc(FILE*);
int getc(FILE*);
int getchar(void);
char* fgets(char*, int, FILE*);
int fputc(int, FILE*);
int putc(int, FILE*);
int putchar(int);
int fputs(const char*, FILE*);
int puts(const char*);
int ungetc(int, FILE*);
int fseek(FILE*, long, int);
long ftell(FILE*);
void rewind(FILE*);
int fgetpos(FILE*, fpos_t*);
int fsetpos(FILE*, const fpos_t*);
int feof(FILE*);
int ferror(FILE*);
void clearerr(FILE*);
void perror(const char*);
int remove(const char*);
int rename(const char*, const char*);
FILE* tmpfile(void);
char* tmpnam(char*);
void setbuf(FILE*, char*);
int setvbuf(FILE*, char*, int, size_t);
int printf(const char*, ...);
int fprintf(FILE*, const char*, ...);
int sprintf(char*, const char*, ...);
// Returns the length the full text needs, without its end: "hello" into 4 bytes stores "hel" and
// returns 5. A result at or above the size means truncation.
int snprintf(char*, size_t, const char*, ...);
// The va_list is used up by the call; a second pass needs a va_copy made beforehand.
int vprintf(const char*, va_list);
int vfprintf(FILE*, const char*, va_list);
int vsprintf(char*, const char*, va_list);
int vsnprintf(char*, size_t, const char*, va_list);
int scanf(const char*, ...);
int fscanf(FILE*, const char*, ...);
int sscanf(const char*, const char*, ...);
int vscanf(const char*, va_list);
int vfscanf(FILE*, const char*, va_list);
int vsscanf(const char*, const char*, va_list);
#ifdef __cplusplus
}
#endif

#endif
