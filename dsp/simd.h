// What the processor offers beyond the build's baseline, read at run time, for
// loops that take a wider path where it is there (x86-64: AVX2 beside the
// SSE2 every such processor has).
#pragma once

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define TK_X86 1
#else
#define TK_X86 0
#endif

namespace tk {

#if TK_X86
// AVX2: the instruction set (CPUID leaf 7) and the operating system saving
// the 256-bit registers (OSXSAVE, and XCR0's SSE and AVX state bits).
inline bool avx2_supported() {
    static const bool supported = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
        const bool osxsave = (c & (1u << 27)) != 0, avx = (c & (1u << 28)) != 0;
        if (!osxsave || !avx) return false;
        unsigned lo = 0, hi = 0;
        __asm__("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
        if ((lo & 6u) != 6u) return false;
        if (__get_cpuid_max(0, nullptr) < 7) return false;
        __cpuid_count(7, 0, a, b, c, d);
        return (b & (1u << 5)) != 0;
    }();
    return supported;
}
#else
inline bool avx2_supported() {
    return false;
}
#endif

}  // namespace tk
