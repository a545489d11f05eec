// Darwin C declarations for the macOS build (written for this project from
// the platform's documented names, types and sizes).
#ifndef _TK_DARWIN_TIME_H
#define _TK_DARWIN_TIME_H

#include <sys/_tk_types.h>
#ifdef __cplusplus
extern "C" {
#endif
typedef __darwin_time_t time_t;
typedef unsigned long clock_t;
#define CLOCKS_PER_SEC 1000000
struct timespec {
    __darwin_time_t tv_sec;
    long tv_nsec;
};
struct tm {
    int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst;
    long tm_gmtoff;
    char* tm_zone;
};
clock_t clock(void);
time_t time(time_t*);
double difftime(time_t, time_t);
time_t mktime(struct tm*);
size_t strftime(char*, size_t, const char*, const struct tm*);
struct tm* gmtime(const time_t*);
struct tm* localtime(const time_t*);
char* asctime(const struct tm*);
char* ctime(const time_t*);
int nanosleep(const struct timespec*, struct timespec*);
#ifdef __cplusplus
}
#endif

#endif
