// Deterministic noise for test inputs: a linear congruential generator
// (s <- 1664525 s + 1013904223, modulo 2^32) from `seed`, its top 24 bits
// scaled to [-peak, peak). Every value is exact in float for a peak of 0.5
// (the default) or 1.
#pragma once

#include <cstddef>
#include <vector>

namespace tk::test {

inline std::vector<float> noise(long n, unsigned seed, float peak = 0.5f) {
    std::vector<float> v(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = (static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f) * (2 * peak);
    }
    return v;
}

}  // namespace tk::test
