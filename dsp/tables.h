// Tables and positions shared by the tone generators: the sine cycle and the cycle wrap.
#pragma once

#include <cmath>
#include <span>

#include "dsp/numbers.h"

namespace tk {

// One sine cycle over the table; for a size that is a multiple of 4, exact at
// 0, pi/2, pi and 3 pi/2 and symmetric.
inline void fill_sine(std::span<float> table) {
    const long n = static_cast<long>(table.size());
    const long half = n / 2, quarter = n / 4;
    if (n % 4 != 0) {  // no exact quarter points to keep
        for (long i = 0; i < n; ++i)
            table[static_cast<std::size_t>(i)] = static_cast<float>(
                std::sin(2 * tk::pi * static_cast<double>(i) / static_cast<double>(n)));
        return;
    }
    for (long i = 0; i < n; ++i) {
        long j = i % half;
        if (j > quarter) j = half - j;  // sin(pi - a) = sin a
        double v = j == quarter
                       ? 1.0
                       : std::sin(2 * tk::pi * static_cast<double>(j) / static_cast<double>(n));
        table[static_cast<std::size_t>(i)] = static_cast<float>(i < half ? v : -v);
    }
}

// A position brought into [0, len) by whole cycles: one step for the usual
// small overshoot, a floor for anything further. A position that cannot be
// brought in (NaN, infinity) reads as 0.
template <class T>
inline T wrap(T p, T len) {
    if (p >= 0 && p < len) return p;
    if (p >= len && p < 2 * len) return p - len;
    if (p < 0 && p >= -len) {
        p += len;
        return p < len ? p : 0;  // a tiny negative p rounds up to len
    }
    p -= len * std::floor(p / len);
    return (p >= 0 && p < len) ? p : 0;
}

}  // namespace tk
