// Bounded random draws from the C library's generator rand(), in the two
// scalings the objects use, rounded to a 32-bit float:
//
//   draw_across:  lo + (hi - lo) * (rand() / RAND_MAX)
//                 uniform over the whole range, both bounds reachable;
//   draw_below:   lo + (hi - lo) * ((rand() % 32767) / 32767)
//                 in [lo, hi) for lo < hi, in (hi, lo] for lo > hi: the upper
//                 bound is never reached.
//
// T is the precision the scaling and the sum are computed in (float or
// double); each object keeps the one it has always drawn in, so its draws stay
// the same to the last bit. Seeding (srand) is the object's.
#pragma once

#include <cstdlib>
#include <type_traits>

namespace tk {

inline constexpr int DRAW_MODULUS = 32767;

template <class T>
float draw_across(T lo, T hi) {
    static_assert(std::is_floating_point_v<T>);
    const T r = static_cast<T>(std::rand()) / static_cast<T>(RAND_MAX);
    return static_cast<float>(lo + (hi - lo) * r);
}

// The value of draw_below for a given remainder (0 to DRAW_MODULUS - 1). The
// draw is monotonic in it, so remainders 0 and DRAW_MODULUS - 1 give the ends
// of what a draw can reach.
template <class T>
float draw_below_at(T lo, T hi, int remainder) {
    static_assert(std::is_floating_point_v<T>);
    const T r = static_cast<T>(remainder) / static_cast<T>(DRAW_MODULUS);
    return static_cast<float>(lo + (hi - lo) * r);
}

template <class T>
float draw_below(T lo, T hi) {
    return draw_below_at(lo, hi, std::rand() % DRAW_MODULUS);
}

}  // namespace tk
