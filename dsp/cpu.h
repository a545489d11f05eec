// What the processor offers the vector paths, read with cpuid and xgetbv
// (x86_64 only; elsewhere nothing). No compiler runtime is asked, since not
// every platform's build has one. Read once, at the first call: a plug-in's
// code may run before any constructor of its own.
#pragma once

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace tk {

#if defined(__x86_64__)
// AVX2 and FMA in the processor, and the YMM registers saved by the system.
inline bool read_avx2_fma() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool fma = c & (1u << 12), osxsave = c & (1u << 27), avx = c & (1u << 28);
    if (!fma || !osxsave || !avx) return false;
    unsigned xcr0_low = 0, xcr0_high = 0;
    __asm__ volatile("xgetbv" : "=a"(xcr0_low), "=d"(xcr0_high) : "c"(0));
    if ((xcr0_low & 6u) != 6u) return false;  // XMM and YMM state
    if (__get_cpuid_max(0, nullptr) < 7) return false;
    __cpuid_count(7, 0, a, b, c, d);
    return b & (1u << 5);  // AVX2
}
inline bool cpu_has_avx2_fma() {
    static const bool supported = read_avx2_fma();
    return supported;
}
#else
inline bool cpu_has_avx2_fma() {
    return false;
}
#endif

}  // namespace tk
