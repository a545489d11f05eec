// Sines in double precision for the control side's table building, where
// std::sin on every entry of every harmonic is too slow.
//
// The angle x is reduced by whole half turns, x = k pi + r with |r| <= pi/2, in
// two steps with pi split into a 33-bit high part and the rest: for |k| < 2^20
// the product k pi_high is exact, and so is x - k pi_high. Then
// sin x = (-1)^k sin r, with sin r from its series to the r^15 term, whose
// remainder is below (pi/2)^17 / 17! < 1e-11. Angles beyond SINE_REDUCED (and
// infinities, NaN) go to std::sin.
//
// sine() takes one angle; on x86-64, with AVX2 and FMA (sine_vector_supported()
// tells at run time), sine4() takes four and sines_vector() an array of floats.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "dsp/cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define TK_SINE_VECTOR 1
#endif

// Table building runs these loops a billion times: an unoptimised build (debug,
// sanitizers) compiles them with optimisation all the same, or one rebuild of a
// large table takes a minute.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#define TK_SINE_LOOP __attribute__((optimize("O2")))
#else
#define TK_SINE_LOOP
#endif

namespace tk {

namespace sine_detail {

constexpr double PI_HIGH = 0x1.921fb544p+1;       // pi to 33 bits
constexpr double PI_LOW = 0x1.0b4611a626331p-33;  // pi - PI_HIGH
constexpr double INV_PI = 0x1.45f306dc9c883p-2;   // 1 / pi
constexpr double ROUNDING = 0x1.8p52;             // adding it rounds to a whole number
// the series' coefficients, (-1)^n / (2n + 1)!
constexpr double S3 = -1.0 / 6;
constexpr double S5 = 1.0 / 120;
constexpr double S7 = -1.0 / 5040;
constexpr double S9 = 1.0 / 362880;
constexpr double S11 = -1.0 / 39916800;
constexpr double S13 = 1.0 / 6227020800;
constexpr double S15 = -1.0 / 1307674368000;

}  // namespace sine_detail

// Largest angle magnitude reduced here (then |k| < 2^19).
constexpr double SINE_REDUCED = 1048576;

// sin x within about 1e-11 for |x| <= SINE_REDUCED; std::sin(x) beyond.
TK_SINE_LOOP inline double sine(double x) {
    using namespace sine_detail;
    if (!(std::fabs(x) <= SINE_REDUCED)) return std::sin(x);
    const double t = x * INV_PI + ROUNDING;  // k in the low bits of t
    const double k = t - ROUNDING;
    const double r = (x - k * PI_HIGH) - k * PI_LOW;
    const double r2 = r * r;
    double p = S15;
    p = p * r2 + S13;
    p = p * r2 + S11;
    p = p * r2 + S9;
    p = p * r2 + S7;
    p = p * r2 + S5;
    p = p * r2 + S3;
    const double s = r + r * r2 * p;
    return (std::bit_cast<std::uint64_t>(t) & 1) ? -s : s;
}

#if TK_SINE_VECTOR
#define TK_SINE_TARGET __attribute__((target("avx2,fma"))) TK_SINE_LOOP

// sine() of four angles.
TK_SINE_TARGET inline __m256d sine4(__m256d x) {
    using namespace sine_detail;
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
    const __m256d inside =
        _mm256_cmp_pd(_mm256_and_pd(x, magnitude), _mm256_set1_pd(SINE_REDUCED), _CMP_LE_OQ);
    if (_mm256_movemask_pd(inside) != 0xf) {  // one at a time (NaN is not inside either)
        alignas(32) double v[4];
        _mm256_store_pd(v, x);
        for (double& a : v) a = sine(a);
        return _mm256_load_pd(v);
    }
    const __m256d rounding = _mm256_set1_pd(ROUNDING);
    const __m256d t = _mm256_fmadd_pd(x, _mm256_set1_pd(INV_PI), rounding);
    const __m256d k = _mm256_sub_pd(t, rounding);
    __m256d r = _mm256_fnmadd_pd(k, _mm256_set1_pd(PI_HIGH), x);
    r = _mm256_fnmadd_pd(k, _mm256_set1_pd(PI_LOW), r);
    // the series in r^2 by Estrin's scheme, for a short chain of dependent steps
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    const __m256d r8 = _mm256_mul_pd(r4, r4);
    const __m256d p35 = _mm256_fmadd_pd(_mm256_set1_pd(S5), r2, _mm256_set1_pd(S3));
    const __m256d p79 = _mm256_fmadd_pd(_mm256_set1_pd(S9), r2, _mm256_set1_pd(S7));
    const __m256d p1113 = _mm256_fmadd_pd(_mm256_set1_pd(S13), r2, _mm256_set1_pd(S11));
    const __m256d p1115 = _mm256_fmadd_pd(_mm256_set1_pd(S15), r4, p1113);
    const __m256d p39 = _mm256_fmadd_pd(p79, r4, p35);
    const __m256d p = _mm256_fmadd_pd(p1115, r8, p39);
    const __m256d s = _mm256_fmadd_pd(_mm256_mul_pd(r, r2), p, r);
    // the lowest bit of k moved to the sign bit
    const __m256i sign = _mm256_slli_epi64(_mm256_castpd_si256(t), 63);
    return _mm256_xor_pd(s, _mm256_castsi256_pd(sign));
}

// v[i] = sine(v[i]) rounded to single precision, for i < n, eight at a time;
// only where sine_vector_supported().
TK_SINE_TARGET inline void sines_vector(float* v, long n) {
    const long whole = n > 0 ? n - n % 8 : 0;  // the part taken eight at a time
    for (long i = 0; i < whole; i += 8) {
        const __m256 x = _mm256_loadu_ps(v + i);
        const __m256d lo = sine4(_mm256_cvtps_pd(_mm256_castps256_ps128(x)));
        const __m256d hi = sine4(_mm256_cvtps_pd(_mm256_extractf128_ps(x, 1)));
        _mm256_storeu_ps(v + i, _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo)));
    }
    for (long i = whole; i < n; ++i) v[i] = static_cast<float>(sine(v[i]));
}

// The processor's features (dsp/cpu.h).
inline bool sine_vector_supported() {
    return cpu_has_avx2_fma();
}
#else
inline bool sine_vector_supported() {
    return false;
}
#endif

}  // namespace tk
